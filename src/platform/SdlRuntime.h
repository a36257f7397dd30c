#pragma once

#include <string>

namespace Engine {

/// Keeps SDL, SDL_ttf and SDL_image initialised while at least one instance lives; the last one
/// to go shuts them down. Main thread only, like the rest of SDL.
class SdlRuntime {
public:
    /// `video` also starts the video and event subsystems (windows, input); offscreen drawing
    /// does not need them. Throws std::runtime_error when a library fails to start.
    explicit SdlRuntime(bool video);
    ~SdlRuntime();
    SdlRuntime(const SdlRuntime&) = delete;
    SdlRuntime& operator=(const SdlRuntime&) = delete;

    /// The per-user folder for this game's saved data (created if missing), or empty when the
    /// system has none.
    static std::string UserDataDir(const std::string& organisation, const std::string& application);

private:
    bool video_;
};

}  // namespace Engine
