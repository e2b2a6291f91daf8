#pragma once

#include <string>

#include "../board/stage_fixture.h"
#include "game/progression/BoosterData.h"
#include "game/stage/BoosterDataSO.h"
#include "game/stage/BoosterUIManager.h"

// The stage fixture with the booster bar on screen, over a booster table whose boosters are all
// unlocked from the first level. Buttons are pressed through the pointer.
class BoosterTest : public StageTest {
  protected:
    BoosterTest() {
        for (int n = 1; n <= 4; ++n) {
            BoosterDataConfig& record = Record(n);
            record.name = "Booster " + std::to_string(n);
            record.icon = "boosters/merge";
            record.description = "helps";
            record.price = 100;
            record.levelActive = 0;
            record.boosterType =
                static_cast<RewardType>(static_cast<int>(RewardType::Booster1) + n - 1);
        }
    }

    BoosterDataConfig& Record(int n) {
        switch (n) {
            case 2:
                return _table.Booster2Data;
            case 3:
                return _table.Booster3Data;
            case 4:
                return _table.Booster4Data;
            default:
                return _table.Booster1Data;
        }
    }

    void PlayWithBar(StageDataSO stage) {
        Play(std::move(stage));
        _bar = BuildBoosterBar(nullptr, &_table);
        Stage().SetBoosterParts(&_table, _bar.tutBooster4, _bar.tutBooster4First);
        Frames(1);
    }

    BoosterUIManager& Bar() { return *BoosterUIManager::Instance(); }

    void PressBooster(int n) {
        auto* rect = Bar().Button(n)->GetGameObject().GetComponent<engine::RectTransform>();
        const engine::Vec2 at =
            rect->GetCanvas()->RootCanvas().CanvasToScreen(rect->CanvasRect().Center());
        engine::Input::InjectPointerDown(at);
        Frames(1);
        engine::Input::InjectPointerUp(at);
        Frames(1);
    }

    // A tap on a tray, as the tray pick reads it.
    void TapTray(int k) {
        const engine::Vec3 at = Tray(k).GetTransform().Position() + engine::Vec3{0, kSlotY, 0};
        Press(at);
        Release(at);
    }

    BoosterDataSO _table;
    BoosterBar _bar;
};
