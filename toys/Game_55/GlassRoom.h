#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace tb {
class AudioClip;
class AudioSource;
class Camera;
class Transform;
}  // namespace tb

namespace Game_55 {

class RoomPiece;

// The glass-cutting room: glassware on a table, cut by strokes (MouseSplit on the same object)
// and shattered by taps. Pieces go after `pieceSeconds` (or at once when they fall off the
// table), the oldest first when there are more than `maxPieces`, and when nothing whole or cut is
// left the table is laid again, so an hour of play holds what a minute does.
class GlassRoom : public tb::Component {
public:
    // Set in the scene.
    tb::Ref<tb::Transform> props;
    std::function<void(tb::Transform& props)> stock;
    tb::Ref<tb::Camera> camera;
    tb::Ref<tb::AudioSource> audioSource;
    std::shared_ptr<tb::AudioClip> clipCut;
    std::shared_ptr<tb::AudioClip> clipShatter;
    float pieceSeconds = 7.0f;
    int maxPieces = 40;
    float floorY = -1.0f;
    float tapPixels = 6.0f;

    // A cut or a shatter happened (a piece's PostSplit).
    void OnBroken(bool shattered);

    // How many times the table has been laid.
    int Laid() const { return laid_; }

    void OnEnable() override;
    void Update() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    void Tidy();
    void Lay();

    tb::Vector3 pressAt_;
    bool pressed_ = false;
    bool shatterNext_ = false;
    float nextTidy_ = 0.0f;
    int laid_ = 0;
};

// On every piece of glassware and every piece of it: when it was made, and the sound of its
// breaking through the room.
class RoomPiece : public tb::Component {
public:
    bool original = true;
    float bornAt = 0.0f;
    tb::Ref<GlassRoom> room;

    void Awake() override;
    // Glassware stands still until it is cut; its pieces fall.
    void Start() override;
};

}  // namespace Game_55
