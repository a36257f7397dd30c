/*
 * Wraps the Clipper library for integer outlines. Difference and Normalize load outlines into a
 * Clipper object, run one boolean operation into a PolyTree and let CollectOuters flatten that
 * tree into regions. UnionArea needs only a number, so it takes flat paths instead of a tree.
 * Points are converted on the way in and out, so no Clipper type reaches the callers.
 */
#include "platform/PolygonClipper.h"

#include <polyclipping/clipper.hpp>

namespace Engine {
namespace {

ClipperLib::Path ToClipper(const Path& path) {
    ClipperLib::Path out;
    out.reserve(path.size());
    for (const Vec2L& p : path) out.emplace_back(p.x, p.y);
    return out;
}

Path FromClipper(const ClipperLib::Path& path) {
    Path out;
    out.reserve(path.size());
    for (const ClipperLib::IntPoint& p : path) out.push_back(Vec2L{p.X, p.Y});
    return out;
}

// Each outer node becomes one region with its direct hole children; the outers nested inside
// those holes are visited as regions of their own.
void CollectOuters(const ClipperLib::PolyNode& node, std::vector<PolygonWithHoles>& out) {
    for (const ClipperLib::PolyNode* child : node.Childs) {
        if (child->IsHole()) continue;
        PolygonWithHoles region;
        region.outer = FromClipper(child->Contour);
        for (const ClipperLib::PolyNode* hole : child->Childs) {
            region.holes.push_back(FromClipper(hole->Contour));
        }
        out.push_back(std::move(region));
        // Three nested outlines (land, lake, island) give two regions: the land with the lake as
        // its hole, then the island without holes.
        for (const ClipperLib::PolyNode* hole : child->Childs) CollectOuters(*hole, out);
    }
}

}  // namespace

std::vector<PolygonWithHoles> PolygonClipper::Difference(const std::vector<Path>& subject, const Path& clip) {
    ClipperLib::Clipper clipper;
    for (const Path& path : subject) {
        // A skipped clip path leaves the subject uncut, so the result is then simply the union of
        // the subject.
        if (path.size() >= 3) clipper.AddPath(ToClipper(path), ClipperLib::ptSubject, true);
    }
    if (clip.size() >= 3) clipper.AddPath(ToClipper(clip), ClipperLib::ptClip, true);
    ClipperLib::PolyTree tree;
    clipper.Execute(ClipperLib::ctDifference, tree, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    std::vector<PolygonWithHoles> result;
    CollectOuters(tree, result);
    return result;
}

std::vector<PolygonWithHoles> PolygonClipper::Normalize(const std::vector<Path>& outlines) {
    // Clipper normally drops points lying on a straight edge; this option keeps them, so valid
    // outlines keep their points.
    ClipperLib::Clipper clipper(ClipperLib::ioPreserveCollinear);
    for (const Path& path : outlines) {
        if (path.size() >= 3) clipper.AddPath(ToClipper(path), ClipperLib::ptSubject, true);
    }
    ClipperLib::PolyTree tree;
    // Inside a hole the count is 1 - 1 = 0; where the hole pokes out it is -1. The positive rule
    // leaves both empty, while non-zero would fill the poking part.
    clipper.Execute(ClipperLib::ctUnion, tree, ClipperLib::pftPositive, ClipperLib::pftPositive);
    std::vector<PolygonWithHoles> result;
    CollectOuters(tree, result);
    return result;
}

double PolygonClipper::SignedArea(const Path& path) {
    return ClipperLib::Area(ToClipper(path));
}

double PolygonClipper::UnionArea(const std::vector<Path>& paths) {
    ClipperLib::Clipper clipper;
    for (const Path& path : paths) {
        if (path.size() < 3) continue;
        ClipperLib::Path p = ToClipper(path);
        // Without one common direction, two overlapping outlines of opposite turn would cancel to
        // 0 and their overlap would be lost.
        if (!ClipperLib::Orientation(p)) ClipperLib::ReversePath(p);
        clipper.AddPath(p, ClipperLib::ptSubject, true);
    }
    ClipperLib::Paths solution;
    clipper.Execute(ClipperLib::ctUnion, solution, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    double area = 0.0;
    // Holes in the solution have negative area: a 10x10 ring around a 4x4 hole adds 100 - 16 = 84.
    for (const ClipperLib::Path& p : solution) area += ClipperLib::Area(p);
    return area;
}

}  // namespace Engine
