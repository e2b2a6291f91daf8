#pragma once

#include <array>
#include <vector>

#include "game/shell/popup/Popup.h"
#include "platform/Engine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class GameButton;
class ItemDataSO;

// The collected skewers as a grid, 16 a page, with "page/pages" between the arrows.
class GalleryPopup : public Popup {
  public:
    static constexpr const char* RESOURCE_PATH = "Popup/Gallery";
    static constexpr int TotalItemOnPage = 16;

    struct Parts {
        std::array<engine::Image*, TotalItemOnPage> items{};
        engine::Text* txtPage = nullptr;
        GameButton* btnPrev = nullptr;
        GameButton* btnNext = nullptr;
        GameButton* btnClose = nullptr;
    };
    void SetParts(const Parts& parts);
    void SetItemData(const ItemDataSO* items) { _itemData = items; }
    std::vector<std::string> MissingParts() const override;

    int Page() const { return _page; }
    int PageCount() const;
    // The kinds of the item list that are collected, in list order.
    const std::vector<int>& Collected() const { return _collected; }
    void ShowPage(int page);

    void OnEnable() override;
    void Start() override;

  private:
    // The parts the template hands over, listed once for the copy and the check.
    static auto PartList();
    std::array<engine::Ref<engine::Image>, TotalItemOnPage> _items;
    engine::Ref<engine::Text> _txtPage;
    engine::Ref<GameButton> _btnPrev, _btnNext, _btnClose;
    const ItemDataSO* _itemData = nullptr;
    std::vector<int> _collected;
    int _page = 0;
};

engine::Template GalleryPopupTemplate();
