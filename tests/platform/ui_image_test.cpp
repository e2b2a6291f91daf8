/*
 * Builds an image's mesh directly, without stepping a frame, and checks its geometry. The tests
 * set the fill or slicing options, take a new mesh and measure it with three helpers: total
 * triangle area, whether a point is covered, and a point at a clock angle. Positions are relative
 * to the image's pivot, so the 200 × 200 image spans -100 to 100 both ways.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/UIDrawContext.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

// Twice the signed area of the triangle a, b, p: positive when p lies left of the line from a to
// b, zero on it. For (0, 0), (1, 0), (0, 1) it is 1.
float Cross(Vec2 a, Vec2 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Sums the triangles whatever their winding. Overlapping triangles count twice, so a match with
// the expected area also speaks against overlap.
float Area(const UIMesh& mesh) {
    const auto& v = mesh.Vertices();
    const auto& i = mesh.Indices();
    float area = 0;
    for (size_t k = 0; k < i.size(); k += 3)
        area += std::fabs(Cross(v[i[k]].position, v[i[k + 1]].position, v[i[k + 2]].position)) / 2;
    return area;
}

bool Covers(const UIMesh& mesh, Vec2 p) {
    const auto& v = mesh.Vertices();
    const auto& i = mesh.Indices();
    for (size_t k = 0; k < i.size(); k += 3) {
        const Vec2 a = v[i[k]].position, b = v[i[k + 1]].position, c = v[i[k + 2]].position;
        const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
        // Inside a triangle the three signs agree, whichever way it is wound; mixed signs mean
        // outside. A zero is neither, so points on an edge count as covered.
        const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) return true;
    }
    return false;
}

// A point at `degrees` clockwise from straight down, `fraction` of the way to the edge of a
// 200 × 200 image centred on its pivot.
Vec2 Clock(float degrees, float fraction = 0.5f) {
    // Straight down is -90 degrees with y up, and subtracting turns clockwise: 90 gives -180,
    // which points left.
    const float r = (-90 - degrees) * Deg2Rad;
    return Vec2{std::cos(r), std::sin(r)} * (100 * fraction);
}

class ImageTest : public UiTest {
  protected:
    ImageTest() { image = Box("image", {540, 960}, {200, 200}); }
    UIMesh Mesh() const {
        UIMesh mesh;
        image->BuildMesh(mesh, Color::White());
        return mesh;
    }
    Image* image;
};

TEST_F(ImageTest, LinearFillsCoverTheirShareFromTheOrigin) {
    image->SetType(Image::Type::Filled);
    image->SetFillAmount(0.3f);
    struct Case {
        Image::FillMethod method;
        int origin;
        // A 0.3 fill is 60 of 200 units, for example x from -100 to -40: -75 is inside and -35
        // just past the cut.
        Vec2 inside, outside;
        // v runs downwards, so a fill from the bottom shows v from 0.7 to 1.
        Rect uv;
    };
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, {-75, 0}, {-35, 0}, {0, 0, 0.3f, 1}},
        {Image::FillMethod::Horizontal, 1, {75, 0}, {35, 0}, {0.7f, 0, 0.3f, 1}},
        {Image::FillMethod::Vertical, 0, {0, -75}, {0, -35}, {0, 0.7f, 1, 0.3f}},
        {Image::FillMethod::Vertical, 1, {0, 75}, {0, 35}, {0, 0, 1, 0.3f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method) * 10 + c.origin);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        const UIMesh mesh = Mesh();
        EXPECT_NEAR(Area(mesh), 0.3f * 200 * 200, 1e-2f);
        EXPECT_TRUE(Covers(mesh, c.inside));
        EXPECT_FALSE(Covers(mesh, c.outside));
        // The texture is cut, not squeezed: uv spans match the covered share.
        float u0 = 1, u1 = 0, v0 = 1, v1 = 0;
        for (const Vertex& v : mesh.Vertices()) {
            u0 = std::min(u0, v.uv.x), u1 = std::max(u1, v.uv.x);
            v0 = std::min(v0, v.uv.y), v1 = std::max(v1, v.uv.y);
        }
        EXPECT_NEAR(u0, c.uv.x, 1e-5f);
        EXPECT_NEAR(u1 - u0, c.uv.width, 1e-5f);
        EXPECT_NEAR(v0, c.uv.y, 1e-5f);
        EXPECT_NEAR(v1 - v0, c.uv.height, 1e-5f);
    }
}

TEST_F(ImageTest, RadialFillSweepsClockwiseFromTheBottom) {
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillAmount(0.25f);
    EXPECT_NEAR(Area(Mesh()), 0.25f * 200 * 200, 1e-2f);  // exactly the lower-left quarter
    EXPECT_TRUE(Covers(Mesh(), {-50, -50}));
    EXPECT_FALSE(Covers(Mesh(), {50, -50}));

    image->SetFillAmount(0.3f);  // 108 degrees
    EXPECT_TRUE(Covers(Mesh(), Clock(100)));
    // Close to the bottom edge, at about (-16, -94): the sweep must reach the square's side, not
    // stop at a smaller radius.
    EXPECT_TRUE(Covers(Mesh(), Clock(10, 0.95f)));
    EXPECT_FALSE(Covers(Mesh(), Clock(115)));
    EXPECT_FALSE(Covers(Mesh(), Clock(-10)));

    image->SetFillClockwise(false);
    EXPECT_TRUE(Covers(Mesh(), Clock(-100)));
    EXPECT_FALSE(Covers(Mesh(), Clock(100)));

    image->SetFillAmount(1);
    EXPECT_NEAR(Area(Mesh()), 200 * 200, 1e-1f);
    image->SetFillAmount(0);
    EXPECT_TRUE(Mesh().Empty());
}

TEST_F(ImageTest, FillAmountIsClamped) {
    image->SetFillAmount(1.5f);
    EXPECT_EQ(image->FillAmount(), 1);
    image->SetFillAmount(-0.5f);
    EXPECT_EQ(image->FillAmount(), 0);
}

TEST_F(ImageTest, NineSliceKeepsItsCornersAsTheImageGrows) {
    image->SetSprite("ui/panel");
    ASSERT_NE(image->GetSprite(), nullptr);
    const Vec2 art = image->GetSprite()->Size();
    image->SetType(Image::Type::Sliced);
    image->SetBorder({20, 20, 20, 20});
    image->GetRectTransform().SetSizeDelta({600, 400});
    const UIMesh mesh = Mesh();
    // Nine cells of two triangles each, six indices a cell.
    EXPECT_EQ(mesh.Indices().size(), 9u * 6);
    EXPECT_NEAR(Area(mesh), 600 * 400, 1e-1f);
    // The bottom-left corner quad is 20 × 20 units and shows the art's 20-pixel corner.
    const auto& v = mesh.Vertices();
    EXPECT_EQ(v[0].position, (Vec2{-300, -200}));
    EXPECT_EQ(v[2].position, (Vec2{-280, -180}));
    EXPECT_NEAR(v[2].uv.x, 20 / art.x, 1e-5f);
    EXPECT_NEAR(v[2].uv.y, 1 - 20 / art.y, 1e-5f);

    // Smaller than its borders: the corners shrink to fit.
    image->GetRectTransform().SetSizeDelta({30, 30});
    // Two 20-unit borders need 40 units and only 30 are there. Unshrunk, the four corners alone
    // would add up to 1600 instead of 900.
    EXPECT_NEAR(Area(Mesh()), 30 * 30, 1e-2f);
}

}  // namespace
