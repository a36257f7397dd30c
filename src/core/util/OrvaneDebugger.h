#pragma once
// The log wrapper, placed in content with a switch per target platform (kept for the content;
// nothing reads them).
#include <string_view>

#include "platform/Component.h"

namespace CoreFramework {

class OrvaneDebugger : public Engine::Component {
public:
    bool android = false;
    bool ios = false;
    bool editor = false;
    static constexpr const char* kAndroidSymbol = "MAPLEWICK_ANDROID";
    static constexpr const char* kIosSymbol = "MAPLEWICK_IOS";
    static constexpr const char* kEditorSymbol = "MAPLEWICK_EDITOR";

    /// Writes the message to the engine log.
    static void Log(std::string_view message);
};

}  // namespace CoreFramework
