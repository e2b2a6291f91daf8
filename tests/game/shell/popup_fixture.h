#pragma once

#include "game/shell/ResourceTable.h"
#include "game/shell/popup/Popup.h"
#include "game/shell/popup/PopupChrome.h"
#include "game/shell/popup/Toast.h"
#include "game/shell/popup/UIManager.h"
#include "platform/resources/Resources.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui_fixture.h"
#include "services/MediationManager.h"

// The UI fixture with the game's resources registered, a fresh in-memory profile and a popup
// manager whose overlay is the test canvas.
class PopupTest : public UiTest {
  protected:
    PopupTest() {
        HalvaneSDK::MediationManager::ResetQuit();
        engine::SetStore(nullptr);
        RegisterResources();
        ui = engine.CreateObject("UIManager")->AddComponent<UIManager>();
        ui->SetParts(ToastTemplate(), canvasObject, nullptr);
        Step();
    }
    ~PopupTest() override { engine::SetStore(nullptr); }

    UIManager* ui = nullptr;
};
