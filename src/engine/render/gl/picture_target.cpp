#include "engine/render/gl/picture_target.h"

#include <cstdlib>

namespace Tolvan {

void PictureTarget::Begin(glm::ivec2 pictureSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (std::exchange(size, pictureSize) != pictureSize) {
        const auto attach = [this](const Gl::Renderbuffer& buffer, GLenum format, GLenum attachment) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffer);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, getenv("MSAA") ? 4 : 0, format, size.x, size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        };
        attach(colors, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        attach(depths, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }
    glViewport(0, 0, size.x, size.y);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void PictureTarget::CopyToWindow(glm::ivec2 windowSize) const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, windowSize.x, windowSize.y, GL_COLOR_BUFFER_BIT,
                      size == windowSize ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace Tolvan
