#pragma once

#include "game/shell/popup/Popup.h"
#include "platform/Engine.h"

class GameButton;
class StageCatalog;

// The level picker: one numbered button per level of the active list; choosing one plays it
// at once, with no heart spent and no win or loss counted.
class ChangeLevelPopup : public Popup {
  public:
    void SetParts(engine::GameObject* group, engine::Template levelOptionTemplate,
                  GameButton* closeBtn);

    void Start() override;
    std::vector<std::string> MissingParts() const override;

  private:
    void OnClickLevel(int level);

    engine::Ref<engine::GameObject> _group;
    // An ItemAmountButton in the design: a game button with its number, until the reward
    // widgets exist.
    engine::Template _levelOptionTemplate;
    // The stage manager's own list: the design sets the same StageContainerSO on both.
    StageCatalog* _stageContainerSO = nullptr;
    engine::Ref<GameButton> _closeBtn;
};

engine::Template ChangeLevelPopupTemplate();
