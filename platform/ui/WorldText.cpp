/*
 * Draws a string in the 3D world as a mesh of glyph quads textured from the font's atlas. Setters
 * store their value and mark the layout dirty; colour alone skips that and repaints the vertices.
 * The work waits for CollectDraws, which picks a glyph resolution from the main camera, rebuilds
 * the mesh if anything it was built from has changed, and submits it with the atlas texture
 * obtained from the UI system's renderer. BlockSize can force the same rebuild earlier, for
 * callers that need the measurements before a draw.
 */
#include "platform/ui/WorldText.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiRenderer.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Utf8.h"

namespace tb {

namespace {

// Below this glyphs lose their shapes; above it the atlas fills up for little gain, and the
// bilinear filter carries the rest.
constexpr int kMinPixels = 8;
constexpr int kMaxPixels = 192;

// One material shared by the texts that keep the default, created on first use; changing it in
// place changes them all.
const std::shared_ptr<Material>& DefaultTextMaterial() {
    static const std::shared_ptr<Material> m = Material::Create("Sprite");
    return m;
}

}  // namespace

WorldText::WorldText() : mesh_(Mesh::Create("WorldText")) {
    SetSharedMaterial(DefaultTextMaterial());
    SetCastShadows(false);
}

void WorldText::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Decode();
}
void WorldText::SetFontSize(float size) {
    // Zero, negative and non-finite sizes fall back to 0.5, so the later divisions and logarithms
    // get a positive em.
    fontSize_ = std::isfinite(size) && size > 0.0f ? size : 0.5f;
    dirty_ = true;
}
void WorldText::SetColor(Color color) {
    color_ = color;
    Paint();
}
void WorldText::SetAnchor(TextAnchor anchor) {
    anchor_ = anchor;
    dirty_ = true;
}
void WorldText::SetWrapWidth(float width) {
    // Negative or non-finite widths become 0, which the layout reads as no wrapping.
    wrapWidth_ = std::isfinite(width) ? std::max(width, 0.0f) : 0.0f;
    dirty_ = true;
}
void WorldText::SetLineSpacing(float spacing) {
    lineSpacing_ = std::isfinite(spacing) ? spacing : 1.0f;
    dirty_ = true;
}
void WorldText::SetFontStyle(Text::FontStyle style) {
    style_ = style;
    dirty_ = true;
}
void WorldText::SetFont(std::shared_ptr<Font> font) {
    font_ = std::move(font);
    dirty_ = true;
}
void WorldText::SetRichText(bool on) {
    if (on == richText_) return;
    richText_ = on;
    Decode();
}

void WorldText::Decode() {
    shown_ = DecodeLabelText(text_, richText_);
    dirty_ = true;
}

// An explicit font wins and the style is then ignored; otherwise Bold picks the bold library font
// and any other style the regular one.
Font* WorldText::UsedFont() const {
    if (font_) return font_.get();
    return (style_ == Text::FontStyle::Bold ? FontLibrary::Bold() : FontLibrary::Regular()).get();
}

// Layout depends on the font size, not the glyph resolution, so the last resolution (or 32 before
// any build) measures correctly. Without a font, the previous size is returned.
Vector2 WorldText::BlockSize() {
    Font* font = UsedFont();
    if (font && dirty_) Rebuild(*font, pixelSize_ > 0 ? pixelSize_ : 32);
    return blockSize_;
}

// Screen pixels covered by one em at this position, rounded up to a half-octave step so small
// camera moves don't cause rebuilds. With a 1080-pixel view, 60 degrees and depth 10, a unit
// covers about 93.5 pixels; an em of 0.5 needs 46.8 and gets 64.
int WorldText::PixelSizeFor(const Camera& camera, Vector3 position, float emWorld) {
    float pixelsPerUnit;
    const float height = static_cast<float>(std::max(camera.PixelHeight(), 1));
    if (camera.Orthographic()) {
        pixelsPerUnit = height / (2.0f * std::max(camera.DrawnOrthographicSize(), 1e-6f));
    } else {
        const float depth = camera.WorldToCameraMatrix().MultiplyPoint3x4(position).z;
        // Text at or behind the camera is measured at the near plane, which keeps the divisor
        // positive.
        const float z = std::max(depth, camera.NearClipPlane());
        pixelsPerUnit = height / (2.0f * z * std::tan(0.5f * camera.DrawnFieldOfView() * Mathf::Deg2Rad));
    }
    const float pixels = std::max(emWorld * pixelsPerUnit, 1.0f);
    if (!std::isfinite(pixels)) return kMinPixels;
    // Half-octave steps, rounded up, so a text never shows glyphs smaller than it needs.
    const float stepped = std::exp2(std::ceil(std::log2(pixels) * 2.0f - 1e-4f) * 0.5f);
    // The small subtraction keeps an exact step such as 32 from being rounded up to 33 by float
    // error.
    return std::clamp(static_cast<int>(std::ceil(stepped - 1e-3f)), kMinPixels, kMaxPixels);
}

void WorldText::Rebuild(Font& font, int pixelSize) {
    ++meshBuilds_;
    dirty_ = false;
    pixelSize_ = pixelSize;
    builtFont_ = &font;
    const TextLayout layout = TextLayout::Lay(font, shown_.text, fontSize_, wrapWidth_);
    const float height = TextLayout::Height(font, fontSize_, lineSpacing_, layout.lines.size());
    blockSize_ = Vector2(layout.maxWidth, height);
    // Rasterise first: a growing atlas moves every glyph's uv.
    for (const TextLayout::Line& line : layout.lines) {
        for (size_t i = line.begin; i < line.end; ++i) font.GetGlyph(shown_.text[i], pixelSize);
    }
    // Read after the glyph loop, which may itself grow the atlas; an earlier value would look
    // stale at the next draw and force another rebuild.
    builtGeneration_ = font.AtlasGeneration();
    const Bitmap& atlas = *font.Atlas();
    const float aw = static_cast<float>(atlas.Width()), ah = static_cast<float>(atlas.Height());
    const float unitsPerPixel = fontSize_ / static_cast<float>(pixelSize);
    const float ax = AnchorX(anchor_), ay = AnchorY(anchor_);
    const float left = -ax * blockSize_.x;
    // Local y = 0 is the anchor point: with ay = 1 the block hangs below it, with ay = 0 it stands
    // on it.
    float baseline = (1.0f - ay) * blockSize_.y - font.Ascender(fontSize_);

    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<uint32_t> triangles;
    quadTagged_.clear();
    quadColors_.clear();
    for (const TextLayout::Line& line : layout.lines) {
        float pen = left + (blockSize_.x - line.width) * ax;
        for (size_t i = line.begin; i < line.end; ++i) {
            const char32_t c = shown_.text[i];
            const Font::Glyph& g = font.GetGlyph(c, pixelSize);
            if (g.valid && g.width > 0 && g.height > 0) {
                const Vector2 min(pen + g.left * unitsPerPixel,
                                  baseline + (g.top - static_cast<float>(g.height)) * unitsPerPixel);
                const Vector2 max(min.x + static_cast<float>(g.width) * unitsPerPixel,
                                  min.y + static_cast<float>(g.height) * unitsPerPixel);
                const Vector2 uvMin(static_cast<float>(g.atlasX) / aw, static_cast<float>(g.atlasY) / ah);
                const Vector2 uvMax(static_cast<float>(g.atlasX + g.width) / aw,
                                    static_cast<float>(g.atlasY + g.height) / ah);
                const uint32_t k = static_cast<uint32_t>(positions.size());
                // Wound like a sprite's quad, facing -Z.
                positions.insert(
                    positions.end(),
                    {{min.x, min.y, 0}, {min.x, max.y, 0}, {max.x, max.y, 0}, {max.x, min.y, 0}});
                uvs.insert(uvs.end(), {uvMin, {uvMin.x, uvMax.y}, uvMax, {uvMax.x, uvMin.y}});
                triangles.insert(triangles.end(), {k, k + 1, k + 2, k, k + 2, k + 3});
                const bool tagged = i < shown_.tagged.size() && shown_.tagged[i];
                quadTagged_.push_back(tagged);
                quadColors_.push_back(tagged ? shown_.colors[i] : 0xFFFFFFFFu);
            }
            pen += font.Advance(c, fontSize_);
        }
        baseline -= font.LineHeight(fontSize_) * lineSpacing_;
    }
    // Counted before the move below empties the vector.
    const size_t n = positions.size();
    mesh_->Clear();
    mesh_->SetVertices(std::move(positions));
    mesh_->SetNormals(std::vector<Vector3>(n, Vector3(0, 0, -1)));
    mesh_->SetUV(std::move(uvs));
    mesh_->SetTriangles(std::move(triangles));
    Paint();
}

// Writes four equal colours per quad, in the order Rebuild recorded them, so it matches the mesh
// last built even while a text change is pending. Tagged glyphs keep their own colour but take the
// text's alpha: 0.5 under 0.5 gives 0.25.
void WorldText::Paint() {
    std::vector<Color> colors;
    colors.reserve(quadTagged_.size() * 4);
    for (size_t q = 0; q < quadTagged_.size(); ++q) {
        Color c = color_;
        if (quadTagged_[q]) {
            const uint32_t p = quadColors_[q];
            c = Color::FromBytes(static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 8),
                                 static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 24));
            c.a *= color_.a;
        }
        colors.insert(colors.end(), 4, c);
    }
    mesh_->SetColors(std::move(colors));
}

Bounds WorldText::GetBounds() const {
    return TransformBounds(mesh_->GetBounds(), GetTransform().LocalToWorldMatrix());
}

void WorldText::CollectDraws(DrawSink& sink) {
    const Material* material = SharedMaterial().get();
    Font* font = UsedFont();
    if (!material || !font || shown_.text.empty()) return;
    Engine* engine = Engine::Current();
    UiSystem* ui = engine ? UiSystem::Find(*engine) : nullptr;
    if (!ui) {
        LogOnce("WorldText.noUi", LogLevel::Warning,
                "WorldText: no UI system, so no glyph atlas to draw with");
        return;
    }
    const Transform& t = GetTransform();
    const Vector3 scale = t.LossyScale();
    const float em = fontSize_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
    const Camera* camera = Camera::Main();
    const int pixels = camera ? PixelSizeFor(*camera, t.Position(), em) : 32;
    // The generation check catches an atlas grown by other users of the same font, which would
    // leave this mesh's uvs pointing at the wrong place.
    if (dirty_ || pixels != pixelSize_ || font != builtFont_ || font->AtlasGeneration() != builtGeneration_)
        Rebuild(*font, pixels);
    // Text without visible glyphs, such as only spaces, yields no quads.
    if (mesh_->Triangles().empty()) return;
    matrix_ = t.LocalToWorldMatrix();
    // Fetched after the rebuild, so glyphs it just rasterised are included in the version check.
    extras_.mainTexture = ui->Renderer().TextureFor(*font->Atlas());
    sink.Add(mesh_.get(), 0, material, &matrix_, &extras_, SortingOrder());
}

void WorldText::DumpFields(nlohmann::json& out) const {
    out["text"] = text_;
    out["fontSize"] = fontSize_;
    out["color"] = color_.ToHex();
}

}  // namespace tb
