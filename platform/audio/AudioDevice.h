#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace tb {

class Mixer;

// SDL's audio output, feeding a mixer from SDL's audio thread. Closing it (the destructor) stops
// the callback before it returns, so the mixer may go right after.
class AudioDevice {
public:
    // Null, with the reason in `error`, when the driver or the device cannot be opened.
    static std::unique_ptr<AudioDevice> Open(Mixer& mixer, int bufferFrames, std::string* error);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    const std::string& DriverName() const { return driver_; }
    int BufferFrames() const { return bufferFrames_; }

    // Keeps the callback out while the main thread renders (tests only).
    void Lock();
    void Unlock();

    struct PrivateTag {};
    AudioDevice(PrivateTag, uint32_t device, std::string driver, int bufferFrames);

private:
    uint32_t device_;
    std::string driver_;
    int bufferFrames_;
};

}  // namespace tb
