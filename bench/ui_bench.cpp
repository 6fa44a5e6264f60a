// What the UI costs the CPU per frame, and what text costs the first time it is shown.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/sprites/IconShapes.h"
#include "platform/ui/sprites/Sprites.h"

namespace {

tb::RectTransform* MakeRect(const std::string& name, tb::Transform* parent, tb::Vector2 aMin,
                            tb::Vector2 aMax, tb::Vector2 pos, tb::Vector2 size) {
    auto* rt = static_cast<tb::RectTransform*>(
        &tb::SceneObject::CreateWith<tb::RectTransform>(name, parent)->GetTransform());
    rt->SetAnchors(aMin, aMax);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

// A scroll list of 80 buttons, each a sliced panel with an icon and a label, on a phone-sized
// screen. The content moves every frame, as while the list is flicked, so every vertex of the 80
// rows is moved and re-coloured each time.
struct ButtonList {
    tb::Engine engine{[] {
        tb::EngineOptions o;
        o.screenWidth = 1080;
        o.screenHeight = 1920;
        return o;
    }()};
    tb::UiSystem* ui = &tb::UiSystem::Install(engine);
    tb::RectTransform* content = nullptr;

    ButtonList() {
        tb::SceneObject* canvas = tb::SceneObject::CreateWith<tb::RectTransform>("Canvas");
        canvas->AddComponent<tb::CanvasScaler>();
        canvas->AddComponent<tb::Canvas>();
        tb::RectTransform* view = MakeRect("Scroll", &canvas->GetTransform(), {0, 0}, {1, 1}, {}, {});
        view->Owner().AddComponent<tb::RectMask>();
        auto* scroll = view->Owner().AddComponent<tb::ScrollRect>();
        content = MakeRect("Content", view, {0, 1}, {1, 1}, {}, {0, 0});
        content->SetPivot({0.5f, 1});
        auto* group = content->Owner().AddComponent<tb::VerticalLayoutGroup>();
        group->SetSpacing(12);
        group->SetChildForceExpand(true, false);
        content->Owner().AddComponent<tb::ContentSizeFitter>()->SetVerticalFit(
            tb::ContentSizeFitter::FitMode::PreferredSize);
        scroll->SetContent(content);
        for (int i = 0; i < 80; ++i) {
            tb::RectTransform* row = MakeRect("Row" + std::to_string(i), content, {}, {}, {}, {10, 120});
            row->Owner().AddComponent<tb::LayoutElement>()->SetPreferredSize(-1, 120);
            tb::Image* bg = row->Owner().AddComponent<tb::Image>();
            bg->SetSprite(tb::Sprites::RoundedPanel(34, 8));
            bg->SetType(tb::Image::Type::Sliced);
            row->Owner().AddComponent<tb::Button>();
            tb::RectTransform* icon = MakeRect("Icon", row, {0, 0.5f}, {0, 0.5f}, {70, 0}, {90, 90});
            icon->Owner().AddComponent<tb::Image>()->SetSprite(
                tb::Sprites::Get(static_cast<tb::Icon>(i % 19)));
            tb::RectTransform* label = MakeRect("Label", row, {0, 0}, {1, 1}, {}, {});
            label->SetOffsetMin({140, 0});
            tb::Text* text = label->Owner().AddComponent<tb::Text>();
            text->SetText("Toy number " + std::to_string(i + 1));
            text->SetFontSize(44);
            text->SetAlignment(tb::TextAnchor::MiddleLeft);
        }
        engine.RunFrames(2);
    }
};

void BM_UiFrame80Buttons(benchmark::State& state) {
    ButtonList list;
    tb::DrawList2D draw;
    const bool moving = state.range(0) != 0;
    float y = 0;
    for (auto _ : state) {
        if (moving) {
            y = y > 4000 ? 0 : y + 7.5f;
            list.content->SetAnchoredPosition({0, y});
        }
        list.ui->ProcessInput(list.engine);  // fit, layout, hit-test snapshot, pointer routing
        draw.Clear();
        list.ui->DrawOverlay(draw);  // layout again from live objects, then the triangles
        benchmark::DoNotOptimize(draw.Vertices().data());
    }
    state.counters["vertices"] = static_cast<double>(draw.Vertices().size());
    state.counters["commands"] = static_cast<double>(draw.CommandCount());
}
BENCHMARK(BM_UiFrame80Buttons)->Arg(0)->Arg(1)->ArgName("scrolling")->Unit(benchmark::kMicrosecond);

// A whole engine frame with the renderer's null device: the buttons' Update (transitions), input
// routing, layout and the overlay pass, everything but the GPU.
void BM_EngineFrame80Buttons(benchmark::State& state) {
    ButtonList list;
    tb::RenderSystem::Install(list.engine, tb::RenderSystem::Backend::Null);
    list.engine.RunFrames(2);
    float y = 0;
    for (auto _ : state) {
        y = y > 4000 ? 0 : y + 7.5f;
        list.content->SetAnchoredPosition({0, y});
        list.engine.Frame();
    }
}
BENCHMARK(BM_EngineFrame80Buttons)->Unit(benchmark::kMicrosecond);

const std::u32string& Printable() {
    static const std::u32string chars = [] {
        std::u32string s;
        for (char32_t c = 32; c < 127; ++c) s.push_back(c);
        return s;
    }();
    return chars;
}

// The UI font's atlas from nothing: the printable ASCII set at the four pixel sizes a phone UI
// shows (small captions to titles).
void BM_GlyphAtlasBuild(benchmark::State& state) {
    std::shared_ptr<tb::Font> font = tb::FontLibrary::Regular();
    if (!font) {
        state.SkipWithError("no UI font");
        return;
    }
    for (auto _ : state) {
        font->ClearAtlas();
        for (int size : {20, 28, 40, 56}) font->Prepare(Printable(), size);
        benchmark::DoNotOptimize(font->Atlas()->Pixels());
    }
    state.counters["glyphs"] = static_cast<double>(font->GlyphCount());
}
BENCHMARK(BM_GlyphAtlasBuild)->Unit(benchmark::kMillisecond);

// Loading the face from its file, as the first text of a run does.
void BM_FontLoad(benchmark::State& state) {
    const auto path = tb::FontLibrary::Find("DejaVuSans.ttf");
    for (auto _ : state) benchmark::DoNotOptimize(tb::Font::Load(path));
}
BENCHMARK(BM_FontLoad)->Unit(benchmark::kMillisecond);

// One icon rasterised from its shapes at a phone button's size, the first time it is shown.
void BM_IconRaster128(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(tb::IconShapes::PaintIcon(tb::Icon::Gear, 128));
}
BENCHMARK(BM_IconRaster128)->Unit(benchmark::kMillisecond);

}  // namespace
