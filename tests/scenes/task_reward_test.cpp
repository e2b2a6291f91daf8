#include <gtest/gtest.h>

#include <algorithm>

#include "game/progression/DailyTaskPopup.h"
#include "game/progression/TaskDataSO.h"
#include "game/progression/UserData.h"
#include "game/stage/UITarget.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/particles/UIParticleEmitter.h"
#include "platform/render/Sprite.h"
#include "shell_fixture.h"

using namespace engine;

namespace {

constexpr int LOGIN_TASK = 4;

int RewardSounds(Engine& engine) {
    auto& device = static_cast<NullAudioDevice&>(engine.GetOrAddSystem<AudioSystem>().Device());
    return static_cast<int>(std::ranges::count_if(device.Calls(), [](const auto& call) {
        return call.kind == NullAudioDevice::CallKind::Play && call.clip == "REWARD_COLLECT";
    }));
}

}  // namespace

// The log-in task is done on every start; its claimed coins pour from the row and fly into the
// home screen's coin counter, and their landing rings.
TEST_F(ShellTest, AClaimedTasksCoinsFlyIntoTheCoinCounterAndRingThere) {
    UserData::SetCurrentLevel(3);
    StartApp(Scene::HOME);
    UIManager::Instance()->ShowDailyTask();
    Seconds(1);
    TaskController* row = nullptr;
    for (TaskController* task : engine_.FindObjectsOfType<TaskController>())
        if (task->TaskId() == LOGIN_TASK) row = task;
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->IsDone());
    UIParticleEmitter* effect = row->RewardEffect();
    ASSERT_NE(effect, nullptr);
    RectTransform* coins = UITarget::First(UITargetType::Coin);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->GetGameObject().Name(), "Coins");

    Press(Button("Claim", &row->GetGameObject()));
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(effect->GetSprite(), Sprite::Find("icons/coin"));
    Seconds(0.2f);
    const auto target = effect->Simulation().Attractor();
    ASSERT_TRUE(target.has_value());
    const Vec2 counter = effect->GetRectTransform().CanvasToLocal(coins->CanvasRect().Center());
    EXPECT_NEAR(target->x, counter.x, 1);
    EXPECT_NEAR(target->y, counter.y, 1);

    Seconds(3);
    const int rate = TaskDataContainerSO::Shipped().Tasks[LOGIN_TASK].AmountRewardEffect;
    EXPECT_GE(effect->Simulation().Arrived(), rate - 1);
    EXPECT_TRUE(effect->Simulation().Particles().empty());
    EXPECT_GE(RewardSounds(engine_), 1);
    EXPECT_EQ(coins->GetTransform().LocalScale().x, 1);
}

// Anchors of one kind are found in the order they came; one destroyed leaves its kind.
TEST_F(ShellTest, TheFirstAnchorOfAKindIsTheOldestStillThere) {
    GameObject* first = engine_.CreateObject("First");
    first->AddComponent<RectTransform>();
    first->AddComponent<UITarget>(UITargetType::Clock);
    GameObject* second = engine_.CreateObject("Second");
    second->AddComponent<RectTransform>();
    second->AddComponent<UITarget>(UITargetType::Clock);
    ASSERT_NE(UITarget::First(UITargetType::Clock), nullptr);
    EXPECT_EQ(&UITarget::First(UITargetType::Clock)->GetGameObject(), first);
    engine_.Destroy(first);
    ASSERT_NE(UITarget::First(UITargetType::Clock), nullptr);
    EXPECT_EQ(&UITarget::First(UITargetType::Clock)->GetGameObject(), second);
    EXPECT_EQ(UITarget::First(UITargetType::None), nullptr);
    engine_.Destroy(second);
    EXPECT_EQ(UITarget::First(UITargetType::Clock), nullptr);
}
