/*
 * Ties a shader program to the fixed texture units and frame block of the world's shaders, once at
 * construction. Begin then only has to select the program and set depth writing, blending and
 * culling.
 */
#include "engine/render/gl/pass.h"

namespace Tolvan {

Pass::Pass(const std::filesystem::path& file, Coverage passCoverage, std::initializer_list<std::string_view> defines)
    : Program(file, defines), coverage(passCoverage) {
    BindBlock("Frame", frameBlockBinding);
    BindSampler("shadowMap", TextureUnit::shadowMap);
    BindSampler("heights", TextureUnit::heights);
    BindSampler("colors", TextureUnit::colors);
    BindSampler("groundHeights", TextureUnit::groundHeights);
    BindSampler("ripples", TextureUnit::ripples);
}

void Pass::Begin() const {
    Use();
    glDepthMask(coverage == Coverage::Solid);
    Gl::SetEnabled(GL_BLEND, coverage == Coverage::Blended);
    glDisable(GL_CULL_FACE);
}

// The order must match SurfacePassFor: shadowed but not lamplit gives 0 + 1, the second entry
// here.
std::array<Pass, 4> SurfacePasses(const std::filesystem::path& file) {
    return {Pass(file, Coverage::Solid, {"SHADOWED", "LAMPLIT"}), Pass(file, Coverage::Solid, {"SHADOWED"}),
            Pass(file, Coverage::Solid, {"LAMPLIT"}), Pass(file, Coverage::Solid)};
}

} // namespace Tolvan
