#pragma once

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

private:
    bool video_;
};

}  // namespace Engine
