/*
 * Pins down how Letterbox places a 9:16 game screen in an output of another shape, and how it
 * carries points between the window and that screen. Viewport gives the screen's rectangle in
 * output pixels. WindowToGame scales a window point to output pixels, takes off the viewport's
 * corner, and returns nothing for a point outside; GameToWindow goes the other way.
 * WindowToGameClamped always gives a point, moved to the nearest edge if need be.
 */
#include "platform/Letterbox.h"

#include <string>

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(LetterboxTest, ViewportKeepsNineBySixteenCentred) {
    struct Case {
        int w, h;
        ScreenRect expected;
    };
    // For 1280x720 the width is 720 * 9 / 16 = 405, which leaves 875 for the bars; half of that is
    // 437.5, and the viewport starts at the whole pixel 437. For 540x1200 the height is 540 * 16 /
    // 9 = 960, with 240 left over and so 120 above. A window without size must give an empty
    // rectangle.
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},     // exact fit
        {1280, 720, {437, 0, 405, 720}},  // landscape: bars left and right
        {540, 1200, {0, 120, 540, 960}},  // tall phone: bars top and bottom
        {0, 0, {0, 0, 0, 0}},             // minimised window
    };
    const Letterbox box;
    for (const Case& c : cases) {
        const ScreenRect vp = box.Viewport(c.w, c.h);
        EXPECT_FLOAT_EQ(vp.x, c.expected.x) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(vp.y, c.expected.y) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(vp.w, c.expected.w) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(vp.h, c.expected.h) << c.w << "x" << c.h;
    }
}

TEST(LetterboxTest, WindowPointsMapIntoGameScreenPixels) {
    const Letterbox box;
    struct Case {
        const char* name;
        glm::vec2 point;
        // The window size is in the same units as the point, the output size in pixels; their
        // ratio is the pixel density.
        glm::ivec2 window;
        glm::ivec2 output;
        bool inside;
        glm::vec2 expected;
    };
    // The far edge is already outside: the viewport runs from 437 to 842, and x = 842 is in the
    // right bar. In the last case the output is 1280x1920, the screen 1080 wide and each bar 100,
    // so x = 320 becomes 640 pixels and then 540 on the screen.
    const Case cases[] = {
        {"exact fit", {100, 200}, {540, 960}, {540, 960}, true, {100, 200}},
        {"pillarbox offset", {437 + 10, 300}, {1280, 720}, {1280, 720}, true, {10, 300}},
        {"left bar", {100, 300}, {1280, 720}, {1280, 720}, false, {}},
        {"right bar", {437 + 405, 300}, {1280, 720}, {1280, 720}, false, {}},
        {"top bar", {10, 50}, {540, 1200}, {540, 1200}, false, {}},
        {"below the window", {10, 1300}, {540, 1200}, {540, 1200}, false, {}},
        {"high-DPI doubles pixels", {100, 200}, {540, 960}, {1080, 1920}, true, {200, 400}},
        {"high-DPI with bars", {320, 100}, {640, 960}, {1280, 1920}, true, {640 - 100, 200}},
    };
    for (const Case& c : cases) {
        const auto got = box.WindowToGame(c.point, c.window, c.output);
        // Has to stop the test on a mismatch, since `got` is dereferenced below. Where a point is
        // outside, `expected` is left empty and not compared.
        ASSERT_EQ(got.has_value(), c.inside) << c.name;
        if (c.inside) {
            EXPECT_FLOAT_EQ(got->x, c.expected.x) << c.name;
            EXPECT_FLOAT_EQ(got->y, c.expected.y) << c.name;
        }
    }
}

// Browsers and high-DPI desktops report pointers in points while the game draws in pixels: a
// point on the game screen maps to the same place on it at every shape and pixel density.
TEST(LetterboxTest, PointsLandOnTheSamePlaceAtEveryShapeAndDensity) {
    struct Shape {
        const char* name;
        int w, h;  // in points
    };
    const Shape shapes[] = {
        {"9:16", 360, 640}, {"19.5:9", 390, 844}, {"20:9", 412, 915}, {"4:3", 768, 1024}, {"16:9 landscape", 1280, 720},
    };
    const Letterbox box;
    for (const Shape& shape : shapes) {
        for (const int density : {1, 2, 3}) {
            SCOPED_TRACE(std::string(shape.name) + " at density " + std::to_string(density));
            const glm::ivec2 window{shape.w, shape.h};
            const glm::ivec2 output = window * density;
            const ScreenRect vp = box.Viewport(output.x, output.y);
            // The tolerance leaves room for whole-pixel sizes: a width of 390 asks for a height of
            // 693.33, and 390 / 693 is 0.5628 instead of 0.5625.
            EXPECT_NEAR(vp.w / vp.h, 9.0f / 16.0f, 0.005f);
            for (const glm::vec2 f : {glm::vec2(0.08f, 0.12f), glm::vec2(0.5f, 0.5f), glm::vec2(0.93f, 0.9f)}) {
                const glm::vec2 game = f * glm::vec2(vp.w, vp.h);
                // The window point is worked out here by hand, from the viewport's corner and the
                // density, so that both mappings are checked against it and not just against each
                // other.
                const glm::vec2 point = (glm::vec2(vp.x, vp.y) + game) / static_cast<float>(density);
                const auto got = box.WindowToGame(point, window, output);
                ASSERT_TRUE(got.has_value());
                EXPECT_NEAR(got->x, game.x, 0.01f);
                EXPECT_NEAR(got->y, game.y, 0.01f);
                const glm::vec2 back = box.GameToWindow(game, window, output);
                EXPECT_NEAR(back.x, point.x, 0.01f);
                EXPECT_NEAR(back.y, point.y, 0.01f);
            }
            // Half a point outside the game screen, in a bar, is not on it.
            const glm::vec2 bar = vp.x > 0.0f ? glm::vec2(vp.x / density - 0.5f, shape.h / 2.0f)
                                              : glm::vec2(shape.w / 2.0f, vp.y / density - 0.5f);
            // The 9:16 shape fills its window and has no bar to try.
            if (vp.x > 0.0f || vp.y > 0.0f) {
                EXPECT_FALSE(box.WindowToGame(bar, window, output).has_value());
            }
        }
    }
}

TEST(LetterboxTest, ClampedMappingPullsOutsidePointsToTheEdge) {
    const Letterbox box;
    const glm::vec2 left = box.WindowToGameClamped({0, 300}, {1280, 720}, {1280, 720});
    EXPECT_FLOAT_EQ(left.x, 0.0f);
    EXPECT_FLOAT_EQ(left.y, 300.0f);
    const glm::vec2 right = box.WindowToGameClamped({1279, 900}, {1280, 720}, {1280, 720});
    // 1279 - 437 = 842 lies past the screen and is pulled back to 404, the last pixel of 405, not
    // to 405, which would be outside again. In the same way y = 900 becomes 719.
    EXPECT_FLOAT_EQ(right.x, 404.0f);
    EXPECT_FLOAT_EQ(right.y, 719.0f);
}

TEST(LetterboxTest, NoAspectFillsTheOutput) {
    // An aspect of 0 turns the fixed shape off; the default one would make this viewport 405 wide.
    const Letterbox box(0.0f);
    const ScreenRect vp = box.Viewport(1280, 720);
    EXPECT_FLOAT_EQ(vp.w, 1280.0f);
    EXPECT_FLOAT_EQ(vp.h, 720.0f);
}

}  // namespace
}  // namespace Engine
