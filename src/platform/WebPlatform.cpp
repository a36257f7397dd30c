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

void OfferDownload(const std::string& path, const std::string& name) {
    // The browser saves a link's file when the link is clicked with a download name.
    EM_ASM(
        {
            const bytes = FS.readFile(UTF8ToString($0));
            const url = URL.createObjectURL(new Blob([bytes], {
                type:
                    'application/octet-stream'
            }));
            const link = document.createElement('a');
            link.href = url;
            link.download = UTF8ToString($1);
            document.body.appendChild(link);
            link.click();
            link.remove();
            setTimeout(
                function() { URL.revokeObjectURL(url); }, 10000);
        },
        path.c_str(), name.c_str());
}

}  // namespace Engine::WebPlatform
#endif
