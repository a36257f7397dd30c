#ifdef __EMSCRIPTEN__
#include "platform/WebPlatform.h"

#include <emscripten.h>

#include <memory>
#include <utility>

// web/saves-library.js: copies the save folder into IndexedDB in the background.
extern "C" void maplewick_sync_saves();

namespace Engine::WebPlatform {

namespace {

struct FrameLoop {
    std::function<bool()> frame;
    std::function<void()> finished;
};

void RunOneFrame(void* arg) {
    auto* loop = static_cast<FrameLoop*>(arg);
    if (loop->frame()) {
        return;
    }
    emscripten_cancel_main_loop();
    loop->finished();
    // The loop, and the window its frame holds, stay: destroying the window would blank the
    // canvas, and the page shows its last frame under the message that the game has ended.
    // A browser page has nothing to return to: it says that the game has ended.
    EM_ASM({
        if (Module['onGameEnded']) Module['onGameEnded']();
    });
}

}  // namespace

void RunFrameLoop(std::function<bool()> frame, std::function<void()> finished) {
    auto* loop = new FrameLoop{std::move(frame), std::move(finished)};
    // Frame rate 0: the browser's own repaint rhythm (requestAnimationFrame). The last argument
    // leaves the caller for good, as a desktop frame loop that never returns would.
    emscripten_set_main_loop_arg(RunOneFrame, loop, 0, 1);
    __builtin_unreachable();
}

void SyncSavedFiles() {
    maplewick_sync_saves();
}

}  // namespace Engine::WebPlatform
#endif
