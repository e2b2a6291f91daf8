#pragma once

#include <vector>

#include "game/shell/WiredParts.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/render/Renderer.h"
#include "platform/routine/Routine.h"

namespace engine {
class Canvas;
class RectTransform;
class Text;
}  // namespace engine
class GalleryDataSO;
class GalleryElement;
class GalleryView;
class PageMesh;

// One of the two pages of the open book. Its layout (page number and picture slots) is a canvas
// of its own, drawn by hand into a render target; the picture read back from it is kept on the
// page asset and shown on the page mesh. The title lives on the book's overlay, so it can grow
// and shrink while the pages turn.
class GalleryPage : public engine::Component, public WiredParts {
  public:
    static constexpr engine::PixelSize TEXTURE_SIZE{1024, 1024};
    static constexpr float TITLE_TIME = 0.35f;

    struct Parts {
        std::vector<GalleryElement*> elements;
        engine::Text* textPage = nullptr;
        engine::Text* textTitle = nullptr;
        engine::Canvas* camera = nullptr;
        GalleryView* galleryView = nullptr;
        PageMesh* meshPage = nullptr;
        engine::RectTransform* title = nullptr;
        int navigateDirection = 1;
    };
    void SetParts(const Parts& parts);
    std::vector<std::string> MissingParts() const override;

    void SetData(GalleryDataSO* data) { _data = data; }
    GalleryDataSO* Data() const { return _data; }
    int NavigateDirection() const { return _navigateDirection; }
    // The page number and the pictures of `data`; the uncollected ones stay blank.
    void UpdateData(GalleryDataSO* data);
    // Shows the page asset's picture, captured first when it has none; with isDelay a frame later.
    void UpdateTexture(bool isDelay);
    // The content of `data` at once; the picture a frame later when the turn goes this page's way.
    void SwitchPage(GalleryDataSO* data, int direction);
    void ToggleTitle(bool isEnable);
    // Plain paper until the next picture: the one shown was freed.
    void ClearTexture();
    bool IsCapturing() const { return _capturing; }
    engine::RectTransform* Title() const { return _title.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    // The parts the template hands over, listed once for the copy and the check.
    static auto PartList();
    engine::Routine ShowTexture(bool isDelay);
    engine::Routine CacheTexture();
    engine::Routine Capture();
    void ApplyTexture();
    void SetTitleText();

    std::vector<engine::Ref<GalleryElement>> _elements;
    engine::Ref<engine::Text> _textPage, _textTitle;
    engine::Ref<engine::Canvas> _camera;
    engine::Ref<GalleryView> _galleryView;
    engine::Ref<PageMesh> _meshPage;
    engine::Ref<engine::RectTransform> _title;
    int _navigateDirection = 1;
    GalleryDataSO* _data = nullptr;
    engine::TextureId _texture = 0;
    bool _capturing = false;
};
