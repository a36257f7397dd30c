#pragma once
// Whether a picture file of the content is what it claims to be and can be drawn as it was
// made. The level checker asks it for every picture, the game for the ones it is about to use,
// so that a renamed PNG, a JSON file, a link out of the content or a picture with parts our
// renderer leaves out is refused with a reason instead of passing until it is drawn.
#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

class PictureCheck {
public:
    /// Pictures are SVG documents of tens of kilobytes (or small PNGs); this is far above.
    static constexpr std::size_t kMaxBytes = 2u << 20;

    /// One message per fault of the picture at `file`, each "\"<label>\" ... (expected ...)";
    /// empty when it is fine. The file must really (links followed) lie in `inside`, be a
    /// regular file of at most kMaxBytes, and be of the kind its extension names (.svg: an SVG
    /// document; .png: a PNG image). With `draw`, it is also decoded through the game's own
    /// loader, and an SVG is searched for what that loader leaves out: text, filters and colour
    /// names it does not know (which come out grey).
    static std::vector<std::string> Problems(const std::filesystem::path& file, const std::string& label,
                                             const std::filesystem::path& inside, bool draw);
};

}  // namespace Engine
