// BM_FrameLevelScene is the game's frame on the largest level (Scene36), played, then update +
// collect + draw, each timed.
// BM_RendererStressDraw is the renderer alone on a heavier picture than the game draws: a soil
// grid with a per-vertex depth gradient over the whole view (the game's soil faces are one colour
// each), a translucent tunnel rim, a root, pools with glows, pickups, rocks and the HUD.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <chrono>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_transform.hpp>

#include "core/LevelsInfo.h"
#include "levels/AutoPlayer.h"
#include "levels/LevelLoader.h"
#include "levels/LevelSceneBuilder.h"
#include "platform/Engine.h"
#include "platform/Renderer2D.h"
#include "platform/SceneDrawCollector.h"
#include "core/GameNames.h"

// The game gives the engine its names at start-up; so does every benchmark.
namespace {
[[maybe_unused]] const bool kGameNamesTold = (Orvane::Maplewick::GameNames::TellEngine(), true);
}  // namespace

namespace {

using namespace Engine;

// Fills a draw list by hand, with no scene or collector behind it, so that the stress benchmark
// times drawing alone. World items carry depths from 5 for the soil down to 1 for the root, and
// they are not pushed in depth order. UI rectangles are laid out in a 405 by 720 area, the same
// 9:16 shape as the camera's 9 by 16 units.
DrawList RepresentativeFrame() {
    DrawList list;
    list.clearColor = ColorFromHex(0xBFE6F5);
    UiRectItem sky;
    sky.rect = {0, 0, 405, 720};
    sky.topColor = ColorFromHex(0xBFE6F5);
    sky.bottomColor = ColorFromHex(0xE8F6FB);
    list.backdrop.emplace_back(std::in_place_type<UiRectItem>, sky);

    // Soil: 0.5-unit blocks, 18 across and 28 down, darker with depth.
    MeshItem soil;
    const int cols = 18;
    const int rows = 28;
    // Both loops include their upper bound because a grid of 18 by 28 cells has 19 by 29 corners,
    // 551 shared vertices in all. They span x from -4.5 to 4.5 and y from 2 down to -12.
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= cols; ++c) {
            const float y = 2.0f - 0.5f * static_cast<float>(r);
            soil.positions.push_back({-4.5f + 0.5f * static_cast<float>(c), y, 5.0f});
            // Runs from 0 on the top row to 1 on the bottom one; row 14 gets 0.5, an even mix of
            // the two browns.
            const float t = static_cast<float>(r) / static_cast<float>(rows);
            soil.colors.push_back(glm::mix(ColorFromHex(0x8A5A3B), ColorFromHex(0x5E3B26), t));
        }
    }
    // These loops stop one short of the vertex loops, since the last row and column start no cell;
    // going further would index past the vertices.
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // A row holds cols + 1 = 19 vertices, so the stride must be 19 and not 18. For r = 1,
            // c = 2 this gives i = 21 and below = 40, and the triangles 21, 22, 41 and 21, 41, 40.
            // The 504 cells make 1008 triangles.
            const auto i = static_cast<std::uint32_t>(r * (cols + 1) + c);
            const auto below = i + static_cast<std::uint32_t>(cols + 1);
            soil.indices.insert(soil.indices.end(), {i, i + 1, below + 1, i, below + 1, below});
        }
    }
    soil.depth = 5.0f;
    list.world.push_back(soil);

    // Block rims along a winding cut.
    PolylineItem rim;
    PolylineItem root;
    for (int i = 0; i < 120; ++i) {
        // Dividing by 119, not 120, makes the last of the 120 points reach exactly t = 1, where y
        // is -9.5.
        const float t = static_cast<float>(i) / 119.0f;
        const glm::vec3 p{2.5f * std::sin(t * 9.0f), 1.5f - 11.0f * t, 0.0f};
        // Rim and root share one centre line. The rim is 0.75 wide and the root 0.22, so about
        // 0.26 of rim shows on either side.
        rim.points.push_back(p + glm::vec3(0.0f, 0.0f, 4.0f));
        root.points.push_back(p);
    }
    rim.width = 0.75f;
    rim.color = ColorFromHex(0x2B1A10, 0.85f);
    rim.depth = 4.0f;
    list.world.push_back(rim);
    root.width = 0.22f;
    root.color = ColorFromHex(0xE9D3A6);
    root.depth = 1.0f;
    list.world.push_back(root);

    for (int i = 0; i < 6; ++i) {
        CircleItem pool;
        pool.center = {-3.0f + 1.2f * static_cast<float>(i), -2.0f - 1.5f * static_cast<float>(i), 3.0f};
        pool.radii = {0.9f, 0.5f};
        pool.centerColor = pool.edgeColor = ColorFromHex(i == 5 ? 0x1ED3C4 : 0x3FA9F5);
        pool.depth = 3.0f;
        list.world.push_back(pool);
        // Copied once the pool is complete, so the glow keeps its centre and colour. It grows to
        // radii of 1.62 by 0.9, fades from half opacity to nothing at the edge, and takes depth
        // 3.1 so that it does not tie with the pool at 3.0.
        CircleItem glow = pool;
        glow.radii *= 1.8f;
        glow.centerColor.a = 0.5f;
        glow.edgeColor.a = 0.0f;
        glow.depth = 3.1f;
        list.world.push_back(glow);
    }
    for (int i = 0; i < 12; ++i) {
        CircleItem coin;
        coin.center = {-4.0f + 0.7f * static_cast<float>(i), -6.0f + std::sin(static_cast<float>(i)), 2.0f};
        coin.radii = {0.18f, 0.18f};
        coin.centerColor = coin.edgeColor = ColorFromHex(0xF7C948);
        coin.depth = 2.0f;
        list.world.push_back(coin);
    }
    for (int i = 0; i < 5; ++i) {
        WorldRectItem rock;
        rock.center = {-3.5f + 1.7f * static_cast<float>(i), -9.0f, 2.5f};
        rock.size = {1.2f, 0.8f};
        rock.cornerRadius = 0.2f;
        // The first rock stays unrotated and the last is turned by 1.2, so both cases are drawn.
        rock.rotation = 0.3f * static_cast<float>(i);
        rock.topColor = ColorFromHex(0x8C8C94);
        rock.bottomColor = ColorFromHex(0x5F6068);
        rock.depth = 2.5f;
        list.world.push_back(rock);
    }

    auto icon = std::make_shared<ProceduralImage>(32, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Pixel indices run from 0 to 31, so the centre lies at 15.5, between two pixels. The
            // disc has a hard edge: a pixel is either fully coloured or fully transparent.
            const float d = glm::length(glm::vec2(static_cast<float>(x) - 15.5f, static_cast<float>(y) - 15.5f));
            icon->SetPixel(x, y, d < 15.0f ? ColorFromHex(0xF7C948) : glm::vec4(0.0f));
        }
    }
    UiRectItem panel;
    panel.rect = {20, 16, 365, 56};
    panel.cornerRadius = 16;
    panel.topColor = panel.bottomColor = ColorFromHex(0xFFFFFF, 0.92f);
    list.ui.emplace_back(panel);
    UiTextItem label;
    label.text = "Level 12";
    label.pixelSize = 28;
    label.color = ColorFromHex(0x2D3436);
    label.rect = panel.rect;
    list.ui.emplace_back(label);
    list.ui.emplace_back(UiImageItem{{300, 28, 32, 32}, icon, glm::vec4(1.0f)});
    // Starts as a copy of the level label to keep its colour; the text, size, alignment and
    // rectangle are then replaced.
    UiTextItem coins = label;
    coins.text = "1250";
    coins.pixelSize = 22;
    coins.hAlign = HAlign::Right;
    coins.rect = {200, 16, 170, 56};
    list.ui.emplace_back(coins);
    UiRectItem button;
    button.rect = {80, 620, 245, 70};
    button.cornerRadius = 16;
    button.topColor = button.bottomColor = ColorFromHex(0x2ECC71);
    list.ui.emplace_back(button);
    return list;
}

// The list and the camera are built once before the loop, so a sample holds one Draw call and
// nothing else.
void BM_RendererStressDraw(benchmark::State& state) {
    auto renderer = Renderer2D::CreateOffscreen(1280, 720);
    const DrawList list = RepresentativeFrame();
    // Shows 9 by 16 units, x from -4.5 to 4.5 to match the soil grid's width.
    const glm::mat4 camera = glm::ortho(-4.5f, 4.5f, -14.0f, 2.0f, -100.0f, 100.0f);
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        renderer->Draw(list, camera);
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(micros.begin(), micros.end());
    // Expects sorted, non-empty samples, as size() - 1 would wrap on an empty vector. The index is
    // truncated: of 101 samples, 0.50 reads index 50 and 0.99 reads index 99.
    auto at = [&](double q) { return micros[static_cast<std::size_t>(q * static_cast<double>(micros.size() - 1))]; };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    state.counters["triangles"] = static_cast<double>(renderer->LastStats().triangles);
}
BENCHMARK(BM_RendererStressDraw)->Unit(benchmark::kMicrosecond);

namespace Levels = Orvane::Maplewick::Levels;

// The level with the most soil and pools (Scene36: 18x120 blocks, 21 pools), built as the game
// builds it and played by the autoplayer for `seconds` of game time at 1/60 s frames, drawn at
// width x height with SDL's software renderer; then every iteration is one whole frame (update,
// still playing, then collect, then draw), each part timed on its own. Late in the level the
// scene holds the most dug tunnels and grown root, so collect and update are at their largest.
void BM_FrameLevelScene(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const int seconds = static_cast<int>(state.range(2));
    constexpr int kScene = 36;
    const std::string sceneName = "Scene" + std::to_string(kScene);
    const std::string fileName = sceneName + ".json";
    Log::SetStderr(false);
    Runtime::Reset();
    PreferenceStore::OpenInMemory();
    const std::filesystem::path dir = std::filesystem::path(MAPLEWICK_CONTENT_DIR) / "levels";
    const auto level = Levels::LevelLoader::FromFile(dir / fileName, fileName);
    if (!level.level) {
        state.SkipWithError((fileName + " does not load").c_str());
        return;
    }
    auto renderer = Renderer2D::CreateOffscreen(width, height);
    const ScreenRect vp = renderer->Viewport();
    Screen::SetSize(static_cast<int>(vp.w), static_cast<int>(vp.h));

    auto info = std::make_shared<Orvane::Maplewick::LevelsInfo>();
    info->levels.push_back({kScene});
    const Levels::LevelDefinition def = *level.level;
    Runtime::RegisterScene(sceneName, [&](Scene& scene) { Levels::LevelSceneBuilder::BuildLevel(scene, def, info); });
    auto player = std::make_shared<Levels::AutoPlayer>(Levels::AutoPlayer::FromLevelFolder(dir));
    Runtime::SetInputSource(player);
    Runtime::LoadSceneNow(sceneName);
    for (int frame = 0; frame < 60 * seconds; ++frame) {
        Runtime::Step(1.0f / 60.0f);
    }

    SceneDrawCollector collector;
    DrawList list;
    std::vector<double> micros, updates, collects, draws;
    using Clock = std::chrono::steady_clock;
    auto us = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::micro>(b - a).count();
    };
    for (auto _ : state) {
        const auto begin = Clock::now();
        Runtime::Step(1.0f / 60.0f);
        const auto stepped = Clock::now();
        const glm::mat4 camera = collector.Collect(list, {vp.w, vp.h});
        const auto collected = Clock::now();
        renderer->Draw(list, camera);
        const auto end = Clock::now();
        micros.push_back(us(begin, end));
        updates.push_back(us(begin, stepped));
        collects.push_back(us(stepped, collected));
        draws.push_back(us(collected, end));
    }
    auto at = [](std::vector<double> v, double q) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
    };
    for (const auto& [name, v] : {std::pair{"update", &updates}, {"collect", &collects}, {"draw", &draws}}) {
        state.counters[std::string(name) + "_p50_us"] = at(*v, 0.50);
        state.counters[std::string(name) + "_p99_us"] = at(*v, 0.99);
    }
    state.counters["p50_us"] = at(micros, 0.50);
    state.counters["p99_us"] = at(micros, 0.99);
    state.counters["budget_share_p99"] = at(micros, 0.99) / 16667.0;  // of a 60 fps frame
    state.counters["triangles"] = static_cast<double>(renderer->LastStats().triangles);
    state.counters["items"] = static_cast<double>(list.world.size() + list.ui.size());
    state.counters["components"] = static_cast<double>(Runtime::ComponentCount());
    // Whether the frames measured were still the dig (1) or already the level's end (0).
    state.counters["digging"] = player->LevelsWon() == 0 && player->LevelsLost() == 0 ? 1 : 0;
    if (const char* shot = std::getenv("MAPLEWICK_FRAME_SHOT")) {
        renderer->SavePng(fmt::format("{}-{}x{}-{}s.png", shot, width, height, seconds));
    }
    Runtime::Reset();
}
// Portrait, the game's own shape, late and early (collect should not grow between them), and a
// landscape window late in the level. Late is 45 s: the autoplayer wins Scene36 at 49-50 s, so
// frames after 50 s would be the win screen on some runs and the dig on others.
BENCHMARK(BM_FrameLevelScene)
    ->Args({720, 1280, 45})
    ->Args({720, 1280, 11})
    ->Args({1280, 720, 45})
    ->ArgNames({"w", "h", "s"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
