/*
 * Covers local notifications and the review flow. The fixture installs a file-backed notification
 * service and keeps a raw pointer to it, so its tests act through the manager component and then
 * inspect what the service recorded. The plain notification tests use the service alone, to see
 * what survives a reload and what happens with damaged data. The review test installs a new
 * service for each case and watches whether the flow's callback runs.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/log/Log.h"
#include "services/notifications/MobileNotificationManager.h"
#include "services_fixture.h"

namespace {

using HalvaneSDK::LocalNotifications;
using HalvaneSDK::MobileNotificationManager;

class NotificationsTest : public ServicesTest {
  protected:
    // The base constructor has set the notification service to null, so this one goes in
    // afterwards. The raw pointer is taken before ownership moves and is good only while this
    // service stays installed.
    NotificationsTest() {
        auto service = std::make_unique<LocalNotifications>(_dir.Path() / "notifications.json");
        _service = service.get();
        HalvaneSDK::SetNotifications(std::move(service));
    }
    MobileNotificationManager* MakeManager() {
        return _engine.CreateObject("notifications")->AddComponent<MobileNotificationManager>();
    }

    ServicesTempDir _dir;
    LocalNotifications* _service = nullptr;
};

TEST_F(NotificationsTest, TheFirstManagerAsksRegistersAndASecondOneRemovesItself) {
    MobileNotificationManager* first = MakeManager();
    EXPECT_EQ(MobileNotificationManager::Ins(), first);
    EXPECT_TRUE(_service->HasPermission(MobileNotificationManager::PERMISSION));
    ASSERT_EQ(_service->Channels().size(), 1u);
    EXPECT_EQ(_service->Channels()[0],
              (HalvaneSDK::NotificationChannel{"default_channel", "Didi Zudor Evevova!",
                                               "Open the game now to claim your rewards!!!", 3}));

    // Held through a Ref because the component may already be destroyed when MakeManager returns;
    // a destroyed target reads as false.
    engine::Ref<MobileNotificationManager> second(MakeManager());
    EXPECT_FALSE(second) << "a later copy destroys its own object";
    EXPECT_EQ(MobileNotificationManager::Ins(), first);
    EXPECT_EQ(_service->Channels().size(), 1u);

    first->SendNotification("Hearts are full", "Come back and play", 42);
    ASSERT_EQ(_service->ScheduledNotifications().size(), 1u);
    const auto& scheduled = _service->ScheduledNotifications()[0];
    EXPECT_EQ(scheduled.channelId, "default_channel");
    EXPECT_EQ(scheduled.notification,
              (HalvaneSDK::Notification{"Hearts are full", "Come back and play", "icon_1", "icon_0",
                                        42}));
}

TEST_F(NotificationsTest, EveryFocusChangeClearsNotificationsEvenWhenThereAreNone) {
    MobileNotificationManager* manager = MakeManager();
    Frame();
    _engine.SetApplicationFocus(false);
    _engine.SetApplicationFocus(true);
    // Losing and regaining focus cancel once each, which makes two calls with nothing scheduled.
    EXPECT_EQ(_service->Cancels(), 2);

    manager->SendNotification("t", "b", 1);
    _engine.SetApplicationFocus(false);
    EXPECT_EQ(_service->Cancels(), 3);
    EXPECT_TRUE(_service->ScheduledNotifications().empty());
}

TEST(LocalNotificationsTest, TheChannelAndScheduleAreKeptInTheDataFolder) {
    ServicesTempDir dir;
    const auto file = dir.Path() / "notifications.json";
    {
        // The scope ends this instance first, so what the next one knows can come only from the
        // file.
        LocalNotifications service(file);
        service.RequestPermission("post");
        service.RegisterChannel({"default_channel", "n", "d", 3});
        service.SendNotification({"title", "text", "icon_1", "icon_0", 7}, "default_channel");
        service.SendNotification({"lost", "", "", "", 0}, "no_such_channel");
    }
    LocalNotifications reread(file);
    EXPECT_TRUE(reread.HasPermission("post"));
    EXPECT_EQ(reread.Channels().size(), 1u);
    ASSERT_EQ(reread.ScheduledNotifications().size(), 1u) << "an unknown channel posts nothing";
    EXPECT_EQ(reread.ScheduledNotifications()[0].notification.FireTime, 7);

    reread.CancelAllNotifications();
    // Another fresh instance reads the file, which shows that the cancel was written and not just
    // applied in memory.
    EXPECT_TRUE(LocalNotifications(file).ScheduledNotifications().empty());
}

TEST(LocalNotificationsTest, ADamagedFileOrAFolderStartsEmpty) {
    ServicesTempDir dir;
    // These prefixes leave the JSON open; each case below completes or breaks it.
    const std::string channel = R"({"channels": [{"id": "default_channel", )";
    const std::string scheduled = R"({"scheduled": [{"channel": "default_channel", )";
    // The first text stops after a key. 2147483648 is one more than a signed 32-bit integer holds,
    // 9.3e18 is above the signed 64-bit limit of about 9.22e18, and 2.5 is not whole. The last is
    // balanced but nests 100000 arrays, a depth that a reader recursing once per level may not
    // survive.
    const std::string files[] = {
        channel + R"("na)",
        // Cast to their fields, these numbers were undefined.
        channel + R"("importance": 1e300}]})",
        channel + R"("importance": 2147483648}]})",
        scheduled + R"("fire_time": 1e300}]})",
        scheduled + R"("fire_time": 9.3e18}]})",
        scheduled + R"("fire_time": 2.5}]})",
        R"({"permissions": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
    };
    std::vector<std::filesystem::path> paths;
    for (const std::string& text : files) {
        // The size is read before the new path is added, so the names run damaged0, damaged1 and
        // so on.
        paths.push_back(dir.Path() / ("damaged" + std::to_string(paths.size()) + ".json"));
        std::ofstream(paths.back()) << text;
    }
    paths.push_back(dir.Path() / "folder.json");
    std::filesystem::create_directory(paths.back());
    for (const auto& file : paths) {
        engine::LogCapture log;
        LocalNotifications service(file);
        EXPECT_TRUE(service.Channels().empty()) << file;
        EXPECT_TRUE(service.ScheduledNotifications().empty()) << file;
        EXPECT_TRUE(log.Contains("notifications start empty")) << file;
        // Exactly one line, so a bad file is reported without a further message for each entry.
        EXPECT_EQ(log.Lines().size(), 1u) << file;
    }
}

}  // namespace

TEST(ReviewFlowTest, TheFlowEndsOnlyWhenBothStepsAnswerWithoutAnError) {
    // The two options are the errors of the first and second step. An error in the first stops the
    // flow before the launch, so launches is 0; one in the second comes after it, so launches is 1
    // but the callback still does not run.
    struct Case {
        HalvaneSDK::LocalReview::Options options;
        int launches;
        bool reviewed;
    };
    const Case cases[] = {{{}, 1, true},
                          {{"no store", std::nullopt}, 0, false},
                          {{std::nullopt, "cancelled"}, 1, false}};
    for (const Case& c : cases) {
        auto review = std::make_unique<HalvaneSDK::LocalReview>(c.options);
        auto* service = review.get();
        HalvaneSDK::SetReview(std::move(review));
        bool reviewed = false;
        // The callback captures a local by reference and the result is checked on return, so the
        // flow has to finish within this call.
        HalvaneSDK::RunReviewFlow([&] { reviewed = true; });
        EXPECT_EQ(service->Launches(), c.launches);
        EXPECT_EQ(reviewed, c.reviewed);
    }
    // The review service is process-wide and no fixture resets it here, so the last case's service
    // is taken out by hand.
    HalvaneSDK::SetReview(nullptr);
}
