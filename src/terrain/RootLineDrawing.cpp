/*
 * Feeds the chosen list of dig points to the line renderer at every fixed step.
 */
#include "terrain/RootLineDrawing.h"

#include "core/util/CollectionHelper.h"
#include "platform/LineRenderer.h"
#include "terrain/DiggingController.h"

namespace Orvane::Maplewick::Digging {

void RootLineDrawing::FixedUpdate() {
    if (!lineDrawing || !diggingController) return;
    std::vector<Engine::Vec3> points = CoreFramework::CollectionHelper::Copy(
        simplified ? diggingController->simplifiedClipPoints : diggingController->totalClipPoints);
    // Shifts a local copy towards smaller z; the controller's own points keep their z of 0.
    for (Engine::Vec3& p : points) p.z -= 0.2f;
    lineDrawing->SetPositionCount(static_cast<int>(points.size()));
    lineDrawing->SetPositions(std::move(points));
}

}  // namespace Orvane::Maplewick::Digging
