// The game's window, with the OpenGL ES 3.0 context that draws into it.
#pragma once

#include "engine/core/screen.h"

#include <filesystem>
#include <memory>
#include <vector>

struct SDL_Window;

namespace Tolvan {

// Rows from the top, four bytes a pixel.
struct Picture {
    glm::ivec2 size;
    std::vector<glm::u8vec4> pixels;

    // False if it cannot be written.
    bool SavePng(const std::filesystem::path& file) const;
};

class Window {
public:
    // An offscreen one needs no display.
    enum class Kind { OnDisplay, Offscreen };

    // Throws StartupError if there is no display, or it cannot draw.
    Window(const char* title, Kind kind, glm::ivec2 size = Screen::startingSize);

    // In pixels, and in the units of mouse positions, which a dense display makes fewer.
    glm::ivec2 PixelSize() const;
    glm::ivec2 PointSize() const;

    // Shows what was drawn.
    void Present() const;

    // What was drawn and not yet presented.
    Picture Capture() const;

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    bool offscreen;
};

} // namespace Tolvan
