#pragma once
// Trouble the player must know about (progress that cannot be saved, a level list that cannot
// be read) drawn as a banner over the game, so that it is not only in the terminal or the log.
#include <string>
#include <vector>

#include "platform/DrawList.h"

namespace Maplewick::App {

class NoticeBanner {
public:
    /// Adds a notice once; an empty or repeated text is ignored.
    void Add(const std::string& text);
    /// Picks up the preference store's notice, if it has one by now.
    void Refresh();
    const std::vector<std::string>& Notices() const { return notices_; }
    /// Draws the notices, wrapped to the screen's width, along the bottom of the screen.
    void Draw(Engine::DrawList& list, float screenWidth, float screenHeight) const;
    /// `text` broken into lines of at most `width` characters, at spaces where it can be.
    static std::vector<std::string> Wrap(const std::string& text, std::size_t width);

private:
    std::vector<std::string> notices_;
};

}  // namespace Maplewick::App
