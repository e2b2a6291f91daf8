/*
 * Fills a page's layout from its data asset, captures that layout as a texture and shows it on the
 * page mesh. SwitchPage drives a turn: it updates the content, shrinks the title and starts a
 * routine. ShowTexture waits for CacheTexture, which captures only if the asset has no picture,
 * and then ApplyTexture hands the picture to the mesh. The layout and its render target are shared
 * by successive captures, so the _capturing flag lets one run at a time.
 */
#include "game/cosmetics/GalleryPage.h"

#include <algorithm>

#include "game/cosmetics/BookMeshes.h"
#include "game/cosmetics/GalleryDataSO.h"
#include "game/cosmetics/GalleryElement.h"
#include "game/cosmetics/GalleryView.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

constexpr Color PAPER = Color::Hex(0xFFF6E9);

}  // namespace

// The element list and the direction are not listed here, so SetParts copies those two itself.
auto GalleryPage::PartList() {
    return std::tuple{WirePart("_textPage", &Parts::textPage, &GalleryPage::_textPage),
                      WirePart("_textTitle", &Parts::textTitle, &GalleryPage::_textTitle),
                      WirePart("_camera", &Parts::camera, &GalleryPage::_camera),
                      WirePart("_galleryView", &Parts::galleryView, &GalleryPage::_galleryView),
                      WirePart("_meshPage", &Parts::meshPage, &GalleryPage::_meshPage),
                      WirePart("_title", &Parts::title, &GalleryPage::_title)};
}

void GalleryPage::SetParts(const Parts& parts) {
    _elements.clear();
    for (GalleryElement* element : parts.elements) _elements.emplace_back(element);
    CopyParts(*this, parts, PartList());
    _navigateDirection = parts.navigateDirection;
}

std::vector<std::string> GalleryPage::MissingParts() const {
    std::vector<std::string> missing;
    if (_elements.empty()) missing.emplace_back("_elements");
    RequireParts(missing, *this, PartList());
    return missing;
}

void GalleryPage::UpdateData(GalleryDataSO* data) {
    _data = data;
    if (Text* label = _textPage.Get()) label->SetText(data ? std::to_string(data->_index) : "");
    // Hiding every slot first leaves the surplus ones blank: with 6 slots and 4 items, the last 2
    // stay hidden.
    for (const auto& element : _elements)
        if (element) element->GetGameObject().SetActive(false);
    if (!data || data->_data.empty()) {
        LogWarning("!!!!! GalleryDataSO Data is null or empty");
        return;
    }
    const size_t count = std::min(_elements.size(), data->_data.size());
    for (size_t i = 0; i < count; ++i) {
        GalleryElement* element = _elements[i].Get();
        if (!element) continue;
        const GalleryItemData& item = data->_data[i];
        element->SetPicture(Sprite::Find(item.Preview()));
        // A locked item gets its picture too, but its slot stays inactive.
        element->GetGameObject().SetActive(item.IsUnlock());
    }
}

void GalleryPage::UpdateTexture(bool isDelay) {
    StartRoutine(ShowTexture(isDelay));
}

Routine GalleryPage::ShowTexture(bool isDelay) {
    co_await CacheTexture();
    if (isDelay) co_await Wait::NextFrame();
    ApplyTexture();
}

Routine GalleryPage::CacheTexture() {
    // One capture at a time: the page may have moved on to another asset meanwhile.
    while (_capturing) co_await Wait::NextFrame();
    // Tested after the wait, so a picture that the previous capture made for this same asset is
    // reused.
    if (_data && !_data->Texture()) co_await Capture();
}

// The layout is drawn once into the page's render target, then read back at the end of the
// frame into a picture of its own, which the page asset keeps.
Routine GalleryPage::Capture() {
    Canvas* layout = _camera.Get();
    // Held locally because _data may change during the wait below, and the picture belongs to the
    // asset whose content was drawn.
    GalleryDataSO* data = _data;
    if (!layout || !data) co_return;
    _capturing = true;
    Renderer& renderer = RenderSystem::Current().GetRenderer();
    layout->GetGameObject().SetActive(true);
    // Created on the first capture and reused until OnDestroy.
    if (!_texture) _texture = renderer.CreateRenderTarget(TEXTURE_SIZE);
    layout->SetTargetTexture(_texture);
    layout->RenderToTarget(renderer, PAPER);
    co_await Wait::EndOfFrame();
    // The renderer's target is put back after the read, so later drawing does not land in the
    // page's texture.
    const TextureId previous = renderer.RenderTarget();
    renderer.SetRenderTarget(_texture);
    const PixelBuffer pixels = renderer.ReadPixels();
    renderer.SetRenderTarget(previous);
    layout->GetGameObject().SetActive(false);
    _capturing = false;
    const TextureId picture = renderer.CreateTexture({pixels.width, pixels.height}, pixels.rgba);
    // On failure the asset stays without a picture, so the next CacheTexture tries again.
    if (!picture) {
        LogError("gallery page {}: the page picture could not be made", data->_index);
        co_return;
    }
    data->SaveTexture(picture);
}

void GalleryPage::ApplyTexture() {
    // Reads the page's current asset, which may no longer be the one that was captured.
    if (PageMesh* mesh = _meshPage.Get()) mesh->SetMainTexture(_data ? _data->Texture() : 0);
}

void GalleryPage::ClearTexture() {
    if (PageMesh* mesh = _meshPage.Get()) mesh->SetMainTexture(0);
}

void GalleryPage::SwitchPage(GalleryDataSO* data, int direction) {
    UpdateData(data);
    // UpdateData has already set _data, so the new page's title goes in when the shrink ends.
    ToggleTitle(false);
    // The other page keeps its old picture until the sheet covers it, but its new one is taken
    // now: the turning sheet carries it.
    if (_navigateDirection == direction)
        UpdateTexture(true);
    else
        StartRoutine(CacheTexture());
}

void GalleryPage::SetTitleText() {
    if (Text* label = _textTitle.Get()) label->SetText(_data ? _data->_title : "");
}

void GalleryPage::ToggleTitle(bool isEnable) {
    RectTransform* title = _title.Get();
    if (!title) return;
    // A tween still running would compete with the new one for the same scale, so it is stopped
    // first.
    Tweens::Kill(Ref<Object>(&title->GetGameObject()));
    // The text changes only on completion: while shrinking, the old title stays until its scale
    // reaches 0.
    Tween::DoScale(title->GetTransform(), isEnable ? 1.f : 0.f, TITLE_TIME)
        .SetEase(isEnable ? Ease::OutBack : Ease::InBack)
        .SetUpdate(true)
        .OnComplete([this] { SetTitleText(); });
}

void GalleryPage::OnEnable() {
    RectTransform* title = _title.Get();
    if (!title) return;
    Tweens::Kill(Ref<Object>(&title->GetGameObject()));
    // The title starts at nothing and grows after a delay of 0.35 seconds. Its text is set as the
    // growth starts, so data given to the page during the delay is used.
    title->GetTransform().SetLocalScale(Vec3{0, 0, 1});
    Tween::DoScale(title->GetTransform(), 1, TITLE_TIME)
        .SetEase(Ease::OutBack)
        .SetDelay(TITLE_TIME)
        .SetUpdate(true)
        .OnStart([this] { SetTitleText(); });
}

void GalleryPage::OnDisable() {
    // A capture cut short never reaches its own cleanup. Without this reset CacheTexture would
    // wait for ever, and the layout would stay active.
    _capturing = false;
    if (Canvas* layout = _camera.Get()) layout->GetGameObject().SetActive(false);
}

void GalleryPage::OnDestroy() {
    // Only the render target is freed here; the captured pictures are held by the page assets.
    if (_texture) RenderSystem::Current().GetRenderer().DestroyTexture(_texture);
    _texture = 0;
}
