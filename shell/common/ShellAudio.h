#pragma once

// The global listener follows the sound switch. The shell applies it at every scene load and at
// every flip of the switch, so a toy that changed the listener volume can never leave the game
// silent, and a game with sound off stays silent whatever a toy plays.
namespace ShellAudio {

void ApplySoundSwitch();

}  // namespace ShellAudio
