/*
 * Builds a scene that plays by itself: two cooks and two particle effects in the world, and on a
 * canvas two customers and a chest running through their animations. The repetition comes from two
 * components: AnimationTour steps a skeleton through a list of animations, and EffectLoop restarts
 * a particle effect. The chest ties the canvas together, as a listener on its opening starts the
 * coin burst and the sound. The sound manager is created first and starts the music, then come the
 * world and the canvas.
 */
#include "scenes/MediaScene.h"

#include <string>
#include <vector>

#include "game/shell/GameLayers.h"
#include "game/shell/SFXManager.h"
#include "game/shell/SkeletonManager.h"
#include "game/shell/TemplateBuilder.h"
#include "game/shell/widgets/EffectPresets.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/particles/UIParticleEmitter.h"
#include "platform/render/Camera.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::Routine;
using engine::Scene;
using engine::Vec2;
namespace Wait = engine::Wait;

namespace {

// A zero length suits one-shot animations such as the chest's "open"; the looping ones give a
// time, after which the tour moves on.
struct Step {
    const char* animation;
    bool loop;
    float seconds;  // 0: as long as the animation
};

// Plays a round of animations on a skeleton, over and over, through its SkeletonManager.
class AnimationTour final : public engine::Component {
  public:
    explicit AnimationTour(std::vector<Step> steps) : _steps(std::move(steps)) {}
    void Start() override { StartRoutine(Tour()); }

  private:
    // Ends at once if the object has no SkeletonManager. The list must hold at least one step,
    // because an empty one would keep the outer loop turning without ever waiting.
    Routine Tour() {
        auto* manager = GetGameObject().GetComponent<SkeletonManager>();
        while (manager) {
            for (const Step& step : _steps) {
                manager->ChangeAnim(step.animation, step.loop);
                co_await Wait::Seconds(step.seconds > 0 ? step.seconds
                                                        : manager->GetDuration(step.animation));
            }
        }
    }
    std::vector<Step> _steps;
};

// Replays a one-shot world effect every few seconds.
class EffectLoop final : public engine::Component {
  public:
    explicit EffectLoop(float every) : _every(every) {}
    void Start() override { StartRoutine(Loop()); }

  private:
    // Plays first, then waits. The emitter is looked up again each round, so the loop stops once
    // the component is gone.
    Routine Loop() {
        while (auto* emitter = GetGameObject().GetComponent<engine::ParticleEmitter>()) {
            emitter->Play();
            co_await Wait::Seconds(_every);
        }
    }
    float _every;
};

// Dresses the cook from four part skins of the same number: look 3 merges grill3, hat3, head3 and
// outfit3. A part missing from the skeleton data is left out.
GameObject* Cook(Scene& scene, const std::string& name, engine::Vec3 at, int look) {
    GameObject* o = scene.CreateObject(name);
    o->GetTransform().SetLocalPosition(at);
    o->GetTransform().SetLocalScale({0.85f, 0.85f, 1});
    auto* anim = o->AddComponent<engine::SkeletonAnimation>();
    anim->SetStartingAnimation("idle", true);
    anim->SetSkeletonData(engine::SkeletonData::Find("cook"));
    engine::Skin mix("mix_skin");
    const std::string n = std::to_string(look);
    for (const std::string& part :
         {"grill/grill" + n, "hat/hat" + n, "head/head" + n, "outfit/outfit" + n})
        if (const engine::Skin* skin = anim->GetSkeletonData()->FindSkin(part)) mix.AddSkin(*skin);
    // The skin comes first, then the slots return to the setup pose so that they take their
    // attachments from it, then the animation goes on top, as the reset clears what it sets on the
    // slots.
    anim->GetSkeleton()->SetSkin(mix);
    anim->GetSkeleton()->SetSlotsToSetupPose();
    anim->GetAnimationState()->Apply(*anim->GetSkeleton());
    o->AddComponent<SkeletonManager>(anim);
    return o;
}

// Does not start the effect: the caller plays the smoke once, and an EffectLoop plays the sparkle
// every 1.5 seconds.
GameObject* WorldEmitter(Scene& scene, const char* name, engine::Vec3 at, const char* sprite,
                         Effect effect) {
    GameObject* o = scene.CreateObject(name);
    o->GetTransform().SetLocalPosition(at);
    auto* emitter = o->AddComponent<engine::ParticleEmitter>();
    emitter->Settings() = EffectPreset(effect);
    emitter->SetSprite(sprite);
    emitter->SetSortingLayer(SortLayer::Effect);
    return o;
}

void BuildWorld(Scene& scene) {
    auto* camera = scene.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(9.6f);
    camera->SetBackgroundColor(Color::Hex(0x2A9D8F));
    camera->GetTransform().SetPosition({0, 0, -10});

    Cook(scene, "Cook", {-2.6f, 2.4f, 0}, 1);
    Cook(scene, "Cook Dressed Up", {2.6f, 2.4f, 0}, 3);
    WorldEmitter(scene, "Grill Smoke", {-2.6f, 4.1f, 0}, "fx/smoke", Effect::SmokePuff)
        ->GetComponent<engine::ParticleEmitter>()
        ->Play();
    WorldEmitter(scene, "Merge Sparkle", {2.6f, 4.3f, 0}, "fx/sparkle", Effect::MergeSparkle)
        ->AddComponent<EffectLoop>(1.5f);
}

GameObject* UISkeleton(const char* name, GameObject* canvas, Vec2 at, float scale, const char* data,
                       const char* skin, std::vector<Step> tour) {
    GameObject* o = &build::Node(name, canvas, {0.5f, 0.5f}, at, {300, 300})->GetGameObject();
    o->GetTransform().SetLocalScale({scale, scale, 1});
    auto* anim = o->AddComponent<engine::SkeletonGraphic>();
    anim->SetRaycastTarget(false);
    if (skin) anim->SetInitialSkin(skin);
    // The first step doubles as the starting animation. It must be read here, before the tour is
    // moved into the component below, and for this too the list cannot be empty.
    anim->SetStartingAnimation(tour.front().animation, tour.front().loop);
    anim->SetSkeletonData(engine::SkeletonData::Find(data));
    o->AddComponent<SkeletonManager>(anim);
    o->AddComponent<AnimationTour>(std::move(tour));
    return o;
}

void BuildCanvas(Scene& scene) {
    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();

    engine::RectTransform* counter =
        build::Node("Coin Counter", canvas, {1, 1}, {-110, -110}, {96, 96});
    counter->GetGameObject().AddComponent<engine::Image>()->SetSprite("fx/coin");

    UISkeleton("Customer", canvas, {-250, -330}, 1, "customer", "skin1",
               {{"drive1", true, 2.5f},
                {"stop", false, 0},
                {"get off", false, 0},
                {"idle", true, 2},
                {"angry", true, 2},
                {"walk", true, 2}});
    UISkeleton("Customer Two", canvas, {250, -330}, 1, "customer", "skin2",
               {{"idle", true, 1.5f}, {"angry", true, 2}, {"walk", true, 2}, {"drive1", true, 2}});
    // One round is 0.5 seconds of idle1, the full length of open, then 4 seconds of idle2, so
    // openings come 4.5 seconds plus the length of open apart.
    GameObject* chest = UISkeleton("Chest", canvas, {0, -820}, 1.3f, "chest", nullptr,
                                   {{"idle1", true, 0.5f}, {"open", false, 0}, {"idle2", true, 4}});

    auto* coins = build::Node("Coin Burst", canvas, {0.5f, 0.5f}, {0, -600}, {10, 10})
                      ->GetGameObject()
                      .AddComponent<engine::UIParticleEmitter>();
    coins->Settings() = EffectPreset(Effect::CoinBurst);
    coins->SetSprite("fx/coin");
    coins->SetAttractor(&counter->GetGameObject());
    // The listener keeps a plain pointer to the emitter, so the burst must live as long as the
    // chest can still open; both hang from this canvas.
    chest->GetComponent<SkeletonManager>()->AddListener("open", [coins] {
        coins->Play();
        if (SFXManager* sound = SFXManager::Instance())
            sound->PlaySound(Configs::SOUND_INDEX::CHEST_OPEN, 1);
    });
}

}  // namespace

void BuildMediaScene(Scene& scene) {
    scene.CreateObject("Sound")->AddComponent<SFXManager>()->PlayMusic(
        Configs::MUSIC_INDEX::HOME_1);
    BuildWorld(scene);
    BuildCanvas(scene);
}

}  // namespace scenes
