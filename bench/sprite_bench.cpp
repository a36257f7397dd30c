// SVG sprites: rasterising a prize picture at phone size, and cutting it into its puzzle pieces
// through cell sprite paths (the pieces share one raster of the picture).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/Log.h"
#include "platform/SpriteCache.h"

namespace {

const char* kPictures[] = {"Art/Prizes/Meadow.svg", "Art/Prizes/Fox.svg", "Art/Prizes/Lighthouse.svg",
                           "Art/Prizes/FlowerField.svg"};

void BM_Svg_RasterisePrize(benchmark::State& state) {
    const std::string path = kPictures[state.range(0)];
    state.SetLabel(path);
    for (auto _ : state) {
        std::string error;
        auto image = Engine::SpriteCache::RasteriseSvg(path, {1000, 1000}, error);
        if (!image) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(image->Bytes().data());
    }
}
BENCHMARK(BM_Svg_RasterisePrize)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The 4 x 3 flower field cut into twelve 240-pixel pieces with a fresh cache, as a puzzle opens.
void BM_Svg_CutTwelvePieces(benchmark::State& state) {
    Engine::Log::SetStderr(false);
    for (auto _ : state) {
        Engine::SpriteCache cache;
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 4; ++col) {
                auto piece =
                    cache.Get(Engine::SpriteCache::CellPath("Art/Prizes/FlowerField.svg", 4, 3, col, row), {240, 180});
                benchmark::DoNotOptimize(piece.get());
            }
        }
    }
}
BENCHMARK(BM_Svg_CutTwelvePieces)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A gained-item card popping in: one piece of the lighthouse asked for at every size from 4 to
// 240 pixels, as a scale tween does frame by frame.
void BM_Svg_PiecePopTween(benchmark::State& state) {
    const std::string piece = Engine::SpriteCache::CellPath("Art/Prizes/Lighthouse.svg", 3, 3, 1, 1);
    for (auto _ : state) {
        Engine::SpriteCache cache;
        for (int side = 4; side <= 240; side += 4) {
            benchmark::DoNotOptimize(cache.Get(piece, {side, side}).get());
        }
    }
}
BENCHMARK(BM_Svg_PiecePopTween)->Unit(benchmark::kMillisecond);

}  // namespace
