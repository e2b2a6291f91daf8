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

// A load's warnings and errors come out as one line naming the file; info lines pass as they
// come, and a load that logs nothing adds nothing.
TEST(OneLinePerFile, ALoadsProblemsComeOutAsOneLineNamingTheFile) {
    LogCapture capture;
    {
        OneLinePerFile oneLine("data/table.json");
        LogWarning("entry {} has no kind", 1);
        Log("read on");
        LogError("entry {} has no kind", 2);
        LogWarning("entry {} has no kind", 3);
    }
    { OneLinePerFile clean("data/clean.json"); }
    {
        OneLinePerFile oneLine("data/named.json");
        LogError("asset data/named.json is not valid JSON");
    }
    EXPECT_EQ(capture.Lines(), (std::vector<std::string>{
                                   "read on", "data/table.json: entry 1 has no kind (and 2 more)",
                                   "asset data/named.json is not valid JSON"}));
}
