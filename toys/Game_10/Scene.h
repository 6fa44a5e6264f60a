#pragma once

namespace tb {
class Scene;
}

namespace Game_10 {

// The layers the toy's rays and contacts use: the props the fingers touch, and the dirt.
constexpr int kPropLayer = 8;
constexpr int kItemLayer = 9;

struct ClinicOptions {
    // How many of the four treatment cases the mouth holds (fewer: the missing ones are skipped).
    int cases = 4;
};

// The dentist's chair: the patient ("Patient/Head/Mouth" carries the treatment cases), the tool
// rack ("Tools"), the lamp with its switch, the hold buttons and the poster ("Props/…"), and the
// next button ("Game_10Ui/Next").
void BuildClinic(const ClinicOptions& options);
void BuildScene(tb::Scene& scene);

}  // namespace Game_10
