#pragma once

#include <memory>
#include <string_view>

#include "platform/ui/UiSprite.h"

namespace tb {

// The game's UI art, drawn as signed-distance shapes and rasterised on the CPU at the density
// each image is shown at (see Sprite), so every sprite is crisp at any size and nothing ships as
// a file. Icons are white (tint them with the image colour) over a soft baked shadow; the faces
// and the gold star carry their own colours. One shared sprite per kind and size parameter.
enum class Icon {
    Circle,
    Ring,
    Star,
    Lock,
    SpeakerOn,
    SpeakerOff,
    VibrationOn,
    VibrationOff,
    Gear,
    Home,
    Play,
    Retry,
    ArrowLeft,
    ArrowRight,
    ArrowUp,
    ArrowDown,
    Check,
    Close,
    Pause,
};

// The calm meter's six moods, from angry (0) to relaxed (5).
enum class Face { Angry, Upset, Uneasy, Neutral, Content, Relaxed };

namespace Sprites {

std::shared_ptr<UiSprite> Get(Icon icon);
std::shared_ptr<UiSprite> GetFace(Face face);
// A face for a calm value 0..1 (0 angry, 1 relaxed).
std::shared_ptr<UiSprite> FaceForCalm(float calm);
std::shared_ptr<UiSprite> GoldStar();
// A white 9-sliced rounded rectangle with corners of `radius` canvas units. A `lip` gives it a
// darker bottom rim of that height, the soft "pressable" look of game buttons.
std::shared_ptr<UiSprite> RoundedPanel(float radius, float lip = 0);
// A 9-sliced soft shadow (black, so the image colour's alpha sets its strength) for a panel of
// that radius; draw it `blur * 2` units larger than the panel on each side.
std::shared_ptr<UiSprite> PanelShadow(float radius, float blur);
std::string_view IconName(Icon icon);

}  // namespace Sprites

}  // namespace tb
