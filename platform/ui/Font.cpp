/*
 * Loads a font face through FreeType, measures it in em fractions and rasterises glyphs on demand
 * into a shelf-packed atlas. GetGlyph looks in the cache, renders on a miss, asks Pack for a place
 * and copies the coverage in. Pack doubles the atlas height when the shelves run out, and once
 * that limit is reached GetGlyph clears everything and packs again. Measuring and rendering share
 * one FreeType face, so the pixel size last set on it is tracked.
 */
#include "platform/ui/Font.h"

#include <ft2build.h>

#include <algorithm>
#include FT_FREETYPE_H

#include "platform/base/Log.h"

namespace tb {

namespace {

constexpr int InitialAtlasSize = 1024;
// The atlas starts a quarter high and doubles as glyphs fill it: shelves pack from the bottom at
// the full width, so a glyph keeps its place when it grows, and most runs never need the rest.
constexpr int InitialAtlasHeight = 256;
constexpr int MaxAtlasHeight = 4096;
constexpr int Padding = 1;

// One FreeType library for the process; faces are made and used on the main thread only.
FT_Library Library() {
    // Initialised once, so a failure is remembered and not retried. The library is never released,
    // which lets faces be freed at any later point.
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) {
            LogError("FreeType failed to start; text will not draw");
            return static_cast<FT_Library>(nullptr);
        }
        return lib;
    }();
    return library;
}

// The size fills the upper 32 bits and the code point the lower: 'A' (0x41) at size 32 gives
// 0x2000000041.
uint64_t GlyphKey(char32_t cp, int pixelSize) {
    return (static_cast<uint64_t>(pixelSize) << 32) | cp;
}

}  // namespace

struct Font::Impl {
    FT_Face face = nullptr;
    // Zero means no known size is set, which makes GetGlyph set one before it renders.
    int currentPixelSize = 0;
    ~Impl() {
        if (face) FT_Done_Face(face);
    }
};

std::shared_ptr<Font> Font::Load(const std::filesystem::path& file) {
    FT_Library lib = Library();
    if (!lib) return nullptr;
    auto impl = std::make_unique<Impl>();
    if (FT_New_Face(lib, file.string().c_str(), 0, &impl->face) != 0 || !impl->face) {
        LogError("Cannot load font ", file.string());
        // Keeps the destructor of Impl from freeing a face that was not opened.
        impl->face = nullptr;
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font(std::move(impl)));
    font->name_ = file.stem().string();
    return font;
}

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
    FT_Face f = impl_->face;
    // The fallback avoids dividing by zero for a face that reports no em size.
    const float em = f->units_per_EM > 0 ? static_cast<float>(f->units_per_EM) : 2048.0f;
    ascender_ = static_cast<float>(f->ascender) / em;
    descender_ = static_cast<float>(f->descender) / em;
    lineHeight_ = static_cast<float>(f->height) / em;
    // Coverage only: the atlas draws as white ink, a quarter of the bytes of an RGBA atlas.
    atlas_ = Bitmap::Create(InitialAtlasSize, InitialAtlasHeight, "font atlas", Bitmap::Format::Alpha8);
}

Font::~Font() = default;

// Caches the advance as a fraction of the em, so one entry serves every size. A glyph that fails
// to load is cached with advance 0.
float Font::Advance(char32_t cp, float size) const {
    auto it = advances_.find(cp);
    if (it == advances_.end()) {
        FT_Face f = impl_->face;
        float adv = 0;
        const FT_UInt index = FT_Get_Char_Index(f, cp);
        if (FT_Load_Glyph(f, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0) {
            const float em = f->units_per_EM > 0 ? static_cast<float>(f->units_per_EM) : 2048.0f;
            adv = static_cast<float>(f->glyph->advance.x) / em;
        }
        impl_->currentPixelSize = 0;  // the unscaled load reset the face's size
        it = advances_.emplace(cp, adv).first;
    }
    return it->second * size;
}

bool Font::HasGlyph(char32_t cp) const {
    return FT_Get_Char_Index(impl_->face, cp) != 0;
}

// Finds room for a w by h glyph and returns its bottom-left pixel in x and y. In an empty atlas a
// 10x12 glyph lands at (1, 1) and moves shelfX_ to 11, so the next starts at x = 12 with column 11
// left blank between them.
bool Font::Pack(int w, int h, int& x, int& y) {
    if (w + Padding > atlas_->Width()) return false;
    if (shelfX_ + w + Padding > atlas_->Width()) {
        // Closes the shelf: the next one starts above the tallest glyph placed on this one.
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    // From 256 the height can double four times, to 4096; after that the glyph is refused.
    while (shelfY_ + h + Padding > atlas_->Height()) {
        if (atlas_->Height() * 2 > MaxAtlasHeight) return false;
        const int oldHeight = atlas_->Height();
        atlas_->Resize(atlas_->Width(), oldHeight * 2);
        ++generation_;
    }
    x = shelfX_ + Padding;
    y = shelfY_ + Padding;
    shelfX_ += w + Padding;
    shelfHeight_ = std::max(shelfHeight_, h + Padding);
    return true;
}

// Ends the life of every Glyph reference handed out by GetGlyph.
void Font::ClearAtlas() {
    glyphs_.clear();
    atlas_->Resize(InitialAtlasSize, InitialAtlasHeight);
    std::fill(atlas_->Pixels(), atlas_->Pixels() + atlas_->ByteCount(), uint8_t{0});
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    ++generation_;
}

const Font::Glyph& Font::GetGlyph(char32_t cp, int pixelSize) {
    // Sizes outside the range share the entry of the nearest limit, so 600 returns the glyph made
    // for 512.
    pixelSize = std::clamp(pixelSize, 1, 512);
    const uint64_t key = GlyphKey(cp, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

    Glyph g;
    FT_Face f = impl_->face;
    if (impl_->currentPixelSize != pixelSize) {
        FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(pixelSize));
        impl_->currentPixelSize = pixelSize;
    }
    const FT_UInt index = FT_Get_Char_Index(f, cp);
    if (FT_Load_Glyph(f, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0) {
        const FT_Bitmap& src = f->glyph->bitmap;
        g.width = static_cast<int>(src.width);
        g.height = static_cast<int>(src.rows);
        g.left = static_cast<float>(f->glyph->bitmap_left);
        g.top = static_cast<float>(f->glyph->bitmap_top);
        g.valid = true;
        // A blank glyph such as a space takes no atlas room but still counts as valid.
        if (g.width > 0 && g.height > 0) {
            int x = 0, y = 0;
            if (!Pack(g.width, g.height, x, y)) {
                // Full at its largest: start over; texts notice the new generation and re-ask.
                LogWarning("Font '", name_, "': glyph atlas full, rebuilding it");
                ClearAtlas();
                if (!Pack(g.width, g.height, x, y)) g.valid = false;
            }
            if (g.valid) {
                g.atlasX = x;
                g.atlasY = y;
                // FreeType rows run top-down; the atlas runs bottom-up.
                for (int row = 0; row < g.height; ++row) {
                    const uint8_t* s = src.buffer + static_cast<ptrdiff_t>(row) * src.pitch;
                    // Looked up after Pack, which may have resized the bitmap. In a glyph three
                    // rows high, source row 0 goes to y + 2.
                    uint8_t* d = atlas_->Pixel(x, y + (g.height - 1 - row));
                    std::copy(s, s + g.width, d);
                }
                atlas_->MarkChanged();
            }
        }
    }
    // Stored only now because ClearAtlas above may have emptied the map. Failed glyphs are stored
    // too, so they are not tried again on each call. Later insertions leave the returned reference
    // valid.
    return glyphs_.emplace(key, g).first->second;
}

void Font::Prepare(std::u32string_view chars, int pixelSize) {
    for (char32_t c : chars) GetGlyph(c, pixelSize);
}

}  // namespace tb
