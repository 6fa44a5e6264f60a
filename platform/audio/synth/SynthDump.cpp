// Writes every synthesised sound to a WAV file, to listen to them or look at their spectra, and
// prints each one's kind, peak and loudness (as the level code reads it):
//   tamblo_synth_dump OUT_DIR [SEED]
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/audio/synth/ClipShaping.h"
#include "platform/audio/synth/Loudness.h"
#include "platform/audio/synth/SynthCatalog.h"

namespace {

// Copies the value's bytes in the host's own order; WAV fields are little-endian, so the host must
// be too. Callers name T because it sets the field's width: a bare 3 would go out as a four-byte
// int and shift the rest of the header.
template <class T>
void Put(std::ofstream& out, T value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

// 32-bit float WAV, as the clips are.
bool WriteWav(const std::filesystem::path& path, const tb::AudioClip& clip) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const auto bytes = static_cast<uint32_t>(clip.Samples().size() * sizeof(float));
    const auto channels = static_cast<uint16_t>(clip.Channels());
    const auto rate = static_cast<uint32_t>(clip.SampleRate());
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 of header less 8 is 36, so 1000 samples
    // (4000 bytes) give 4036.
    Put<uint32_t>(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    // Length of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    Put<uint32_t>(out, 16);
    Put<uint16_t>(out, 3);  // IEEE float
    Put<uint16_t>(out, channels);
    Put<uint32_t>(out, rate);
    Put<uint32_t>(out, rate * channels * 4);
    Put<uint16_t>(out, static_cast<uint16_t>(channels * 4));
    Put<uint16_t>(out, 32);
    out.write("data", 4);
    Put<uint32_t>(out, bytes);
    out.write(reinterpret_cast<const char*>(clip.Samples().data()), bytes);
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR [SEED]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const auto seed = static_cast<uint32_t>(argc > 2 ? std::stoul(argv[2]) : 0);
    std::error_code ec;
    // The error_code overload doesn't throw; a directory that can't be made shows up below as
    // files that can't be written.
    std::filesystem::create_directories(dir, ec);
    int failures = 0;
    for (const auto& entry : tb::Synth::Catalog()) {
        const auto clip = entry.make(seed);
        float peak = 0;
        for (float v : clip->Samples()) peak = std::max(peak, std::fabs(v));
        const bool oneShot = entry.kind == tb::Synth::SoundKind::OneShot;
        const char* kind = oneShot                                    ? "one-shot"
                           : entry.kind == tb::Synth::SoundKind::Loop ? "loop"
                                                                      : "ambience";
        // Ambiences are measured as loops, since only one-shots take the other branch.
        const float loudness =
            oneShot ? tb::dsp::OneShotLoudness(clip->Samples()) : tb::dsp::LoopLoudness(clip->Samples());
        std::printf("%-16s %-9s %5.2f s  peak %6.2f dBFS  loudness %6.2f (target %.0f)\n",
                    std::string(entry.name).c_str(), kind, clip->Length(), tb::dsp::ToDb(peak), loudness,
                    tb::dsp::TargetLoudness(entry.kind));
        // The extension is appended, not replaced: replace_extension would turn "pop.wet" into
        // pop.wav, the file that "pop" already uses.
        const auto path = dir / (std::string(entry.name) + ".wav");
        if (!WriteWav(path, *clip)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            ++failures;
        }
    }
    // The count is folded to 1 because POSIX keeps only the low 8 bits of an exit status, where
    // 256 failures would read as success.
    return failures ? 1 : 0;
}
