#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/RecordingRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEventSystem.h"

// An engine with a 1080 × 1920 screen and one scaled canvas, stepped at 60 frames a second.
// Canvas units equal screen pixels here, with y flipped: canvas (x, y) is screen (x, 1920 - y).
class UiTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 1 / 60.f;
    static constexpr engine::PixelSize kScreen{1080, 1920};

    UiTest() {
        auto renderer = std::make_unique<engine::RecordingRenderer>(kScreen);
        recorder = renderer.get();
        engine::RenderSystem::Current().SetRenderer(std::move(renderer));
        engine::UIEventSystem::Current();
        canvasObject = engine.CreateObject("Canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
        canvasObject->AddComponent<engine::CanvasScaler>();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(kDt);
    }
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }

    // A child rectangle anchored at a point of its parent.
    engine::RectTransform* MakeRect(const std::string& name, engine::GameObject* parent,
                                    engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
        engine::GameObject* o =
            engine.CreateObject(name, &(parent ? parent : canvasObject)->GetTransform());
        auto* rect = o->AddComponent<engine::RectTransform>();
        rect->Place(anchor, {0.5f, 0.5f}, position, size);
        return rect;
    }
    // A flat-colour image that takes the pointer, centred at a canvas point.
    engine::Image* Box(const std::string& name, engine::Vec2 center, engine::Vec2 size,
                       engine::GameObject* parent = nullptr) {
        auto* rect = MakeRect(name, parent, {0, 0}, center, size);
        if (parent) rect->Place({0.5f, 0.5f}, {0.5f, 0.5f}, center, size);
        return rect->GetGameObject().AddComponent<engine::Image>();
    }

    static engine::Vec2 Screen(engine::Vec2 canvasPoint) {
        return {canvasPoint.x, kScreen.height - canvasPoint.y};
    }
    // A press and release at a canvas point, a frame each.
    void Tap(engine::Vec2 canvasPoint) {
        engine::Input::InjectPointerDown(Screen(canvasPoint));
        Step();
        engine::Input::InjectPointerUp(Screen(canvasPoint));
        Step();
    }

    engine::Engine engine;
    engine::RecordingRenderer* recorder = nullptr;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};
