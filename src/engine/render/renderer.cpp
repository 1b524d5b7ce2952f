/*
 * Owns the painters of the world and the interface, and tells Graphics through `drawn` while they
 * exist. Draw paints the world first and the interface after it.
 */
#include "engine/render/renderer.h"

#include "engine/render/gl/ui_painter.h"
#include "engine/render/gl/world_painter.h"
#include "engine/render/graphics.h"

namespace Tolvan {
namespace {

bool DrawsInSoftware() {
    // Needs a current OpenGL context, without which glGetString returns null.
    const std::string_view device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return device.starts_with("llvmpipe") || device.starts_with("softpipe");
}

} // namespace

struct Renderer::Painters {
    explicit Painters(const std::filesystem::path& shaders) : world(shaders), interface(shaders) {}

    WorldPainter world;
    UiPainter interface;
};

Renderer::Renderer(const std::filesystem::path& assetsFolder)
    : painters(std::make_unique<Painters>(assetsFolder / "shaders")) {
    painters->world.canSmoothEdges = !DrawsInSoftware();
    // Set only once the painters are built, so it stays unset if that throws.
    Graphics::Instance().drawn = true;
}

Renderer::~Renderer() {
    // Runs before the painters are destroyed, as members outlive the destructor's body.
    Graphics::Instance().drawn = false;
}

void Renderer::AllowSmoothEdges() {
    painters->world.canSmoothEdges = true;
}

void Renderer::Draw() {
    painters->world.Draw();
    painters->interface.Draw();
}

std::size_t Renderer::TriangleCount() const {
    return painters->world.TriangleCount();
}

} // namespace Tolvan
