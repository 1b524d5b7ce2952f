#include "engine/render/renderer.h"

#include "engine/core/screen.h"
#include "engine/render/gl/ui_painter.h"

namespace Tolvan {

struct Renderer::Painters {
    Gl::UiPainter interface;
};

Renderer::Renderer(const std::filesystem::path& assetsFolder)
    : painters(new Painters{Gl::UiPainter(assetsFolder / "shaders")}) {}

Renderer::~Renderer() = default;

void Renderer::Draw() {
    const glm::ivec2 size = Screen::Instance().Size();
    glViewport(0, 0, size.x, size.y);
    glClearColor(0.4f, 0.65f, 0.8f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    painters->interface.Draw();
}

std::size_t Renderer::TriangleCount() const {
    return 0;
}

} // namespace Tolvan
