#pragma once

namespace Game_27::Layout {

// The wooden board, in world units, lying in the XZ plane under a camera looking down. Tiles are
// about 20 units across: the drag turns the finger's movement in a frame into a tile's speed, so
// only at this scale does a brisk flick knock hard enough to click and a slow push stay quiet.
inline constexpr int kCells = 4;
inline constexpr float kPitch = 20.0f;     // from one cell's centre to the next
inline constexpr float kTileSize = 19.4f;  // a hair narrower than its cell
inline constexpr float kTileHeight = 7.0f;
inline constexpr float kHalfInside = 0.5f * kCells * kPitch;  // the frame's inner half width
inline constexpr float kFrameWidth = 11.0f;
inline constexpr float kFrameHeight = 10.0f;
// Just above the tiles: nothing pushed among its neighbours can ride up and over the frame.
inline constexpr float kLid = kTileHeight + 0.6f;
inline constexpr float kCameraHeight = 120.0f;
inline constexpr float kViewHalfHeight = 112.0f;
inline constexpr int kTileLayer = 8;

// The flat board, in the XY plane far from the wooden one, under its own camera.
inline constexpr float kFlatX = 1000.0f;
inline constexpr float kFlatPitch = 1.0f;
inline constexpr float kFlatTile = 0.94f;
inline constexpr float kFlatHalfInside = 0.5f * kCells * kFlatPitch;
inline constexpr float kFlatViewHalfHeight = 4.6f;

}  // namespace Game_27::Layout
