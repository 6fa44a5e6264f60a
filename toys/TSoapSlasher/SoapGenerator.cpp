/*
 * Runs the succession of soap bars. Start measures the area a bar may fill, builds the first bar
 * and only then moves the camera, because the measured width and height are kept and reused for
 * every later bar. Generate settles size and colour, sends the old container away, builds the new
 * bar with BuildBar and hands it to a new knife's SwordController. The container is the unit that
 * slides and is destroyed, and bar and knife both hang under it.
 */
#include "toys/TSoapSlasher/SoapGenerator.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/tween/TransformTweens.h"
#include "toys/TSoapSlasher/SoapBar.h"
#include "toys/TSoapSlasher/SwordController.h"
#include "toys/kit/Weak.h"

namespace TSoapSlasher {

namespace {

// Bars wait this long before sliding, then take these times to slide in and out.
constexpr float kSlideDelay = 1.5f;
constexpr float kSlideIn = 0.5f;
constexpr float kSlideOut = 0.8f;
constexpr float kSlideDistance = 20.0f;

// Gives zero for a vector too short to have a direction, instead of dividing by almost nothing.
tb::Vector3 Normalised(tb::Vector3 v) {
    const float m = v.Magnitude();
    return m > 1e-5f ? v / m : tb::Vector3::zero();
}

// Stands in when makeMaterial is not set.
std::shared_ptr<tb::Material> PlainMaterial(tb::Color color) {
    auto m = tb::Material::Create("Standard");
    m->SetColor("_Color", color);
    return m;
}

}  // namespace

void SoapGenerator::Awake() {
    instance.Set(this);
}

void SoapGenerator::OnDestroy() {
    instance.Clear(this);
}

std::array<tb::Vector3, 4> SoapGenerator::GetScreenBoundsInWorldUnit(float distance) const {
    const tb::Camera* camera = tb::Camera::Main();
    if (!camera) return {};
    const float w = static_cast<float>(camera->PixelWidth()), h = static_cast<float>(camera->PixelHeight());
    return {camera->ScreenToWorldPoint({0, 0, distance}), camera->ScreenToWorldPoint({w, 0, distance}),
            camera->ScreenToWorldPoint({0, h, distance}), camera->ScreenToWorldPoint({w, h, distance})};
}

// Shrinks the screen rectangle to half its width and height about the same middle. A view 4 wide
// and 8 high has its corners moved in by 1 and 2, leaving 2 by 4. Uses the camera's pose at the
// time of the call, so it has to run before Start tilts the camera.
void SoapGenerator::MeasurePlacement() {
    const auto corners = GetScreenBoundsInWorldUnit(3.0f);
    bottomleft = corners[0];
    bottomright = corners[1];
    topleft = corners[2];
    topright = corners[3];
    width = bottomright - bottomleft;
    height = topleft - bottomleft;
    // Half the screen's rectangle, about its middle.
    const tb::Vector3 inW = width * 0.25f, inH = height * 0.25f;
    bottomleft = bottomleft + inW + inH;
    bottomright = bottomright - inW + inH;
    topleft = topleft + inW - inH;
    topright = topright - inW - inH;
    width = width * 0.5f;
    height = height * 0.5f;
}

void SoapGenerator::Start() {
    MeasurePlacement();
    Generate();
    if (tb::Camera* camera = tb::Camera::Main()) {
        camera->GetTransform().SetPosition({0.0f, 3.0f, -0.54f});
        camera->GetTransform().SetEulerAngles({80.0f, 0.0f, 0.0f});
    }
}

void SoapGenerator::SlideOut(tb::Transform& container) {
    // The tween finishes 2.3 seconds later, and the container may be gone by then; the Ref lets
    // the callback check for that, where a raw pointer could not.
    tb::Ref<tb::SceneObject> old(&container.Owner());
    tb::Tweens::MoveX(container, container.Position().x - kSlideDistance, kSlideOut)
        .SetDelay(kSlideDelay)
        .OnComplete([old] {
            if (tb::SceneObject* o = old.Get()) tb::Destroy(o);
        });
}

void SoapGenerator::Generate() {
    rainbow_ = false;
    // A forced bar is used once: the reset makes the next call draw again.
    if (forceNext) {
        numX = forceNext->numX;
        numZ = forceNext->numZ;
        rainbow_ = forceNext->rainbow;
        forceNext.reset();
    } else {
        // The draws happen even when fixedX or fixedZ then replaces them, so fixing a size does
        // not change how many random numbers are used. A fixed size has no effect on a forced bar
        // or on the size of a rainbow bar.
        numX = tb::Random::Range(6, 14);
        numZ = tb::Random::Range(8, 14);
        rainbow_ = tb::Random::Range(0, 100) < rainbowChance;
        if (fixedX > 0) numX = fixedX;
        if (fixedZ > 0) numZ = fixedZ;
    }
    numY = 3;
    auto make = makeMaterial ? makeMaterial : PlainMaterial;
    // The templates take the new look; the pieces made from now on share it.
    const auto material =
        make(colors[static_cast<size_t>(tb::Random::Range(0, static_cast<int>(colors.size())))]);
    // Has to come before BuildBar, which reads the material from the templates for each piece
    // unless column materials are set.
    cube.material = edge.material = corner.material = material;

    if (tb::Transform* old = curO.Get()) SlideOut(*old);
    tb::SceneObject* container = tb::SceneObject::Create("SoapContainer");
    curO = &container->GetTransform();

    BarSpec spec;
    spec.numY = numY;
    spec.cube = &cube;
    spec.edge = &edge;
    spec.corner = &corner;
    spec.W = Normalised(width);
    spec.H = Normalised(height);
    float top = 0.74f;
    if (rainbow_) {
        // The same builder at a fixed size, a colour to each column.
        spec.numX = std::max(rainbowX, 2);
        spec.numZ = std::max(rainbowZ, 2);
        for (const tb::Color& c : rainbowColors) spec.columnMaterials.push_back(make(c));
    } else {
        spec.numX = numX;
        spec.numZ = numZ;
    }
    // The smaller quotient wins, so the bar fits both ways with cubic cells: an area 1.2 by 2.0
    // with 6 by 8 cells allows 0.2 and 0.25, and the cell is 0.2.
    spec.cell = std::min(width.Magnitude() / static_cast<float>(spec.numX),
                         height.Magnitude() / static_cast<float>(spec.numZ));
    // Written as a negated test so that NaN is caught as well as zero.
    if (!(spec.cell > 0.0f)) {
        tb::LogOnce("TSoapSlasher.NoRectangle", tb::LogLevel::Error,
                    "TSoapSlasher: the placement rectangle is empty (no main camera?); bars take 0.1 cells");
        spec.cell = 0.1f;
    }
    cell_ = spec.cell;
    tb::Transform* bar = BuildBar(container->GetTransform(), spec);
    // Row 0 is the one farthest along H. With H along +z, 8 rows and a cell of 0.1, its centre is
    // at 0.35. Rainbow bars keep the fixed value set above.
    if (!rainbow_) top = CellCentre(spec, 0, 0, 0).z;

    if (tb::SceneObject* blade = knife ? knife.Instantiate(&container->GetTransform()) : nullptr) {
        // The knife is modelled in cells: two cells wide whatever the bar.
        blade->GetTransform().SetLocalScale(tb::Vector3::one() * spec.cell);
        // Two cells beyond the bar's edge, unless kReachFar is nearer: 10 rows of 0.2 give 0.2 *
        // (5 + 2) = 1.4.
        const float behind = spec.cell * (static_cast<float>(spec.numZ) * 0.5f + 2.0f);
        blade->GetTransform().SetLocalPosition({0.0f, 0.0f, std::min(behind, SwordController::kReachFar)});
        if (auto* sword = blade->GetComponent<SwordController>()) {
            sword->Initialize(bar, top);
        } else {
            tb::LogOnce("TSoapSlasher.KnifeWithoutSword", tb::LogLevel::Error,
                        "TSoapSlasher: the knife template has no SwordController; the bar cannot be cut");
        }
    } else {
        tb::LogOnce("TSoapSlasher.NoKnife", tb::LogLevel::Error,
                    "TSoapSlasher: no knife template; the bar cannot be cut");
    }

    // The first bar stands where it is built; the next ones wait to the right and slide in.
    container->GetTransform().SetPosition({curX, 0.0f, 0.0f});
    // For the first bar this runs from zero to zero, as curX is still 0. Later bars start at 20
    // and arrive 2 seconds after being built, while the old one is still on its way out.
    tb::Tweens::Move(container->GetTransform(), tb::Vector3::zero(), kSlideIn).SetDelay(kSlideDelay);
    curX = kSlideDistance;
    ++bars_;
}

void SoapGenerator::DumpFields(nlohmann::json& out) const {
    out["numX"] = numX;
    out["numY"] = numY;
    out["numZ"] = numZ;
    out["curX"] = curX;
    out["cell"] = cell_;
    out["rainbow"] = rainbow_;
    out["bars"] = bars_;
}

}  // namespace TSoapSlasher
