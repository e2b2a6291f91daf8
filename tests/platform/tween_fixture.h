/*
 * Gives the tween tests a live engine, one object with a probe component, and helpers that advance
 * time in fixed frames. Tweens made through the fixture write into the probe, and they move only
 * when a test steps the engine.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "platform/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

// A property holder for generic tweens.
class TweenProbe : public engine::Component {
  public:
    float value = 0;
    int count = 0;
    engine::Vec2 point;
    engine::Color color = engine::Color::White();
    int writes = 0;
};

// An engine with one object to tween, stepped at 60 frames a second.
class TweenTest : public ::testing::Test {
  public:
    static constexpr float kDt = 1 / 60.f;

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(kDt);
    }
    // Rounds instead of truncating, so a product a hair below a whole number still gives that many
    // frames: 0.35 s is 21 steps.
    void Seconds(float seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }

    engine::TweenHandle ToValue(float end, float duration) {
        return engine::Tween::To<float>(
            probe, [p = probe] { return p->value; },
            [p = probe](float v) {
                p->value = v;
                ++p->writes;
            },
            end, duration);
    }

    // Must stay the first of these members: the ones below are initialised from it in declaration
    // order.
    engine::Engine engine;
    engine::GameObject* object = engine.CreateObject("target");
    engine::Transform& transform = object->GetTransform();
    TweenProbe* probe = object->AddComponent<TweenProbe>();
};
