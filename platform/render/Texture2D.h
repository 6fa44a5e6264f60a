#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/RectInt.h"
#include "platform/render/Texture.h"

namespace tb {

// A texture filled from the CPU. Pixel changes take effect on the GPU after Apply(). Rows run
// bottom to top, like screen coordinates: pixel (0, 0) is the bottom-left corner, uv (0, 0).
//
// Apply(true) gives up the CPU copy once a device has uploaded it (the null device never does):
// from then on the texture is not readable, reads give transparent black and single-pixel writes
// are ignored, each with one log line, while whole-image writes (SetPixels, SetPixels32,
// SetPixelData, Resize) make it readable again until the next upload. A device made later (a
// second engine in one process) would see such a texture blank.
class Texture2D : public Texture {
public:
    Texture2D(int width, int height, Format format = Format::RGBA8);
    static std::shared_ptr<Texture2D> Create(int width, int height, Format format = Format::RGBA8) {
        return std::make_shared<Texture2D>(width, height, format);
    }
    // 1 × 1 opaque white: what an unset texture property samples.
    static const std::shared_ptr<Texture2D>& White();
    // Decodes PNG (or JPEG, BMP, TGA) bytes into an RGBA8 texture; null with a log line when the data
    // is not an image.
    static std::shared_ptr<Texture2D> LoadImage(std::span<const uint8_t> encoded,
                                                const std::string& name = "image");

    // Out-of-range coordinates are clamped on reads and ignored on writes.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // Row-major from the bottom row; a span of the wrong size is ignored with a log line.
    void SetPixels(std::span<const Color> pixels);
    std::vector<Color> GetPixels() const;
    // RGBA8 values as Color::ToRGBA8 gives (other formats convert).
    void SetPixels32(std::span<const uint32_t> pixels);
    // The raw bytes of an 8-bit format (RGBA8: 4 per pixel; R8: 1), e.g. a glyph atlas.
    void SetPixelData(std::span<const uint8_t> bytes);
    const std::vector<uint8_t>& PixelBytes() const { return bytes_; }
    // The bytes of an 8-bit format to change in place (painting); follow with Apply or
    // ApplyRegion. Empty for float formats and once the CPU copy is given up.
    std::span<uint8_t> EditPixelBytes() {
        return readable_ ? std::span<uint8_t>(bytes_) : std::span<uint8_t>();
    }
    const std::vector<float>& PixelFloats() const { return floats_; }
    // Keeps the format; the pixels become transparent black.
    void Resize(int width, int height);

    // Pixels an upload borrows from the image that holds them, kept alive while it reads.
    struct BorrowedPixels {
        std::shared_ptr<const void> owner;
        std::span<const uint8_t> bytes;
    };
    using PixelSource = std::function<BorrowedPixels()>;
    // An 8-bit texture whose image lives elsewhere (a UI bitmap): the texture frees its own copy
    // and each upload reads what `source` gives then. Nothing, or bytes of another size (the
    // image was freed or grew), uploads nothing: the device keeps what it has. Not readable
    // until a whole-image write (SetPixels, SetPixelData, Resize), which also forgets the source.
    void SetPixelSource(PixelSource source);
    bool HasPixelSource() const { return static_cast<bool>(source_); }
    BorrowedPixels SourcePixels() const { return source_ ? source_() : BorrowedPixels{}; }
    // Sends the pixels to the GPU at the next draw that samples the texture; with
    // makeNoLongerReadable the CPU copy is freed right after that upload.
    void Apply(bool makeNoLongerReadable = false);
    // Sends only the pixels inside `region` (clipped to the texture) at the next upload, for a
    // texture painted a little at a time; regions applied before the upload are joined, and a
    // whole Apply pending, or a device that holds no copy yet, sends everything. The CPU copy is
    // kept (a painted texture is painted again).
    void ApplyRegion(RectInt region);
    // What the next upload may restrict itself to: empty when the whole texture must go (or when
    // nothing is pending).
    RectInt PendingRegion() const { return wholePending_ ? RectInt{} : pendingRegion_; }
    bool IsReadable() const { return readable_; }
    // Called by a device once it holds the pixels of the current content version.
    void OnUploaded() const;

    // Copies a rectangle of the active render target (RenderTexture::Active(), else the screen) into
    // this texture at (destX, destY), converting formats. Reads nothing on the null device.
    void ReadPixels(Rect source, int destX, int destY);

private:
    size_t Index(int x, int y) const {
        return (static_cast<size_t>(y) * Width() + x) * ChannelCount(GetFormat());
    }

    // Storage for the whole image (transparent black) when the CPU copy was given up.
    void EnsureReadable();
    bool Writable(const char* what) const;

    // Mutable so that a device, which sees textures as const, can free them after an upload.
    mutable std::vector<uint8_t> bytes_;  // 8-bit formats
    mutable std::vector<float> floats_;   // float formats
    mutable bool readable_ = true;
    bool releaseAfterUpload_ = false;
    mutable bool wholePending_ = true;
    mutable RectInt pendingRegion_;
    PixelSource source_;
};

}  // namespace tb
