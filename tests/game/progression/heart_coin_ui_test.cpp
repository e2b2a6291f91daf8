/*
 * Watches the bar that shows hearts, their timer and coins as the stored values change. Hearts and
 * coins are set through the data classes, and the bar is expected to follow without being told,
 * while the timer catches up on a redraw about once a second. The fixture installs the fake clock
 * before it creates the bar, so the bar never sees real time.
 */
#include <gtest/gtest.h>

#include "../shell/popup_fixture.h"
#include "core/Configs.h"
#include "game/progression/CommonData.h"
#include "game/progression/CurrencyData.h"
#include "game/progression/HeartCoinUI.h"
#include "game/shell/widgets/GameButton.h"
#include "platform/time/WallClock.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

class HeartCoinUITest : public PopupTest {
  protected:
    // The heart capacity is static and is put back to its default first, as the expected texts
    // rely on five hearts. Two frames then let the new bar start up.
    HeartCoinUITest() {
        Configs::ResetHeartMax();
        auto clock = std::make_unique<FakeWallClock>();
        _clock = clock.get();
        _previousClock = SetClock(std::move(clock));
        bar = engine.Instantiate(HeartCoinUITemplate(), &canvasObject->GetTransform());
        Step(2);
    }
    ~HeartCoinUITest() override {
        Configs::ResetHeartMax();
        SetClock(std::move(_previousClock));
    }
    // Looks through inactive texts too, so the bar can be read while it is switched off. The "?"
    // for an unknown name makes a comparison fail visibly and does not pass for an empty text.
    std::string TextOf(const char* name) {
        for (Text* t : bar->GetComponentsInChildren<Text>(true))
            if (t->GetGameObject().Name() == name) return t->GetText();
        return "?";
    }
    // Fires the button's own click event, so the test also covers that the bar has connected it.
    void PressHearts() {
        for (GameButton* b : bar->GetComponentsInChildren<GameButton>(true))
            if (b->GetGameObject().Name() == "Hearts") b->OnClick().Invoke();
        Step();
    }
    // Collects the non-empty active texts named "Text" from the whole canvas, not only from the
    // bar, because a toast appears outside it.
    std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        for (Text* t : canvasObject->GetComponentsInChildren<Text>())
            if (t->GetGameObject().Name() == "Text" && !t->GetText().empty())
                texts.push_back(t->GetText());
        return texts;
    }

    GameObject* bar = nullptr;
    FakeWallClock* _clock = nullptr;
    std::unique_ptr<WallClock> _previousClock;
};

TEST_F(HeartCoinUITest, ShowsHeartsTheirTimerAndCoinsAsTheyChange) {
    EXPECT_EQ(TextOf("HeartCount"), "5");
    EXPECT_EQ(TextOf("HeartTime"), "Max");
    EXPECT_EQ(TextOf("CoinCount"), "0");
    CurrencyData::SetCoin(70);
    CommonData::SetHeart(3);
    EXPECT_EQ(TextOf("CoinCount"), "70");
    EXPECT_EQ(TextOf("HeartCount"), "3");
    // Two hearts are missing, and the timer counts towards the first of them, so it starts at 30
    // minutes and not at 60.
    EXPECT_EQ(TextOf("HeartTime"), "30:00");
    // The timer is redrawn once a second of real time.
    _clock->Advance(90 * kTicksPerSecond);
    // Frames do not move the fake clock; they only carry the bar past its next redraw. 90 seconds
    // off 30:00 leaves 28:30.
    Seconds(1.1f);
    EXPECT_EQ(TextOf("HeartTime"), "28:30");

    // A bar that is switched off keeps its last text, and reads the current amount again when it
    // is switched on.
    bar->SetActive(false);
    CurrencyData::SetCoin(5);
    EXPECT_EQ(TextOf("CoinCount"), "70");
    bar->SetActive(true);
    EXPECT_EQ(TextOf("CoinCount"), "5");
}

TEST_F(HeartCoinUITest, TheHeartButtonSellsAMissingHeartOrSaysTheyAreFull) {
    // With full hearts the button must not open the shop popup; it shows a message instead.
    PressHearts();
    EXPECT_FALSE(ui->IsShowingPopup());
    EXPECT_EQ(Toasts(), std::vector<std::string>{"You have maximum heart"});

    CommonData::SetHeart(4);
    PressHearts();
    ASSERT_NE(ui->GetCurrentPopup(), nullptr);
    // The suffix is added to the name of an object created from a template.
    EXPECT_EQ(ui->GetCurrentPopup()->Name(), "HeartRestore(Clone)");
}

}  // namespace
