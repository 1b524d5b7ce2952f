// One way of drawing in the world: a program, and how its pixels meet those that are there already.
#pragma once

#include "engine/render/gl/program.h"

#include <array>

namespace Tolvan {

// Where the world's shaders find their textures. The interface has unit 0.
namespace TextureUnit {
inline constexpr int shadowMap = 1;
inline constexpr int heights = 2;
inline constexpr int colors = 3;
inline constexpr int groundHeights = 4;
inline constexpr int ripples = 5;
} // namespace TextureUnit

inline constexpr GLuint frameBlockBinding = 0;

// Solid pixels hide what comes later and lies behind; painted ones do not; blended ones are premultiplied.
enum class Coverage { Solid, Painted, Blended };

class Pass : public Gl::Program {
public:
    Pass(const std::filesystem::path& file, Coverage passCoverage,
         std::initializer_list<std::string_view> defines = {});

    void Begin() const;

private:
    Coverage coverage;
};

// A lit surface pays for shadows and for lamps only where they may fall on it. These are the four ways.
std::array<Pass, 4> SurfacePasses(const std::filesystem::path& file);

constexpr std::size_t SurfacePassFor(bool shadowed, bool lamplit) {
    return (shadowed ? 0 : 2) + (lamplit ? 0 : 1);
}

inline void BindTexture(int unit, const Gl::Texture& texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

} // namespace Tolvan
