/*
 * Grants rewards and reads back what the player then holds. Lists of RewardData go through
 * GameUtils::GetReward, which reaches coins, boosters, hearts, skins and the gallery. RewardTypeSO
 * and RewardGroupSO instead add to a stored key, with a cap, a flag or a handler. Random skins are
 * drawn from a small set of slots built by a fixture, so that the draw can be run until it is
 * empty. The last test checks the shipped data against the sprites and the skeleton it refers to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numeric>

#include "game/cosmetics/AssetsManager.h"
#include "game/cosmetics/GalleryData.h"
#include "game/progression/BoosterData.h"
#include "game/progression/ChestDataSO.h"
#include "game/progression/CommonData.h"
#include "game/progression/CurrencyData.h"
#include "game/progression/GameUtils.h"
#include "game/progression/RewardAssets.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/Sprite.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/store/KeyValueStore.h"
#include "progression_fixture.h"

using engine::Store;

namespace {

std::vector<int> FirstKinds() {
    std::vector<int> kinds(GalleryData::FIRST_KINDS);
    // Kinds 0 up to FIRST_KINDS - 1, in order: the gallery of a player who has unlocked nothing
    // yet.
    std::iota(kinds.begin(), kinds.end(), 0);
    return kinds;
}

class RewardsTest : public ProgressionTest {};

TEST_F(RewardsTest, CountedKindsAddTheirAmountThenTheSkewersJoinTheGalleryInOrder) {
    // Taken before the UpperLimit reward below, so the same value afterwards shows that this run's
    // capacity did not move.
    ASSERT_EQ(Configs::HEART_MAX(), 5);  // read at the run's start
    EventCount coins(EventManager::EVENT_TYPE::COIN_CHANGE);
    GameUtils::GetReward({{RewardType::Coin, 50, {3, 7}}}, nullptr);
    EXPECT_EQ(CurrencyData::Coin(), 50);
    EXPECT_EQ(coins.Count(), 1);
    std::vector<int> expected = FirstKinds();
    // Kinds 3 and 7 are already among the first kinds. They are still appended, since the gallery
    // keeps duplicates.
    expected.insert(expected.end(), {3, 7});
    EXPECT_EQ(GalleryData::SkewerUnlock(), expected);

    // A new player may start with boosters, so the checks are against these amounts and not
    // against zero.
    const int b1 = BoosterData::Booster1Amount(), b4 = BoosterData::Booster4Amount();
    GameUtils::GetReward({{RewardType::Booster1, 2, {}},
                          {RewardType::Booster4, 1, {}},
                          {RewardType::UpperLimit, 1, {}},
                          {RewardType::HeartInfinity, 3, {}},
                          {RewardType::RemoveAds, 1, {}}},
                         nullptr);
    EXPECT_EQ(BoosterData::Booster1Amount(), b1 + 2);
    EXPECT_EQ(BoosterData::Booster4Amount(), b4 + 1);
    EXPECT_EQ(CommonData::UpperLimitAmount(), 1);
    // The capacity grows from the next run on.
    EXPECT_EQ(Configs::HEART_MAX(), 5);
    EXPECT_EQ(CommonData::Heart(), 5);
}

TEST_F(RewardsTest, HeartsGoThroughTheSetterAndTakeTheirPendingTimesAway) {
    CommonData::SetHeart(3);
    ASSERT_EQ(CommonData::HeartTime().size(), 2u);
    // From 3 to 5 hearts, back at capacity, so both pending times go. A grant that wrote the count
    // directly would leave them behind.
    GameUtils::GetReward({{RewardType::Heart, 2, {}}}, nullptr);
    EXPECT_EQ(CommonData::Heart(), 5);
    EXPECT_TRUE(CommonData::HeartTime().empty());
}

TEST_F(RewardsTest, CountsStopAtTheIntegerLimitInsteadOfWrapping) {
    // 10 short of the limit plus 100 would overflow an int. The sum is held at the limit instead.
    CurrencyData::SetCoin(std::numeric_limits<int>::max() - 10);
    GameUtils::GetReward({{RewardType::Coin, 100, {}}}, nullptr);
    EXPECT_EQ(CurrencyData::Coin(), std::numeric_limits<int>::max());
}

TEST_F(RewardsTest, HatRewardsWriteTheirKeyByTheSlotsName) {
    // The amounts 0 and 5 play no part in which hat is unlocked: HatRandom writes id 2 and HatFree
    // id 1. HAT is slot number 2, so a key built from the number instead of the name would be
    // Unlock_2_2.
    GameUtils::GetReward({{RewardType::HatRandom, 0, {}}, {RewardType::HatFree, 5, {}}}, nullptr);
    EXPECT_EQ(Store().GetInt("Unlock_HAT_2"), 1);
    EXPECT_EQ(Store().GetInt("Unlock_HAT_1"), 1);
    EXPECT_FALSE(Store().HasKey("Unlock_2_2"));
}

TEST_F(RewardsTest, GalleryStartsWithTheFirstKindsAndKeepsDuplicates) {
    EXPECT_EQ(GalleryData::SkewerUnlock(), FirstKinds());
    // Reading the starting gallery writes nothing. The key appears with the first added skewer.
    EXPECT_FALSE(Store().HasKey(GalleryData::KEY));
    GalleryData::AddSkewerUnlock(30);
    GalleryData::AddSkewerUnlock(30);
    // 24 first kinds plus kind 30 counted twice.
    EXPECT_EQ(GalleryData::SkewerUnlock().size(), 26u);
    EXPECT_TRUE(GalleryData::IsSkewerUnlock(30));
    EXPECT_FALSE(GalleryData::IsSkewerUnlock(31));
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    // The starting kinds are stored along with the added ones.
    EXPECT_EQ(Store().GetString(GalleryData::KEY).rfind("{\"SkewersUnlock\":[0,1,2,", 0), 0u);
}

// ---- Random skins

SkinDataSO Skin(Configs::SKIN_SLOT slot, int id) {
    SkinDataSO skin;
    skin._skinSlot = slot;
    skin._id = id;
    // Only id 0 of a slot is free from the outset.
    skin._isLocked = id > 0;
    return skin;
}

class RandomSkinTest : public RewardsTest {
  protected:
    RandomSkinTest() {
        // Two slots are left empty on purpose: three skins in all, two hats and one outfit, make a
        // pool small enough to exhaust.
        std::vector<OutfitAssets> slots(4);
        // Each slot's number equals its index in the list.
        for (int s = 0; s < 4; ++s) slots[s]._slot = static_cast<Configs::SKIN_SLOT>(s);
        slots[2]._skinData = {Skin(Configs::SKIN_SLOT::HAT, 0), Skin(Configs::SKIN_SLOT::HAT, 1)};
        slots[3]._skinData = {Skin(Configs::SKIN_SLOT::OUTFIT, 0)};
        assets = _engine.CreateObject("AssetsManager")->AddComponent<AssetsManager>();
        assets->SetOutfitAssets(std::move(slots));
        _engine.Step(1.f / 60);
        // Added after the slots are set and a frame has run, so the list holds only changes made
        // by the test itself.
        EventManager::OnOutfitChange.Add(
            {this, "outfit", [this](int slot) { changed.push_back(slot); }});
    }
    // The handler captures this fixture, so it must not outlive it.
    ~RandomSkinTest() override { EventManager::OnOutfitChange.Remove({this, "outfit"}); }

    engine::Engine _engine;
    AssetsManager* assets = nullptr;
    std::vector<int> changed;
};

TEST_F(RandomSkinTest, EachDrawUnlocksASkinNotOwnedYetUntilNoneIsLeft) {
    // Ownership is the stored key, not the asset's lock flag. Hat 0 is owned from here on and
    // can't be drawn, while outfit 0, though not locked in its data, still counts as not owned.
    Store().SetInt("Unlock_HAT_0", 1);
    std::vector<const SkinDataSO*> granted;
    // Three draws for two remaining skins: the third finds nothing and adds no entry to granted,
    // not even a null one.
    for (int i = 0; i < 3; ++i) GameUtils::GetReward({{RewardType::SkinRandom, 1, {}}}, &granted);
    ASSERT_EQ(granted.size(), 2u);
    EXPECT_NE(granted[0], granted[1]);
    for (const SkinDataSO* skin : granted) EXPECT_FALSE(skin->IsLocked());
    EXPECT_EQ(Store().GetInt("Unlock_HAT_1"), 1);
    EXPECT_EQ(Store().GetInt("Unlock_OUTFIT_0"), 1);
    // The draw order is random, so the slots are sorted before comparing. One change was sent for
    // the hat slot, 2, and one for the outfit slot, 3.
    std::sort(changed.begin(), changed.end());
    EXPECT_EQ(changed, (std::vector<int>{2, 3}));
    EXPECT_EQ(GameUtils::GetRandomSkin(), nullptr);
}

TEST_F(RandomSkinTest, ASlotOrIndexOutsideTheListsIsOneLineAndNothing) {
    engine::LogCapture log;
    EXPECT_EQ(assets->GetSkin(static_cast<Configs::SKIN_SLOT>(7), 0), nullptr);
    EXPECT_TRUE(log.Contains("Invalid slot index: 7. Valid range is 0 to 3."));
    // The slot holds two hats, so index 2 is the first one past the end.
    EXPECT_EQ(assets->GetSkin(Configs::SKIN_SLOT::HAT, 2), nullptr);
    EXPECT_TRUE(log.Contains("Index 2 is out of range for slot HAT"));
    ASSERT_NE(assets->GetSkin(Configs::SKIN_SLOT::HAT, 1), nullptr);
    EXPECT_EQ(assets->GetSkin(Configs::SKIN_SLOT::HAT, 1)->UnlockKey(), "Unlock_HAT_1");
}

// ---- Asset-driven kinds

struct CountingHandler : IRewardHandler {
    void HandleReward() const override { ++handled; }
    // Mutable because HandleReward is const in the interface.
    mutable int handled = 0;
};

TEST_F(RewardsTest, AKindWithAMaximumIsClampedAndAZeroValueGrantsItsFlagOrAsset) {
    RewardTypeSO capped;
    capped._key = "capped";
    capped._maxValue = 5;
    capped._eventType = EventManager::EVENT_TYPE::AMOUNT_BOOSTER_CHANGE;
    EventCount changes(EventManager::EVENT_TYPE::AMOUNT_BOOSTER_CHANGE);
    Store().SetInt("capped", 4);
    // 4 + 3 = 7, cut to the maximum of 5.
    capped.ReceiveReward(3);
    EXPECT_EQ(Store().GetInt("capped"), 5);
    EXPECT_EQ(changes.Count(), 1);
    // With no asset set, a value of zero is a flag: the key is set to 1, replacing the 5 rather
    // than adding to it.
    capped.ReceiveReward(0);
    EXPECT_EQ(Store().GetInt("capped"), 1);

    RewardTypeSO open = capped;
    open._key = "open";
    // A maximum of zero means no cap: 7 + 8 gives the full 15.
    open._maxValue = 0;
    open.ReceiveReward(7);
    open.ReceiveReward(8);
    EXPECT_EQ(Store().GetInt("open"), 15);

    CountingHandler skin;
    RewardTypeSO asset = capped;
    asset._key = "asset";
    asset._rewardAsset = &skin;
    RewardGroupSO group;
    // The zero now belongs to a kind with an asset, so its handler runs once and no flag is
    // written under its key. The other entry adds 5 to the 15 already stored.
    group._rewardData = {{&open, 5}, {&asset, 0}};
    group.ReceiveReward();
    EXPECT_EQ(Store().GetInt("open"), 20);
    EXPECT_EQ(skin.handled, 1);
    EXPECT_FALSE(Store().HasKey("asset"));
}

// The shipped daily kinds name the accessors' keys: a gift adds to what the player holds,
// defaults included, and hearts keep their return times.
TEST_F(RewardsTest, ADailyGiftAddsToWhatThePlayerHoldsNeverLowersIt) {
    const std::map<std::string, RewardTypeSO>& kinds = ShippedRewardTypes();
    // Starting amounts that no key holds yet. A grant that read a missing key as zero would end at
    // 1 instead of one more than these.
    const int b2 = BoosterData::Booster2Amount(), b3 = BoosterData::Booster3Amount();
    kinds.at("Heart").ReceiveReward(1);
    kinds.at("Booster2").ReceiveReward(1);
    kinds.at("Booster3").ReceiveReward(1);
    EXPECT_EQ(CommonData::Heart(), Configs::HEART_MAX() + 1);
    EXPECT_EQ(BoosterData::Booster2Amount(), b2 + 1);
    EXPECT_EQ(BoosterData::Booster3Amount(), b3 + 1);

    // Four hearts are missing, so four times are queued. The gift of two drops the last two and
    // leaves the next return where it was.
    CommonData::SetHeart(1);
    const std::vector<engine::Ticks> times = CommonData::HeartTime();
    ASSERT_EQ(times.size(), 4u);
    kinds.at("Heart").ReceiveReward(2);
    EXPECT_EQ(CommonData::Heart(), 3);
    EXPECT_EQ(CommonData::HeartTime(), (std::vector<engine::Ticks>{times[0], times[1]}));

    BoosterData::SetBooster1Amount(150);  // bought past the gifts' cap of 99
    // Cutting 151 to the cap would take 52 boosters away, so an amount already above the cap is
    // left as it is.
    kinds.at("Booster1").ReceiveReward(1);
    EXPECT_EQ(BoosterData::Booster1Amount(), 150);
}

// ---- Shipped assets

TEST(ShippedRewardAssets, EverySlotHasSkinsByIdAndEveryChestRewardHasAnIconThatExists) {
    const std::vector<OutfitAssets>& outfits = AssetsManager::Shipped();
    ASSERT_EQ(outfits.size(), 4u);
    const engine::SkeletonData* cook = engine::SkeletonData::Find("cook");
    ASSERT_NE(cook, nullptr);
    for (const OutfitAssets& slot : outfits) {
        // Must hold before the first skin is read by index below.
        ASSERT_FALSE(slot.SkinData().empty());
        EXPECT_FALSE(slot.SkinData()[0]._isLocked) << "the default skin is free";
        EXPECT_GE(slot.SkinData().size(), 5u);
        for (const SkinDataSO& skin : slot.SkinData()) {
            EXPECT_NE(engine::Sprite::Find(skin.Preview()), nullptr) << skin.Preview();
            // The skin's name has to exist in the cook's skeleton, or there would be nothing to
            // dress it with.
            EXPECT_NE(cook->FindSkin(skin.SkinName()), nullptr) << skin.SkinName();
            // Locked skins carry a text and free ones carry none, checked in both directions.
            EXPECT_EQ(skin._isLocked, !skin.LockText().empty()) << skin.SkinName();
        }
        EXPECT_TRUE(std::ranges::any_of(slot.SkinData(),
                                        [](const SkinDataSO& skin) { return skin._isLocked; }));
    }
    auto chest = ChestDataSO::Load("data/ChestDataSO.json");
    ASSERT_TRUE(chest);
    // The regular chest rewards and those of the special levels are joined, so one loop covers the
    // icons of both.
    std::vector<RewardData> all = chest->Rewards;
    for (const FixedLevelReward& special : chest->SpecialLevelRewards)
        all.insert(all.end(), special.rewards.begin(), special.rewards.end());
    for (const RewardData& reward : all) {
        const std::string icon = RewardIconSO::Shipped().GetSpriteIcon(reward.type);
        EXPECT_NE(engine::Sprite::Find(icon), nullptr)
            << "reward kind " << static_cast<int>(reward.type) << ": '" << icon << "'";
    }
    const auto& types = ShippedRewardTypes();
    // Asserted first because at() throws on a missing name. The map name is Coin, while the store
    // key is the lower-case coin.
    ASSERT_TRUE(types.contains("Coin"));
    EXPECT_EQ(types.at("Coin")._key, "coin");
}

}  // namespace
