/*
 * Turns the pointer's state into spraying and aiming, and swaps textures when a button asks. Start
 * hands the particles and the sound to the spray before Update drives it, then puts on the skin
 * the scene chose. Each frame takes at most one branch: a new press starts the spray, a held one
 * aims, a lifted pointer stops it.
 */
#include "toys/Game_83/Game83_GunMoney.h"

#include "platform/audio/AudioSource.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Str.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Texture.h"
#include "toys/kit/FollowPointer.h"

namespace Game_83 {

void Game83_GunMoney::Start() {
    spray_.particles = _parMoney;
    spray_.sound = _audioSource;
    if (!_tranControl) tb::LogError("Game_83: the money gun has no gun to turn; it only sprays");
    ApplySkin();
}

void Game83_GunMoney::Update() {
    // Runs before Down and Held are read, so both answer for this frame.
    press_.Update();
    if (press_.Down()) {
        spray_.Start();
    } else if (press_.Held() && !tb::Input::IsPointerOverUI()) {
        Aim();
    } else if (tb::Input::PointerUp()) {
        // Asked of the pointer itself and not of the UI, so a finger that lifts over a button
        // stops the spray too.
        spray_.Stop();
    }
}

void Game83_GunMoney::Aim() {
    if (!_tranControl) return;
    const tb::Camera* camera = _mainCamera ? _mainCamera.Get() : tb::Camera::Main();
    if (!camera) return;
    const tb::Vector3 pointer = tb::Input::PointerPosition();
    _tranControl->LookAt(toykit::PointerAtDepth(*camera, {pointer.x, pointer.y}, _depth), aimUp);
}

void Game83_GunMoney::OnChangeCash(std::shared_ptr<tb::Texture> texture) {
    if (!_maPar || !texture) {
        tb::LogError("Game_83: a note button without a note picture or a note material; the notes stay");
        return;
    }
    // The particles draw with this same material, so notes already in the air change as well.
    _maPar->SetMainTexture(std::move(texture));
}

// With three skins, index 7 becomes (8 % 3 + 3) % 3 = 2, and -5 becomes (-1 + 3) % 3 = 2.
void Game83_GunMoney::OnChangeGunTexture() {
    const int count = static_cast<int>(_gunTexture.size());
    // Has to come before the modulo, which would divide by zero.
    if (count == 0) {
        tb::LogError("Game_83: the money gun has no skins to cycle");
        return;
    }
    // An index the scene set out of range still lands on a skin.
    _currentGunTexture = ((_currentGunTexture + 1) % count + count) % count;
    ApplySkin();
}

void Game83_GunMoney::ApplySkin() {
    if (_currentGunTexture < 0 || _currentGunTexture >= static_cast<int>(_gunTexture.size())) {
        tb::LogError(tb::Str("Game_83: no gun skin ", _currentGunTexture, " among ", _gunTexture.size(),
                             "; the gun keeps its paint"));
        return;
    }
    if (!_tranControl || _tranControl->ChildCount() == 0) return;
    const std::shared_ptr<tb::Texture>& skin = _gunTexture[static_cast<size_t>(_currentGunTexture)];
    for (tb::MeshRenderer* renderer :
         _tranControl->GetChild(0)->Owner().GetComponentsInChildren<tb::MeshRenderer>(true)) {
        if (const std::shared_ptr<tb::Material>& m = renderer->GetMaterial()) m->SetMainTexture(skin);
    }
}

void Game83_GunMoney::DumpFields(nlohmann::json& out) const {
    out["_depth"] = _depth;
    out["_currentGunTexture"] = _currentGunTexture;
    out["skins"] = _gunTexture.size();
    out["spraying"] = spray_.Emitting();
}

}  // namespace Game_83
