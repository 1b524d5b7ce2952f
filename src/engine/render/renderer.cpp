#include "engine/render/renderer.h"

#include "engine/core/screen.h"
#include "engine/render/gl/gl.h"

namespace Tolvan {

struct Renderer::Painters {};

Renderer::Renderer(const std::filesystem::path&) : painters(std::make_unique<Painters>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw() {
    const glm::ivec2 size = Screen::Instance().Size();
    glViewport(0, 0, size.x, size.y);
    glClearColor(0.4f, 0.65f, 0.8f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

std::size_t Renderer::TriangleCount() const {
    return 0;
}

} // namespace Tolvan
