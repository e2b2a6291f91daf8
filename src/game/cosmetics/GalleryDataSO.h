#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Renderer.h"

// One picture slot of a gallery page: a skewer kind and its picture.
struct GalleryItemData {
    int _index = 0;
    std::string _preview;
    // The picture shows only once its kind has been collected.
    bool _islock = true;

    int Index() const { return _index; }
    const std::string& Preview() const { return _preview; }
    bool IsUnlock() const;
};

// One page of the gallery book: its number, title and pictures, and the page's captured
// picture while the book is open.
class GalleryDataSO {
  public:
    int _index = 0;
    std::string _title;
    std::vector<GalleryItemData> _data;

    engine::TextureId Texture() const { return _texture2D; }
    // The page keeps the picture and frees the one it held.
    void SaveTexture(engine::TextureId texture);
    void ClearTexture() { SaveTexture(0); }

  private:
    engine::TextureId _texture2D = 0;
};

void from_json(const nlohmann::json& j, GalleryItemData& v);
void from_json(const nlohmann::json& j, GalleryDataSO& v);

// The shipped pages, in book order; nothing (one line) when the asset cannot be read.
std::optional<std::vector<GalleryDataSO>> LoadGalleryPages(const std::string& assetPath);
