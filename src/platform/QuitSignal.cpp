#include "platform/QuitSignal.h"

#include <SDL.h>
#include <csignal>
#include <initializer_list>

namespace Engine {
namespace {
// A handler may interrupt any instruction, so it writes nothing but this volatile sig_atomic_t.
volatile std::sig_atomic_t requested = 0;

extern "C" void OnQuitSignal(int signal) {
    requested = signal;
}
}  // namespace

void QuitSignal::Install() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;  // the next one is the default: the process ends
    for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaction(s, &action, nullptr);
    // A reader that went away (`| head -n 1`) makes writes fail instead of ending the game;
    // the output simply stops.
    std::signal(SIGPIPE, SIG_IGN);
}

int QuitSignal::Requested() {
    return requested;
}

void QuitSignal::Clear() {
    requested = 0;
}

const char* QuitSignal::Name(int signal) {
    switch (signal) {
        case SIGINT:
            return "SIGINT";
        case SIGTERM:
            return "SIGTERM";
        case SIGHUP:
            return "SIGHUP";
    }
    return "a signal";
}

}  // namespace Engine
