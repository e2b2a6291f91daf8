#pragma once

#include "platform/math/Math.h"
#include "platform/render/Renderer.h"

// The view of the gallery book: a camera in front of the book's centre, far enough that a book
// area 28 units wide and 40 high always fits the screen. Book units have y up and the origin at
// the spine's middle.
struct BookCamera {
    static constexpr float FIELD_OF_VIEW = 60;  // degrees, vertical
    static constexpr engine::Vec2 BOOK_AREA{28, 40};

    float distance = 1;  // from the book, in book units
    float pixelsPerUnit = 1;
    engine::Vec2 center{};

    static BookCamera Place(engine::PixelSize screen);
    // A book point, with the book scaled about its centre, in screen pixels.
    engine::Vec2 ToScreen(engine::Vec2 book, float scale = 1) const {
        return {center.x + book.x * scale * pixelsPerUnit,
                center.y - book.y * scale * pixelsPerUnit};
    }
};
