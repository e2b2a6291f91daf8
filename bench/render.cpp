// A busy frame at the window's default size: 300 sprites and 60 UI elements, 20 of them text.
// Reports CPU time per frame and heap allocations per frame.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEventSystem.h"
#include "support/allocation_counter.h"

namespace {

using namespace engine;

constexpr const char* kTestSprites[] = {"test/card", "test/disc"};

// What Place needs for one sprite. The strings are plain pointers; the callers here pass literals,
// which last as long as the program.
struct Placed {
    const char* sprite;
    Vec2 position;
    float scale;
    const char* layer;
    int order;
};

// The sprite's name also names the object. The renderer is handed back so that the caller can swap
// the picture, turn the object or keep it for fading.
SpriteRenderer* Place(Engine& engine, const Placed& p) {
    GameObject* o = engine.CreateObject(p.sprite);
    o->GetTransform().SetPosition({p.position.x, p.position.y, 0});
    o->GetTransform().SetLocalScale({p.scale, p.scale, 1});
    auto* s = o->AddComponent<SpriteRenderer>();
    s->SetSprite(p.sprite);
    s->SetSortingLayerName(p.layer);
    s->SetSortingOrder(p.order);
    return s;
}

// A board as the game draws it, at 100 pixels per unit: nine triple trays with their dishes
// and dish stacks, 27 skewers in the slots and 27 half-size behind, three of them held turned
// as while dragged, and 219 small pieces (sparkles, coins, cards) of which ten fade every frame.
// 300 sprites covering about 1.3 screens.
std::vector<SpriteRenderer*> BuildWorld(Engine& engine) {
    // The layers are registered before any sprite asks for one by name.
    SortingLayers::Name({"Board", "Skewer", "Drag", "Effect", "UI"});
    auto* camera = engine.CreateObject("camera")->AddComponent<Camera>();
    camera->SetOrthographicSize(4.8f);
    camera->GetTransform().SetPosition({0, 0, -10});
    std::vector<SpriteRenderer*> fading;
    int count = 0;
    for (int tray = 0; tray < 9; ++tray) {
        // Three columns and three rows: tray 0 is at (-1.8, 2.4), tray 4 at (0, 0.3) and tray 8 at
        // (1.8, -1.8).
        const Vec2 at{-1.8f + (tray % 3) * 1.8f, 2.4f - (tray / 3) * 2.1f};
        Place(engine, {"tray/dish_stack", at + Vec2{0, 0.55f}, 0.36f, "Board", 0});
        Place(engine, {"tray/dish", at + Vec2{0, 0.35f}, 0.36f, "Board", 1});
        Place(engine, {"tray/triple", at, 0.36f, "Board", 3});
        for (int slot = 0; slot < 3; ++slot) {
            // 27 slots share 24 kinds, so the last tray repeats the first one's: tray 8, slot 0
            // gives 24 % 24 = 0.
            const int kind = (tray * 3 + slot) % 24;
            const std::string name = fmt::format("skewers/kind_{:02}", kind);
            const Vec2 x{(slot - 1) * 0.5f, 0};
            // The object is created under the fixed name kind_00 and then switched to the slot's
            // own kind; the front skewer below is made the same way.
            Place(engine, {"skewers/kind_00", at + x + Vec2{0, 0.7f}, 0.2f, "Board", 2})
                ->SetSprite(name);
            SpriteRenderer* front =
                Place(engine, {"skewers/kind_00", at + x + Vec2{0, 0.5f}, 0.4f, "Skewer", 0});
            front->SetSprite(name);
            if (tray == 4) front->GetTransform().SetLocalRotation(15);
        }
        // Three tray pieces plus two skewers in each of three slots make 9. The loop therefore
        // ends at 81, leaving 219 of the 300 to the small pieces; a Place call added above must be
        // counted here too.
        count += 9;
    }
    for (int i = 0; count < 300; ++i, ++count) {
        // The third choice is reached at i = 2, 5, 8, which alternate between even and odd, so the
        // card and the disc take turns.
        const char* sprite = i % 3 == 0   ? "fx/sparkle"
                             : i % 3 == 1 ? "fx/coin"
                                          : kTestSprites[i % 2];
        SpriteRenderer* s = Place(engine, {sprite,
                                           {-2.5f + (i % 15) * 0.36f, -4.5f + (i / 15) * 0.85f},
                                           i % 3 == 2 ? 0.3f : 0.5f,
                                           "Effect",
                                           i % 5});
        // The multiples of 22 below 219 run from 0 to 198, which gives the ten fading pieces.
        if (i % 22 == 0) fading.push_back(s);
    }
    return fading;
}

void BuildUi(Engine& engine) {
    GameObject* canvasObject = engine.CreateObject("Canvas");
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<CanvasScaler>();
    for (int i = 0; i < 60; ++i) {
        GameObject* o = engine.CreateObject(fmt::format("ui{}", i), &canvasObject->GetTransform());
        auto* rect = o->AddComponent<RectTransform>();
        // Six columns by ten rows, 170 apart: element 0 goes to (120, 200) and element 59 to (970,
        // 1730). A size of 150 by 90 leaves gaps between neighbours.
        rect->Place({0, 0}, {0.5f, 0.5f}, {120.f + (i % 6) * 170, 200.f + (i / 6) * 170},
                    {150, 90});
        // Columns 2 and 5 become text, 20 in all, each with its own string ("Level 14" for i = 2).
        // The other 40 are split evenly between buttons and panels.
        if (i % 3 == 2) {
            auto* text = o->AddComponent<Text>();
            text->SetText(fmt::format("Level {}", i * 7));
            text->SetFontSize(40);
            text->SetOutline(Color::Hex(0x3B2A20), 3);
        } else {
            auto* image = o->AddComponent<Image>();
            image->SetSprite(i % 3 == 0 ? "ui/button_green" : "ui/panel");
        }
    }
}

// Bit flags: BOTH is WORLD | UI, so RunFrames can test each part with &.
enum Content { WORLD = 1, UI = 2, BOTH = 3 };

// Shared body of the software and null benchmarks. It takes over the renderer and builds a new
// engine and scene on each call, so no objects carry over between runs.
void RunFrames(benchmark::State& state, std::unique_ptr<Renderer> renderer, Content content) {
    Engine engine;
    engine.GetOrAddSystem<Input>();
    RenderSystem::Current().SetRenderer(std::move(renderer));
    UIEventSystem::Current();
    std::vector<SpriteRenderer*> fading;
    // Without WORLD the list stays empty and no camera is created here, so the fade loop below has
    // nothing to do.
    if (content & WORLD) fading = BuildWorld(engine);
    if (content & UI) BuildUi(engine);
    for (int i = 0; i < 5; ++i) engine.Step(1 / 60.f);  // rasters made, caches warm
    const size_t before = AllocationCount();
    int frame = 0;
    for (auto _ : state) {
        // Swings between 0.1 and 0.9 about every 63 frames, so the fading sprites change colour
        // each frame yet never become fully clear or fully opaque.
        const float alpha = 0.5f + 0.4f * std::sin(++frame * 0.1f);
        for (SpriteRenderer* s : fading) s->SetColor(Color::White().WithAlpha(alpha));
        engine.Step(1 / 60.f);
        // Called inside the loop, so presenting counts towards both the frame time and the
        // allocations.
        RenderSystem::Current().GetRenderer().Present();
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - before) / state.iterations());
}

void SoftwareFrame(benchmark::State& state, Content content) {
    RunFrames(state, SdlRenderer::Software(RenderSystem::DEFAULT_SIZE), content);
}
BENCHMARK_CAPTURE(SoftwareFrame, all, BOTH)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SoftwareFrame, sprites, WORLD)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SoftwareFrame, ui, UI)->Unit(benchmark::kMillisecond);

// Runs the same frames as SoftwareFrame, so a difference between the two comes from the renderer.
void NullFrame(benchmark::State& state, Content content) {
    RunFrames(state, std::make_unique<NullRenderer>(RenderSystem::DEFAULT_SIZE), content);
}
BENCHMARK_CAPTURE(NullFrame, all, BOTH)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(NullFrame, sprites, WORLD)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(NullFrame, ui, UI)->Unit(benchmark::kMicrosecond);

// What the drag input does each frame: read the pointer, cast a ray, ask for up to 4 trays.
void InputAndQueries(benchmark::State& state) {
    Engine engine;
    engine.GetOrAddSystem<Input>();
    for (int i = 0; i < 40; ++i) {
        GameObject* o = engine.CreateObject("collider");
        o->GetTransform().SetPosition({(i % 8) * 0.6f - 2.4f, (i / 8) * 1.2f - 3, 0});
        o->AddComponent<CircleCollider2D>();
        // Odd colliders go on layer 2, which the circle query asks for, and even ones on layer 3,
        // which the ray asks for.
        o->SetLayer(i % 2 ? 2 : 3);
    }
    Collider2D* buffer[4];
    engine.Step(1 / 60.f);
    const size_t before = AllocationCount();
    float x = 0;
    for (auto _ : state) {
        Input::InjectPointerMove({x, 300});
        // Sweeps one pixel per frame from 0 to 541, then starts again at 0.
        x = x > 540 ? 0 : x + 1;
        engine.Step(1 / 60.f);
        // Turns pixels into world units with the origin in the middle of a 540 by 960 view: (270,
        // 300) becomes (0, -1.8), level with the second row of colliders.
        const Vec2 p = Input::PointerPosition() / 100.f - Vec2{2.7f, 4.8f};
        benchmark::DoNotOptimize(Physics2D::Raycast(p, {}, 20, Layers::Mask(3)));
        benchmark::DoNotOptimize(
            Physics2D::OverlapCircleNonAlloc(p, 0.5f, buffer, Layers::Mask(2)));
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - before) / state.iterations());
}
BENCHMARK(InputAndQueries)->Unit(benchmark::kMicrosecond);

}  // namespace
