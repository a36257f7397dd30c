#pragma once
// Ctrl-C, SIGTERM and SIGHUP as a request to quit that both game loops read every frame, so a
// signal ends a run cleanly (progress is already on disk) within one frame. SDL's own handlers
// are switched off: they only queue a quit event, which a headless loop never reads.
namespace Engine {

class QuitSignal {
public:
    /// Installs the handlers and ignores SIGPIPE; call first thing in main, before SDL starts. A second signal of the
    /// same kind ends the process at once, for a loop that is stuck.
    static void Install();
    /// The signal that asked to quit, or 0.
    static int Requested();
    /// Forgets a request (tests).
    static void Clear();
    /// "SIGTERM" and the like.
    static const char* Name(int signal);
};

}  // namespace Engine
