// Terrain cutting cost: per-cut latency of a long dig, its independence from the grid size,
// and a comparison with a bitmap terrain that re-traces its outlines by marching squares.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Engine.h"
#include "platform/PhysicsLayers.h"
#include "terrain/CircleClipper.h"
#include "terrain/DestructibleTerrain.h"
#include "core/GameNames.h"

// The game gives the engine its names at start-up; so does every benchmark.
namespace {
[[maybe_unused]] const bool kGameNamesTold = (Orvane::Maplewick::GameNames::TellEngine(), true);
}  // namespace

namespace {

using Clock = std::chrono::steady_clock;
using Engine::Vec2;

constexpr int kCuts = 2000;
constexpr float kSpacing = 0.3f;
constexpr float kRadius = 0.6f;

// A smooth random walk of kCuts + 1 points, kSpacing apart, kept inside [lo, hi].
std::vector<Vec2> MakeTunnel(Vec2 lo, Vec2 hi, unsigned seed) {
    std::mt19937 rng(seed);
    std::normal_distribution<float> turn(0.0f, 0.35f);
    std::vector<Vec2> points;
    Vec2 p = (lo + hi) * 0.5f;
    float heading = 0.0f;
    points.push_back(p);
    for (int i = 0; i < kCuts; ++i) {
        heading += turn(rng);
        Vec2 next = p + kSpacing * Vec2(std::cos(heading), std::sin(heading));
        if (next.x < lo.x || next.x > hi.x) heading = 3.14159265f - heading;
        if (next.y < lo.y || next.y > hi.y) heading = -heading;
        next = glm::clamp(p + kSpacing * Vec2(std::cos(heading), std::sin(heading)), lo, hi);
        p = next;
        points.push_back(p);
    }
    return points;
}

struct Dig {
    DestructibleTerrain* terrain = nullptr;
    CircleClipper* clipper = nullptr;
};

Dig MakeTerrain(int columns, int rows) {
    Engine::Log::SetStderr(false);
    Engine::Runtime::Reset();
    Engine::PhysicsLayers::Reset();
    Dig dig;
    Engine::Runtime::BeginBatch();
    auto* node = Engine::Runtime::CreateObject("Terrain");
    DestructibleTerrain::Settings grid;
    grid.material = std::make_shared<Engine::Material>("Soil");
    grid.columns = columns;
    grid.rows = rows;
    grid.blockSize = 1.0f;
    grid.simplifyEpsilonPercent = 1.0f;
    dig.terrain = node->AddComponent<DestructibleTerrain>(std::move(grid));
    dig.clipper = Engine::Runtime::CreateObject("Digger")->AddComponent<CircleClipper>();
    Engine::Runtime::EndBatch();
    return dig;
}

// Cuts the tunnel as the digging controller does and returns the time of each cut in
// microseconds.
std::vector<double> CutTunnel(int columns, int rows, const std::vector<Vec2>& tunnel) {
    Dig dig = MakeTerrain(columns, rows);
    dig.clipper->diameter = 2.0f * kRadius;
    dig.clipper->Clip(tunnel.front());
    std::vector<double> us;
    us.reserve(tunnel.size());
    for (size_t i = 1; i < tunnel.size(); ++i) {
        const auto t0 = Clock::now();
        dig.clipper->ContinueClip(tunnel[i]);
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
        // Frames run between cuts in the game; here only often enough to free the removed
        // colliders, so that the frame loop's own walk over every object is not what is timed.
        if (i % 100 == 0) Engine::Runtime::Step(1.0f / 60.0f);
    }
    Engine::Runtime::Reset();
    return us;
}

double Percentile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1))];
}

double Mean(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return s / static_cast<double>(v.size());
}

// ---------------------------------------------------------------------------------------------
// Baseline: the same soil as a bitmap. A cut clears the pixels inside the capsule, then every
// block the cut's bounds touch is re-traced to outlines by marching squares, which is what a
// bitmap terrain has to do to get colliders back.
class PixelSoil {
public:
    PixelSoil(int blocksX, int blocksY, int pixelsPerUnit)
        : ppu_(pixelsPerUnit),
          blocksX_(blocksX),
          blocksY_(blocksY),
          w_(blocksX * pixelsPerUnit),
          h_(blocksY * pixelsPerUnit),
          pixels_(static_cast<size_t>(w_) * h_, 1),
          outlines_(blocksX * blocksY) {
        edgeOwner_.assign(static_cast<size_t>(2 * (ppu_ + 2) * (ppu_ + 2)), -1);
    }

    void CutCapsule(glm::vec2 a, glm::vec2 b, float r) {
        const glm::vec2 lo = glm::min(a, b) - r, hi = glm::max(a, b) + r;
        const int x0 = std::max(0, static_cast<int>(std::floor(lo.x * ppu_)));
        const int y0 = std::max(0, static_cast<int>(std::floor(lo.y * ppu_)));
        const int x1 = std::min(w_ - 1, static_cast<int>(std::ceil(hi.x * ppu_)));
        const int y1 = std::min(h_ - 1, static_cast<int>(std::ceil(hi.y * ppu_)));
        const glm::vec2 d = b - a;
        const float len2 = glm::dot(d, d);
        const float r2 = r * r;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const glm::vec2 p((x + 0.5f) / ppu_, (y + 0.5f) / ppu_);
                const float t = len2 > 0 ? std::clamp(glm::dot(p - a, d) / len2, 0.0f, 1.0f) : 0.0f;
                const glm::vec2 q = a + t * d - p;
                if (glm::dot(q, q) <= r2) pixels_[static_cast<size_t>(y) * w_ + x] = 0;
            }
        }
        const int bx0 = std::max(0, x0 / ppu_), bx1 = std::min(blocksX_ - 1, x1 / ppu_);
        const int by0 = std::max(0, y0 / ppu_), by1 = std::min(blocksY_ - 1, y1 / ppu_);
        for (int by = by0; by <= by1; ++by)
            for (int bx = bx0; bx <= bx1; ++bx) Retrace(bx, by);
    }

    size_t OutlinePoints() const {
        size_t n = 0;
        for (const auto& block : outlines_)
            for (const auto& o : block) n += o.size();
        return n;
    }

private:
    int At(int x, int y) const {
        if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
        return pixels_[static_cast<size_t>(y) * w_ + x];
    }

    // Marching squares over the cells whose lower-left pixel lies in block (bx, by); segment
    // ends sit on cell-edge midpoints and are linked into polylines through the edge they share.
    void Retrace(int bx, int by) {
        segments_.clear();
        const int ox = bx * ppu_ - 1, oy = by * ppu_ - 1;  // cells start one pixel out to close the border
        const int n = ppu_ + 1;
        auto hEdge = [&](int i, int j) { return 2 * (j * (n + 1) + i); };      // bottom edge of cell (i, j)
        auto vEdge = [&](int i, int j) { return 2 * (j * (n + 1) + i) + 1; };  // left edge of cell (i, j)
        for (int j = 0; j < n; ++j) {
            for (int i = 0; i < n; ++i) {
                const int x = ox + i, y = oy + j;
                const int c = At(x, y) | (At(x + 1, y) << 1) | (At(x + 1, y + 1) << 2) | (At(x, y + 1) << 3);
                if (c == 0 || c == 15) continue;
                const int bottom = hEdge(i, j), top = hEdge(i, j + 1), left = vEdge(i, j), right = vEdge(i + 1, j);
                static constexpr int kTable[16][4] = {
                    {-1, -1, -1, -1}, {0, 2, -1, -1}, {1, 0, -1, -1}, {1, 2, -1, -1},  {3, 1, -1, -1}, {0, 2, 3, 1},
                    {3, 0, -1, -1},   {3, 2, -1, -1}, {2, 3, -1, -1}, {0, 3, -1, -1},  {1, 0, 2, 3},   {1, 3, -1, -1},
                    {2, 1, -1, -1},   {0, 1, -1, -1}, {2, 0, -1, -1}, {-1, -1, -1, -1}};
                const int edges[4] = {bottom, right, left, top};
                for (int s = 0; s < 4 && kTable[c][s] >= 0; s += 2) {
                    segments_.push_back({edges[kTable[c][s]], edges[kTable[c][s + 1]]});
                }
            }
        }
        for (size_t s = 0; s < segments_.size(); ++s) edgeOwner_[segments_[s].from] = static_cast<int>(s);
        auto& outlines = outlines_[by * blocksX_ + bx];
        outlines.clear();
        used_.assign(segments_.size(), 0);
        auto point = [&](int edge) {
            const int cell = edge / 2, i = cell % (n + 1), j = cell / (n + 1);
            const float x = static_cast<float>(ox + i) + ((edge & 1) ? 0.0f : 0.5f);
            const float y = static_cast<float>(oy + j) + ((edge & 1) ? 0.5f : 0.0f);
            return glm::vec2((x + 0.5f) / ppu_, (y + 0.5f) / ppu_);
        };
        for (size_t s = 0; s < segments_.size(); ++s) {
            if (used_[s]) continue;
            std::vector<glm::vec2> line;
            int cur = static_cast<int>(s);
            while (cur >= 0 && !used_[cur]) {
                used_[cur] = 1;
                line.push_back(point(segments_[cur].from));
                const int next = edgeOwner_[segments_[cur].to];
                cur = (next >= 0 && segments_[next].from == segments_[cur].to) ? next : -1;
            }
            outlines.push_back(std::move(line));
        }
        for (const Segment& seg : segments_) edgeOwner_[seg.from] = -1;
    }

    struct Segment {
        int from, to;
    };
    int ppu_, blocksX_, blocksY_, w_, h_;
    std::vector<uint8_t> pixels_;
    std::vector<std::vector<std::vector<glm::vec2>>> outlines_;
    std::vector<Segment> segments_;
    std::vector<int> edgeOwner_;
    std::vector<uint8_t> used_;
};

void BM_ExecuteClip_Tunnel20x40(benchmark::State& state) {
    const auto tunnel = MakeTunnel({1, 1}, {19, 39}, 7);
    std::vector<double> all;
    for (auto _ : state) {
        auto us = CutTunnel(20, 40, tunnel);
        all.insert(all.end(), us.begin(), us.end());
    }
    state.counters["p50_us"] = Percentile(all, 0.50);
    state.counters["p99_us"] = Percentile(all, 0.99);
    state.counters["cuts"] = static_cast<double>(all.size());
}
BENCHMARK(BM_ExecuteClip_Tunnel20x40)->Unit(benchmark::kMillisecond)->Iterations(3);

// Only the blocks a cut touches are rebuilt, so a grid a hundred times larger costs the same.
void BM_TerrainGridScaling(benchmark::State& state) {
    const auto tunnel = MakeTunnel({0.5f, 0.5f}, {9.5f, 9.5f}, 11);
    std::vector<double> small, large;
    for (auto _ : state) {
        auto a = CutTunnel(10, 10, tunnel);
        auto b = CutTunnel(100, 100, tunnel);
        small.insert(small.end(), a.begin(), a.end());
        large.insert(large.end(), b.begin(), b.end());
    }
    state.counters["ratio"] = Mean(large) / Mean(small);
    state.counters["median_ratio"] = Percentile(large, 0.50) / Percentile(small, 0.50);
    state.counters["p50_us"] = Percentile(large, 0.50);
    state.counters["small_p50_us"] = Percentile(small, 0.50);
}
BENCHMARK(BM_TerrainGridScaling)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same soil as a 64 px per unit bitmap cut with the same capsules: ours / baseline per cut.
void BM_TerrainVsPixelMask(benchmark::State& state) {
    const auto tunnel = MakeTunnel({1, 1}, {19, 39}, 7);
    std::vector<double> ours, baseline;
    size_t outlinePoints = 0;
    for (auto _ : state) {
        auto us = CutTunnel(20, 40, tunnel);
        ours.insert(ours.end(), us.begin(), us.end());
        PixelSoil soil(20, 40, 64);
        soil.CutCapsule(tunnel.front(), tunnel.front(), kRadius);
        for (size_t i = 1; i < tunnel.size(); ++i) {
            const auto t0 = Clock::now();
            soil.CutCapsule(tunnel[i - 1], tunnel[i], kRadius);
            baseline.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
        }
        outlinePoints = soil.OutlinePoints();
    }
    state.counters["ratio"] = Mean(ours) / Mean(baseline);
    state.counters["p50_us"] = Percentile(ours, 0.50);
    state.counters["baseline_p50_us"] = Percentile(baseline, 0.50);
    state.counters["baseline_outline_points"] = static_cast<double>(outlinePoints);
}
BENCHMARK(BM_TerrainVsPixelMask)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
