/*
 * Opens an SDL output and lets SDL's audio thread pull stereo float frames from the mixer. Open
 * starts the callback only once the owning object exists, and the destructor undoes its steps in
 * reverse order. The mixer is borrowed, so it has to outlive the device.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL2/SDL.h>

#include "platform/audio/Mixer.h"

namespace tb {

namespace {

void Callback(void* userdata, Uint8* stream, int bytes) {
    // SDL counts bytes while the mixer counts frames of two floats, 8 bytes each: 4096 bytes are
    // 512 frames.
    static_cast<Mixer*>(userdata)->Render(reinterpret_cast<float*>(stream),
                                          bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(Mixer& mixer, int bufferFrames, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = mixer.SampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(bufferFrames > 0 ? bufferFrames : 512);
    want.callback = &Callback;
    want.userdata = &mixer;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware wants, so the mixer always sees
    // the format it was written for.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        // The error text is copied before the subsystem is released, as later SDL calls may
        // overwrite it.
        if (error) *error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    auto out = std::make_unique<AudioDevice>(PrivateTag{}, device, driver ? driver : "?", have.samples);
    // SDL opens devices paused; no sound is pulled until this call.
    SDL_PauseAudioDevice(device, 0);
    return out;
}

AudioDevice::AudioDevice(PrivateTag, uint32_t device, std::string driver, int bufferFrames)
    : device_(device), driver_(std::move(driver)), bufferFrames_(bufferFrames) {}

AudioDevice::~AudioDevice() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Lock() {
    // Holds the callback off until Unlock, so each call needs its match or the output stalls.
    SDL_LockAudioDevice(device_);
}
void AudioDevice::Unlock() {
    SDL_UnlockAudioDevice(device_);
}

}  // namespace tb
