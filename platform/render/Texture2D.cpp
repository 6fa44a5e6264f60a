/*
 * Keeps a texture's pixels on the CPU, in a byte array or a float array depending on the format,
 * and records what the next upload has to send. Pixel writes touch only these arrays; Apply,
 * ApplyRegion and SetPixelSource set the pending marks and bump the content version. The device
 * answers with OnUploaded, which clears the marks and may free the arrays. From then on Writable
 * turns away single-pixel access, while whole-image writes pass through EnsureReadable, which
 * allocates the arrays again.
 */
#include "platform/render/Texture2D.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#ifdef __GNUC__
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wshadow=local"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <stb_image.h>
#ifdef __GNUC__
#pragma GCC diagnostic pop
#endif

namespace tb {

namespace {
// Clamps before scaling, so 1.7 becomes 255 instead of wrapping, and rounds to nearest: 0.5 gives
// 127.5, stored as 128.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

Texture2D::Texture2D(int width, int height, Format format) : Texture(width, height, format) {
    Resize(width, height);
}

const std::shared_ptr<Texture2D>& Texture2D::White() {
    // Built once, on the first call; the static keeps a reference, so the texture outlives its
    // users.
    static const std::shared_ptr<Texture2D> white = [] {
        auto t = Create(1, 1);
        t->SetPixel(0, 0, Color::white());
        t->Apply();
        return t;
    }();
    return white;
}

std::shared_ptr<Texture2D> Texture2D::LoadImage(std::span<const uint8_t> encoded, const std::string& name) {
    int w = 0, h = 0, n = 0;
    // stb_image puts the top row first by default, while row 0 is the bottom row here. The switch
    // is global to the library, so it is set before each decode.
    stbi_set_flip_vertically_on_load(1);
    // The final 4 forces four channels whatever the file has (n only reports that), which matches
    // the RGBA8 texture made below.
    uint8_t* data = stbi_load_from_memory(encoded.data(), static_cast<int>(encoded.size()), &w, &h, &n, 4);
    if (!data) {
        LogError("Texture2D: '", name, "' is not a readable image (", stbi_failure_reason(), ")");
        return nullptr;
    }
    auto t = Create(w, h);
    // The pixels are copied, so the decoder's buffer can be freed straight after.
    t->SetPixelData({data, static_cast<size_t>(w) * h * 4});
    stbi_image_free(data);
    t->Apply();
    return t;
}

void Texture2D::Apply(bool makeNoLongerReadable) {
    // With no pixels left, an upload would only blank what the device holds.
    if (!Writable("Apply")) return;
    // The latest call decides: a plain Apply before the upload cancels an earlier request to
    // release.
    releaseAfterUpload_ = makeNoLongerReadable;
    wholePending_ = true;
    pendingRegion_ = {};
    BumpContent();
}

void Texture2D::ApplyRegion(RectInt region) {
    // Clipping comes first, so a region wholly outside the texture returns without a log line.
    const RectInt clipped = region.ClippedTo(Width(), Height());
    if (clipped.Empty() || !Writable("ApplyRegion")) return;
    // Cancels a release still waiting from Apply(true), since the caller goes on painting the CPU
    // copy.
    releaseAfterUpload_ = false;
    pendingRegion_ = RectInt::Union(pendingRegion_, clipped);
    BumpContent();
}

void Texture2D::OnUploaded() const {
    wholePending_ = false;
    pendingRegion_ = {};
    // The release flag stays set after an upload; readable_ keeps a second upload from freeing
    // again.
    if (!releaseAfterUpload_ || !readable_) return;
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    std::vector<uint8_t>().swap(bytes_);
    std::vector<float>().swap(floats_);
    readable_ = false;
}

void Texture2D::EnsureReadable() {
    if (readable_) return;
    // Resizing to the same size allocates zeroed pixels and also drops a pixel source.
    Resize(Width(), Height());
}

bool Texture2D::Writable(const char* what) const {
    if (readable_) return true;
    // The key names the method but not the texture, so a read, a write and an Apply each get their
    // own line.
    LogOnce(Str("Texture2D.unreadable:", what), LogLevel::Error,
            Str("Texture2D::", what, ": '", Name(),
                "' is no longer readable (applied with makeNoLongerReadable)"));
    return false;
}

Color Texture2D::GetPixel(int x, int y) const {
    if (!Writable("GetPixel")) return Color::clear();
    x = std::clamp(x, 0, Width() - 1);
    y = std::clamp(y, 0, Height() - 1);
    const size_t i = Index(x, y);
    // Channels the format does not store read as 0, and alpha as 1.
    switch (GetFormat()) {
        case Format::RGBA8:
            return Color::FromBytes(bytes_[i], bytes_[i + 1], bytes_[i + 2], bytes_[i + 3]);
        case Format::R8:
            return {bytes_[i] / 255.0f, 0, 0, 1};
        case Format::R16F:
            return {floats_[i], 0, 0, 1};
        case Format::RG16F:
            return {floats_[i], floats_[i + 1], 0, 1};
        default:
            return {floats_[i], floats_[i + 1], floats_[i + 2], floats_[i + 3]};
    }
}

void Texture2D::SetPixel(int x, int y, Color c) {
    // Bounds are tested before Writable, so a write outside the image stays silent.
    if (x < 0 || y < 0 || x >= Width() || y >= Height() || !Writable("SetPixel")) return;
    const size_t i = Index(x, y);
    // Only the stored channels are written: R8 keeps red and drops the rest.
    const int n = ChannelCount(GetFormat());
    if (IsFloatFormat(GetFormat())) {
        for (int k = 0; k < n; ++k) floats_[i + k] = c[k];
    } else {
        for (int k = 0; k < n; ++k) bytes_[i + k] = ToByte(c[k]);
    }
}

void Texture2D::SetPixels(std::span<const Color> pixels) {
    if (pixels.size() != static_cast<size_t>(Width()) * Height()) {
        LogError("Texture2D::SetPixels: ", pixels.size(), " pixels for a ", Width(), "x", Height(),
                 " texture");
        return;
    }
    // Must precede the loop, or SetPixel would ignore each pixel of a released texture.
    EnsureReadable();
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x) SetPixel(x, y, pixels[static_cast<size_t>(y) * Width() + x]);
    }
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out;
    // Still returns a full-size image, so callers can index the result as usual.
    if (!Writable("GetPixels"))
        return std::vector<Color>(static_cast<size_t>(Width()) * Height(), Color::clear());
    out.reserve(static_cast<size_t>(Width()) * Height());
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x) out.push_back(GetPixel(x, y));
    }
    return out;
}

void Texture2D::SetPixels32(std::span<const uint32_t> pixels) {
    if (pixels.size() != static_cast<size_t>(Width()) * Height()) {
        LogError("Texture2D::SetPixels32: ", pixels.size(), " pixels for a ", Width(), "x", Height(),
                 " texture");
        return;
    }
    EnsureReadable();
    for (size_t p = 0; p < pixels.size(); ++p) {
        // Takes the bytes in memory order, red first: on a little-endian machine 0xFF00FF00 is
        // opaque green.
        const auto* b = reinterpret_cast<const uint8_t*>(&pixels[p]);
        SetPixel(static_cast<int>(p % Width()), static_cast<int>(p / Width()),
                 Color::FromBytes(b[0], b[1], b[2], b[3]));
    }
}

void Texture2D::SetPixelData(std::span<const uint8_t> bytes) {
    // A 2x2 image needs 16 bytes as RGBA8 and 4 as R8.
    const size_t expected = static_cast<size_t>(Width()) * Height() * ChannelCount(GetFormat());
    if (IsFloatFormat(GetFormat()) || bytes.size() != expected) {
        LogError("Texture2D::SetPixelData: ", bytes.size(), " bytes do not fit a ", Width(), "x", Height(),
                 " texture of this format");
        return;
    }
    EnsureReadable();
    std::copy(bytes.begin(), bytes.end(), bytes_.begin());
}

void Texture2D::SetPixelSource(PixelSource source) {
    if (IsFloatFormat(GetFormat()) || !source) {
        LogError("Texture2D::SetPixelSource: '", Name(), "' needs an 8-bit format and a source");
        return;
    }
    // Only the callable is stored here; it runs later, through SourcePixels.
    source_ = std::move(source);
    std::vector<uint8_t>().swap(bytes_);
    readable_ = false;
    releaseAfterUpload_ = false;
    wholePending_ = true;
    pendingRegion_ = {};
    BumpContent();
}

void Texture2D::Resize(int width, int height) {
    // Must come first: the pixel count below is taken from the new Width() and Height().
    SetSize(width, height);
    source_ = {};
    wholePending_ = true;
    pendingRegion_ = {};
    const size_t count = static_cast<size_t>(Width()) * Height() * ChannelCount(GetFormat());
    bytes_.clear();
    floats_.clear();
    readable_ = true;
    if (IsFloatFormat(GetFormat()))
        floats_.assign(count, 0.0f);
    else
        bytes_.assign(count, 0);
}

void Texture2D::ReadPixels(Rect source, int destX, int destY) {
    RenderSystem* rs = RenderSystem::Current();
    if (!rs) return;
    // Casting truncates towards zero, so 10.7 starts at pixel 10.
    const int x0 = static_cast<int>(source.x), y0 = static_cast<int>(source.y);
    const int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
    if (w <= 0 || h <= 0 || !Writable("ReadPixels")) return;
    std::vector<Color> px;
    // A failed read leaves the texture as it was.
    if (!rs->ReadActiveTarget(x0, y0, w, h, px)) return;
    for (int y = 0; y < h; ++y) {
        // SetPixel converts to this format and drops pixels that fall outside the destination. The
        // GPU sees the result only after an Apply.
        for (int x = 0; x < w; ++x) SetPixel(destX + x, destY + y, px[static_cast<size_t>(y) * w + x]);
    }
}

}  // namespace tb
