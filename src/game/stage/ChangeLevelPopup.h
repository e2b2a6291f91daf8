#pragma once

#include "game/shell/popup/Popup.h"
#include "platform/Engine.h"

class GameButton;
class StageCatalog;

// The level picker, a tester's tool shown only in debug runs: one numbered button per level of
// the active list, in a scrolling grid; choosing one plays it at once, with no heart spent and
// no win or loss counted.
class ChangeLevelPopup : public Popup {
  public:
    void SetParts(engine::GameObject* group, engine::Template levelOptionTemplate,
                  GameButton* closeBtn);

    void Start() override;
    std::vector<std::string> MissingParts() const override;

  private:
    // The parts the template sets, listed once for the missing-part check.
    static auto PartList();
    void OnClickLevel(int level);

    engine::Ref<engine::GameObject> _group;
    // A game button showing its number.
    engine::Template _levelOptionTemplate;
    // The stage manager's own list, so a number always plays the level it names.
    StageCatalog* _stageContainerSO = nullptr;
    engine::Ref<GameButton> _closeBtn;
};

engine::Template ChangeLevelPopupTemplate();
