/*
 * Checks that the rewarded and interstitial placements each call their callback once before
 * returning, with true and false respectively, and that both accept a null callback without
 * throwing.
 */
#include <gtest/gtest.h>

#include "services_fixture.h"

using HalvaneSDK::MediationManager;

using MediationTest = ServicesTest;

TEST_F(MediationTest, PlacementsAnswerOnceBeforeReturning) {
    MediationManager* ads = MediationManager::Instance();
    ASSERT_NE(ads, nullptr);
    std::vector<bool> answers;
    const auto record = [&](bool earned) { answers.push_back(earned); };

    ads->ShowRewarded(record);
    EXPECT_EQ(answers, std::vector<bool>{true});
    ads->ShowInterstitials(false, record, false);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));

    EXPECT_NO_THROW(ads->ShowRewarded(nullptr));
    EXPECT_NO_THROW(ads->ShowInterstitials(false, nullptr, false));
}
