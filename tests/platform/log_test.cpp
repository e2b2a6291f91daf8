#include "platform/log/Log.h"

#include <gtest/gtest.h>

using namespace engine;

// A quiet log keeps lines off standard error only while it lives, and captures still see them.
TEST(QuietLog, SilencesStandardErrorButNotCaptures) {
    LogCapture capture;
    testing::internal::CaptureStderr();
    {
        QuietLog quiet;
        LogWarning("refused {}", 1);
    }
    LogWarning("refused {}", 2);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed, "[warning] refused 2\n");
    EXPECT_EQ(capture.Lines(), (std::vector<std::string>{"refused 1", "refused 2"}));
}
