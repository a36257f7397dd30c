/*
 * Counts open brackets in one pass, skipping strings so that brackets in text do not count.
 */
#include "platform/JsonNesting.h"

#include <algorithm>

namespace Engine {

int JsonNesting::Depth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        // A backslash shields just the next byte, so an escaped quote does not end the string.
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        // Depth stops at zero, so "]][" gives 1.
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{')
            deepest = std::max(deepest, ++depth);
        else if (c == ']' || c == '}')
            depth = std::max(depth - 1, 0);
    }
    return deepest;
}

}  // namespace Engine
