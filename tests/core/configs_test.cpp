/*
 * Checks that the heart capacity is cached until it is reset and that skin slots give fixed names,
 * with an empty one for values outside the enum.
 */
#include "core/Configs.h"

#include <gtest/gtest.h>

#include "platform/store/KeyValueStore.h"

namespace {

TEST(Configs, HeartCapacityIsReadOncePerRun) {
    engine::SetStore(nullptr);
    Configs::ResetHeartMax();
    EXPECT_EQ(Configs::HEART_MAX(), 5);

    engine::Store().SetInt("upper_limit_amount", 1);
    EXPECT_EQ(Configs::HEART_MAX(), 5) << "a capacity reward waits for the next start";

    // Dropping the cached value stands for a restart: 5 plus the stored 1 gives 6.
    Configs::ResetHeartMax();  // next start
    EXPECT_EQ(Configs::HEART_MAX(), 6);
    // Store and cache are both put back, so later tests do not inherit a capacity of 6.
    engine::SetStore(nullptr);
    Configs::ResetHeartMax();
}

TEST(Configs, SkinSlotsAreNamedForStoreKeys) {
    EXPECT_EQ(Configs::SkinSlotName(Configs::SKIN_SLOT::FACE), "FACE");
    EXPECT_EQ(Configs::SkinSlotName(Configs::SKIN_SLOT::GRILLER), "GRILLER");
    EXPECT_EQ(Configs::SkinSlotName(Configs::SKIN_SLOT::HAT), "HAT");
    EXPECT_EQ(Configs::SkinSlotName(Configs::SKIN_SLOT::OUTFIT), "OUTFIT");
    EXPECT_EQ(Configs::SkinSlotName(static_cast<Configs::SKIN_SLOT>(7)), "");
}

}  // namespace
