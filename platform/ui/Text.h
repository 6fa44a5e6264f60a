#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutSource.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextAnchor.h"

namespace tb {

class Font;

// A label. The font size is in canvas units; glyphs are rasterised at that size times the
// canvas scale, so text stays sharp on every screen. Bold uses the bold face. With best fit the
// size is the largest whole size between min and max at which the text fits the rectangle.
class Text : public Graphic, public ILayoutSource {
public:
    enum class FontStyle { Normal, Bold };
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };

    // Labels are not raycast targets by default: a tap on a button's label is a tap on the button.
    Text();

    const std::string& GetText() const { return text_; }
    // With rich text on (the default), `<color=#RRGGBB>…</color>` tags colour their span in place
    // of the label's colour (RichText.h); the tags are not shown.
    void SetText(std::string text);
    bool RichTextEnabled() const { return richText_; }
    void SetRichText(bool on);
    // The font; null falls back to the UI's regular or bold face by style.
    const std::shared_ptr<Font>& GetFont() const { return font_; }
    void SetFont(std::shared_ptr<Font> font);
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    FontStyle GetFontStyle() const { return style_; }
    void SetFontStyle(FontStyle style);
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor anchor);
    HorizontalOverflow GetHorizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalOverflow o);
    VerticalOverflow GetVerticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalOverflow o);
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    bool BestFit() const { return bestFit_; }
    void SetBestFit(bool on, float minSize = 10, float maxSize = 60);
    float BestFitMin() const { return bestFitMin_; }
    float BestFitMax() const { return bestFitMax_; }

    // The size the text is drawn at (best fit applied) for the current rectangle.
    float ResolvedFontSize() const;
    // Lines shown for the current rectangle.
    int VisibleLineCount() const;

    // Unwrapped width, and height when wrapped to the current width.
    float PreferredSize(int axis) const override;

    const Bitmap* MainBitmap() const override;
    const ILayoutSource* AsLayoutSource() const override { return this; }
    bool HitTestLocal(Vector2) const override { return true; }
    void DumpFields(nlohmann::json& out) const override;

protected:
    void PopulateMesh(UiMesh& mesh, const tb::Rect& rect, float pixelsPerUnit) override;
    bool DependsOnDensity() const override { return true; }
    bool MeshOutdated() const override;

private:
    Font* UsedFont() const;
    bool Fits(const Font& font, float size, const tb::Rect& rect) const;
    float ResolveSize(const Font& font, const tb::Rect& rect) const;

    std::string text_;
    void Decode();

    bool richText_ = true;
    RichText shown_;  // the code points shown, with their rich-text tag colours
    std::shared_ptr<Font> font_;
    float fontSize_ = 40.0f;
    FontStyle style_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    HorizontalOverflow horizontalOverflow_ = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow_ = VerticalOverflow::Truncate;
    float lineSpacing_ = 1.0f;
    bool bestFit_ = false;
    float bestFitMin_ = 10.0f;
    float bestFitMax_ = 60.0f;
    uint32_t builtGeneration_ = 0;
    const Font* builtFont_ = nullptr;
};

}  // namespace tb
