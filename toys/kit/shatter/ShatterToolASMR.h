#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Plane.h"
#include "platform/math/Vector3.h"
#include "platform/mesh/split/Hull.h"

namespace tb {
class Mesh;
class SceneObject;
class Transform;
}  // namespace tb

// The mesh shatter on a breakable 3D object: "Shatter" (a world point) cuts it with `cuts` random
// planes through the point, "Split" (world planes) with exactly those; the object is replaced by
// one copy per piece (made by its tb::PieceFactory), each a generation older, until
// `generationLimit`. The first piece of a cut made where a slicing knife works peels away from
// the knife as it goes down (toykit::SlicingKnife); elsewhere every piece is an ordinary one,
// parented where the object was.
//
// Pieces keep the original's mesh local space; the original's mesh is only let go, never cleared,
// since templates and other objects may share it.
class ShatterToolASMR : public tb::Component {
public:
    // Stored with the scene and copied to pieces.
    int generation = 1;
    int generationLimit = 3;
    int cuts = 2;
    bool fillCut = true;
    bool sendPreSplitMessage = false;
    bool sendPostSplitMessage = false;
    // 0 the fast hull, 1 the legacy one; any other value builds none and the object stays whole.
    int internalHullType = 0;
    bool _isSlice = false;
    tb::Ref<tb::Transform> _pointSlice;

    // Run-time state.
    std::optional<tb::Hull> hull;
    tb::Vector3 center;
    std::vector<tb::Vector3> vertices;
    std::vector<tb::Vector3> displacedVertices;
    std::shared_ptr<tb::Mesh> currentMesh;
    float yPointSlice = 0.0f;
    tb::Transform* thisTrans = nullptr;

    // Writing a value below 2 stores 1.
    int Generation() const { return generation; }
    void SetGeneration(int value);
    int GenerationLimit() const { return generationLimit; }
    void SetGenerationLimit(int value);
    int Cuts() const { return cuts; }
    void SetCuts(int value);
    bool FillCut() const { return fillCut; }
    void SetFillCut(bool value) { fillCut = value; }
    bool SendPreSplitMessage() const { return sendPreSplitMessage; }
    void SetSendPreSplitMessage(bool value) { sendPreSplitMessage = value; }
    bool SendPostSplitMessage() const { return sendPostSplitMessage; }
    void SetSendPostSplitMessage(bool value) { sendPostSplitMessage = value; }
    int InternalHullType() const { return internalHullType; }
    void SetInternalHullType(int value) { internalHullType = value; }
    bool IsFirstGeneration() const { return generation == 1; }
    bool IsLastGeneration() const { return generation >= generationLimit; }
    // `center` in world space.
    tb::Vector3 Center() const;

    void Shatter(tb::Vector3 point);
    void Split(const std::vector<tb::Plane>& planes);

    void CalculateCenter();
    void ConvertPlanesToLocalspace(const std::vector<tb::Plane>& planes, std::vector<tb::Vector3>& points,
                                   std::vector<tb::Vector3>& normals) const;
    void CreateNewHulls(const tb::CapUvMapper& uvMapper, const std::vector<tb::Vector3>& points,
                        const std::vector<tb::Vector3>& normals, std::vector<tb::Hull>& newHulls);

    void Awake() override;
    void Start() override;
    void Update() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    std::vector<tb::SceneObject*> CreatePieces(std::vector<tb::Hull>& hulls);
    void CopyStoredFieldsTo(ShatterToolASMR& piece) const;
};
