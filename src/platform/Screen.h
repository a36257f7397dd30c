#pragma once
// The game screen's size in pixels. Screen coordinates have their origin at the bottom-left
// corner with y pointing up; the window converts from its own pixels.

namespace Engine {

class Screen {
public:
    static int Width() { return _width; }
    static int Height() { return _height; }
    static void SetSize(int width, int height) {
        if (width > 0) _width = width;
        if (height > 0) _height = height;
    }

private:
    static inline int _width = 540;
    static inline int _height = 960;
};

}  // namespace Engine
