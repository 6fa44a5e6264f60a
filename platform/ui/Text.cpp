/*
 * Lays out a label's text and builds one textured quad per visible glyph. The setters store their
 * value and mark the vertices dirty, while changes to the text or the rich-text flag first pass
 * through Decode, which refreshes the code points that measuring and drawing share. PopulateMesh
 * then resolves the size, breaks the lines, rasterises the glyphs and places the quads. It records
 * the font and atlas generation it used, and MeshOutdated compares these with the current ones to
 * tell when the quads no longer match the atlas.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/ui/Font.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Utf8.h"

namespace tb {

Text::Text() {
    SetRaycastTarget(false);
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Decode();
}
void Text::SetRichText(bool on) {
    if (on == richText_) return;
    richText_ = on;
    Decode();
}
// Measuring and drawing read shown_ and not text_, so a change to text_ or richText_ has to come
// through here to take effect.
void Text::Decode() {
    shown_ = DecodeLabelText(text_, richText_);
    SetVerticesDirty();
}
void Text::SetFont(std::shared_ptr<Font> font) {
    font_ = std::move(font);
    SetVerticesDirty();
}
void Text::SetFontSize(float size) {
    // The finite test comes first because clamp would let NaN through; a non-finite size becomes
    // 1.
    fontSize_ = std::clamp(std::isfinite(size) ? size : 1.0f, 1.0f, 1000.0f);
    SetVerticesDirty();
}
void Text::SetFontStyle(FontStyle style) {
    style_ = style;
    SetVerticesDirty();
}
void Text::SetAlignment(TextAnchor anchor) {
    alignment_ = anchor;
    SetVerticesDirty();
}
void Text::SetHorizontalOverflow(HorizontalOverflow o) {
    horizontalOverflow_ = o;
    SetVerticesDirty();
}
void Text::SetVerticalOverflow(VerticalOverflow o) {
    verticalOverflow_ = o;
    SetVerticesDirty();
}
void Text::SetLineSpacing(float spacing) {
    lineSpacing_ = std::isfinite(spacing) ? spacing : 1.0f;
    SetVerticesDirty();
}
void Text::SetBestFit(bool on, float minSize, float maxSize) {
    bestFit_ = on;
    // The lower bound is at least 1 and the upper is never below it. Swapped arguments collapse to
    // the smaller one: 60 and 10 give 10 for both.
    bestFitMin_ = std::max(1.0f, std::min(minSize, maxSize));
    bestFitMax_ = std::max(bestFitMin_, maxSize);
    SetVerticesDirty();
}

Font* Text::UsedFont() const {
    // A font set on the label wins whatever the style; the style only picks between the library
    // faces.
    if (font_) return font_.get();
    return (style_ == FontStyle::Bold ? FontLibrary::Bold() : FontLibrary::Regular()).get();
}

const Bitmap* Text::MainBitmap() const {
    const Font* f = UsedFont();
    return f ? f->Atlas().get() : nullptr;
}

bool Text::MeshOutdated() const {
    const Font* f = UsedFont();
    // The atlas can change after this mesh was built, for instance when another label using the
    // same font asks for new glyphs, and that leaves the stored uvs stale.
    return f != builtFont_ || (f && f->AtlasGeneration() != builtGeneration_);
}

bool Text::Fits(const Font& font, float size, const tb::Rect& rect) const {
    const bool wrap = horizontalOverflow_ == HorizontalOverflow::Wrap;
    // A width of 0 asks for lines that are not wrapped.
    const TextLayout layout = TextLayout::Lay(font, shown_.text, size, wrap ? rect.width : 0.0f);
    if (!wrap && layout.maxWidth > rect.width) return false;
    if (wrap && layout.maxWidth > rect.width + 1e-3f) return false;  // a single glyph wider than the box
    return TextLayout::Height(font, size, lineSpacing_, layout.lines.size()) <= rect.height + 1e-3f;
}

float Text::ResolveSize(const Font& font, const tb::Rect& rect) const {
    if (!bestFit_) return fontSize_;
    int lo = static_cast<int>(std::ceil(bestFitMin_));
    int hi = static_cast<int>(std::floor(bestFitMax_));
    // No whole size lies in the range, as with 10.2 to 10.8, where lo is 11 and hi is 10.
    if (hi < lo) return bestFitMin_;
    if (Fits(font, static_cast<float>(hi), rect)) return static_cast<float>(hi);
    // Largest size that fits; the smallest when none does.
    while (lo < hi) {
        // Rounding up keeps the loop moving: with lo 10 and hi 11, mid is 11, so either branch
        // ends the search. Rounding down would give 10 and could repeat forever.
        const int mid = (lo + hi + 1) / 2;
        if (Fits(font, static_cast<float>(mid), rect))
            lo = mid;
        else
            hi = mid - 1;
    }
    return static_cast<float>(lo);
}

float Text::ResolvedFontSize() const {
    const Font* f = UsedFont();
    const RectTransform* rt = Rect();
    if (!f || !rt) return fontSize_;
    return ResolveSize(*f, rt->Rect());
}

int Text::VisibleLineCount() const {
    const Font* f = UsedFont();
    const RectTransform* rt = Rect();
    if (!f || !rt) return 0;
    const tb::Rect rect = rt->Rect();
    const float size = ResolveSize(*f, rect);
    const bool wrap = horizontalOverflow_ == HorizontalOverflow::Wrap;
    const TextLayout layout = TextLayout::Lay(*f, shown_.text, size, wrap ? rect.width : 0.0f);
    int count = static_cast<int>(layout.lines.size());
    if (verticalOverflow_ == VerticalOverflow::Truncate) {
        // Drops lines from the end until the block fits, but keeps the first even in a box too
        // short for it. PopulateMesh applies the same rule, so the two must change together.
        while (count > 1 &&
               TextLayout::Height(*f, size, lineSpacing_, static_cast<size_t>(count)) > rect.height + 1e-3f) {
            --count;
        }
    }
    return count;
}

float Text::PreferredSize(int axis) const {
    const Font* f = UsedFont();
    if (!f) return 0;
    // Preferred sizes use the set font size, not the best-fit one, which itself depends on the
    // rectangle.
    if (axis == 0) return TextLayout::Lay(*f, shown_.text, fontSize_, 0).maxWidth;
    const RectTransform* rt = Rect();
    const bool wrap = horizontalOverflow_ == HorizontalOverflow::Wrap && rt;
    const TextLayout layout = TextLayout::Lay(*f, shown_.text, fontSize_, wrap ? rt->Rect().width : 0.0f);
    return TextLayout::Height(*f, fontSize_, lineSpacing_, layout.lines.size());
}

void Text::PopulateMesh(UiMesh& mesh, const tb::Rect& rect, float pixelsPerUnit) {
    Font* font = UsedFont();
    // Stored before the null check, so that a label without a font does not count as outdated on
    // each test.
    builtFont_ = font;
    if (!font) return;
    const float size = ResolveSize(*font, rect);
    const bool wrap = horizontalOverflow_ == HorizontalOverflow::Wrap;
    const TextLayout layout = TextLayout::Lay(*font, shown_.text, size, wrap ? rect.width : 0.0f);
    size_t lineCount = layout.lines.size();
    if (verticalOverflow_ == VerticalOverflow::Truncate) {
        while (lineCount > 1 &&
               TextLayout::Height(*font, size, lineSpacing_, lineCount) > rect.height + 1e-3f) {
            --lineCount;
        }
    }
    const float blockHeight = TextLayout::Height(*font, size, lineSpacing_, lineCount);
    const float ax = AnchorX(alignment_);
    const float ay = AnchorY(alignment_);
    // Top of the block, then the first baseline one ascender below it.
    const float top = rect.YMin() + (rect.height - blockHeight) * ay + blockHeight;
    float baseline = top - font->Ascender(size);

    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f;
    const int pixelSize = std::max(1, static_cast<int>(std::lround(size * ppu)));
    // Glyph bitmaps are pixels at pixelSize; the layout is in units at `size`.
    const float unitsPerPixel = size / static_cast<float>(pixelSize);
    // Rasterise first: a growing atlas would move the uvs of quads already made.
    for (size_t li = 0; li < lineCount; ++li) {
        const TextLayout::Line& line = layout.lines[li];
        for (size_t i = line.begin; i < line.end; ++i) font->GetGlyph(shown_.text[i], pixelSize);
    }
    // Fetched after the rasterising pass, so the width and height that divide the uvs are those of
    // the grown atlas.
    const Bitmap& atlas = *font->Atlas();
    const float aw = static_cast<float>(atlas.Width());
    const float ah = static_cast<float>(atlas.Height());
    for (size_t li = 0; li < lineCount; ++li) {
        const TextLayout::Line& line = layout.lines[li];
        float pen = rect.XMin() + (rect.width - line.width) * ax;
        // Only this copy is rounded to a whole pixel; baseline keeps its exact value, so rounding
        // errors do not add up from line to line.
        const float base = std::round(baseline * ppu) / ppu;
        for (size_t i = line.begin; i < line.end; ++i) {
            const char32_t c = shown_.text[i];
            const Font::Glyph& g = font->GetGlyph(c, pixelSize);
            // Glyphs without pixels, such as spaces, and those past the vertex limit get no quad,
            // but the pen still advances below.
            if (g.valid && g.width > 0 && mesh.vertices.size() + 4 < 65535) {
                // Whole pixels for each glyph keep stems sharp.
                const Vector2 min(std::round(pen * ppu) / ppu + g.left * unitsPerPixel,
                                  base + (g.top - static_cast<float>(g.height)) * unitsPerPixel);
                const Vector2 max(min.x + static_cast<float>(g.width) * unitsPerPixel,
                                  min.y + static_cast<float>(g.height) * unitsPerPixel);
                const Vector2 uvMin(static_cast<float>(g.atlasX) / aw, static_cast<float>(g.atlasY) / ah);
                const Vector2 uvMax(static_cast<float>(g.atlasX + g.width) / aw,
                                    static_cast<float>(g.atlasY + g.height) / ah);
                // The bounds test covers text without tags, whose arrays are empty.
                const bool tagged = i < shown_.tagged.size() && shown_.tagged[i];
                const size_t first = mesh.vertices.size();
                mesh.AddQuad(min, max, uvMin, uvMax, tagged ? shown_.colors[i] : 0xFFFFFFFFu);
                // Marks just the vertices this quad added, so the tag's colour stands in place of
                // the label's.
                for (size_t k = first; tagged && k < mesh.vertices.size(); ++k)
                    mesh.vertices[k].ownColor = true;
            }
            pen += font->Advance(c, size);
        }
        baseline -= font->LineHeight(size) * lineSpacing_;
    }
    // Read last, because the glyph requests above may change the generation; an earlier value
    // could make this fresh mesh look outdated.
    builtGeneration_ = font->AtlasGeneration();
}

void Text::DumpFields(nlohmann::json& out) const {
    Graphic::DumpFields(out);
    // Writes the source text with its tags and the set size, not the shown text or the best-fit
    // size.
    out["text"] = text_;
    out["fontSize"] = fontSize_;
}

}  // namespace tb
