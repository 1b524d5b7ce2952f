// A shader program. Its file holds both stages, under VERTEX and FRAGMENT, and may #include its neighbours.
#pragma once

#include "engine/render/gl/gl.h"

#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace Tolvan::Gl {

class Program {
public:
    // Throws StartupError, with the compiler's words, if it cannot be built.
    explicit Program(const std::filesystem::path& file, std::initializer_list<std::string_view> defines = {});
    Program(Program&& other) noexcept : name(std::exchange(other.name, 0)) {}
    ~Program() { glDeleteProgram(name); }

    void Use() const { glUseProgram(name); }
    GLint Uniform(const char* uniform) const { return glGetUniformLocation(name, uniform); }

    // Each does nothing if the program has no such input.
    void BindSampler(const char* sampler, int unit) const;
    void BindBlock(const char* block, GLuint binding) const;

private:
    Program() : name(glCreateProgram()) {}

    GLuint name;
};

} // namespace Tolvan::Gl
