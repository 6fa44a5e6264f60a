#pragma once

#include <memory>

namespace tb {
class AudioClip;
}

namespace Game_10 {

// The clinic's sounds, made once per visit.
struct TeethSounds {
    std::shared_ptr<tb::AudioClip> drill;    // a high whirr, looped
    std::shared_ptr<tb::AudioClip> file;     // a rasp on enamel, looped
    std::shared_ptr<tb::AudioClip> pick;     // a fine point scratching, looped
    std::shared_ptr<tb::AudioClip> finish;   // a bright chime with sparkles
    std::shared_ptr<tb::AudioClip> flip;     // the lamp switch's click
    std::shared_ptr<tb::AudioClip> press;    // a hold button going down
    std::shared_ptr<tb::AudioClip> release;  // and coming up
    std::shared_ptr<tb::AudioClip> poster;   // the flat switch's pop

    static TeethSounds Make();
};

}  // namespace Game_10
