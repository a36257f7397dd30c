#pragma once
// One entry of the pool list: a template (its name is the pool's key) and how many inactive
// copies of it are made at start.
#include "platform/Template.h"

struct Pool {
    Engine::Template poolTemplate;
    int poolSize = 0;
};
