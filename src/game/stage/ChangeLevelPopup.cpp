/*
 * Builds a scrolling grid of level numbers and turns a tap into a level start. The popup template
 * makes an empty grid and hands over a second template for a single button. Start runs that one
 * once per level in the stage manager's container, so the parts must be set before Start. A tap
 * then closes the popup, stores the level as current and asks the stage manager to spawn it.
 */
#include "game/stage/ChangeLevelPopup.h"

#include <fmt/format.h>

#include "game/board/StageCatalog.h"
#include "game/board/StageManager.h"
#include "game/progression/UserData.h"
#include "game/shell/TemplateBuilder.h"
#include "game/shell/popup/PopupChrome.h"
#include "game/shell/popup/UIManager.h"
#include "game/shell/widgets/GameButton.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

// Six cells, five gaps and the padding on both sides take 6 * 124 + 5 * 16 + 2 * 16 = 856 units,
// which has to fit inside the 960-unit panel less its margins.
constexpr int COLUMNS = 6;
constexpr float SPACING = 16;
constexpr float CELL = 124;

}  // namespace

void ChangeLevelPopup::SetParts(GameObject* group, Template levelOptionTemplate,
                                GameButton* closeBtn) {
    _group = Ref<GameObject>(group);
    _levelOptionTemplate = std::move(levelOptionTemplate);
    _closeBtn = Ref<GameButton>(closeBtn);
}

void ChangeLevelPopup::Start() {
    if (_closeBtn)
        _closeBtn->AddListenerOnceTime([] {
            if (auto* ui = UIManager::Instance()) ui->HidePopup();
        });
    if (StageManager* stage = StageManager::Instance()) _stageContainerSO = stage->StageContainer();
    // The close button is bound by now, so a picker with no list can still be dismissed.
    if (!_stageContainerSO || !_group || !_levelOptionTemplate) return;
    for (int level = 1; level <= _stageContainerSO->Count(); ++level) {
        GameObject* option =
            Engine::Current().Instantiate(_levelOptionTemplate, &_group->GetTransform());
        option->SetName(fmt::format("Level {0}", level));
        if (auto* label = option->GetComponentInChildren<Text>())
            label->SetText(fmt::format("{0}", level));
        // The level is captured by value, so each button keeps its own number after the loop moves
        // on.
        if (auto* button = option->GetComponent<GameButton>())
            button->AddListener([this, level] { OnClickLevel(level); });
    }
}

// One level per opening: a second tap while the popup leaves would spawn again.
void ChangeLevelPopup::OnClickLevel(int level) {
    SetButtonsInteractable(false);
    if (auto* ui = UIManager::Instance()) ui->HidePopup();
    // Labels count from 1 and stored levels from 0: a tap on 7 stores 6 and spawns Stage(6). The
    // current level is set even when no stage is found to spawn.
    UserData::SetCurrentLevel(level - 1);
    StageManager* stage = StageManager::Instance();
    if (stage && _stageContainerSO)
        if (const StageDataSO* data = _stageContainerSO->Stage(level - 1))
            stage->SpawnStageByData(data);
}

auto ChangeLevelPopup::PartList() {
    return std::tuple{MemberPart("_group", &ChangeLevelPopup::_group),
                      MemberPart("_levelOptionTemplate", &ChangeLevelPopup::_levelOptionTemplate),
                      MemberPart("_closeBtn", &ChangeLevelPopup::_closeBtn)};
}

std::vector<std::string> ChangeLevelPopup::MissingParts() const {
    std::vector<std::string> missing = Popup::MissingParts();
    RequireParts(missing, *this, PartList());
    return missing;
}

// The numbers keep a size a finger can hit; a long list scrolls.
Template ChangeLevelPopupTemplate() {
    return [](Transform* parent) {
        PopupChrome chrome =
            BuildPopupChrome(parent, "ChangeLevel", "Levels", {.panelSize = {960, 1260}});
        RectTransform* viewport = build::Fill("Viewport", chrome.body, {20, 20}, {20, 20});
        viewport->GetGameObject().AddComponent<RectMask2D>();
        // A clear image draws nothing but gives drags in the gaps between buttons something to
        // hit.
        viewport->GetGameObject().AddComponent<Image>()->SetColor(Color::Clear());
        RectTransform* group =
            build::Node("Levels", &viewport->GetGameObject(), build::TOP, {}, {0, 0}, build::TOP);
        // Pinned to the viewport's top edge and stretched to its width; the height comes from the
        // grid. Twenty levels make four rows, 4 * 124 + 3 * 16 + 2 * 16 = 576 units.
        group->SetAnchors({0, 1}, {1, 1});
        group->SetSizeDelta({0, 0});
        auto* grid = group->GetGameObject().AddComponent<GridLayoutGroup>();
        grid->SetColumnCount(COLUMNS);
        grid->SetCellSize({CELL, CELL});
        grid->SetSpacing({SPACING, SPACING});
        grid->SetPadding({SPACING, SPACING, SPACING, SPACING});
        grid->SetChildAlignment(TextAnchor::UpperCenter);
        grid->SetFitContent(true);
        auto* scroll = viewport->GetGameObject().AddComponent<ScrollRect>();
        scroll->SetViewport(viewport);
        scroll->SetContent(group);
        // Start expects the GameButton on the object returned here and finds the number's text by
        // searching its children.
        Template option = [](Transform* optionParent) {
            GameButton* button = build::AddButton("Level", &optionParent->Owner(), "ui/button_blue",
                                                  "0", build::CENTER, {}, {CELL, CELL});
            return &button->GetGameObject();
        };
        auto* popup = chrome.root->AddComponent<ChangeLevelPopup>();
        popup->SetParts(&group->GetGameObject(), std::move(option), chrome.closeButton);
        popup->SetMainUI(chrome.panel);
        return chrome.root;
    };
}
