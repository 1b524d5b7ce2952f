/*
 * Opens a window through SDL, on a display or offscreen, with an OpenGL ES 3.0 context, and reads
 * back or shows what was drawn there. The three members of Window depend on each other in the
 * order they are declared: the video system, the window, the context. They are torn down in
 * reverse. Capture has to come before Present, since the back buffer's content is undefined after
 * a swap.
 */
#include "engine/host/window.h"

#include "engine/render/gl/gl.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

namespace Tolvan {
namespace {

constexpr glm::ivec2 smallestSize{480, 270};

SDL_Window* OpenWindow(const char* title, glm::ivec2 size) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

} // namespace

bool Picture::SavePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels without copying them, so it must not outlive this picture.
    // The cast is only there because SDL takes a pointer to mutable data; saving just reads it.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<glm::u8vec4*>(pixels.data()), size.x, size.y, 32, size.x * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

Window::Video::Video(Kind kind) {
    // Leaves SIGINT and SIGTERM to the handlers that Host installs.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The host tells the two apart, and makes the mouse a finger itself.
    SDL_SetHintWithPriority(SDL_HINT_TOUCH_MOUSE_EVENTS, "0", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_MOUSE_TOUCH_EVENTS, "0", SDL_HINT_OVERRIDE);
    // The click that brings the window to the front also arrives as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Left to itself, the library would fall back on a window that nobody can see.
    if (kind == Kind::Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");

    // The hints above have to be set by now, as the driver is chosen here. If this throws, the
    // destructor does not run.
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw StartupError(fmt::format("there is no display to open a window on ({})", SDL_GetError()));
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const char* title, Kind kind, glm::ivec2 size)
    : video(kind),
      window(OpenWindow(title, size), SDL_DestroyWindow),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext),
      offscreen(kind == Kind::Offscreen) {
    // Covers both failures: without a window no context is tried, and SDL's message is still the
    // one from the window. The members built so far are released by the throw.
    if (!context) throw StartupError(fmt::format("the display cannot draw with OpenGL ES 3.0 ({})", SDL_GetError()));
    SDL_SetWindowMinimumSize(window.get(), smallestSize.x, smallestSize.y);
    // Makes a swap wait for the display's refresh. The result is not checked, so a driver that
    // refuses is no error.
    SDL_GL_SetSwapInterval(1);
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

glm::ivec2 Window::PointSize() const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return size;
}

void Window::Present() const {
    // With nowhere to show it, nothing else would make the device finish the picture.
    offscreen ? glFinish() : SDL_GL_SwapWindow(window.get());
}

Picture Window::Capture() const {
    Picture picture{PixelSize()};
    const auto width = static_cast<std::size_t>(picture.size.x);
    picture.pixels.resize(width * picture.size.y);
    // OpenGL counts rows from the bottom and Picture from the top. At a height of 270, row 0 is
    // read from y = 269.
    for (int row = 0; row < picture.size.y; ++row)
        glReadPixels(0, picture.size.y - 1 - row, picture.size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     &picture.pixels[row * width]);
    // Whatever blending left in the alpha channel would otherwise make the saved picture
    // see-through.
    for (glm::u8vec4& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

} // namespace Tolvan

#if __has_feature(address_sanitizer)
// The graphics driver keeps some memory for good. The leak check can tell it from ours only while it is still loaded.
// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" int dlclose(void*) {
    // Reports success and unloads nothing, so the leak check can still name the module an
    // allocation came from.
    return 0;
}

// The sanitizer's runtime finds this function and the next by name. Each line names a module whose
// leaks are not reported.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:_mesa.so\nleak:libdbus\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)
#endif
