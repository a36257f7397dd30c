#pragma once
// Runs a callback so that an exception ends only that callback: it is logged as an error
// prefixed with `what`, and the caller (a frame, a tween, a routine) goes on. A template, so
// the frame loop's hot path builds no std::function.
#include <exception>
#include <fmt/format.h>

#include "platform/Log.h"

namespace Engine {

template <class F>
void GuardCall(const char* what, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(fmt::format("{}: {}", what, e.what()));
    } catch (...) {
        Log::Error(fmt::format("{}: unknown error", what));
    }
}

}  // namespace Engine
