#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/math/Vector2.h"
#include "platform/ui/Bitmap.h"

namespace tb {

// One font face and its glyph atlas. Layout uses the face's unhinted metrics scaled linearly,
// so text measures the same at every size and best fit can search sizes without rasterising;
// glyphs are rasterised (FreeType, light hinting) at the pixel size they are shown at and packed
// into one atlas bitmap (white, coverage in alpha) on first use.
class Font {
public:
    struct Glyph {
        // Pixel rectangle in the atlas, and the quad relative to the pen on the baseline, pixels.
        int atlasX = 0, atlasY = 0, width = 0, height = 0;
        float left = 0, top = 0;
        bool valid = false;
    };

    // Null (with a log line) when the file cannot be read as a font.
    static std::shared_ptr<Font> Load(const std::filesystem::path& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return name_; }

    // Metrics for text `size` units tall (the em size), in the same units.
    float Ascender(float size) const { return ascender_ * size; }
    float Descender(float size) const { return descender_ * size; }  // negative
    float LineHeight(float size) const { return lineHeight_ * size; }
    float Advance(char32_t cp, float size) const;
    bool HasGlyph(char32_t cp) const;

    // The glyph at a pixel size, rasterised into the atlas if it is not there yet.
    const Glyph& GetGlyph(char32_t cp, int pixelSize);
    // Rasterises a set of characters at once (warm-up, benchmarks).
    void Prepare(std::u32string_view chars, int pixelSize);

    const std::shared_ptr<Bitmap>& Atlas() const { return atlas_; }
    // Bumped when the atlas is rebuilt or grows, which moves every glyph's uv.
    uint32_t AtlasGeneration() const { return generation_; }
    size_t GlyphCount() const { return glyphs_.size(); }
    // Drops every rasterised glyph (the atlas starts over at its initial size).
    void ClearAtlas();

private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl);
    bool Pack(int w, int h, int& x, int& y);

    std::unique_ptr<Impl> impl_;
    std::string name_;
    float ascender_ = 0.8f, descender_ = -0.2f, lineHeight_ = 1.2f;
    std::shared_ptr<Bitmap> atlas_;
    uint32_t generation_ = 1;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    mutable std::unordered_map<char32_t, float> advances_;
};

}  // namespace tb
