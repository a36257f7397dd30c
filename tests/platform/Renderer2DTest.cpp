/*
 * Draws small hand-built scenes into offscreen renderers and compares pixels of the result with
 * the colours that should be there. Typically a test fills the fixture's draw list, sends it
 * through one fixed camera and samples places worked out from the scale of ten pixels per unit;
 * the text tests instead scan the picture for anything that is not background. Items stay in the
 * list after a draw until a test clears or replaces them. The letterbox and PNG tests build their
 * own renderers.
 */
#include "platform/Renderer2D.h"

#include <filesystem>
#include <string>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "ScratchDir.h"

namespace Engine {
namespace {

// The camera sees x in [-4.5, 4.5] and y in [-8, 8]: 9 x 16 world units on a 90 x 160 screen,
// ten pixels per unit, y up.
glm::mat4 Camera() {
    // World (x, y) lands on pixel (45 + 10x, 80 - 10y), which is how the sampled coordinates are
    // found: (3, -6) becomes (75, 140). The wide near and far range keeps depths such as -50 and
    // 50 in view.
    return glm::ortho(-4.5f, 4.5f, -8.0f, 8.0f, -100.0f, 100.0f);
}

// Two triangles share the diagonal between corners 0 and 2. Corners run bottom left, bottom right,
// top right, top left, and the gradient test relies on that order for its four colours. The depth
// goes into both the vertices and the sort key, so the two agree.
MeshItem Quad(glm::vec2 min, glm::vec2 max, glm::vec4 color, float depth) {
    MeshItem m;
    m.positions = {{min.x, min.y, depth}, {max.x, min.y, depth}, {max.x, max.y, depth}, {min.x, max.y, depth}};
    m.colors = {color};
    m.indices = {0, 1, 2, 0, 2, 3};
    m.depth = depth;
    return m;
}

const glm::vec4 kBackground = ColorFromHex(0x102030);
const glm::vec4 kRed = ColorFromHex(0xE94F37);
const glm::vec4 kGreen = ColorFromHex(0x2ECC71);
const glm::vec4 kBlue = ColorFromHex(0x3FA9F5);

glm::u8vec4 Bytes(glm::vec4 c) {
    return glm::u8vec4(glm::round(glm::clamp(c, 0.0f, 1.0f) * 255.0f));
}

class Renderer2DTest : public ::testing::Test {
protected:
    // A new renderer per test keeps settings such as the logical size from reaching the next one.
    // The size must agree with Camera and with the loop limits in InkAgainst.
    void SetUp() override {
        renderer = Renderer2D::CreateOffscreen(90, 160);
        list.clearColor = kBackground;
    }
    glm::u8vec4 At(int x, int y) { return renderer->ReadPixel(x, y); }
    void Draw() { renderer->Draw(list, Camera()); }

    /// Where the picture differs from the background: its bounds, and how much of it lies
    /// inside and outside `box`.
    struct Ink {
        int inside = 0;
        int outside = 0;
        // The bounds start reversed so that the first ink pixel sets all four. With no ink, maxY -
        // minY stays at -161 and fails a test that asks for a minimum height.
        int minX = 90;
        int maxX = -1;
        int minY = 160;
        int maxY = -1;
    };
    // Counts as ink whatever is not exactly the background colour, soft glyph edges included, so
    // nothing but the item being measured may be in the picture.
    Ink InkAgainst(ScreenRect box = {0, 0, 90, 160}) {
        Ink ink;
        for (int y = 0; y < 160; ++y) {
            for (int x = 0; x < 90; ++x) {
                if (At(x, y) == Bytes(kBackground)) {
                    continue;
                }
                // The left and top edges belong to the box, the right and bottom ones do not: x 20
                // with width 50 holds columns 20 to 69.
                const bool in = x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h;
                (in ? ink.inside : ink.outside)++;
                ink.minX = std::min(ink.minX, x);
                ink.maxX = std::max(ink.maxX, x);
                ink.minY = std::min(ink.minY, y);
                ink.maxY = std::max(ink.maxY, y);
            }
        }
        return ink;
    }

    /// Draws one white label and returns its ink measured against its rectangle.
    Ink DrawLabel(const std::string& s, float pixelSize, ScreenRect rect, HAlign align = HAlign::Center) {
        UiTextItem text;
        text.text = s;
        text.pixelSize = pixelSize;
        text.color = glm::vec4(1.0f);
        text.rect = rect;
        text.hAlign = align;
        // Replacing the list drops the label of an earlier call, so several labels can be measured
        // in one test.
        list.ui = {text};
        Draw();
        return InkAgainst(rect);
    }

    std::unique_ptr<Renderer2D> renderer;
    DrawList list;
};

// The quad fills columns 0 to 44 and rows 0 to 79. The two background samples would turn red if
// the picture were mirrored or upside down.
TEST_F(Renderer2DTest, MeshCoversItsPixelsWithItsColourAndWorldYIsUp) {
    // The top-left quarter of the world: x < 0, y > 0.
    list.world.push_back(Quad({-4.5f, 0.0f}, {0.0f, 8.0f}, kRed, 0.0f));
    Draw();
    EXPECT_EQ(At(10, 10), Bytes(kRed));
    EXPECT_EQ(At(40, 75), Bytes(kRed));
    EXPECT_EQ(At(60, 10), Bytes(kBackground));   // right of it
    EXPECT_EQ(At(10, 150), Bytes(kBackground));  // below it
    EXPECT_GT(renderer->LastStats().triangles, 0u);
}

TEST_F(Renderer2DTest, PerVertexColoursMakeAGradient) {
    MeshItem m = Quad({-4.5f, -8.0f}, {4.5f, 8.0f}, kRed, 0.0f);
    m.colors = {kBlue, kBlue, kRed, kRed};  // blue at the bottom, red at the top
    list.world.push_back(m);
    Draw();
    const glm::u8vec4 top = At(45, 5);
    const glm::u8vec4 mid = At(45, 80);
    const glm::u8vec4 bottom = At(45, 155);
    EXPECT_GT(top.r, mid.r);
    EXPECT_GT(mid.r, bottom.r);
    EXPECT_LT(top.b, mid.b);
    EXPECT_LT(mid.b, bottom.b);
}

TEST_F(Renderer2DTest, MeshTransformMovesItsVertices) {
    MeshItem m = Quad({-0.5f, -0.5f}, {0.5f, 0.5f}, kGreen, 0.0f);
    m.transform = glm::translate(glm::mat4(1.0f), glm::vec3(3.0f, -6.0f, 0.0f));
    list.world.push_back(m);
    Draw();
    // The moved centre (3, -6) is pixel (75, 140); (45, 80) is where the quad would sit if the
    // transform were ignored.
    EXPECT_EQ(At(75, 140), Bytes(kGreen));
    EXPECT_EQ(At(45, 80), Bytes(kBackground));
}

// Both quads cover pixel (45, 80), so it shows whichever was drawn last. The larger depth goes
// first and the smaller lands on top. Equal depths need a stable sort, or the green quad could end
// up underneath.
TEST_F(Renderer2DTest, FartherItemsAreDrawnFirst) {
    struct Case {
        const char* name;
        float firstDepth;
        float secondDepth;
        glm::vec4 expected;  // first is red, second is green
    };
    const Case cases[] = {
        {"near added first still covers far", 1.0f, 5.0f, kRed},
        {"near added last covers far", 5.0f, 1.0f, kGreen},
        {"equal depths keep the order added", 2.0f, 2.0f, kGreen},
        {"negative depth is nearer", -1.0f, 0.0f, kRed},
    };
    for (const Case& c : cases) {
        list.world.clear();
        list.world.push_back(Quad({-2.0f, -2.0f}, {2.0f, 2.0f}, kRed, c.firstDepth));
        list.world.push_back(Quad({-1.0f, -1.0f}, {3.0f, 3.0f}, kGreen, c.secondDepth));
        Draw();
        EXPECT_EQ(At(45, 80), Bytes(c.expected)) << c.name;
    }
}

// The circle is added last but is farther away, so it must go under the quad; drawing kind by kind
// could put it on top. Twenty pixels are two units, outside the quad and inside the circle's
// radius of three.
TEST_F(Renderer2DTest, MixedItemKindsSortTogether) {
    CircleItem far;
    far.radii = {3.0f, 3.0f};
    far.centerColor = far.edgeColor = kBlue;
    far.depth = 10.0f;
    list.world.push_back(Quad({-1.0f, -1.0f}, {1.0f, 1.0f}, kRed, 1.0f));
    list.world.push_back(far);
    Draw();
    EXPECT_EQ(At(45, 80), Bytes(kRed));
    EXPECT_EQ(At(45 + 20, 80), Bytes(kBlue));
}

TEST_F(Renderer2DTest, UiIsDrawnOverTheWorldAndBlendsByAlpha) {
    list.world.push_back(Quad({-4.5f, -8.0f}, {4.5f, 8.0f}, kRed, -50.0f));
    UiRectItem opaque;
    opaque.rect = {10, 10, 30, 30};
    opaque.topColor = opaque.bottomColor = kGreen;
    UiRectItem half;
    half.rect = {50, 100, 30, 30};
    half.cornerRadius = 8;
    half.topColor = half.bottomColor = glm::vec4(0.0f, 0.0f, 1.0f, 0.5f);
    list.ui = {opaque, half};
    Draw();
    EXPECT_EQ(At(25, 25), Bytes(kGreen));
    EXPECT_EQ(At(5, 5), Bytes(kRed));
    const glm::u8vec4 blended = At(65, 115);
    // The half-transparent blue has no red of its own, so half the quad's red remains, and the
    // blue channel ends midway between the quad's blue and 255.
    EXPECT_NEAR(blended.r, Bytes(kRed).r / 2.0, 3);
    EXPECT_NEAR(blended.b, (Bytes(kRed).b + 255) / 2.0, 3);
    // The rounded corner leaves the corner pixel uncovered.
    EXPECT_EQ(At(50, 100), Bytes(kRed));
}

// A screen of another size (a replay recorded elsewhere) is drawn in its own pixels, scaled
// onto the output: here a 45 x 80 screen fills the 90 x 160 output at twice the size, the world
// as well as the UI, and the next frame without it is drawn unscaled again.
TEST_F(Renderer2DTest, ALogicalSizeScalesTheWholeScreenOntoTheOutput) {
    list.world.push_back(Quad({-4.5f, -8.0f}, {4.5f, 8.0f}, kRed, -50.0f));
    UiRectItem corner;
    corner.rect = {0, 0, 20, 20};
    corner.topColor = corner.bottomColor = kGreen;
    list.ui = {corner};
    renderer->SetLogicalSize({45, 80});
    Draw();
    EXPECT_EQ(At(35, 35), Bytes(kGreen));  // 20 logical pixels are 40 output pixels
    EXPECT_EQ(At(45, 45), Bytes(kRed));
    EXPECT_EQ(At(85, 155), Bytes(kRed));  // the world still fills the output
    renderer->SetLogicalSize({0, 0});
    Draw();
    // Pixel 25 tells the two modes apart: the 20-pixel corner reaches it at twice the size but not
    // unscaled.
    EXPECT_EQ(At(25, 25), Bytes(kRed));
    EXPECT_EQ(At(15, 15), Bytes(kGreen));
}

// The rectangles overlap from 30 to 59 both ways. Swapping only the order must flip the colour at
// (45, 45), which rules out an order taken from position.
TEST_F(Renderer2DTest, UiItemsDrawInSubmissionOrder) {
    UiRectItem a;
    a.rect = {0, 0, 60, 60};
    a.topColor = a.bottomColor = kRed;
    UiRectItem b = a;
    b.rect = {30, 30, 60, 60};
    b.topColor = b.bottomColor = kBlue;
    list.ui = {a, b};
    Draw();
    EXPECT_EQ(At(45, 45), Bytes(kBlue));
    list.ui = {b, a};
    Draw();
    EXPECT_EQ(At(45, 45), Bytes(kRed));
}

TEST_F(Renderer2DTest, BackdropIsBehindTheWorld) {
    UiRectItem sky;
    sky.rect = {0, 0, 90, 160};
    sky.topColor = ColorFromHex(0xBFE6F5);
    sky.bottomColor = ColorFromHex(0xE8F6FB);
    list.backdrop = {sky};
    // Depth 50 puts the quad far back, yet it must still cover the backdrop, which takes no part
    // in the depth sort.
    list.world.push_back(Quad({-1.0f, -1.0f}, {1.0f, 1.0f}, kRed, 50.0f));
    Draw();
    EXPECT_EQ(At(45, 80), Bytes(kRed));
    EXPECT_LT(At(45, 2).r, At(45, 157).r);  // top of the gradient is the darker blue
}

TEST_F(Renderer2DTest, TextDrawsGlyphPixelsInsideItsRectOnly) {
    const Ink ink = DrawLabel("Level 12", 18, {0, 60, 90, 40});
    EXPECT_GT(ink.inside, 30);
    EXPECT_EQ(ink.outside, 0);
}

// On one line, 23 characters in 50 pixels get little more than two pixels each. There is free
// screen on both sides of the rectangle, so spilled letters would count as outside.
TEST_F(Renderer2DTest, ALabelTooWideForItsRectShrinksToFitIt) {
    const Ink ink = DrawLabel("The root didn't make it", 18, {20, 60, 50, 40});
    EXPECT_GT(ink.inside, 20);
    EXPECT_EQ(ink.outside, 0);
}

TEST_F(Renderer2DTest, ALongLabelInATallRectBreaksBetweenWordsInsteadOfShrinking) {
    const Ink ink = DrawLabel("drag the root down to the water", 14, {10, 20, 70, 120});
    EXPECT_EQ(ink.outside, 0);
    // Several lines of full-size letters, not one line shrunk to a sliver.
    EXPECT_GT(ink.maxY - ink.minY, 30);
}

TEST_F(Renderer2DTest, LineBreaksStackLines) {
    // The distance from the first to the last ink row does not depend on where the label sits, so
    // one line and two can be compared directly.
    auto inkRows = [&](const std::string& s) {
        const Ink ink = DrawLabel(s, 14, {0, 0, 90, 160});
        return ink.maxY - ink.minY;
    };
    const int one = inkRows("Tap");
    const int two = inkRows("Tap\nTap");
    EXPECT_GT(one, 5);
    EXPECT_GT(two, one + 10);
}

TEST_F(Renderer2DTest, TextAlignmentPlacesTheGlyphs) {
    // The outermost ink columns stand for the label's place. The limits used below leave a few
    // pixels for blank margins around the glyphs.
    auto columnsWithInk = [&](HAlign align) {
        const Ink ink = DrawLabel("ab", 16, {0, 0, 90, 30}, align);
        return std::make_pair(ink.minX, ink.maxX);
    };
    const auto left = columnsWithInk(HAlign::Left);
    const auto center = columnsWithInk(HAlign::Center);
    const auto right = columnsWithInk(HAlign::Right);
    EXPECT_LT(left.first, 5);
    EXPECT_GT(right.second, 84);
    EXPECT_NEAR((center.first + center.second) / 2.0, 45.0, 4.0);
}

TEST_F(Renderer2DTest, ImageIsScaledIntoItsRectWithTint) {
    auto image = std::make_shared<ProceduralImage>(2, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) {
            image->SetPixel(x, y, x == 0 ? glm::vec4(1.0f) : glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
        }
    }
    UiImageItem item;
    item.image = image;
    item.rect = {20, 20, 40, 40};
    item.tint = kGreen;
    list.ui = {item};
    Draw();
    // Each image pixel is stretched to 20 screen pixels, with centres at columns 30 and 50.
    // Sampling outward of those centres avoids the middle, where a smoothing filter would mix the
    // two.
    EXPECT_EQ(At(25, 40), Bytes(kGreen));       // opaque left half, tinted
    EXPECT_EQ(At(55, 40), Bytes(kBackground));  // transparent right half
    EXPECT_EQ(At(10, 40), Bytes(kBackground));  // outside the rect
}

// In pixels the path runs from (5, 80) to (45, 80) and down to (45, 140), five pixels to either
// side. The background samples lie 15 below the first run and 25 right of the second.
TEST_F(Renderer2DTest, PolylineCoversItsPath) {
    PolylineItem line;
    line.points = {{-4.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, -6.0f, 0.0f}};
    line.width = 1.0f;
    line.color = kGreen;
    list.world.push_back(line);
    Draw();
    EXPECT_EQ(At(20, 80), Bytes(kGreen));   // on the horizontal run
    EXPECT_EQ(At(45, 120), Bytes(kGreen));  // on the vertical run
    EXPECT_EQ(At(20, 95), Bytes(kBackground));
    EXPECT_EQ(At(70, 80), Bytes(kBackground));
}

// The path's corners are pixels (15, 60), (45, 60), (45, 120) and (15, 120). Half-transparent
// white laid down exactly once gives the same value along the whole line, so the samples are
// compared without tolerance.
TEST_F(Renderer2DTest, TranslucentPolylineBlendsEvenlyAtBendsAndCaps) {
    // Overlapping pieces at joints or caps would show as darker spots.
    struct Case {
        const char* name;
        bool closed;
    };
    for (const Case c : {Case{"open", false}, Case{"closed", true}}) {
        PolylineItem line;
        line.points = {{-3.0f, 2.0f, 0.0f}, {0.0f, 2.0f, 0.0f}, {0.0f, -4.0f, 0.0f}, {-3.0f, -4.0f, 0.0f}};
        line.width = 1.2f;
        line.closed = c.closed;
        line.color = glm::vec4(1.0f, 1.0f, 1.0f, 0.5f);
        list.world = {line};
        Draw();
        const glm::u8vec4 straight = At(30, 60);  // middle of the top run
        // Without this check a line that was not drawn would pass, since the samples would all
        // equal the background.
        EXPECT_GT(straight.r, Bytes(kBackground).r) << c.name;
        EXPECT_EQ(At(45, 60), straight) << c.name;   // the bend
        EXPECT_EQ(At(45, 120), straight) << c.name;  // the other bend
        EXPECT_EQ(At(45, 90), straight) << c.name;   // the vertical run
        if (!c.closed) {
            // The open end is at column 15, so only the cap, six pixels in radius, can cover
            // column 13.
            EXPECT_EQ(At(13, 60), straight) << c.name;  // inside the round cap
        } else {
            EXPECT_EQ(At(15, 90), straight) << c.name;  // the closing run
        }
    }
}

// The radius of 3 is 30 pixels, so the samples sit at the centre, halfway, just inside the rim and
// five pixels past it.
TEST_F(Renderer2DTest, GlowFadesFromCentreToEdge) {
    CircleItem glow;
    glow.radii = {3.0f, 3.0f};
    glow.centerColor = glm::vec4(1.0f, 1.0f, 1.0f, 0.8f);
    glow.edgeColor = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);
    list.world.push_back(glow);
    Draw();
    const int centre = At(45, 80).g;
    const int middle = At(45 + 15, 80).g;
    const int edge = At(45 + 29, 80).g;
    EXPECT_GT(centre, middle);
    EXPECT_GT(middle, edge);
    EXPECT_EQ(At(45 + 35, 80), Bytes(kBackground));
}

TEST_F(Renderer2DTest, ItemsBehindAPerspectiveCameraAreSkipped) {
    const glm::mat4 view = glm::lookAt(glm::vec3(0, 0, -10), glm::vec3(0, 0, 0), glm::vec3(0, 1, 0));
    const glm::mat4 proj = glm::perspective(glm::radians(60.0f), 9.0f / 16.0f, 0.1f, 100.0f);
    // The eye is at z -10 and looks towards +z. Projected without a check, points behind it get a
    // negative w and could spread over the screen, and the depth of -20 would sort this quad in
    // front of the green one.
    list.world.push_back(Quad({-100.0f, -100.0f}, {100.0f, 100.0f}, kRed, -20.0f));  // behind the eye
    MeshItem front = Quad({-1.0f, -1.0f}, {1.0f, 1.0f}, kGreen, 0.0f);
    list.world.push_back(front);
    renderer->Draw(list, proj * view);
    EXPECT_EQ(At(45, 80), Bytes(kGreen));
    EXPECT_EQ(At(2, 2), Bytes(kBackground));
}

TEST(Renderer2DLetterboxTest, WideOutputGetsBarsBesideTheGameScreen) {
    auto renderer = Renderer2D::CreateOffscreen(200, 160);
    renderer->SetBarColor(glm::vec4(0, 0, 0, 1));
    // A 9:16 screen at the full height of 160 is 90 wide; the other 110 columns split into two
    // bars of 55.
    const ScreenRect vp = renderer->Viewport();
    EXPECT_FLOAT_EQ(vp.w, 90.0f);
    EXPECT_FLOAT_EQ(vp.h, 160.0f);
    EXPECT_FLOAT_EQ(vp.x, 55.0f);
    DrawList list;
    list.clearColor = kBlue;
    list.world.push_back(Quad({-100.0f, -100.0f}, {100.0f, 100.0f}, kRed, 0.0f));  // overflows the view
    UiRectItem corner;
    corner.rect = {0, 0, 10, 10};
    corner.topColor = corner.bottomColor = kGreen;
    list.ui = {corner};
    renderer->Draw(list, Camera());
    EXPECT_EQ(renderer->ReadPixel(30, 80), glm::u8vec4(0, 0, 0, 255));   // left bar stays clear
    EXPECT_EQ(renderer->ReadPixel(170, 80), glm::u8vec4(0, 0, 0, 255));  // right bar
    EXPECT_EQ(renderer->ReadPixel(100, 80), Bytes(kRed));
    EXPECT_EQ(renderer->ReadPixel(57, 2), Bytes(kGreen));  // UI origin is the game screen's corner
}

// On a screen of another shape the bars carry on the game's backdrop (sky beside and above the
// sky, ground beside and below the ground) instead of standing out black.
TEST(Renderer2DLetterboxTest, BarsContinueTheBackdrop) {
    struct Shape {
        const char* name;
        int w, h;
        glm::ivec2 skyBar, groundBar;  // a pixel in a bar beside or beyond each band
    };
    // The game screen is 90 x 160 in both. The tall output has bars of 40 rows above and below it,
    // the wide one bars of 55 columns left and right.
    const Shape shapes[] = {
        {"tall", 90, 240, {45, 10}, {45, 230}},
        {"wide", 200, 160, {30, 20}, {170, 150}},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        auto renderer = Renderer2D::CreateOffscreen(shape.w, shape.h);
        // Black matches neither band, so a bar the backdrop does not reach would fail the
        // comparison.
        renderer->SetBarColor(glm::vec4(0, 0, 0, 1));
        DrawList list;
        UiRectItem sky;
        sky.rect = {0, 0, 90, 80};
        sky.topColor = sky.bottomColor = kBlue;
        UiRectItem ground;
        ground.rect = {0, 80, 90, 80};
        ground.topColor = ground.bottomColor = kGreen;
        list.backdrop = {sky, ground};
        renderer->Draw(list, Camera());
        EXPECT_EQ(renderer->ReadPixel(shape.skyBar.x, shape.skyBar.y), Bytes(kBlue));
        EXPECT_EQ(renderer->ReadPixel(shape.groundBar.x, shape.groundBar.y), Bytes(kGreen));
    }
}

// The quad fills the top half, so a file written upside down would swap the two sampled colours.
TEST(Renderer2DPngTest, SavedPngReadsBackWithTheDrawnPixels) {
    auto renderer = Renderer2D::CreateOffscreen(90, 160);
    DrawList list;
    list.clearColor = kBackground;
    list.world.push_back(Quad({-4.5f, 0.0f}, {4.5f, 8.0f}, kRed, 0.0f));
    renderer->Draw(list, Camera());
    const Testing::ScratchDir scratch{"maplewick_renderer"};
    const auto path = scratch / "drawn.png";
    ASSERT_TRUE(renderer->SavePng(path.string()));
    ASSERT_GT(std::filesystem::file_size(path), 0u);
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The PNG may load in another pixel layout, while the reader below needs 32-bit values. The
    // conversion returns a new surface, so the loaded one must be freed separately.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 90);
    EXPECT_EQ(rgba->h, 160);
    auto pixel = [&](int x, int y) {
        // Rows are pitch bytes apart, which can exceed four times the width, so the row offset is
        // taken in bytes before the column is indexed in pixels.
        const Uint32 p = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch)[x];
        glm::u8vec4 out;
        SDL_GetRGBA(p, rgba->format, &out.r, &out.g, &out.b, &out.a);
        return out;
    };
    EXPECT_EQ(pixel(45, 20), Bytes(kRed));
    EXPECT_EQ(pixel(45, 140), Bytes(kBackground));
    SDL_FreeSurface(rgba);
}

// The folder is absent, so the file cannot be created; the failure must come back as false, not as
// an exception.
TEST(Renderer2DPngTest, UnwritablePathReportsFailure) {
    auto renderer = Renderer2D::CreateOffscreen(9, 16);
    renderer->Draw(DrawList{}, Camera());
    EXPECT_FALSE(renderer->SavePng("/nonexistent-folder/shot.png"));
}

}  // namespace
}  // namespace Engine
