/*
 * Builds a shader program from one file by compiling it twice, with a different define for each
 * stage. Compiler messages are gathered along the way and thrown only if linking fails.
 */
#include "engine/render/gl/program.h"

#include "engine/core/failure.h"

#include <fmt/format.h>

#include <array>
#include <fstream>

namespace Tolvan::Gl {
namespace {

std::string ReadWithIncludes(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw StartupError("cannot read " + file.string());

    // The directive must begin its line and end with the closing quote, since exactly one last
    // character is cut off. Paths are relative to the file that includes.
    constexpr std::string_view include = "#include \"";
    std::string source;
    for (std::string line; std::getline(stream, line);) {
        if (line.starts_with(include))
            source +=
                ReadWithIncludes(file.parent_path() / line.substr(include.size(), line.size() - include.size() - 1));
        else
            source += line + '\n';
    }
    return source;
}

} // namespace

// Once the delegated constructor has finished, the destructor runs even if this body throws, so
// the program is freed on failure.
Program::Program(const std::filesystem::path& file, std::initializer_list<std::string_view> defines) : Program() {
    std::string body;
    for (const std::string_view define : defines) body += fmt::format("#define {}\n", define);
    body += ReadWithIncludes(file);

    std::array<char, 2048> log{};
    std::string complaints;
    for (const auto& [kind, stage] : {std::pair<GLenum, const char*>{GL_VERTEX_SHADER, "VERTEX\n#define VARYING out"},
                                      {GL_FRAGMENT_SHADER, "FRAGMENT\n#define VARYING in"}}) {
        // The version has to be the first line, so the defines and the file's text come after it.
        const std::string source = fmt::format("#version 300 es\nprecision highp float;\n#define {}\n{}", stage, body);
        const char* text = source.c_str();
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        complaints += log.data();
        glAttachShader(name, shader);
        // Only marks the shader for deletion; it lives on while attached to the program.
        glDeleteShader(shader);
    }

    glLinkProgram(name);
    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    // Compile status needs no check of its own, because a stage that failed to compile makes
    // linking fail.
    if (linked) return;
    glGetProgramInfoLog(name, log.size(), nullptr, log.data());
    throw StartupError(fmt::format("cannot build {}: {}{}", file.string(), complaints, log.data()));
}

void Program::BindSampler(const char* sampler, int unit) const {
    // glUniform1i writes to the program in use, so this one is selected and stays so afterwards.
    Use();
    glUniform1i(Uniform(sampler), unit);
}

void Program::BindBlock(const char* block, GLuint binding) const {
    if (const GLuint index = glGetUniformBlockIndex(name, block); index != GL_INVALID_INDEX)
        glUniformBlockBinding(name, index, binding);
}

} // namespace Tolvan::Gl
