#pragma once

#include <string>
#include <string_view>

#include "platform/math/Math.h"
#include "platform/object/GameObject.h"

namespace engine {
class Image;
class RectTransform;
class SpriteRenderer;
class Text;
}  // namespace engine
class GameButton;

// The parts every template and scene builder is made of: UI nodes, images, nine-slice, text and
// buttons on the canvas; children and sprites in the world. Objects are created in the scene
// being built, under `parent` when one is given.
namespace build {

// The palette of the screens.
inline constexpr engine::Color BROWN = engine::Color::Hex(0x3B2A20);
inline constexpr engine::Color WOOD_SHADOW = engine::Color::Hex(0x8D5B3B);
inline constexpr engine::Color CREAM = engine::Color::Hex(0xFFE8C7);
inline constexpr engine::Color PANEL = engine::Color::Hex(0xFFF6E9);
inline constexpr engine::Color NIGHT = engine::Color::Hex(0x264653);
inline constexpr engine::Color GREEN_EDGE = engine::Color::Hex(0x2E7D32);
inline constexpr engine::Color GOLD = engine::Color::Hex(0xFFC83D);

inline constexpr engine::Vec2 CENTER{0.5f, 0.5f};
inline constexpr engine::Vec2 TOP{0.5f, 1};
inline constexpr engine::Vec2 BOTTOM{0.5f, 0};

// ---- Canvas

engine::RectTransform* Node(const std::string& name, engine::GameObject* parent,
                            engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                            engine::Vec2 pivot = CENTER);
// A node filling its parent, less the insets.
engine::RectTransform* Fill(const std::string& name, engine::GameObject* parent,
                            engine::Vec2 insetMin = {}, engine::Vec2 insetMax = {});
engine::Image* AddImage(const std::string& name, engine::GameObject* parent,
                        const std::string& sprite, engine::Vec2 anchor, engine::Vec2 position,
                        engine::Vec2 size);
// Nine-slice: the corners keep their size, the edges and middle stretch.
engine::Image* Sliced(engine::Image* image, float border);
engine::Text* AddText(const std::string& name, engine::GameObject* parent, const std::string& text,
                      float size, engine::Color color, engine::Vec2 anchor, engine::Vec2 position,
                      engine::Vec2 box);
// White with the dark-brown outline, for coloured backgrounds.
engine::Text* Outlined(engine::Text* text, float width = 5);
// A nine-slice button face with an outlined caption.
GameButton* AddButton(const std::string& name, engine::GameObject* parent,
                      const std::string& sprite, const std::string& caption, engine::Vec2 anchor,
                      engine::Vec2 position, engine::Vec2 size = {340, 140});
// A button face with an icon in place of a caption.
GameButton* AddIconButton(const std::string& name, engine::GameObject* parent,
                          const std::string& sprite, const std::string& icon, engine::Vec2 anchor,
                          engine::Vec2 position, engine::Vec2 size);
// The advert mark on a button that plays a rewarded advert, at its top left corner, so the
// player knows before pressing what the button asks of them.
void AdvertMark(GameButton* button);

// ---- World

engine::GameObject* Child(const std::string& name, engine::GameObject* parent,
                          engine::Vec3 localPosition = {}, float scale = 1);
engine::SpriteRenderer* AddSprite(engine::GameObject* object, const std::string& sprite, int layer,
                                  int order);

}  // namespace build
