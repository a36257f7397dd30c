#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/DrawList.h"
#include "platform/Letterbox.h"
#include "platform/SdlRuntime.h"
#include "platform/TextCache.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Vertex;

namespace Engine {

/// Draws a DrawList with SDL's 2D renderer: world items through a view-projection matrix into
/// the letterboxed game screen, sorted far to near (painter's order), then UI items in the order
/// given. Works on a window's renderer or on an offscreen software surface for headless
/// screenshots and tests.
class Renderer2D {
public:
    /// An offscreen target of `width` x `height` pixels drawn by SDL's software renderer.
    /// Needs no video driver. Throws std::runtime_error when SDL fails.
    static std::unique_ptr<Renderer2D> CreateOffscreen(int width, int height);

    /// A renderer for an existing window; falls back to the software renderer when no
    /// accelerated one is available. Throws std::runtime_error when SDL fails.
    static std::unique_ptr<Renderer2D> CreateForWindow(SDL_Window* window, bool vsync);

    /// Frees the SDL renderer, its textures and caches.
    ~Renderer2D();
    Renderer2D(const Renderer2D&) = delete;
    Renderer2D& operator=(const Renderer2D&) = delete;

    /// The shape of the game screen inside the output (9:16 by default).
    void SetLetterbox(Letterbox letterbox) { letterbox_ = letterbox; }
    /// The shape of the game screen inside the output.
    const Letterbox& GetLetterbox() const { return letterbox_; }

    /// Draws the game screen as one of `size` pixels scaled to fit the viewport (a replay made on
    /// another screen keeps that screen's layout); {0, 0}: the viewport's own size.
    void SetLogicalSize(glm::ivec2 size) { logical_ = size; }

    /// Colour of the bars beside the game screen.
    void SetBarColor(glm::vec4 color) { barColor_ = color; }

    /// Output size in pixels (on a high-DPI window, larger than the window size).
    glm::ivec2 OutputSize() const;
    /// The game screen inside the output, in output pixels.
    ScreenRect Viewport() const;

    /// Clears the output and draws `list`. World points go through `viewProjection` to clip
    /// space (x right, y up, visible within [-1, 1]) and then onto the game screen.
    void Draw(const DrawList& list, const glm::mat4& viewProjection);

    /// Shows the drawn frame on a window; nothing to do offscreen.
    void Present();

    /// One output pixel of the last drawn frame as RGBA bytes.
    glm::u8vec4 ReadPixel(int x, int y);

    /// Writes the last drawn frame as a PNG file; false (with a message on stderr) on failure.
    bool SavePng(const std::string& path);

    /// Pixel size of a text as it would be drawn.
    glm::ivec2 MeasureText(const std::string& text, float pixelSize) { return text_->Measure(text, pixelSize); }

    /// Whether any font can be used; without one no text is drawn.
    bool HasFont() { return text_->HasFont(); }
    /// The fonts texts are set in, best first.
    const std::vector<std::string>& Fonts() const { return text_->Fonts(); }
    /// How a text is set to stand within a box of that size (FontChain::Fit).
    FontChain::Fitted FitText(const std::string& text, float pixelSize, float boxWidth, float boxHeight) {
        return text_->Fit(text, pixelSize, boxWidth, boxHeight);
    }

    struct Stats {
        std::size_t triangles = 0;
        std::size_t drawCalls = 0;
    };
    /// Counts of the last Draw.
    const Stats& LastStats() const { return stats_; }

    /// Whether this renderer draws into an offscreen surface.
    bool IsOffscreen() const { return surface_ != nullptr; }

private:
    Renderer2D(std::unique_ptr<SdlRuntime> runtime, SDL_Renderer* renderer, SDL_Surface* surface);

    void DrawUi(const std::vector<UiItem>& items);
    void FlushGeometry();
    void FillBands(const UiRectItem& item);
    /// Fills the letterbox bars with the backdrop's colours (the viewport is the whole output, at
    /// scale 1; `scale` maps the game's pixels to the output's).
    void DrawBars(const std::vector<UiItem>& backdrop, glm::vec2 scale);
    /// `rotation`: degrees clockwise about the rectangle's centre.
    void DrawTexture(SDL_Texture* texture, const ScreenRect& rect, glm::vec4 tint, float rotation = 0.0f);
    SDL_Texture* ImageTexture(const std::shared_ptr<const ProceduralImage>& image);
    void EndFrameCaches();
    SDL_Surface* CaptureSurface();

    std::unique_ptr<SdlRuntime> runtime_;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen target, null for a window
    Letterbox letterbox_;
    glm::ivec2 logical_{0, 0};
    glm::vec4 barColor_{0.0f, 0.0f, 0.0f, 1.0f};
    std::unique_ptr<TextCache> text_;
    Stats stats_;

    struct ImageEntry {
        SDL_Texture* texture = nullptr;
        std::weak_ptr<const ProceduralImage> owner;
        std::uint64_t lastUsed = 0;
    };
    std::map<std::uint64_t, ImageEntry> images_;
    std::uint64_t frame_ = 0;

    // Geometry waiting for one SDL_RenderGeometry call, in game-screen pixels.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    ScreenRect viewport_;
};

}  // namespace Engine
