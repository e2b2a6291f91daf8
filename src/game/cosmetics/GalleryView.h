#pragma once

#include <array>
#include <vector>

#include "game/cosmetics/BookCamera.h"
#include "game/cosmetics/GalleryDataSO.h"
#include "game/shell/popup/Popup.h"
#include "platform/Engine.h"
#include "platform/math/Math.h"

namespace engine {
class Canvas;
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace engine
class FlipMesh;
class GalleryPage;
class GameButton;
class PageTurnAnimator;

// The gallery book: two pages of the collected skewers open at a time, turned by the buttons,
// the arrow keys or a horizontal swipe. Not on the popup stack: it opens with every enabling
// and closes itself, and is reused by the next showing.
class GalleryView : public Popup {
  public:
    static constexpr const char* RESOURCE_PATH = "Popup/GalleryView";
    static constexpr float SWIPE_THRESHOLD = 50.0f;
    static constexpr float OPEN_TIME = 0.35f;

    struct Parts {
        PageTurnAnimator* animator = nullptr;
        engine::Canvas* canvas = nullptr;
        std::array<GalleryPage*, 2> pages{};
        FlipMesh* flipMesh = nullptr;
        std::array<GameButton*, 2> btnNavigation{};
        GameButton* btnClose = nullptr;
        engine::GameObject* book = nullptr;
    };
    void SetParts(const Parts& parts);
    // The book's pages, in order; the view keeps them (and their pictures while it is open).
    void SetData(std::vector<GalleryDataSO> data);
    std::vector<std::string> MissingParts() const override;

    // +1 the next spread, -1 the previous one.
    void NavigatePage(int direction);
    // The end of the page turn.
    void OnAnimationComplete();

    bool Interactable = true;
    int CurrentPage() const { return _currentPage; }
    const std::vector<GalleryDataSO>& Data() const { return _data; }
    GalleryPage* Page(int k) const;
    const BookCamera& Camera() const { return _camera; }
    engine::GameObject* Book() const { return _book.Get(); }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    // Closing: the book shrinks away and the object is deactivated at the end.
    void Hide() override;

  private:
    // The parts the template hands over, listed once for the copy and the check.
    static auto PartList();
    void PlaceCamera();
    void DisplayCurrentSpread();
    void UpdateButtons();
    void PlaceOverlay();
    void ReadInput();
    engine::Routine DisplayNextFrame();
    engine::Routine TurnNextFrame(int direction, int from);

    engine::Ref<PageTurnAnimator> _animator;
    engine::Ref<engine::Canvas> _canvas;
    std::array<engine::Ref<GalleryPage>, 2> _pages;
    std::vector<GalleryDataSO> _data;
    engine::Ref<FlipMesh> _flipMesh;
    std::array<engine::Ref<GameButton>, 2> _btnNavigation;
    engine::Ref<GameButton> _btnClose;
    BookCamera _camera;
    engine::Ref<engine::GameObject> _book;
    int _currentPage = 0;
    bool _isTouch = false;
    engine::Vec3 _fistTouch{};
};

engine::Template GalleryViewTemplate();
