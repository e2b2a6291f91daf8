/*
 * Runs the chest reward popup from the shut chest to the return home. Init takes the rewards and
 * puts the popup back to its shut state; a tap on the open button then starts a routine that plays
 * the lid animation, spreads the icons and brings up the claim and double buttons. Both end in
 * LeaveHome, double only after an earned advert. The template at the end builds the nodes and
 * hands them over through SetParts.
 */
#include "game/progression/ChestPopup.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "core/Configs.h"
#include "game/board/ItemController.h"
#include "game/progression/GameUtils.h"
#include "game/progression/RewardAssets.h"
#include "game/progression/RewardWidgets.h"
#include "game/progression/Wealth.h"
#include "game/shell/SFXManager.h"
#include "game/shell/SceneFlow.h"
#include "game/shell/ShippedItems.h"
#include "game/shell/SkeletonManager.h"
#include "game/shell/TemplateBuilder.h"
#include "game/shell/popup/PopupChrome.h"
#include "game/shell/popup/UIManager.h"
#include "game/shell/widgets/EffectPresets.h"
#include "game/shell/widgets/GameButton.h"
#include "levels/records/ItemDataSO.h"
#include "platform/log/Log.h"
#include "platform/particles/UIParticleEmitter.h"
#include "platform/render/Sprite.h"
#include "platform/resources/Resources.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITween.h"
#include "services/MediationManager.h"

using namespace engine;

namespace {
// The type size of the amount under a fan icon.
constexpr float AMOUNT_SIZE = 44;
}  // namespace

// Each entry ties a part's name to its Parts field and its member. The return type is deduced, so
// this body must stand above SetParts and MissingParts, which call it.
auto ChestPopup::PartList() {
    return std::tuple{
        WirePart("_chestSkeleton", &Parts::chestSkeleton, &ChestPopup::_chestSkeleton),
        WirePart("_chestHolder", &Parts::chestHolder, &ChestPopup::_chestHolder),
        WirePart("_openBtn", &Parts::openBtn, &ChestPopup::_openBtn),
        WirePart("_buttonGroup", &Parts::buttonGroup, &ChestPopup::_buttonGroup),
        WirePart("_claimBtn", &Parts::claimBtn, &ChestPopup::_claimBtn),
        WirePart("_doubleBtn", &Parts::doubleBtn, &ChestPopup::_doubleBtn),
        WirePart("_effect", &Parts::effect, &ChestPopup::_effect)};
}

void ChestPopup::SetParts(Parts parts) {
    CopyParts(*this, parts, PartList());
    // These three are outside PartList, so each is copied by hand here and checked by hand in
    // MissingParts.
    _iconTemplate = std::move(parts.iconTemplate);
    _itemDataSo = parts.itemDataSo;
    _rewardIconSO = parts.rewardIconSO;
}

std::vector<std::string> ChestPopup::MissingParts() const {
    std::vector<std::string> missing = Popup::MissingParts();
    RequireParts(missing, *this, PartList());
    if (!_iconTemplate) missing.emplace_back("the icon template");
    if (!_itemDataSo) missing.emplace_back("_itemDataSo");
    if (!_rewardIconSO) missing.emplace_back("_rewardIconSO");
    return missing;
}

void ChestPopup::Start() {
    if (_openBtn) _openBtn->AddListenerOnceTime([this] { OnOpen(); });
    if (_claimBtn) _claimBtn->AddListenerOnceTime([this] { OnClaim(); });
    // Stays wired after a tap, because an advert that ends unearned leaves the popup open and the
    // button may be tapped again.
    if (_doubleBtn) _doubleBtn->AddListener([this] { OnDouble(); });
}

void ChestPopup::Init(std::vector<RewardData> rewards) {
    _rewards = std::move(rewards);
    // Icons of an earlier chest go first, or they would stay in the holder and be counted into the
    // next fan.
    for (const Ref<GameObject>& item : _items)
        if (item) Engine::Current().Destroy(item.Get());
    _items.clear();
    if (_chestSkeleton) _chestSkeleton->ChangeAnim("idle1", true);
    if (_buttonGroup) _buttonGroup->SetActive(false);
    for (const Ref<GameButton>& button : {_openBtn, _claimBtn, _doubleBtn})
        if (button) button->SetInteractable(true);
    // OnOpen shrinks this button to 0, so a popup filled again needs it back at full size.
    if (_openBtn) _openBtn->GetTransform().SetLocalScale({1, 1, 1});
    if (_effect) _effect->Stop();
}

std::string ChestPopup::ChestAnimation() const {
    return _chestSkeleton ? _chestSkeleton->CurrentAnim() : std::string{};
}

void ChestPopup::OnOpen() {
    StartRoutine(Opening());
    if (!_openBtn) return;
    _openBtn->SetInteractable(false);
    Tween::DoScale(_openBtn->GetTransform(), 0, OPEN_BUTTON_TIME)
        .SetEase(Ease::InBack)
        .SetLink(this);
}

Routine ChestPopup::Opening() {
    if (_chestSkeleton) {
        _chestSkeleton->ChangeAnim("open", false);
        // Waits out the lid animation, so sound, sparkle and icons come once it has played. With
        // no skeleton the rest follows at once.
        co_await Wait::Seconds(_chestSkeleton->GetDuration("open"));
    }
    if (SFXManager* sound = SFXManager::Instance())
        sound->PlaySound(Configs::SOUND_INDEX::CHEST_OPEN, 1);
    if (_effect) _effect->Play();
    if (_chestSkeleton) _chestSkeleton->ChangeAnim("idle2", true);
    SpawnIcons();
    // Hidden when no reward has a type that CanDouble accepts, which includes an empty chest.
    if (_doubleBtn)
        _doubleBtn->GetGameObject().SetActive(
            std::ranges::any_of(_rewards, [](const RewardData& r) { return CanDouble(r.type); }));
    if (!_buttonGroup) co_return;
    _buttonGroup->SetActive(true);
    Transform& group = _buttonGroup->GetTransform();
    // No wait lies between activating the group and this line, so it grows from nothing instead of
    // showing at full size first.
    group.SetLocalScale({0, 0, 1});
    Tween::DoScale(group, 1, BUTTONS_TIME).SetEase(Ease::OutBack).SetLink(this);
}

// Spawns first and places afterwards, since FanPosition needs the final count. One reward can give
// several icons: two items and an amount of 50 make three.
void ChestPopup::SpawnIcons() {
    for (const RewardData& reward : _rewards) {
        for (int kind : reward.items) SpawnIcon(ItemSprite(_itemDataSo, kind), SKEWER_ROTATION);
        if (reward.amount > 0) SpawnIcon(RewardIcon(reward.type), 0, reward.amount);
    }
    const int n = static_cast<int>(_items.size());
    for (int i = 0; i < n; ++i) {
        auto* rect = _items[static_cast<size_t>(i)]->GetComponent<RectTransform>();
        if (!rect) continue;
        rect->SetAnchoredPosition({0, 0});
        // Each icon starts at the holder's centre and flies 0.1 s longer than the one before,
        // 0.25, 0.35, 0.45, so they settle one after another.
        Tween::DoAnchorPos(*rect, FanPosition(i, n),
                           ICON_TIME + ICON_TIME_STEP * static_cast<float>(i))
            .SetEase(Ease::OutBack)
            .SetLink(this);
    }
}

// A kind with no icon shows an empty picture.
const Sprite* ChestPopup::RewardIcon(RewardType type) const {
    const std::string icon = _rewardIconSO ? _rewardIconSO->GetSpriteIcon(type) : std::string{};
    return icon.empty() ? nullptr : Sprite::Find(icon);
}

// Adds the copy to _items, which is what SpawnIcons lays out and Init later destroys. Without a
// template or holder nothing is added.
void ChestPopup::SpawnIcon(const Sprite* sprite, float rotation, int amount) {
    if (!_iconTemplate || !_chestHolder) return;
    GameObject* copy = Engine::Current().Instantiate(_iconTemplate, &_chestHolder->GetTransform());
    if (auto* icon = copy->GetComponent<ItemIcon>()) icon->SetIcon(sprite, rotation);
    if (amount > 0)
        build::Outlined(build::AddText("Amount", copy, fmt::format("+{0}", amount), AMOUNT_SIZE,
                                       Color::White(), build::BOTTOM, {0, -20}, {220, 64}),
                        4);
    _items.emplace_back(copy);
}

// The angle runs from -arc/2 to arc/2 while the radius falls from 300 in the middle to 100 at the
// ends. For n = 3 the arc is 105, the angles are -52.5, 0 and 52.5, and the icons rest near (-79,
// 61), (0, 300) and (79, 61).
Vec2 ChestPopup::FanPosition(int i, int n) {
    // A single icon goes straight up; below, n = 1 would divide by zero in both the angle and the
    // radius.
    if (n <= 1) return {0, OUTER_RADIUS};
    const float arc = static_cast<float>(n) * DEGREES_PER_ICON;
    const float half = static_cast<float>(n - 1) / 2;
    const float theta = arc / static_cast<float>(n - 1) * static_cast<float>(i) - arc / 2;
    // Distance from the middle as a share of half the fan: 0 at the centre, 1 at either end. With
    // n = 2 both icons are ends, so both get the inner radius.
    const float t = std::clamp(std::abs(static_cast<float>(i) - half) / half, 0.f, 1.f);
    const float r = OUTER_RADIUS + (INNER_RADIUS - OUTER_RADIUS) * t;
    const float radians = theta * std::numbers::pi_v<float> / 180;
    // The angle is measured from straight up, hence sine for x and cosine for y.
    return {r * std::sin(radians), r * std::cos(radians)};
}

void ChestPopup::OnClaim() {
    LeaveHome();
}

void ChestPopup::OnDouble() {
    auto* ads = HalvaneSDK::MediationManager::Instance();
    if (!ads) return;
    // The callback may come after the popup is gone, so it holds a Ref and tests it instead of
    // capturing a bare this.
    ads->ShowRewarded([self = Ref<ChestPopup>(this)](bool earned) {
        if (!earned || !self) return;
        Wealth::DoubleChest(self->_rewards);
        self->LeaveHome();
    });
}

void ChestPopup::LeaveHome() {
    // Comes first, so no further tap can start a second leave or an advert while the popup hides
    // and the scene loads.
    SetButtonsInteractable(false);
    if (UIManager* ui = UIManager::Instance()) ui->HidePopup();
    LoadGameScene(Configs::SCENE_INDEX::HOME);
}

// ---- Template

namespace {

// The fan opens above the chest's lid.
constexpr float FAN_Y = 260;

SkeletonManager* ChestSkeleton(GameObject* parent) {
    GameObject* o =
        &build::Node("Chest", parent, build::CENTER, {0, -60}, {300, 300})->GetGameObject();
    o->GetTransform().SetLocalScale({1.6f, 1.6f, 1});
    auto* anim = o->AddComponent<SkeletonGraphic>();
    anim->SetRaycastTarget(false);
    // The same animation Init sets, so the chest already looks shut before Init runs.
    anim->SetStartingAnimation("idle1", true);
    anim->SetSkeletonData(SkeletonData::Find("chest"));
    return o->AddComponent<SkeletonManager>(anim);
}

}  // namespace

// Returns a builder rather than a popup: each call makes a new node tree under the given parent
// and returns its root.
Template ChestPopupTemplate() {
    return [](Transform* parent) {
        PopupChrome chrome = BuildPopupChrome(parent, "Chest", "Chest Reward",
                                              {.panelSize = {960, 1240}, .closeButton = false});
        GameObject* body = chrome.body;
        ChestPopup::Parts parts;
        parts.chestSkeleton = ChestSkeleton(body);

        auto* effect = build::Node("Effect", body, build::CENTER, {0, FAN_Y}, {10, 10})
                           ->GetGameObject()
                           .AddComponent<UIParticleEmitter>();
        effect->Settings() = EffectPreset(Effect::MergeSparkle);
        effect->SetSprite("fx/sparkle");
        parts.effect = effect;

        // Sits on the same point as the sparkle, so the icons fly out from where it bursts. Fan
        // positions are offsets from here.
        parts.chestHolder =
            &build::Node("ChestHolder", body, build::CENTER, {0, FAN_Y}, {10, 10})->GetGameObject();
        parts.iconTemplate = ItemIconTemplate();
        parts.itemDataSo = ShippedItems();
        parts.rewardIconSO = &RewardIconSO::Shipped();
        parts.openBtn = build::AddButton("Open", body, "ui/button_green", "Open", build::BOTTOM,
                                         {0, 110}, {400, 140});

        // Takes the open button's place at the bottom, which is free once that button has shrunk.
        // The two 380-wide buttons at -220 and 220 leave a gap of 60 and fit within 860.
        GameObject* group =
            &build::Node("Buttons", body, build::BOTTOM, {0, 110}, {860, 140})->GetGameObject();
        parts.buttonGroup = group;
        parts.claimBtn = build::AddButton("Claim", group, "ui/button_blue", "Claim", build::CENTER,
                                          {-220, 0}, {380, 140});
        parts.doubleBtn = build::AddButton("Double", group, "ui/button_yellow", "x2 Watch ad",
                                           build::CENTER, {220, 0}, {380, 140});
        build::AdvertMark(parts.doubleBtn);
        // Stays hidden until Opening has spawned the icons.
        group->SetActive(false);

        auto* popup = chrome.root->AddComponent<ChestPopup>();
        popup->SetMainUI(chrome.panel);
        popup->SetParts(std::move(parts));
        return chrome.root;
    };
}
