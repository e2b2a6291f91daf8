#pragma once

#include <array>

#include "game/shell/popup/Popup.h"
#include "platform/Engine.h"

class GameButton;

// A tutorial's explanation: one picture and a few words, closed with its button.
class TutorialPopup : public Popup {
  public:
    // The tutorial popups the game ships, each under its own resource path.
    static constexpr const char* MOVE_MERGE = "Popup/Tutorial/MoveMerge";
    static constexpr const char* COVERED = "Popup/Tutorial/Covered";
    static constexpr const char* SKEWER_LOCK = "Popup/Tutorial/SkewerLock";
    static constexpr const char* ADVERT_LID = "Popup/Tutorial/AdvertLid";
    static constexpr const char* CUSTOMERS = "Popup/Tutorial/Customers";
    static constexpr std::array<const char*, 5> PATHS{MOVE_MERGE, COVERED, SKEWER_LOCK, ADVERT_LID,
                                                      CUSTOMERS};

    void SetCloseBtn(GameButton* closeBtn);
    std::vector<std::string> MissingParts() const override;

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    // The parts the template sets, listed once for the missing-part check.
    static auto PartList();
    engine::Ref<GameButton> _closeBtn;
};

// Registers every tutorial popup's template under its path.
void RegisterTutorialPopups();
