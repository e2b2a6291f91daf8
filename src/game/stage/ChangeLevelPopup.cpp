#include "game/stage/ChangeLevelPopup.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "game/board/StageCatalog.h"
#include "game/board/StageManager.h"
#include "game/progression/UserData.h"
#include "game/shell/TemplateBuilder.h"
#include "game/shell/popup/PopupChrome.h"
#include "game/shell/popup/UIManager.h"
#include "game/shell/widgets/GameButton.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

constexpr int COLUMNS = 6;
constexpr float SPACING = 16;
constexpr float MAX_CELL = 124;

}  // namespace

void ChangeLevelPopup::SetParts(GameObject* group, Template levelOptionTemplate,
                                GameButton* closeBtn) {
    _group = Ref<GameObject>(group);
    _levelOptionTemplate = std::move(levelOptionTemplate);
    _closeBtn = Ref<GameButton>(closeBtn);
}

void ChangeLevelPopup::Start() {
    if (_closeBtn)
        _closeBtn->AddListener([] {
            if (auto* ui = UIManager::Instance()) ui->HidePopup();
        });
    if (StageManager* stage = StageManager::Instance()) _stageContainerSO = stage->StageContainer();
    if (!_stageContainerSO || !_group || !_levelOptionTemplate) return;
    const int count = _stageContainerSO->Count();
    // Every level fits without scrolling: the cells shrink as the list grows.
    auto* grid = _group->GetComponent<GridLayoutGroup>();
    if (grid && count > 0) {
        const int rows = (count + COLUMNS - 1) / COLUMNS;
        const Vec2 area = _group->GetComponent<RectTransform>()->Size();
        const float cell = std::min(
            {MAX_CELL, (area.x - SPACING * (COLUMNS - 1)) / COLUMNS,
             (area.y - SPACING * static_cast<float>(rows - 1)) / static_cast<float>(rows)});
        grid->SetCellSize({cell, cell});
    }
    for (int level = 1; level <= count; ++level) {
        GameObject* option =
            Engine::Current().Instantiate(_levelOptionTemplate, &_group->GetTransform());
        option->SetName(fmt::format("Level {0}", level));
        if (auto* label = option->GetComponentInChildren<Text>())
            label->SetText(fmt::format("{0}", level));
        if (auto* button = option->GetComponent<GameButton>())
            button->AddListener([this, level] { OnClickLevel(level); });
    }
}

void ChangeLevelPopup::OnClickLevel(int level) {
    if (auto* ui = UIManager::Instance()) ui->HidePopup();
    UserData::SetCurrentLevel(level - 1);
    StageManager* stage = StageManager::Instance();
    if (stage && _stageContainerSO)
        if (const StageDataSO* data = _stageContainerSO->Stage(level - 1))
            stage->SpawnStageByData(data);
}

std::vector<std::string> ChangeLevelPopup::MissingParts() const {
    std::vector<std::string> missing = Popup::MissingParts();
    RequirePart(missing, _group, "_group");
    RequirePart(missing, _levelOptionTemplate, "_levelOptionTemplate");
    RequirePart(missing, _closeBtn, "_closeBtn");
    return missing;
}

Template ChangeLevelPopupTemplate() {
    return [](Transform* parent) {
        PopupChrome chrome =
            BuildPopupChrome(parent, "ChangeLevel", "Levels", {.panelSize = {960, 1260}});
        RectTransform* group = build::Fill("Levels", chrome.body, {20, 20}, {20, 20});
        auto* grid = group->GetGameObject().AddComponent<GridLayoutGroup>();
        grid->SetColumnCount(COLUMNS);
        grid->SetSpacing({SPACING, SPACING});
        grid->SetChildAlignment(TextAnchor::UpperCenter);
        Template option = [](Transform* optionParent) {
            GameButton* button = build::AddButton("Level", &optionParent->Owner(), "ui/button_blue",
                                                  "0", build::CENTER, {}, {MAX_CELL, MAX_CELL});
            return &button->GetGameObject();
        };
        auto* popup = chrome.root->AddComponent<ChangeLevelPopup>();
        popup->SetParts(&group->GetGameObject(), std::move(option), chrome.closeButton);
        popup->SetMainUI(chrome.panel);
        return chrome.root;
    };
}
