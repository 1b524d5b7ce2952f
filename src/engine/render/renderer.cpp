#include "engine/render/renderer.h"

#include "engine/render/gl/ui_painter.h"
#include "engine/render/gl/world_painter.h"

namespace Tolvan {

struct Renderer::Painters {
    explicit Painters(const std::filesystem::path& shaders) : world(shaders), interface(shaders) {}

    WorldPainter world;
    UiPainter interface;
};

Renderer::Renderer(const std::filesystem::path& assetsFolder)
    : painters(std::make_unique<Painters>(assetsFolder / "shaders")) {}

Renderer::~Renderer() = default;

void Renderer::Draw() {
    painters->world.Draw();
    painters->interface.Draw();
}

std::size_t Renderer::TriangleCount() const {
    return painters->world.TriangleCount();
}

} // namespace Tolvan
