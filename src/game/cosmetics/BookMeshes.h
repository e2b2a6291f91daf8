#pragma once

#include <array>
#include <vector>

#include "game/cosmetics/BookCamera.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/render/Renderer.h"

// Sizes of the book, in book units: each page is a sheet of PAGE_SIZE, the left one ending and
// the right one starting at the spine (x = 0).
namespace BookSize {
inline constexpr engine::Vec2 PAGE_SIZE{13, 18};
// The cover sticks out this far around the spread.
inline constexpr float COVER_MARGIN = 0.7f;
}  // namespace BookSize

// A page lying flat in the open book, showing its material's picture (plain paper without one).
class PageMesh : public engine::Component {
  public:
    // -1: the left page, +1: the right page.
    void SetSide(int side) { _side = side; }
    int Side() const { return _side; }
    engine::TextureId MainTexture() const { return _mainTexture; }
    void SetMainTexture(engine::TextureId texture) { _mainTexture = texture; }

    void Draw(engine::Renderer& renderer, const BookCamera& camera, float scale) const;

  private:
    int _side = 1;
    engine::TextureId _mainTexture = 0;
};

// The turning sheet: hinged at the spine, it bends as it swings over. Material 1 is the face
// seen while it lies on the right, material 0 the face seen once it lies on the left.
class FlipMesh : public engine::Component {
  public:
    static constexpr int COLUMNS = 32;
    static constexpr int ROWS = 8;
    // How far the free edge runs ahead of the spine at mid-turn, in radians.
    static constexpr float BEND = 1.1f;

    engine::TextureId Material(int index) const { return _materials[index & 1]; }
    void SetMaterial(int index, engine::TextureId texture) { _materials[index & 1] = texture; }
    // progress 0..1 of a turn towards the left (direction +1) or the right (direction -1).
    void SetTurn(float progress, int direction);
    float Progress() const { return _progress; }
    int Direction() const { return _direction; }

    // The sheet's cross-section after the turn so far: for each column edge, the distance
    // from the spine across the book (x) and above it (z), in book units.
    struct Section {
        std::array<float, COLUMNS + 1> x{}, z{};
        std::array<float, COLUMNS> angle{};  // of each column against the book, 0..pi
    };
    Section Shape() const;

    void Draw(engine::Renderer& renderer, const BookCamera& camera, float scale);

  private:
    std::array<engine::TextureId, 2> _materials{};
    float _progress = 0;
    int _direction = 1;
    std::vector<engine::Vertex> _vertices;
    std::vector<int> _indices;
};
