/*
 * Shows and hides popups by resource path, keeping each built object in _popups for reuse and the
 * order of showing in _queuePopups. Showing pushes and hiding pops, and both end in
 * CheckAndShowBanner, which first prunes the stack and then judges the banner by the popup left on
 * top. The gallery shares the cache but skips the stack, so it affects neither the banner nor
 * HidePopup. Toasts are separate objects, held back by a timed flag.
 */
#include "game/shell/popup/UIManager.h"

#include <algorithm>

#include "core/EventManager.h"
#include "game/shell/popup/Popup.h"
#include "game/shell/popup/Toast.h"
#include "platform/render/Camera.h"
#include "platform/resources/Resources.h"
#include "platform/ui/RectTransform.h"
#include "services/MediationManager.h"

using namespace engine;

void UIManager::SetParts(Template toast, GameObject* overlayUI, Camera* uiCamera) {
    _toast = std::move(toast);
    _overlayUI = Ref<GameObject>(overlayUI);
    _uiCamera = Ref<Camera>(uiCamera);
}

GameObject* UIManager::ShowPopup(const std::string& path) {
    GameObject* popup = nullptr;
    // A cached entry can outlive its object; the reference then tests false and the popup is built
    // again under the same path.
    if (auto cached = _popups.find(path); cached != _popups.end() && cached->second) {
        popup = cached->second.Get();
        // Shown again while its exit plays: the exit gives way and the entrance runs as usual.
        if (auto* base = popup->GetComponent<Popup>(); base && base->IsHiding()) {
            base->CancelHide();
            // The object is still active during its exit, so it is switched off first; otherwise
            // the activation below would change nothing.
            popup->SetActive(false);
        }
        popup->SetActive(true);
        popup->GetTransform().SetAsLastSibling();
    } else {
        const Template* build = Resources::FindTemplate(path);  // logs a missing path
        if (!build) return nullptr;
        popup = Engine::Current().Instantiate(
            *build, _overlayUI ? &_overlayUI->GetTransform() : &GetTransform());
        // The banner list compares full names, suffix included: a root named "Setting" matches
        // only as "Setting(Clone)".
        popup->SetName(popup->Name() + "(Clone)");
        _popups[path] = Ref<GameObject>(popup);
    }
    // A popup shown again may already have an older entry lower down. HidePopup passes over such
    // an entry while the popup is inactive or hiding.
    _queuePopups.emplace_back(popup);
    CheckAndShowBanner();
    return popup;
}

void UIManager::ShowGallery() {
    constexpr const char* path = "Popup/GalleryView";
    if (auto cached = _popups.find(path); cached != _popups.end() && cached->second) {
        cached->second->SetActive(true);
        return;
    }
    const Template* build = Resources::FindTemplate(path);  // logs a missing path
    if (!build) return;
    GameObject* gallery = Engine::Current().Instantiate(*build, &GetTransform());
    gallery->SetName(gallery->Name() + "(Clone)");
    _popups[path] = Ref<GameObject>(gallery);
}

GameObject* UIManager::OpenGallery() const {
    auto cached = _popups.find("Popup/GalleryView");
    if (cached == _popups.end() || !cached->second) return nullptr;
    return cached->second->ActiveInHierarchy() ? cached->second.Get() : nullptr;
}

void UIManager::HidePopup() {
    while (!_queuePopups.empty()) {
        Ref<GameObject> top = _queuePopups.back();
        // Popped before the exit starts, so the banner check below sees the popup underneath and
        // not the one still sinking away.
        _queuePopups.pop_back();
        if (!top || !top->ActiveInHierarchy()) continue;
        auto* popup = top->GetComponent<Popup>();
        // One that closed itself and is still sinking away is closed already: the next one goes.
        if (popup && popup->IsHiding()) continue;
        if (popup)
            popup->Hide();
        else
            top->SetActive(false);
        CheckAndShowBanner();
        EventManager::EmitEvent(EventManager::EVENT_TYPE::HIDE_POPUP);
        return;
    }
}

bool UIManager::IsShowingPopup() const {
    // Looks through the whole stack and removes nothing, so a live popup below a closed one still
    // counts.
    return std::ranges::any_of(_queuePopups, [](const Ref<GameObject>& popup) {
        return popup && popup->ActiveInHierarchy();
    });
}

GameObject* UIManager::GetCurrentPopup() {
    while (!_queuePopups.empty() &&
           (!_queuePopups.back() || !_queuePopups.back()->ActiveInHierarchy()))
        _queuePopups.pop_back();
    return _queuePopups.empty() ? nullptr : _queuePopups.back().Get();
}

void UIManager::CheckAndShowBanner() {
    GameObject* current = GetCurrentPopup();
    // Recorded even when there is no advert service, so BannerWanted still answers.
    _bannerWanted =
        current && std::ranges::find(_popupForBanner, current->Name()) != _popupForBanner.end();
    if (auto* ads = HalvaneSDK::MediationManager::Instance()) ads->ShowBanner(_bannerWanted);
}

void UIManager::ShowToast(const std::string& message) {
    if (!_allowToast || !_toast) return;
    Transform* parent = _overlayUI ? &_overlayUI->GetTransform() : &GetTransform();
    GameObject* toast = Engine::Current().Instantiate(_toast, parent);
    if (auto* rect = toast->GetComponent<RectTransform>()) rect->SetAnchoredPosition({0, 0});
    if (auto* t = toast->GetComponent<Toast>()) t->ShowToast(message, TOAST_HEIGHT, TOAST_TIME);
    // Messages arriving in the next 0.6 s are dropped, not queued. As a toast lasts 2 s, up to
    // four can overlap, started at 0, 0.6, 1.2 and 1.8 s.
    _allowToast = false;
    StartRoutine(AllowToastLater());
}

Routine UIManager::AllowToastLater() {
    co_await Wait::RealSeconds(TOAST_INTERVAL);
    _allowToast = true;
}
