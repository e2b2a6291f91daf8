/*
 * Runs the open book, where two neighbouring entries of _data lie on the left and right page.
 * Buttons, keys and swipes all end in NavigatePage, which gives the pages their new entries and
 * starts a routine that waits for the pictures and then plays the turning sheet;
 * OnAnimationComplete ends the turn. Interactable is the lock these steps share: it is false while
 * the book opens, turns or closes, and NavigatePage does nothing then. Each late update places the
 * camera first and the overlay after it, since the overlay is positioned through the camera.
 */
#include "game/cosmetics/GalleryView.h"

#include <algorithm>

#include "core/Configs.h"
#include "game/cosmetics/BookMeshes.h"
#include "game/cosmetics/GalleryPage.h"
#include "game/cosmetics/PageTurnAnimator.h"
#include "game/shell/SFXManager.h"
#include "game/shell/widgets/GameButton.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/render/RenderSystem.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UITween.h"

using namespace engine;

namespace {

// Where the overlay's parts sit around the book, in book units.
constexpr float TITLE_RISE = 2.1f;
// The position of the right button, measured from the middle of the book; PlaceOverlay mirrors x
// for the left one.
constexpr Vec2 NAVIGATION_AT{9.5f, -BookSize::PAGE_SIZE.y / 2 - 2.6f};

}  // namespace

auto GalleryView::PartList() {
    return std::tuple{WirePart("_animator", &Parts::animator, &GalleryView::_animator),
                      WirePart("_canvas", &Parts::canvas, &GalleryView::_canvas),
                      WirePart("_flipMesh", &Parts::flipMesh, &GalleryView::_flipMesh),
                      WirePart("_btnClose", &Parts::btnClose, &GalleryView::_btnClose),
                      WirePart("_book", &Parts::book, &GalleryView::_book),
                      MemberPart("_pages", &GalleryView::_pages),
                      MemberPart("_btnNavigation", &GalleryView::_btnNavigation)};
}

void GalleryView::SetParts(const Parts& parts) {
    CopyParts(*this, parts, PartList());
    // The two arrays are listed as member parts, which name no field of Parts, so they are copied
    // here one by one.
    for (size_t k = 0; k < 2; ++k) {
        _pages[k] = Ref<GalleryPage>(parts.pages[k]);
        _btnNavigation[k] = Ref<GameButton>(parts.btnNavigation[k]);
    }
}

std::vector<std::string> GalleryView::MissingParts() const {
    std::vector<std::string> missing;
    RequireParts(missing, *this, PartList());
    // A spread takes two entries, and NavigatePage takes the addresses of both without a further
    // check.
    if (_data.size() < 2) missing.emplace_back("_data (two pages at least)");
    return missing;
}

void GalleryView::SetData(std::vector<GalleryDataSO> data) {
    // The pages are given addresses of elements in _data, which replacing the vector makes
    // invalid. They are therefore detached first, and the old entries drop their pictures before
    // they go.
    for (GalleryDataSO& page : _data) page.ClearTexture();
    for (const auto& page : _pages)
        if (page) page->SetData(nullptr);
    _data = std::move(data);
}

GalleryPage* GalleryView::Page(int k) const {
    return k == 0 || k == 1 ? _pages[k].Get() : nullptr;
}

void GalleryView::Awake() {
    PlaceCamera();
    if (Canvas* canvas = _canvas.Get()) {
        CanvasGroup* group = canvas->GetGameObject().GetComponent<CanvasGroup>();
        // A group already on the canvas is reused, so the fade works on the same one that others
        // may hold.
        if (!group) group = canvas->GetGameObject().AddComponent<CanvasGroup>();
        _canvasGroup = Ref<CanvasGroup>(group);
    }
    if (PageTurnAnimator* animator = _animator.Get())
        animator->SetOnComplete([this] { OnAnimationComplete(); });
}

void GalleryView::Start() {
    if (GameButton* close = _btnClose.Get()) close->AddListenerOnceTime([this] { Hide(); });
    if (GameButton* previous = _btnNavigation[0].Get())
        previous->AddListener([this] { NavigatePage(-1); });
    if (GameButton* next = _btnNavigation[1].Get()) next->AddListener([this] { NavigatePage(1); });
}

void GalleryView::PlaceCamera() {
    _camera = BookCamera::Place(RenderSystem::Current().GetRenderer().OutputSize());
}

void GalleryView::OnEnable() {
    // Locked until an opening tween completes. Both tweens unlock it, so the book still becomes
    // usable when either the canvas group or the book object is missing.
    Interactable = false;
    _isTouch = false;
    // The pictures are taken afresh: what was collected since shows.
    for (GalleryDataSO& page : _data) page.ClearTexture();
    for (const auto& page : _pages)
        if (page) page->ClearTexture();
    if (FlipMesh* flip = _flipMesh.Get()) flip->GetGameObject().SetActive(false);
    _effect.Kill();
    if (CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(0);
        Tween::DoFade(*group, 1, OPEN_TIME)
            .SetEase(Ease::OutBack)
            .SetUpdate(true)
            .OnComplete([this] { Interactable = true; });
    }
    if (GameObject* book = _book.Get()) {
        book->GetTransform().SetLocalScale(Vec3{0, 0, 1});
        Tween::DoScale(book->GetTransform(), 1, OPEN_TIME)
            .SetEase(Ease::OutBack)
            .SetUpdate(true)
            .OnComplete([this] { Interactable = true; });
    }
    StartRoutine(DisplayNextFrame());
}

Routine GalleryView::DisplayNextFrame() {
    co_await Wait::NextFrame();
    DisplayCurrentSpread();
}

void GalleryView::DisplayCurrentSpread() {
    const int pages = static_cast<int>(_data.size());
    // _currentPage survives closing, so the book reopens at the same spread. The last valid left
    // page is pages - 2: with 6 entries it is 4, showing entries 4 and 5. The inner max covers
    // fewer than two entries.
    _currentPage = std::clamp(_currentPage, 0, std::max(0, pages - 2));
    for (int k = 0; k < 2; ++k) {
        GalleryPage* page = _pages[k].Get();
        if (!page) continue;
        const int index = _currentPage + k;
        // With too few entries a page gets null instead of an address past the end of the vector.
        page->UpdateData(index < pages ? &_data[index] : nullptr);
        page->UpdateTexture(false);
    }
    UpdateButtons();
}

void GalleryView::UpdateButtons() {
    const int pages = static_cast<int>(_data.size());
    if (GameButton* previous = _btnNavigation[0].Get())
        previous->GetGameObject().SetActive(_currentPage > 0);
    if (GameButton* next = _btnNavigation[1].Get())
        next->GetGameObject().SetActive(_currentPage < pages - 2);
}

void GalleryView::NavigatePage(int direction) {
    if (!Interactable) return;
    // No turn starts until both open pages have their pictures, since one of them becomes a face
    // of the turning sheet.
    for (const auto& page : _pages)
        if (!page || !page->Data() || !page->Data()->Texture()) return;
    const int pages = static_cast<int>(_data.size());
    // A turn moves by a whole spread. With 6 entries, going forward from 4 gives 6, clamped back
    // to 4, so the next test ends the call without locking the input.
    const int target = std::clamp(_currentPage + 2 * direction, 0, std::max(0, pages - 2));
    if (target == _currentPage) return;
    Interactable = false;
    // The lower left index of the two spreads, which identifies the sheet between them in either
    // direction.
    const int from = std::min(target, _currentPage);
    for (int k = 0; k < 2; ++k)
        if (GalleryPage* page = _pages[k].Get()) page->SwitchPage(&_data[target + k], direction);
    // Set before the animation, so CurrentPage and the arrows already describe the target spread
    // while the sheet is moving.
    _currentPage = target;
    UpdateButtons();
    if (SFXManager* sound = SFXManager::Instance())
        sound->PlaySound(Configs::SOUND_INDEX::BUTTON_UI);
    StartRoutine(TurnNextFrame(direction, from));
}

Routine GalleryView::TurnNextFrame(int direction, int from) {
    co_await Wait::NextFrame();
    PageTurnAnimator* animator = _animator.Get();
    FlipMesh* flip = _flipMesh.Get();
    // Without a sheet no animation would report its end, so the turn is finished here; otherwise
    // Interactable would stay false.
    if (!animator || !flip) {
        OnAnimationComplete();
        co_return;
    }
    // Both faces of the sheet are pictures the pages are taking now.
    while (std::ranges::any_of(_pages,
                               [](const Ref<GalleryPage>& p) { return p && p->IsCapturing(); }))
        co_await Wait::NextFrame();
    animator->GetGameObject().SetActive(true);
    flip->GetGameObject().SetActive(true);
    // Going from 0 to 2 or back, from is 0 and the sheet carries entries 1 and 2: the right page
    // of the lower spread and the left page of the upper one. Only the clip's direction differs.
    flip->SetMaterial(1, _data[from + 1].Texture());
    flip->SetMaterial(0, _data[from + 2].Texture());
    animator->Play(direction > 0 ? "R2L" : "L2R");
}

void GalleryView::OnAnimationComplete() {
    // Releases the lock taken in NavigatePage; the sheet is hidden below, as the flat pages show
    // the spread again.
    Interactable = true;
    for (const auto& page : _pages) {
        if (!page) continue;
        page->UpdateTexture(false);
        page->ToggleTitle(true);
    }
    if (PageTurnAnimator* animator = _animator.Get()) animator->GetGameObject().SetActive(false);
    if (FlipMesh* flip = _flipMesh.Get()) flip->GetGameObject().SetActive(false);
}

void GalleryView::Update() {
    ReadInput();
}

void GalleryView::ReadInput() {
    if (Input::GetPointerDown()) {
        _isTouch = true;
        const Vec2 at = Input::PointerPosition();
        _fistTouch = {at.x, at.y, 0};
    } else if (Input::GetPointerUp()) {
        _isTouch = false;
    }
    if (Input::GetKeyDown(Key::Right))
        NavigatePage(1);
    else if (Input::GetKeyDown(Key::Left))
        NavigatePage(-1);
    // A held swipe calls NavigatePage every frame while it is past the threshold; the calls made
    // during a turn return at once because Interactable is false.
    if (!_isTouch) return;
    const float x = Input::PointerPosition().x;
    // Dragging left goes forward. After a press at x 400 the turn starts at 349, not yet at 350.
    if (x < _fistTouch.x - SWIPE_THRESHOLD)
        NavigatePage(1);
    else if (x > _fistTouch.x + SWIPE_THRESHOLD)
        NavigatePage(-1);
}

// The overlay's titles and buttons follow the book, whatever the shape of the window.
void GalleryView::LateUpdate() {
    PlaceCamera();
    PlaceOverlay();
}

void GalleryView::PlaceOverlay() {
    Canvas* canvas = _canvas.Get();
    if (!canvas) return;
    // Converts from book units to the screen and then to the canvas, so PlaceCamera has to run
    // before it in the frame.
    auto place = [&](RectTransform* rect, Vec2 book) {
        if (rect) rect->SetAnchoredPosition(canvas->ScreenToCanvas(_camera.ToScreen(book)));
    };
    const float titleY = BookSize::PAGE_SIZE.y / 2 + TITLE_RISE;
    for (int k = 0; k < 2; ++k) {
        if (GalleryPage* page = _pages[k].Get())
            place(page->Title(), {(k == 0 ? -0.5f : 0.5f) * BookSize::PAGE_SIZE.x, titleY});
        if (GameButton* button = _btnNavigation[k].Get())
            place(button->GetGameObject().GetComponent<RectTransform>(),
                  {(k == 0 ? -1 : 1) * NAVIGATION_AT.x, NAVIGATION_AT.y});
    }
}

void GalleryView::OnDestroy() {
    Popup::OnDestroy();
    for (GalleryDataSO& page : _data) page.ClearTexture();
}

void GalleryView::Hide() {
    // Nothing in the closing tweens unlocks this again; the next OnEnable does, when the book has
    // opened.
    Interactable = false;
    for (const auto& page : _pages)
        if (page) page->ToggleTitle(false);
    if (CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(1);
        Tween::DoFade(*group, 0, OPEN_TIME).SetEase(Ease::OutBack).SetUpdate(true);
    }
    GameObject* book = _book.Get();
    // The scale tween below is what deactivates the object at its end, so without a book it has to
    // happen here.
    if (!book) {
        GetGameObject().SetActive(false);
        return;
    }
    Tween::DoScale(book->GetTransform(), 0, OPEN_TIME)
        .SetEase(Ease::InBack)
        .SetUpdate(true)
        .OnComplete([this] { GetGameObject().SetActive(false); });
}
