#pragma once
// Finds a key written twice in one JSON object. The JSON library keeps the last of them
// silently, so a file with `"kind": "Apple", "kind": "Cherry"` would pass as a cherry; files
// from outside are checked with this before they are read.
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class JsonDuplicateKey {
public:
    /// The path of the first repeated key ("roots[1].kind"), or nothing when every object's
    /// keys are distinct. Text that is not valid JSON gives nothing: the parser reports that.
    static std::optional<std::string> Find(std::string_view text);
};

}  // namespace Engine
