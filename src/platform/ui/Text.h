#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextCache.h"
#include "platform/ui/UIDrawContext.h"
#include "platform/ui/UITypes.h"

namespace engine {

// A label in the game's font, aligned in its rectangle, wrapped at its width, with an optional
// outline. Rasterised at the screen's pixel size through the TextCache.
class Renderer;

class Text : public Graphic {
  public:
    static constexpr const char* DEFAULT_FONT = EMBER_FONT_FILE;

    Text();

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    // Height of the font's em in canvas units.
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    const std::string& Font() const { return _font; }
    void SetFont(std::string path) { _font = std::move(path); }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap) { _wrap = wrap; }
    // Outline width in canvas units; 0 draws none.
    float OutlineWidth() const { return _outlineWidth; }
    Color OutlineColor() const { return _outlineColor; }
    void SetOutline(Color color, float width);
    // Text larger than its rectangle is drawn smaller to fit it, never larger than set.
    bool ShrinkToFit() const { return _shrinkToFit; }
    void SetShrinkToFit(bool shrink) { _shrinkToFit = shrink; }

    // Size in canvas units the text takes when drawn on the current screen (0 × 0 when empty).
    Vec2 PreferredSize();

    void Draw(UIDrawContext& context, float alpha) override;

  private:
    struct Raster;
    Raster Rasterised(Renderer& renderer, float scale);

    std::string _text;
    std::string _font = DEFAULT_FONT;
    float _fontSize = 48;
    TextAnchor _alignment = TextAnchor::MiddleCenter;
    bool _wrap = true;
    bool _shrinkToFit = false;
    float _outlineWidth = 0;
    Color _outlineColor = Color::Hex(0x3B2A20);
    // Reused each frame so a steady text neither copies its strings nor rebuilds buffers.
    TextCache::Key _key;
    UIMesh _mesh;
};

}  // namespace engine
