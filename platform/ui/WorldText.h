#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/mesh/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"

namespace tb {

class Camera;
class Font;

// Text on a quad in the scene: a counter on a tile, the number on a sliding puzzle piece, a
// telephone's display. It lies in the object's XY plane facing -Z (towards a default camera),
// like a sprite, in the UI's font and its glyph atlas. Glyphs are rasterised at the size the main
// camera shows them, in half-octave steps (never upscaled until 192 pixels), so text stays crisp
// on a phone without re-rasterising at every move. Rich text colour tags work as in the UI.
//
// Draws with the unlit "Sprite" material unless given another (a lit "Transparent" one prints the
// text on a lit prop). The colour is baked into the vertices, so one material serves any colour.
// Needs the UI system (its renderer owns the atlas texture); without it nothing is drawn.
class WorldText : public Renderer {
public:
    WorldText();

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    // The em height in the object's local units.
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    Color GetColor() const { return color_; }
    void SetColor(Color color);
    // Which point of the text block sits at the object's origin; lines align the same way.
    TextAnchor Anchor() const { return anchor_; }
    void SetAnchor(TextAnchor anchor);
    // Lines break to this width (local units); 0 keeps each line whole.
    float WrapWidth() const { return wrapWidth_; }
    void SetWrapWidth(float width);
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    void SetFontStyle(Text::FontStyle style);
    // Null falls back to the UI's regular or bold face by style.
    void SetFont(std::shared_ptr<Font> font);
    void SetRichText(bool on);

    // The laid-out block's size in local units.
    Vector2 BlockSize();
    // The pixel size the glyphs were last rasterised at (0 before the first draw).
    int PixelSize() const { return pixelSize_; }
    uint32_t MeshBuilds() const { return meshBuilds_; }
    const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }

    // The rasterising size for text `emWorld` world units tall at `position` seen by `camera`.
    static int PixelSizeFor(const Camera& camera, Vector3 position, float emWorld);

    Bounds GetBounds() const override;
    void CollectDraws(DrawSink& sink) override;
    void DumpFields(nlohmann::json& out) const override;

private:
    Font* UsedFont() const;
    void Decode();
    void Rebuild(Font& font, int pixelSize);
    void Paint();

    std::string text_;
    RichText shown_;  // the code points shown, with their rich-text tag colours
    bool richText_ = true;
    float fontSize_ = 0.5f;
    Color color_ = Color::white();
    TextAnchor anchor_ = TextAnchor::MiddleCenter;
    float wrapWidth_ = 0.0f;
    float lineSpacing_ = 1.0f;
    Text::FontStyle style_ = Text::FontStyle::Normal;
    std::shared_ptr<Font> font_;

    std::shared_ptr<Mesh> mesh_;
    std::vector<bool> quadTagged_;  // per glyph quad drawn
    std::vector<uint32_t> quadColors_;
    Vector2 blockSize_;
    bool dirty_ = true;
    int pixelSize_ = 0;
    const Font* builtFont_ = nullptr;
    uint32_t builtGeneration_ = 0;
    uint32_t meshBuilds_ = 0;
    Matrix4x4 matrix_;
    DrawExtras extras_;
};

}  // namespace tb
