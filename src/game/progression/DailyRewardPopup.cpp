/*
 * Shows a fortnight of daily gifts on seven cards and lets the player claim the one that is due.
 * The build functions create the cards and texts and hand them to the components. UpdateState then
 * reads the claim count and date from UserData, picks the week, fills the cards through SetInfo
 * and shows either the claim button or the text about tomorrow. A claim goes through Wealth and is
 * followed by another UpdateState, so the screen follows the stored count.
 */
#include "game/progression/DailyRewardPopup.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Configs.h"
#include "core/EventManager.h"
#include "game/progression/DailyRewardClock.h"
#include "game/progression/PlayerClock.h"
#include "game/progression/RewardWidgets.h"
#include "game/progression/UserData.h"
#include "game/progression/Wealth.h"
#include "game/shell/TemplateBuilder.h"
#include "game/shell/popup/Popup.h"
#include "game/shell/popup/PopupChrome.h"
#include "game/shell/popup/UIManager.h"
#include "game/shell/widgets/GameButton.h"
#include "platform/object/GameObject.h"
#include "platform/time/WallClock.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/CloudServicesManager.h"

using namespace engine;

// ---- Day card

void ItemDailyReward::SetParts(GameObject* bgEligible, GameObject* bgReceived, Text* txtDay,
                               GameObject* layout, Template previewTemplate) {
    _bgEligible = bgEligible;
    _bgReceived = bgReceived;
    _txtDay = txtDay;
    _layout = layout;
    _previewTemplate = std::move(previewTemplate);
    // Emptied first, so a second call keeps no previews of an earlier layout. A child without a
    // PreviewReward leaves an empty Ref, which the loops over this list test for.
    _previewRewards.clear();
    for (int i = 0; _layout && i < _layout->GetTransform().ChildCount(); ++i)
        _previewRewards.emplace_back(
            _layout->GetTransform().GetChild(i)->Owner().GetComponent<PreviewReward>());
}

void ItemDailyReward::SetInfo(const std::vector<RewardContent>& rewardData, int day) {
    // Days count from 0 in the code and from 1 on screen: day 7 reads "DAY 8".
    if (_txtDay) _txtDay->SetText(fmt::format("DAY {0}", day + 1));
    _rewardData = rewardData;
    _index = day;
    // Cards are refilled when the week changes, so all previews are hidden first; otherwise a gift
    // of one kind would still show the extra previews of a gift of three.
    for (const Ref<PreviewReward>& preview : _previewRewards)
        if (preview) preview->GetGameObject().SetActive(false);
    for (std::size_t i = 0; i < _rewardData.size() && _layout; ++i) {
        Transform& layout = _layout->GetTransform();
        PreviewReward* preview = nullptr;
        // Existing children are reused before new ones are made. With one child and three
        // contents, the first takes that child and the other two are instantiated, each raising
        // ChildCount by one and so keeping i in step with the child's position.
        if (static_cast<int>(i) < layout.ChildCount()) {
            preview = layout.GetChild(static_cast<int>(i))->Owner().GetComponent<PreviewReward>();
        } else if (_previewTemplate) {
            preview = Engine::Current()
                          .Instantiate(_previewTemplate, &layout)
                          ->GetComponent<PreviewReward>();
            _previewRewards.emplace_back(preview);
        }
        // Without a usable child or a template, this content is left off the card and the rest go
        // on.
        if (!preview) continue;
        const RewardContent& content = _rewardData[i];
        preview->SetInfo(content.RewardType ? content.RewardType->Preview() : "", content.Value);
        preview->GetGameObject().SetActive(true);
    }
    // Must follow the loop, as the arrangement counts the previews that are active by now.
    ArrangePreviews();
    UpdateState();
}

void ItemDailyReward::ArrangePreviews() {
    if (!_layout) return;
    std::vector<PreviewReward*> shown;
    Transform& layout = _layout->GetTransform();
    for (int i = 0; i < layout.ChildCount(); ++i) {
        GameObject& child = layout.GetChild(i)->Owner();
        // Hidden previews take no cell, so a reused card is laid out by its current gift alone.
        if (auto* preview = child.GetComponent<PreviewReward>(); preview && child.ActiveSelf())
            shown.push_back(preview);
    }
    // With nothing shown, columns would be 0 and the division for the rows would fail.
    if (shown.empty()) return;
    const Vec2 area = _layout->GetComponent<RectTransform>()->Size();
    const int count = static_cast<int>(shown.size());
    const int columns = std::min(count, 2);
    // Rounds up: three previews in two columns give (3 + 2 - 1) / 2 = 2 rows.
    const int rows = (count + columns - 1) / columns;
    const Vec2 cell{area.x / static_cast<float>(columns), area.y / static_cast<float>(rows)};
    for (int i = 0; i < count; ++i) {
        auto* rect = shown[i]->GetGameObject().GetComponent<RectTransform>();
        const Vec2 size = rect->SizeDelta();
        // Shrinks but never enlarges. In the 200 by 256 layout BuildCard makes, three previews get
        // cells of 100 by 128, so one of 120 by 172 is scaled by 128 / 172, about 0.74; a single
        // preview stays at 1.
        const float scale = std::min({1.f, cell.x / size.x, cell.y / size.y});
        const int row = i / columns;
        // The last row may be short. Of three previews it holds 3 - 1 * 2 = 1, whose x becomes 0,
        // the centre, while the full row above sits at -50 and 50 with cells 100 wide.
        const int inRow = row == rows - 1 ? count - row * columns : columns;
        const float x =
            (static_cast<float>(i % columns) - (static_cast<float>(inRow) - 1) / 2) * cell.x;
        // Row 0 is the highest: two rows of 128 land at 64 and -64.
        const float y = ((static_cast<float>(rows) - 1) / 2 - static_cast<float>(row)) * cell.y;
        // The size goes back unscaled and only the scale changes, so arranging again starts from
        // the same size and does not shrink the preview further.
        rect->Place(build::CENTER, build::CENTER, {x, y}, size);
        rect->GetTransform().SetLocalScale({scale, scale, 1});
        // The picture keeps its own size, as the preview sets it, but no more than its box.
        if (Image* picture = shown[i]->Preview()) {
            const Vec2 art = picture->GetRectTransform().SizeDelta();
            const Vec2 box = picture->GetRectTransform().ParentRect()->Size();
            // A picture with no width or height yet counts as fitting, which avoids a division by
            // zero.
            const float fit =
                std::min({1.f, art.x > 0 ? box.x / art.x : 1, art.y > 0 ? box.y / art.y : 1});
            picture->GetTransform().SetLocalScale({fit, fit, 1});
        }
    }
}

// The claim count is also the index of the next gift. With a count of 3, cards 0 to 2 show as
// received, card 3 as claimable if its day has come, and later cards as neither.
void ItemDailyReward::UpdateState() {
    const int count = UserData::DailyRewardCount();
    // Only a gift that can be claimed now looks claimable; the next one waits for its day.
    if (_bgEligible) _bgEligible->SetActive(count == _index && Utils::CheckValidDailyReward());
    if (_bgReceived) _bgReceived->SetActive(_index < count);
}

bool ItemDailyReward::IsEligibleShown() const {
    return _bgEligible && _bgEligible->ActiveSelf();
}
bool ItemDailyReward::IsReceivedShown() const {
    return _bgReceived && _bgReceived->ActiveSelf();
}
int ItemDailyReward::ShownPreviews() const {
    int shown = 0;
    for (const Ref<PreviewReward>& preview : _previewRewards)
        if (preview && preview->GetGameObject().ActiveSelf()) ++shown;
    return shown;
}

// ---- Calendar

auto DailyRewardPopup::PartList() {
    // The cards are an array and are copied and checked apart from this list. The skip button is
    // left out too, so its absence is not reported.
    return std::tuple{
        WirePart("_btnClaim", &Parts::btnClaim, &DailyRewardPopup::_btnClaim),
        WirePart("_textTomorrow", &Parts::textTomorrow, &DailyRewardPopup::_textTomorrow),
        WirePart("_endText", &Parts::endText, &DailyRewardPopup::_endText),
        WirePart("_mainUI", &Parts::mainUI, &DailyRewardPopup::_mainUI)};
}

void DailyRewardPopup::SetParts(const Parts& parts) {
    for (std::size_t i = 0; i < _items.size(); ++i) _items[i] = parts.items[i];
    CopyParts(*this, parts, PartList());
    _skipDayCheatBtn = parts.skipDayCheatBtn;
}

std::vector<std::string> DailyRewardPopup::MissingParts() const {
    std::vector<std::string> missing;
    for (const Ref<ItemDailyReward>& item : _items) RequirePart(missing, item, "_items");
    RequireParts(missing, *this, PartList());
    // Two weeks of MAX_DAILY_REWARD cards; the 13 in UpdateEndState is the last index of the same
    // fortnight.
    if (RewardData().size() != 14)
        missing.push_back(fmt::format("_rewardData ({} groups, 14 expected)", RewardData().size()));
    return missing;
}

const std::vector<RewardGroupSO>& DailyRewardPopup::RewardData() const {
    // Looked up on each call, so a list given to SetRewardData counts from the next update. Only
    // its address is kept: the list must outlive this component.
    return _rewardData ? *_rewardData : ShippedDailyRewards();
}

void DailyRewardPopup::Start() {
    if (_btnClaim) _btnClaim->AddListener([this] { OnClickClaim(); });
    if (_skipDayCheatBtn) {
        _skipDayCheatBtn->AddListener([this] { OnClickSkipDay(); });
        // The button is connected either way but visible only in debug runs.
        _skipDayCheatBtn->GetGameObject().SetActive(Configs::IsDebugRun());
    }
}

void DailyRewardPopup::OnEnable() {
    // Runs on every enable rather than once in Start, because the date or the count may have
    // changed while the calendar was hidden.
    UpdateState();
    UpdateEndState();
}

void DailyRewardPopup::UpdateState() {
    const std::vector<RewardGroupSO>& groups = RewardData();
    const int count = UserData::DailyRewardCount();
    const bool available = Utils::CheckValidDailyReward();
    const int groupCount = static_cast<int>(groups.size());
    // Points into the list itself, so the list must not be resized while this is in use. A count
    // outside the list leaves the previous group in place.
    if (count >= 0 && count < groupCount) _currentRewardGroup = &groups[count];
    // After the seventh claim the count is 7, but the first week stays up, all received, until the
    // next gift is due; then the cards turn to days 8 to 14. From a count of 8 on, the second week
    // shows in either case.
    const bool secondWeek = count > MAX_DAILY_REWARD || (count == MAX_DAILY_REWARD && available);
    for (int i = 0; i < MAX_DAILY_REWARD; ++i) {
        const int day = secondWeek ? i + MAX_DAILY_REWARD : i;
        // A list shorter than the week leaves the remaining cards as they were.
        if (!_items[i] || day >= groupCount) continue;
        _items[i]->SetInfo(groups[day].RewardData(), day);
    }
    const bool canClaim = available && count < groupCount;
    if (_btnClaim) _btnClaim->GetGameObject().SetActive(canClaim);
    // Exactly one of the button and this text is on, which lets them share the same spot.
    if (_textTomorrow) _textTomorrow->SetActive(!canClaim);
}

void DailyRewardPopup::UpdateEndState() {
    // Count 14 means gifts 0 to 13 are all taken.
    const bool ended = UserData::DailyRewardCount() > 13;
    if (_endText) _endText->SetActive(ended);
    if (!ended) return;
    // This hides the cards and the claim button together, as both are its children. The text about
    // tomorrow hangs on the root beside it and needs its own call.
    if (_mainUI) _mainUI->SetActive(false);
    if (_textTomorrow) _textTomorrow->SetActive(false);
}

void DailyRewardPopup::OnClickClaim() {
    // A second press in the same frame, or a stale button, finds the gift already taken.
    if (!Wealth::ClaimDailyGift(_currentRewardGroup, static_cast<int>(RewardData().size()))) return;
    // Refreshed before the event goes out, so the calendar is up to date when listeners run.
    UpdateState();
    EventManager::EmitEvent(EventManager::EVENT_TYPE::DAILY_REWARD_CLAIM);
    if (auto* cloud = HalvaneSDK::CloudServicesManager::Instance())
        cloud->LogEvent(fmt::format("Daily_Reward_Day_{0}", UserData::DailyRewardCount()));
}

void DailyRewardPopup::SetTimeStamp() {
    Utils::StampDailyReward();
}

void DailyRewardPopup::OnClickSkipDay() {
    // Any earlier day would make the gift due. The count is untouched, so this readies just the
    // next gift and skips none.
    const Ticks monthAgo = PlayerClock::NowUtc() - 30 * kTicksPerDay;
    UserData::SetTimeDailyReward(FormatInvariant(StartOfDay(monthAgo)));
    UpdateState();
}

void DailyRewardPopup::OnClickClose() {
    if (UIManager* ui = UIManager::Instance()) ui->HidePopup();
}

// ---- Templates

namespace {

constexpr Vec2 CARD_SIZE{215, 330};
// A preview at full size: its picture's box over its value. Cards scale it down to their cells.
constexpr Vec2 PREVIEW_SIZE{120, 172};
// Of the preview's height of 172, the picture takes the top 120 and the value the 52 left below.
constexpr float PREVIEW_ICON = 120;

// Used both for the preview a card starts with and for those it adds later, so all have the same
// size and build.
Template PreviewTemplate() {
    return [](Transform* parent) {
        auto* rect =
            Engine::Current().CreateObject("Preview", parent)->AddComponent<RectTransform>();
        rect->Place(build::CENTER, build::CENTER, {}, PREVIEW_SIZE);
        GameObject* root = &rect->GetGameObject();
        // Positions refer to an element's centre, so half the picture's height brings the holder's
        // top edge level with the preview's.
        GameObject* holder = &build::Node("Holder", root, build::TOP, {0, -PREVIEW_ICON / 2},
                                          {PREVIEW_ICON, PREVIEW_ICON})
                                  ->GetGameObject();
        Image* icon =
            build::AddImage("Icon", holder, "", build::CENTER, {}, {PREVIEW_ICON, PREVIEW_ICON});
        icon->SetPreserveAspect(true);
        icon->SetRaycastTarget(false);
        Text* value =
            build::Outlined(build::AddText("Value", root, "", 36, Color::White(), build::BOTTOM,
                                           {0, (PREVIEW_SIZE.y - PREVIEW_ICON) / 2},
                                           {PREVIEW_SIZE.x, PREVIEW_SIZE.y - PREVIEW_ICON}),
                            3);
        root->AddComponent<PreviewReward>()->SetParts(icon, value);
        return root;
    };
}

// Here i only names the object; the day written on the card is a placeholder until SetInfo sets
// it.
ItemDailyReward* BuildCard(GameObject* parent, int i, Vec2 position) {
    RectTransform* rect =
        build::Node(fmt::format("Day{}", i + 1), parent, build::CENTER, position, CARD_SIZE);
    GameObject* card = &rect->GetGameObject();
    Image* bg =
        build::Sliced(build::AddImage("Bg", card, "ui/panel", build::CENTER, {}, CARD_SIZE), 30);
    bg->SetColor(build::CREAM);
    Image* eligible = build::Sliced(
        build::AddImage("BgEligible", card, "ui/panel", build::CENTER, {}, CARD_SIZE), 30);
    eligible->SetColor(build::GOLD);
    Text* day = build::Outlined(
        build::AddText("Day", card, "DAY 1", 36, Color::White(), build::TOP, {0, -32}, {200, 50}),
        4);
    day->SetWrap(false);
    // Below the day's title, with a margin all round.
    GameObject* layout =
        &build::Node("Layout", card, build::CENTER, {0, -27}, {CARD_SIZE.x - 15, 256})
             ->GetGameObject();
    // Placed before SetParts, which collects the layout's existing children as the card's first
    // previews.
    Engine::Current().Instantiate(PreviewTemplate(), &layout->GetTransform());
    // Added after the layout, so that the shade lies over the gift.
    GameObject* received = &build::Fill("BgReceived", card)->GetGameObject();
    Image* shade = build::Sliced(
        build::AddImage("Shade", received, "ui/panel", build::CENTER, {}, CARD_SIZE), 30);
    shade->SetColor(Color::Hex(0x264653).WithAlpha(0.55f));
    // A tick beside the title marks the day taken, clear of the gift under the shade.
    build::AddImage("Taken", received, "icons/tick", build::TOP, {85, -32}, {36, 36})
        ->SetPreserveAspect(true);
    auto* item = card->AddComponent<ItemDailyReward>();
    item->SetParts(&eligible->GetGameObject(), received, day, layout, PreviewTemplate());
    return item;
}

}  // namespace

DailyRewardPopup* BuildDailyRewardUI(GameObject* parent) {
    GameObject* root = &build::Fill("DailyRewardUI", parent)->GetGameObject();
    DailyRewardPopup::Parts parts;
    // Holds what must vanish at the end of the fortnight; the end text is attached to the root
    // instead, so it stays visible when this is hidden.
    GameObject* main = &build::Fill("MainUI", root)->GetGameObject();
    parts.mainUI = main;
    // Four cards over three, the seventh day closing the week.
    for (int i = 0; i < DailyRewardPopup::MAX_DAILY_REWARD; ++i) {
        const bool top = i < 4;
        // Centres each row on 0: the upper four stand at -342, -114, 114 and 342, the lower three
        // at -228, 0 and 228. Steps of 228 leave 13 between cards 215 wide.
        const float x = top ? (i - 1.5f) * 228 : (i - 5) * 228.0f;
        parts.items[i] = BuildCard(main, i, {x, top ? 320.0f : -40.0f});
    }
    parts.btnClaim = build::AddButton("Claim", main, "ui/button_green", "Claim", build::CENTER,
                                      {0, -330}, {400, 150});
    // Same place as the claim button, which UpdateState swaps with it.
    parts.textTomorrow = &build::AddText("Tomorrow", root, "Come back tomorrow for the next gift",
                                         44, build::BROWN, build::CENTER, {0, -330}, {860, 80})
                              ->GetGameObject();
    parts.skipDayCheatBtn = build::AddButton("SkipDay", root, "ui/button_blue", "Skip day",
                                             build::CENTER, {0, -470}, {280, 100});
    parts.endText = &build::AddText("End", root, "You have claimed every daily gift!", 52,
                                    build::BROWN, build::CENTER, {0, 60}, {820, 200})
                         ->GetGameObject();
    // Hidden until UpdateEndState finds the fortnight finished.
    parts.endText->SetActive(false);
    auto* calendar = root->AddComponent<DailyRewardPopup>();
    calendar->SetParts(parts);
    return calendar;
}

namespace {

// The calendar alone needs only the popup's own entrance and exit.
class DailyRewardOnlyPopup : public Popup {};

}  // namespace

Template DailyRewardPopupTemplate() {
    return [](Transform* parent) {
        PopupChrome chrome =
            BuildPopupChrome(parent, "DailyReward", "Daily gifts", {{980, 1200}, {}, true});
        DailyRewardPopup* calendar = BuildDailyRewardUI(chrome.body);
        // The calendar is a plain component, so the frame needs a Popup of its own here; inside
        // DailyPopup that popup fills the role.
        auto* popup = chrome.root->AddComponent<DailyRewardOnlyPopup>();
        popup->SetMainUI(chrome.panel);
        // Holds a Ref and tests it when pressed, so the listener does not rely on the calendar
        // still being there.
        chrome.closeButton->AddListenerOnceTime([calendar = Ref<DailyRewardPopup>(calendar)] {
            if (calendar) calendar->OnClickClose();
        });
        return chrome.root;
    };
}
