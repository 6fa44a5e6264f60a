#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/sprites/IconShapes.h"
#include "shell/common/SettingsList.h"
#include "shell/testing/ShellTest.h"

namespace {

class SettingsListTest : public ShellTest {};

// What a switch shows: its picture and its face colour, in the home list or the overlay's.
struct Look {
    bool offPicture;
    tb::Color face;
};
template <typename View>
Look SoundLook(const View& view) {
    return {view._iconSound->GetSprite() == view._sprite_Sound_Off,
            view.btn_Sound->TargetGraphic()->GetColor()};
}
template <typename View>
Look VibrationLook(const View& view) {
    return {view._iconVibration->GetSprite() == view._sprite_Vibration_Off,
            view.btn_Vibration->TargetGraphic()->GetColor()};
}

TEST_F(SettingsListTest, ASwitchThatIsOffIsGreyedWithItsOffPictureInBothLists) {
    BootToHome();
    const std::string home = "BootMgr/ViewMgr/StartView/SafeArea/Header/List/";
    Start()->OnClickSetting();
    Seconds(0.3f);
    EXPECT_FALSE(SoundLook(*Start()).offPicture);
    EXPECT_EQ(SoundLook(*Start()).face, SettingsList::kSoundFace);
    EXPECT_EQ(VibrationLook(*Start()).face, SettingsList::kVibrationFace);

    Click(home + "ButtonSound");
    EXPECT_TRUE(SoundLook(*Start()).offPicture);
    EXPECT_EQ(SoundLook(*Start()).face, SettingsList::kOffFace);
    EXPECT_EQ(VibrationLook(*Start()).face, SettingsList::kVibrationFace)
        << "the other switch keeps its colour";
    Click(home + "ButtonVibration");
    EXPECT_TRUE(VibrationLook(*Start()).offPicture);
    EXPECT_EQ(VibrationLook(*Start()).face, SettingsList::kOffFace);

    // The overlay shows the same settings when it is set up, and flips them the same way.
    PlayToy("ToyByIndex");
    EXPECT_TRUE(SoundLook(*Play()).offPicture);
    EXPECT_EQ(SoundLook(*Play()).face, SettingsList::kOffFace);
    EXPECT_EQ(VibrationLook(*Play()).face, SettingsList::kOffFace);
    Play()->OnClickSetting();
    Seconds(0.3f);
    Click("BootMgr/ViewMgr/PlayView/SafeArea/List/ButtonSound");
    EXPECT_FALSE(SoundLook(*Play()).offPicture);
    EXPECT_EQ(SoundLook(*Play()).face, SettingsList::kSoundFace);
    EXPECT_EQ(VibrationLook(*Play()).face, SettingsList::kOffFace);
}

// The off pictures carry one stroke right across the icon, not a small mark beside it.
TEST_F(SettingsListTest, TheOffPicturesAreSlashedCornerToCorner) {
    for (const tb::Icon icon : {tb::Icon::SpeakerOff, tb::Icon::VibrationOff}) {
        SCOPED_TRACE(tb::Sprites::IconName(icon));
        for (const float t : {-0.6f, -0.3f, 0.0f, 0.3f, 0.6f}) {
            EXPECT_LT(tb::IconShapes::Distance(icon, {t, -t}), 0.0f) << "on the slash at " << t;
        }
    }
}

}  // namespace
