#pragma once
// What the browser build needs of the page around it. A browser owns the frame loop (the game
// draws when the page is told to repaint, and must return in between) and keeps files only in
// IndexedDB, copied from and to memory explicitly. Only the browser build compiles this.
#ifdef __EMSCRIPTEN__
#include <functional>
#include <string>

namespace Engine::WebPlatform {

/// Calls `frame` once per display refresh until it returns false, then calls `finished` once.
/// Never returns: the page keeps the program alive, so everything both callbacks use must live
/// on the heap, not on the caller's stack.
[[noreturn]] void RunFrameLoop(std::function<bool()> frame, std::function<void()> finished);

/// Copies the saved files from memory to the browser's storage (IDBFS) in the background.
/// Call after every completed write.
void SyncSavedFiles();

/// Offers a file of the in-memory file system to the player as a download named `name`.
void OfferDownload(const std::string& path, const std::string& name);

}  // namespace Engine::WebPlatform
#endif
