#pragma once

#include <string>
#include <vector>

#include "core/Configs.h"
#include "game/shell/popup/Popup.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine
class GameButton;
class OutfitPopup;
class SkinDataSO;

// One skin in the outfit list: its picture, a lock while it is not owned, a highlight while it
// is the chosen one and a badge until an owned skin has been looked at.
class OutfitOption : public engine::Component, public WiredParts {
  public:
    struct Parts {
        engine::Image* preview = nullptr;
        engine::GameObject* lock = nullptr;
        engine::GameObject* highlight = nullptr;
        engine::GameObject* notify = nullptr;
        GameButton* button = nullptr;
    };
    void SetParts(const Parts& parts);
    std::vector<std::string> MissingParts() const override;

    void SetInfo(const SkinDataSO* data, OutfitPopup* controller);
    void OnClick();
    void Highlight(bool on);

    const SkinDataSO* SkinData() const { return _skinData; }
    bool IsLocked() const { return _isLocked; }
    bool IsHighlighted() const;
    bool IsNotifyShown() const;

    void Start() override;

  private:
    // The parts the template hands over, listed once for the copy and the check.
    static auto PartList();
    void UpdateNotify();

    engine::Ref<engine::Image> _preview;
    engine::Ref<engine::GameObject> _lock, _highlight, _notify;
    engine::Ref<GameButton> _button;
    const SkinDataSO* _skinData = nullptr;
    engine::Ref<OutfitPopup> _controller;
    std::string _key;
    bool _isLocked = false;
};

// A tab for one slot: the chosen skin's picture, a highlight while shown, and a badge while an
// owned skin of the slot (the default aside) has not been looked at.
class OutfitSlot : public engine::Component, public WiredParts {
  public:
    struct Parts {
        engine::Image* preview = nullptr;
        engine::GameObject* highlight = nullptr;
        engine::GameObject* notify = nullptr;
        GameButton* button = nullptr;
    };
    void SetParts(const Parts& parts, Configs::SKIN_SLOT slot, OutfitPopup* controller);
    std::vector<std::string> MissingParts() const override;

    Configs::SKIN_SLOT Slot() const { return _slot; }
    void Highlight(bool on);
    bool IsHighlighted() const;
    bool IsNotifyShown() const;
    void OnClick();
    void UpdateNotify();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The parts the template hands over, listed once for the copy and the check.
    static auto PartList();
    const std::vector<SkinDataSO>* Data();
    bool CheckNotify();
    void UpdatePicture();

    engine::Ref<engine::Image> _preview;
    engine::Ref<engine::GameObject> _highlight, _notify;
    engine::Ref<GameButton> _button;
    Configs::SKIN_SLOT _slot = Configs::SKIN_SLOT::FACE;
    engine::Ref<OutfitPopup> _controller;
    const std::vector<SkinDataSO>* _data = nullptr;
};

// The cook's wardrobe: a tab per slot, the slot's skins below, the dressed cook on top, and how
// many of the slot's skins the player owns.
class OutfitPopup : public Popup {
  public:
    static constexpr const char* RESOURCE_PATH = "Popup/OutfitPopup";
    static constexpr const char* COUNT_FORMAT = "Collected Items: {0}";

    struct Parts {
        std::vector<OutfitSlot*> slots;
        engine::ScrollRect* scrollRect = nullptr;
        engine::RectTransform* content = nullptr;
        engine::Template optionTemplate;
        GameButton* closeBtn = nullptr;
        engine::Text* textCount = nullptr;
    };
    void SetParts(Parts parts);
    std::vector<std::string> MissingParts() const override;

    void DisplaySlot(OutfitSlot* targetSlot, bool isStart);
    void OnSelectOption(OutfitOption* option);

    const std::vector<engine::Ref<OutfitOption>>& Options() const { return _listOptions; }
    const std::vector<engine::Ref<OutfitSlot>>& Slots() const { return _slots; }
    OutfitSlot* SelectedSlot() const { return _selectedSlot.Get(); }
    OutfitOption* SelectedOption() const { return _selectedOption.Get(); }
    engine::Text* TextCount() const { return _textCount.Get(); }

  protected:
    void Start() override;
    void OnEnable() override;

  private:
    // The parts the template hands over, listed once for the copy and the check.
    static auto PartList();
    void LoadContent();

    std::vector<engine::Ref<OutfitSlot>> _slots;
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::RectTransform> _content;
    engine::Template _optionTemplate;
    engine::Ref<GameButton> _closeBtn;
    engine::Ref<engine::Text> _textCount;
    engine::Ref<OutfitSlot> _selectedSlot;
    engine::Ref<OutfitOption> _selectedOption;
    std::vector<engine::Ref<OutfitOption>> _listOptions;
};

engine::Template OutfitPopupTemplate();
