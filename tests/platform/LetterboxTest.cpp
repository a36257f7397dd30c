/*
 * Checks how a 9:16 game area is placed in a window and how window points map into its pixels,
 * with and without clamping, and that an aspect of 0 removes the bars. Window and output sizes are
 * passed separately, because on high-DPI screens they differ.
 */
#include "platform/Letterbox.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(LetterboxTest, ViewportKeepsNineBySixteenCentred) {
    struct Case {
        int w, h;
        ScreenRect expected;
    };
    // At 1280x720 the height limits: 720 * 9 / 16 = 405 wide, and half of the remaining 875 is
    // 437.5, which becomes 437. At 540x1200 the width limits: 540 * 16 / 9 = 960 high, with 120
    // left above and below.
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
        glm::ivec2 window;
        glm::ivec2 output;
        bool inside;
        glm::vec2 expected;
    };
    // Points are scaled to output pixels, then shifted by the viewport corner. In the last case
    // {320, 100} doubles to {640, 200}, and the 1080 wide viewport starts at 100, which gives
    // {540, 200}. The right edge is exclusive, so 437 + 405 already lies in the bar.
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
        // Must be an ASSERT: going on with an empty result would dereference it below.
        ASSERT_EQ(got.has_value(), c.inside) << c.name;
        if (c.inside) {
            EXPECT_FLOAT_EQ(got->x, c.expected.x) << c.name;
            EXPECT_FLOAT_EQ(got->y, c.expected.y) << c.name;
        }
    }
}

TEST(LetterboxTest, ClampedMappingPullsOutsidePointsToTheEdge) {
    const Letterbox box;
    const glm::vec2 left = box.WindowToGameClamped({0, 300}, {1280, 720}, {1280, 720});
    EXPECT_FLOAT_EQ(left.x, 0.0f);
    EXPECT_FLOAT_EQ(left.y, 300.0f);
    const glm::vec2 right = box.WindowToGameClamped({1279, 900}, {1280, 720}, {1280, 720});
    // The limit is the last pixel, not the size: 1279 - 437 = 842 becomes 405 - 1 = 404.
    EXPECT_FLOAT_EQ(right.x, 404.0f);
    EXPECT_FLOAT_EQ(right.y, 719.0f);
}

TEST(LetterboxTest, NoAspectFillsTheOutput) {
    const Letterbox box(0.0f);
    const ScreenRect vp = box.Viewport(1280, 720);
    EXPECT_FLOAT_EQ(vp.w, 1280.0f);
    EXPECT_FLOAT_EQ(vp.h, 720.0f);
}

}  // namespace
}  // namespace Engine
