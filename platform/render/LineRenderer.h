#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/render/AnimationCurve.h"
#include "platform/render/Gradient.h"
#include "platform/render/LineGeometry.h"
#include "platform/render/Renderer.h"

namespace tb {

class Mesh;

// A ribbon through a list of points: a cable, an aim line, a chalk stroke. Drawn with the "Sprite"
// shader (unlit, blended, both sides, vertex colours) unless given another material; a texture
// runs along the line (u) and across it (v).
//
// The ribbon faces the camera that draws it (View), or lies flat in the object's XY plane facing
// its -Z like a sprite (TransformZ: chalk on a board seen at an angle). Width and colour run from
// start to end, or follow a curve and a gradient over the line's length (0 at the first point,
// 1 at the last). Settings are read whenever the line is drawn; change them at any time.
class LineRenderer : public Renderer {
public:
    enum class Alignment { View, TransformZ };
    enum class TextureMode { Stretch, Tile };

    LineRenderer();
    ~LineRenderer() override;

    // Points are in world space, or in the object's local space without useWorldSpace.
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    // Replaces the start and end widths: width = widthMultiplier × curve(distance share).
    std::optional<AnimationCurve> widthCurve;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    // Replaces the start and end colours.
    std::optional<Gradient> colorGradient;
    LineShape shape;
    Alignment alignment = Alignment::View;
    // Stretch maps the texture once over the whole line; Tile repeats it every `tileLength` world
    // units (0: every start width, which keeps a round dot round).
    TextureMode textureMode = TextureMode::Stretch;
    float tileLength = 0.0f;

    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& Positions() const { return positions_; }
    int PositionCount() const { return static_cast<int>(positions_.size()); }
    // Growing adds points at the last one (or the origin); shrinking drops the end.
    void SetPositionCount(int count);
    // Out-of-range indexes are logged once and ignored (GetPosition gives zero).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    // Length along the points in world units (open line; a loop adds its closing segment).
    float Length() const;

    // The ribbon as last built, around DrawMatrix's origin (for tests and tools); Build makes it
    // for a viewer at `view`.
    const Mesh& BuiltMesh() const { return *mesh_; }
    const Matrix4x4& DrawMatrix() const { return drawMatrix_; }
    void Build(const DrawView& view);

    Bounds GetBounds() const override;
    void CollectDraws(DrawSink& sink) override;
    void DumpFields(nlohmann::json& out) const override;

private:
    Vector3 WorldPoint(size_t i) const;

    std::vector<Vector3> positions_;
    std::vector<LinePoint> scratch_;
    LineMeshData data_;
    std::shared_ptr<Mesh> mesh_;
    Matrix4x4 drawMatrix_ = Matrix4x4::identity();
};

}  // namespace tb
