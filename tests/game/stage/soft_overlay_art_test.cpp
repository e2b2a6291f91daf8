#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "platform/render/ImageFile.h"
#include "platform/resources/Resources.h"

using namespace engine;

namespace {

uint8_t AlphaAt(const PixelBuffer& image, float x, float y) {
    const int px = std::min(image.width - 1, static_cast<int>(x * image.width));
    const int py = std::min(image.height - 1, static_cast<int>(y * image.height));
    return image.rgba[(static_cast<size_t>(py) * image.width + px) * 4 + 3];
}

// The overlays that shade the screen around something are clear in their middle and shaded at
// their edges, as rasterised by the game's own SVG reader: a gradient it cannot read comes out
// as one flat shade over everything.
TEST(SoftOverlayArt, ClearInTheMiddleAndShadedAtTheEdges) {
    struct Case {
        const char* sprite;
        uint8_t edge;  // at least this opaque at the middle of each side
    };
    const Case cases[] = {{"sprites/ui/spotlight.svg", 240},
                          {"sprites/ui/warning_vignette.svg", 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        const std::optional<PixelBuffer> image = LoadImageFile(AssetPath(c.sprite));
        ASSERT_TRUE(image && image->width > 0 && image->height > 0);
        EXPECT_EQ(AlphaAt(*image, 0.5f, 0.5f), 0);
        EXPECT_GE(AlphaAt(*image, 0.5f, 0), c.edge);
        EXPECT_GE(AlphaAt(*image, 0.5f, 1), c.edge);
        EXPECT_GE(AlphaAt(*image, 0, 0.5f), c.edge);
        EXPECT_GE(AlphaAt(*image, 1, 0.5f), c.edge);
    }
}

}  // namespace
