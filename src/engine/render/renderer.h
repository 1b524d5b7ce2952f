// Draws the running game into the window: the world, and the interface over it. It needs both for as long as it lives.
#pragma once

#include <filesystem>
#include <memory>

namespace Tolvan {

class Renderer {
public:
    // Throws StartupError if the device cannot run the shaders.
    explicit Renderer(const std::filesystem::path& assetsFolder);
    ~Renderer();

    // A quality level that has them gets them only with a graphics processor, since in software they take half a frame.
    // This is for pictures that need not be quick.
    void AllowSmoothEdges();

    void Draw();

    // In the last picture of the world, shadows included.
    std::size_t TriangleCount() const;

private:
    struct Painters;
    std::unique_ptr<Painters> painters;
};

} // namespace Tolvan
