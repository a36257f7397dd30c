/*
 * Builds random levels from a seed and a difficulty by drawing candidates and keeping the one
 * whose route passes closest to the wanted number of hazards. Each candidate is laid out as a
 * Draft in whole hundredths of a unit, written as JSON text, loaded back from that text, checked
 * and then measured with the route planner. Candidates that fail a step are dropped with a reason,
 * and the last such reason is reported if none survives. Before the winner is returned, pickups
 * its roots cannot reach are removed and the shortened draft goes through the same acceptance
 * again. Layout and the pool count share the constants below, so a change to the vertical spacing
 * affects both.
 */
#include "levels/LevelGenerator.h"

#include "levels/LevelChecker.h"
#include "levels/LevelLoader.h"
#include "levels/LevelRandom.h"
#include "levels/LevelRouteCheck.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

namespace Orvane::Maplewick::Levels {

namespace {

// Everything below is in hundredths of a unit.
constexpr int kUnit = 100;
// Must agree with the soil that Write emits: origin x -4.5 and 18 columns of 0.5.
constexpr int kHalfWidth = 450;      // the soil spans x -4.5 to 4.5
constexpr int kViewHalfWidth = 420;  // what the narrowest screen shows, less a margin for the view check
constexpr int kFinishRx = 180;
constexpr int kFinishRy = 70;
// The pools lie from under the pot down to this far above the finishing water (clear of its seal).
constexpr int kPoolsTop = -200;
constexpr int kPoolsAboveFinish = 160;

struct Box {
    int x0, y0, x1, y1;
    // The comparisons are strict, so boxes exactly `gap` apart do not meet: x ranges 0..10 and
    // 70..80 with a gap of 60 are still accepted.
    bool Meets(const Box& o, int gap) const {
        return x0 - gap < o.x1 && o.x0 < x1 + gap && y0 - gap < o.y1 && o.y0 < y1 + gap;
    }
};

struct Ellipse {
    int cx = 0, cy = 0, rx = 0, ry = 0;
    Box Bounds() const { return {cx - rx, cy - ry, cx + rx, cy + ry}; }
};

struct Point {
    int x = 0, y = 0;
};

// `bar` decides which of the two shapes is valid; the other keeps unused values.
struct Rock {
    bool bar = false;  // a wall: an axis-aligned bar instead of an ellipse
    Ellipse ellipse;
    Box bar_;
};

struct Worm {
    Point at;
    int rotation = 0;
};

struct Trap {
    Point at;
    int radius = 50;
};

// The layout before it becomes text. Depth is in whole units, while positions and radii are in
// hundredths.
struct Draft {
    int depth = 10;  // units
    std::string name;
    bool bonus = false;
    std::vector<Point> roots;
    int threshold = 0;
    std::vector<Ellipse> water;
    std::vector<Ellipse> poison;
    Ellipse finish;
    std::vector<Rock> rocks;
    std::vector<Trap> traps;
    std::vector<Worm> worms;
    std::vector<Point> coins;
    std::optional<Point> seed;
    int fruit = 1;
};

// Rounds to the nearest multiple of step. Integer division truncates towards zero, so negative
// values are mirrored to round like positive ones: with step 5, 13 gives 15 and -13 gives -15.
int Snap(int v, int step) {
    return v >= 0 ? (v + step / 2) / step * step : -((-v + step / 2) / step * step);
}

// Fixed formatting: at most two decimals, no trailing zeros, no exponent ("-4.5", "0", "3.25").
std::string Num(int hundredths) {
    // The sign is written separately because -50 / 100 is 0 and would lose it: -50 becomes "-0.5".
    // The two-digit form keeps the leading zero of a small fraction, so 305 becomes "3.05".
    const int a = std::abs(hundredths);
    std::string s = (hundredths < 0 ? "-" : "") + std::to_string(a / kUnit);
    const int frac = a % kUnit;
    if (frac != 0) s += frac % 10 == 0 ? fmt::format(".{}", frac / 10) : fmt::format(".{:02}", frac);
    return s;
}

std::string Pt(Point p) {
    return fmt::format("[{}, {}]", Num(p.x), Num(p.y));
}

std::string EllipseText(const Ellipse& e) {
    return fmt::format(R"("ellipse": {{"center": [{}, {}], "radii": [{}, {}]}})", Num(e.cx), Num(e.cy), Num(e.rx),
                       Num(e.ry));
}

// Turns a draft into the level file's text by hand, which keeps the number format and field order
// fixed. The optional sections each end in a comma, so the decorations, which are always present,
// have to come last.
std::string Write(const Draft& d) {
    const int h = d.depth * kUnit;
    std::string out = "{\n  \"version\": 1,\n";
    // Going through the JSON library quotes the name and escapes quotes and backslashes in it.
    out += fmt::format("  \"name\": {},\n", nlohmann::json(d.name).dump());
    // Blocks are half a unit high, so two rows per unit of depth put the soil's top at y 0: depth
    // 31 gives origin -31 and 62 rows.
    out += fmt::format(
        "  \"soil\": {{\"origin\": [-4.5, {}], \"blockSize\": 0.5, \"columns\": 18, \"rows\": {}, "
        "\"simplifyEpsilonPercent\": 2}},\n",
        Num(-h), d.depth * 2);
    out += "  \"pot\": {\"position\": [0, 0]},\n";
    // Holds three offsets, so the draft's fruit count must stay within 0 to 3; Layout draws 1 to
    // 3.
    static const Point kFruit[] = {{0, 320}, {-90, 240}, {90, 250}};
    out += "  \"tree\": {\"fruit\": [";
    for (int i = 0; i < d.fruit; ++i)
        out += fmt::format("{}{{\"offset\": {}}}", i ? ", " : "", Pt(kFruit[static_cast<size_t>(i)]));
    out += "]},\n  \"roots\": [\n";
    for (size_t i = 0; i < d.roots.size(); ++i)
        out += fmt::format(
            "    {{\"startPoint\": {}, \"segmentTemplates\": [\"RootSegmentA\", \"RootSegmentB\", \"RootSegmentC\"], "
            "\"thickness\": {{\"keys\": [[0, 0.35], [0.5, 0.8], [1, 1], [2, 1.3]]}}, \"waterCountThreshold\": "
            "{}{}}}{}\n",
            Pt(d.roots[i]), d.threshold, d.roots.size() > 1 ? ", \"highlight\": true" : "",
            i + 1 < d.roots.size() ? "," : "");
    out += "  ],\n  \"pools\": [\n";
    // A comma after each water and poison pool is valid because the finishing water always follows
    // them.
    for (const auto& w : d.water) out += fmt::format("    {{\"kind\": \"Water\", {}}},\n", EllipseText(w));
    for (const auto& p : d.poison) out += fmt::format("    {{\"kind\": \"Poison\", {}}},\n", EllipseText(p));
    out += fmt::format("    {{\"kind\": \"FinishWater\", {}}}\n  ],\n", EllipseText(d.finish));
    auto list = [&out](const char* field, const std::vector<std::string>& items) {
        // An empty list leaves its field out of the file altogether.
        if (items.empty()) return;
        out += fmt::format("  \"{}\": [\n", field);
        for (size_t i = 0; i < items.size(); ++i)
            out += fmt::format("    {}{}\n", items[i], i + 1 < items.size() ? "," : "");
        out += "  ],\n";
    };
    std::vector<std::string> items;
    for (const auto& r : d.rocks) {
        if (!r.bar) {
            items.push_back(fmt::format("{{{}}}", EllipseText(r.ellipse)));
            continue;
        }
        const Box& b = r.bar_;
        // The corners run counter-clockwise from the lower left.
        items.push_back(fmt::format("{{\"outline\": [{}, {}, {}, {}]}}", Pt({b.x0, b.y0}), Pt({b.x1, b.y0}),
                                    Pt({b.x1, b.y1}), Pt({b.x0, b.y1})));
    }
    list("rocks", items);
    items.clear();
    for (const auto& w : d.worms)
        items.push_back(fmt::format("{{\"position\": {}, \"rotation\": {}}}", Pt(w.at), w.rotation));
    list("worms", items);
    items.clear();
    for (const auto& c : d.coins) items.push_back(fmt::format("{{\"position\": {}}}", Pt(c)));
    list("coins", items);
    items.clear();
    for (const auto& t : d.traps)
        items.push_back(fmt::format("{{\"position\": {}, \"radius\": {}}}", Pt(t.at), Num(t.radius)));
    list("plantTraps", items);
    if (d.seed) out += fmt::format("  \"seed\": {{\"position\": {}}},\n", Pt(*d.seed));
    // The follower's lowest height is the soil's bottom plus 8, so depth 31 stops it at -23. Soil
    // deeper than 16 units gets the faster follow speed.
    out += fmt::format(
        "  \"camera\": {{\"blendDelayTime\": 0.5, \"cameras\": [{{\"code\": \"Main\", \"priority\": 11, \"position\": "
        "[0, -3, -10]}}, {{\"code\": \"Gameplay\", \"priority\": 10, \"position\": [0, -3, -10], \"followsRoot\": "
        "true}}, {{\"code\": \"Minigame\", \"priority\": 10, \"position\": [0, 2.5, -10], \"viewHeight\": 9}}], "
        "\"follower\": {{\"smoothSpeed\": {}, \"maxHeight\": -3, \"minMarkerY\": {}, \"minOffset\": 8}}}},\n",
        d.depth > 16 ? "2" : "0.125", Num(-h));
    std::vector<std::string> flags;
    if (d.bonus) flags.push_back("\"bonusLevel\": true");
    if (d.roots.size() > 1) flags.push_back("\"blinkRootChoice\": true");
    if (!flags.empty()) out += fmt::format("  \"flags\": {{{}}},\n", fmt::join(flags, ", "));
    out +=
        "  \"decorations\": [{\"kind\": \"HangingRoot\", \"position\": [-3.9, -0.2], \"length\": 1.4, "
        "\"impactReceiver\": {\"effector\": \"Camera\", \"sensitivity\": 0.1}}]\n}\n";
    return out;
}

// Lays out one candidate. `hazardPercent` thins the hazards out (100: all the difficulty asks).
Draft Layout(const GeneratorRequest& request, std::uint64_t seed, int hazardPercent) {
    // The whole layout draws from this one generator in a fixed order. Adding, removing or moving
    // a draw changes what is laid out after it for the same seed.
    LevelRandom rng(seed);
    const int diff = std::clamp(request.difficulty, LevelGenerator::MinDifficulty, LevelGenerator::MaxDifficulty);
    Draft d;
    d.bonus = request.bonus;
    d.depth = LevelGenerator::DepthFor(diff, request.bonus);
    // The default name uses the request's seed, not the candidate's, so it is the same whichever
    // candidate wins.
    d.name = request.name.empty() ? fmt::format("Wild Patch {}", request.seed % 100000u) : request.name;
    d.fruit = rng.Range(1, 3);
    const int h = d.depth * kUnit;
    // Areas already in use. Later steps test against this list, so pools come first, then hazards,
    // then pickups.
    std::vector<Box> taken;

    const bool twoRoots = !request.bonus && diff >= 40 && rng.Chance(25 + diff / 4);
    if (twoRoots) {
        d.roots = {{-100, -50}, {100, -50}};
    } else {
        d.roots = {{0, -50}};
    }
    // Keeps hazards and pickups away from the root starts under the pot; the box is wide enough
    // for both starts of a two-root level.
    taken.push_back({-250, -160, 250, 0});

    // The centre lies 220 above the soil's bottom, which leaves 150 of soil below the pool. At the
    // widest draw its edge reaches x 330, still inside the view.
    d.finish = {Snap(rng.Range(-150, 150), 10), -h + 220, kFinishRx, kFinishRy};
    taken.push_back(d.finish.Bounds());

    // Water pools, one per band from the top down to above the sealed finishing water.
    const int top = kPoolsTop;
    // At difficulty 40 without bonus the depth is 31, so the finish centre is at -2880 and the
    // bands end at -2650.
    const int bottom = d.finish.cy + kFinishRy + kPoolsAboveFinish;
    const int n = LevelGenerator::WaterPoolsFor(diff, request.bonus);
    // Six pools over the 2450 between -200 and -2650 give bands 408 high.
    const int step = (top - bottom) / n;
    int side = rng.Chance(50) ? 1 : -1;
    for (int k = 0; k < n; ++k) {
        if (k > 0 && rng.Chance(75)) side = -side;
        Ellipse e;
        // Pools get narrower with difficulty, but never below a radius of 55: at 40 the draw is 57
        // to 87.
        e.rx = std::max(55, rng.Range(65, 95) - diff / 5);
        e.ry = rng.Range(40, 55);
        // Keeps the pool's outer edge within the narrow view: a radius of 95 limits the centre to
        // 325.
        const int ax = std::min(rng.Range(140, 330), kViewHalfWidth - e.rx);
        e.cx = Snap(side * ax, 5);
        // The centre sits mid-band and moves by at most a sixth of a band, so before snapping
        // neighbouring centres stay at least about two thirds of a band apart.
        e.cy = Snap(top - step * k - step / 2 + rng.Range(-step / 6, step / 6), 5);
        d.water.push_back(e);
        taken.push_back(e.Bounds());
    }
    const int spare = diff < 35 ? 2 : (diff < 70 ? 1 : 0);
    // With two pools and two to spare the difference would be 0, so one is still needed and the
    // threshold becomes 1. Six pools at difficulty 40 give needed 5 and threshold 1.
    const int needed = std::max(1, n - spare);
    d.threshold = n - needed;

    // Tests a box against the side margins, 30 inside the soil's edges, and against the areas
    // taken so far. `taken` is captured by reference, so later additions count at once.
    auto fits = [&taken](const Box& b, int gap) {
        if (b.x0 < -kHalfWidth + 30 || b.x1 > kHalfWidth - 30) return false;
        return std::none_of(taken.begin(), taken.end(), [&](const Box& t) { return t.Meets(b, gap); });
    };

    // Hazards in the gaps between one pool and the next (and the last pool and the finish).
    if (!request.bonus) {
        // At difficulty 40 the value is 55; a hazardPercent of 50 lowers it to 27, and 0 removes
        // these hazards.
        const int chance = hazardPercent * std::min(90, 15 + diff) / 100;
        const int slots = 1 + diff / 50;
        for (int k = 0; k < n; ++k) {
            const int yA = d.water[static_cast<size_t>(k)].cy;
            const bool last = k + 1 == n;
            const Ellipse& next = last ? d.finish : d.water[static_cast<size_t>(k + 1)];
            const int mid = (yA + next.cy) / 2;
            for (int s = 0; s < slots; ++s) {
                if (!rng.Chance(chance)) continue;
                // What the difficulty allows, the harder kinds later.
                const int kinds = diff >= 35 && s == 0 && !last ? 4 : diff >= 20 ? 3 : diff >= 10 ? 2 : 1;
                // 0 is poison, 1 a round rock, 2 a plant trap and 3 a wall. A wall is possible in
                // a gap's first slot, and not in the last gap above the finishing water.
                const int kind = rng.Range(0, kinds - 1);
                // A position that does not fit is drawn again, size included. After four misses
                // the slot stays empty, so a level may hold fewer hazards than were drawn.
                for (int tries = 0; tries < 4; ++tries) {
                    const int cy = Snap(mid + rng.Range(-40, 40), 5);
                    if (kind == 0) {
                        Ellipse e{Snap(rng.Range(-250, 250), 5), cy, rng.Range(70, 130), rng.Range(35, 50)};
                        if (!fits(e.Bounds(), 60)) continue;
                        d.poison.push_back(e);
                        taken.push_back(e.Bounds());
                    } else if (kind == 1) {
                        Rock r;
                        r.ellipse = {Snap(rng.Range(-250, 250), 5), cy, rng.Range(50, 90), rng.Range(35, 50)};
                        if (!fits(r.ellipse.Bounds(), 60)) continue;
                        d.rocks.push_back(r);
                        taken.push_back(r.ellipse.Bounds());
                    } else if (kind == 2) {
                        Trap t{{Snap(rng.Range(-300, 300), 5), cy}, rng.Range(40, 55)};
                        const Box b{t.at.x - t.radius, cy - t.radius, t.at.x + t.radius, cy + t.radius};
                        if (!fits(b, 60)) continue;
                        d.traps.push_back(t);
                        taken.push_back(b);
                    } else {
                        // A wall from the next pool's side, with the way round it on the other.
                        const int gapEdge = Snap(rng.Range(-120, 60), 5);
                        Rock r;
                        r.bar = true;
                        // With gapEdge -50 and the next pool on the right, the wall covers x -50
                        // to 450 and leaves the left open. With the pool on the left it is
                        // mirrored to -450 to 50.
                        r.bar_ = next.cx >= 0 ? Box{gapEdge, cy - 20, kHalfWidth, cy + 20}
                                              : Box{-kHalfWidth, cy - 20, -gapEdge, cy + 20};
                        // `fits` would refuse a wall because it runs right up to the soil's edge,
                        // so the overlap test is made here without the side margins.
                        const bool clear =
                            std::none_of(taken.begin(), taken.end(), [&](const Box& t) { return t.Meets(r.bar_, 60); });
                        if (!clear) continue;
                        d.rocks.push_back(r);
                        taken.push_back(r.bar_);
                    }
                    // Ends the tries once a hazard is placed; the `continue` statements above go
                    // on to the next try.
                    break;
                }
            }
        }
    }

    // Pickups off the pools and hazards, within the screen's width.
    auto place = [&](int half, int gap) -> std::optional<Point> {
        // Gives up after eight misses and returns nothing, so callers must cope with a missing
        // pickup.
        for (int tries = 0; tries < 8; ++tries) {
            const Point p{Snap(rng.Range(-380, 380), 5), Snap(rng.Range(bottom - 60, -180), 5)};
            const Box b{p.x - half, p.y - half, p.x + half, p.y + half};
            if (!fits(b, gap)) continue;
            // The bare box is stored; the gap is added when a later box is tested against it.
            taken.push_back(b);
            return p;
        }
        return std::nullopt;
    };
    if (request.bonus) {
        // A zig-zag trail of coins from under the pot to above the finishing water.
        const int amplitude = rng.Range(100, 250);
        const int phase = rng.Range(0, 7);
        // Coins are 80 apart in height, and the trail stops 40 above the finishing water or at 256
        // coins.
        for (int y = -150; y > d.finish.cy + kFinishRy + 40 && d.coins.size() < 256; y -= 80) {
            const int k = (static_cast<int>(d.coins.size()) + phase) % 8;
            const int tri = k < 4 ? k : 8 - k;  // 0 1 2 3 4 3 2 1
            // An amplitude of 200 gives x -200, -100, 0, 100, 200 and back again, one step per
            // coin.
            d.coins.push_back({Snap(amplitude * (tri - 2) / 2, 5), y});
        }
    } else {
        // An upper limit, as a worm that finds no place is skipped: difficulty 40 asks for two.
        const int worms = 1 + diff / 30;
        static const int kRotations[] = {0, 30, -30, 70, -70};
        for (int i = 0; i < worms; ++i)
            if (auto p = place(45, 90)) d.worms.push_back({*p, kRotations[rng.Range(0, 4)]});
        if (request.withSeed) d.seed = place(30, 90);
    }
    return d;
}

// Lower is better, and 0 means the route passes exactly the wanted number of hazards.
int Score(const LevelMeasures& m, int difficulty) {
    return std::abs(m.hazardsNear - LevelGenerator::TargetHazardsNear(difficulty));
}

struct Candidate {
    Draft draft;
    std::string text;
    LevelDefinition level;
    LevelMeasures measures;
};

// Checks a draft through the text it would be saved as, so the level measured is the one a reader
// of that text gets. The steps stop at the first failure, and `why` is written only then.
std::optional<Candidate> Accept(Draft draft, const std::string& file, std::string& why) {
    Candidate c{std::move(draft), {}, {}, {}};
    c.text = Write(c.draft);
    auto loaded = LevelLoader::FromText(c.text, file);
    if (!loaded.Ok()) {
        why = loaded.problems.front().ToString();
        return std::nullopt;
    }
    c.level = *loaded.level;
    const auto problems = LevelChecker::CheckLoadedLevel(c.level, file, {});
    if (!problems.empty()) {
        why = problems.front().ToString();
        return std::nullopt;
    }
    c.measures = LevelDifficulty::Measure(c.level);
    if (!c.measures.routeFound) {
        why = file + ": the route planner finds no winning route";
        return std::nullopt;
    }
    // A bonus level is accepted even when its route is reported as too narrow.
    if (!c.measures.Warnings().empty() && !c.draft.bonus) {
        why = file + ": " + c.measures.Warnings().front();
        return std::nullopt;
    }
    return c;
}

}  // namespace

// Depth in whole units: difficulty 40 gives 31, or 15 for a bonus level.
int LevelGenerator::DepthFor(int difficulty, bool bonus) {
    const int d = std::clamp(difficulty, MinDifficulty, MaxDifficulty);
    return bonus ? 11 + d / 10 : 11 + d / 2;
}

// Divides the height open to pools by a spacing that shrinks with difficulty: at 40, 2450 / 360
// gives 6. The height must be computed as Layout computes its bands, and the minimum of 2 covers
// shallow soil.
int LevelGenerator::WaterPoolsFor(int difficulty, bool bonus) {
    const int d = std::clamp(difficulty, MinDifficulty, MaxDifficulty);
    const int h = DepthFor(d, bonus) * kUnit;
    return std::max(2, (kPoolsTop - (-h + 220 + kFinishRy + kPoolsAboveFinish)) / (400 - d));
}

int LevelGenerator::TargetHazardsNear(int difficulty) {
    // About one hazard beside the way per pool at the top of the range, none at the bottom.
    const int d = std::clamp(difficulty, MinDifficulty, MaxDifficulty);
    // The division rounds down, so low difficulties can ask for no hazard at all.
    return WaterPoolsFor(d, false) * d / MaxDifficulty;
}

GeneratedLevel LevelGenerator::Generate(const GeneratorRequest& request) {
    GeneratedLevel out;
    const std::string file = "generated.json";
    std::optional<Candidate> best;
    int bestScore = 0;
    int kept = 0;
    std::string why;
    const int diff = std::clamp(request.difficulty, MinDifficulty, MaxDifficulty);
    for (int c = 0; c < MaxCandidates; ++c) {
        // The last candidates thin the hazards out, so that a crowded seed still ends in a level.
        const int hazards = c < 10 ? 100 : (c < 14 ? 50 : 0);
        // Difficulty, candidate number and the two flags occupy separate bits, so different
        // requests and candidates mix different values. The same request repeats the same sequence
        // of seeds.
        const std::uint64_t seed =
            LevelRandom::Mix(request.seed ^ LevelRandom::Mix((static_cast<std::uint64_t>(diff) << 32) |
                                                             (static_cast<std::uint64_t>(c) << 2) |
                                                             (request.withSeed ? 2u : 0u) | (request.bonus ? 1u : 0u)));
        ++out.candidates;
        auto cand = Accept(Layout(request, seed, hazards), file, why);
        if (!cand) {
            ++out.rejected;
            continue;
        }
        const int score = Score(cand->measures, diff);
        // The strict comparison keeps the earlier candidate on a tie.
        if (!best || score < bestScore) {
            bestScore = score;
            best = std::move(cand);
        }
        // Stops once enough candidates were compared, on an exact match, or at the first success
        // among those with thinned hazards.
        if (++kept >= CandidatesCompared || bestScore == 0 || c >= 10) break;
    }
    if (!best) {
        out.failure = why;
        return out;
    }
    // Pickups no root can reach safely would only tease: leave them out.
    const RouteReport report = LevelRouteCheck::Analyse(best->level);
    if (!report.unreachableCollectables.empty()) {
        // The report gives positions in units as floats, so they are scaled back to hundredths and
        // compared within half a hundredth: -3.25 matches -325.
        auto unreachable = [&](Point p) {
            return std::any_of(report.unreachableCollectables.begin(), report.unreachableCollectables.end(),
                               [&](glm::vec2 u) {
                                   return std::fabs(u.x * kUnit - static_cast<float>(p.x)) < 0.5f &&
                                          std::fabs(u.y * kUnit - static_cast<float>(p.y)) < 0.5f;
                               });
        };
        Draft draft = best->draft;
        std::erase_if(draft.worms, [&](const Worm& w) { return unreachable(w.at); });
        std::erase_if(draft.coins, [&](Point p) { return unreachable(p); });
        if (draft.seed && unreachable(*draft.seed)) draft.seed.reset();
        // Text, level and measures must describe the same draft, so the shortened one is written,
        // loaded and measured anew. If it is refused, the whole request fails instead of returning
        // the earlier level.
        auto again = Accept(std::move(draft), file, why);
        if (!again) {
            out.failure = why;
            return out;
        }
        best = std::move(again);
    }
    out.ok = true;
    out.text = std::move(best->text);
    out.level = std::move(best->level);
    out.measures = best->measures;
    return out;
}

}  // namespace Orvane::Maplewick::Levels
