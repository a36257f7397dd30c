#pragma once
// Level composition step: brings the pooler with its pool list. The first level loaded keeps
// its pooler for the whole run; the later levels' steps see it and add nothing.
#include "platform/Scene.h"

namespace Orvane::Maplewick::Levels {

class PoolerStep {
public:
    static void Build(Engine::Scene& scene);
};

}  // namespace Orvane::Maplewick::Levels
