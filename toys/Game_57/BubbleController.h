#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/pattern/SingletonComponent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Templates.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "toys/kit/FingerReader.h"

namespace tb {
class AudioClip;
class AudioSource;
class Camera;
class Image;
class Material;
class MeshRenderer;
class SceneObject;
class Texture;
class Transform;
}  // namespace tb

namespace Game_57 {

class Bubble;
class ColorCustom;

// A shape the buttons can switch to: its template and the name it goes by.
struct FidgetTemplate {
    std::string name;
    tb::Prefab prefab;
};

// The pop-it shapes: one shape at a time under _parentFidget, every finger pressing bubbles (each
// once a cycle), the parent leaning toward each new press, and a half turn once every bubble of
// the shape is in. Buttons switch the shape, paint it one colour or step through colours.
class BubbleController : public SingletonComponent<BubbleController> {
public:
    static constexpr float kTurnSeconds = 0.25f;

    // Set in the scene.
    float _rangeCheck = 30.0f;
    int _layerCheck = 0;
    tb::Ref<tb::Camera> mainCamera;
    std::shared_ptr<tb::Texture> _textureDefault;
    std::vector<std::shared_ptr<tb::AudioClip>> _audioClip;
    tb::Ref<tb::AudioSource> _audioSource;
    tb::Ref<tb::SceneObject> _currentFidgetBubble;
    tb::Ref<tb::Transform> _parentFidget;
    std::vector<tb::Color> colors;
    tb::Vector3 _PosLookDefault;
    float speedLook = 10.0f;

    std::vector<tb::Ref<Bubble>> _bubbles;
    std::shared_ptr<tb::Material> _currentLevelMaterials;
    tb::Ref<ColorCustom> colorCustom;
    // Position in `colors`; -1 is the shape's own style.
    int numberColor = -1;
    // False while the shape turns over.
    bool canInteractive = true;
    tb::Vector3 posLook;
    tb::Vector3 _currentLook;
    float lerp = 0.0f;
    std::map<std::string, tb::Ref<tb::SceneObject>> _popitContain;

    void Start() override;
    void Update() override;

    // A press at a screen position (pixels from the bottom-left).
    void RaycastInput(tb::Vector3 pos);
    // Every finger that is not over the interface.
    void UserInput();
    // After each accepted press: turns the shape over once all its bubbles are in.
    void OnReset(const std::string& nameCheck);
    void PlayAudio();

    // Bound to the shape buttons.
    void Button_ChangeFidget(const FidgetTemplate& fidgetChange);
    // Bound to the swatches.
    void Button_ChangeColor(const tb::Image* image);
    // Bound to the colour button: the next colour of `colors`, then the shape's own style.
    void Button_ChangeTexture();

    // The renderer of a shape's body: the root's own, else the first one not under the bubbles.
    static tb::MeshRenderer* BodyRenderer(tb::SceneObject& shape);

    void DumpFields(nlohmann::json& out) const override;

private:
    void Lean();
    void TakeShape(tb::SceneObject& shape);
    void ColourShape();
    void PaintBody(const std::shared_ptr<tb::Texture>& texture, tb::Color color);
    void EachBubble(const std::function<void(Bubble&)>& fn);

    toykit::FingerReader fingers_;
};

}  // namespace Game_57
