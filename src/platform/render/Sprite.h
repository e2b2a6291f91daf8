#pragma once

#include <string>

#include "platform/math/Math.h"

namespace engine {

// A picture under assets/sprites named without its extension ("ui/button_green"): SVG art,
// rasterised at the size it is drawn, or a PNG. Loaded once and kept until the program ends,
// so a plain pointer to one stays valid.
class Sprite {
  public:
    // Art pixels per world unit, for every sprite.
    static constexpr float PIXELS_PER_UNIT = 100;

    // The sprite of that name (an .svg first, then a .png), or nullptr with one log line.
    static const Sprite* Find(const std::string& name);

    const std::string& Name() const { return _name; }
    bool IsVector() const { return _vector; }
    // SVG text, or the PNG file's path.
    const std::string& Source() const { return _source; }
    // Size in art pixels: the SVG's viewBox or the PNG's pixels.
    Vec2 Size() const { return {_box.width, _box.height}; }
    // The SVG's viewBox (0, 0 and the size for a PNG).
    Rect ViewBox() const { return _box; }
    // Size in world units at scale 1.
    Vec2 WorldSize() const { return Size() / PIXELS_PER_UNIT; }
    // Fraction of the picture its origin sits at, from the top-left; the centre by default.
    Vec2 Pivot() const { return _pivot; }

    Sprite(std::string name, bool vector, std::string source, Rect box);

  private:
    std::string _name;
    bool _vector;
    std::string _source;
    Rect _box;
    Vec2 _pivot{0.5f, 0.5f};
};

}  // namespace engine
