#pragma once
// How deeply a JSON text nests its arrays and objects, found by one pass over the bytes. Files
// from outside are measured with this before any parser or tree walk sees them: a short file
// nested tens of thousands deep would otherwise cost seconds and gigabytes to read.
#include <string_view>

namespace Engine {

class JsonNesting {
public:
    /// The deepest nesting of `[` and `{` outside strings (0 for a bare value). Linear in the
    /// text, constant in memory, and tolerant of text that is not valid JSON.
    static int Depth(std::string_view text);
};

}  // namespace Engine
