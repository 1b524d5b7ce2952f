/*
 * Chooses between drawing straight into the window and drawing into surfaces of its own, which are
 * then copied there. Begin rebuilds those surfaces when a size or the smoothing changes, and
 * CopyToWindow relies on the sizes it stored.
 */
#include "engine/render/gl/picture_target.h"

namespace Tolvan {
namespace {

// Every device has this many.
constexpr int smoothSamples = 4;

void Copy(GLuint from, glm::ivec2 fromSize, GLuint to, glm::ivec2 toSize) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // A multisampled source can't be stretched while it is resolved, so that copy is made at equal
    // sizes.
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                      fromSize == toSize ? GL_NEAREST : GL_LINEAR);
}

} // namespace

PictureTarget::Surface::Surface(glm::ivec2 size, int samples, bool hasDepths) {
    const auto attach = [&](const Gl::Renderbuffer& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    // Has to be bound before attach runs, which works on the bound framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    attach(colors, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    if (hasDepths) attach(depths, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void PictureTarget::Begin(glm::ivec2 pictureSize, glm::ivec2 newWindowSize, bool smoothEdges) {
    if (size != pictureSize || windowSize != newWindowSize || sampled.has_value() != smoothEdges) {
        size = pictureSize;
        windowSize = newWindowSize;
        sampled.reset();
        plain.reset();
        if (smoothEdges) sampled.emplace(size, smoothSamples, true);
        // A 960x540 picture in a 1920x1080 window needs this surface even without smoothing. It
        // gets depths only when it is drawn into directly.
        if (smoothEdges || size != windowSize) plain.emplace(size, 0, !smoothEdges);
    }
    const std::optional<Surface>& surface = sampled ? sampled : plain;
    glBindFramebuffer(GL_FRAMEBUFFER, surface ? GLuint{surface->framebuffer} : 0);
    glViewport(0, 0, size.x, size.y);
    // The depth mask applies to clearing too; left off by an earlier pass, it would make the clear
    // do nothing.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void PictureTarget::CopyToWindow() const {
    // Without a plain surface the picture was drawn in the window already.
    if (!plain) return;
    if (sampled) Copy(sampled->framebuffer, size, plain->framebuffer, size);
    Copy(plain->framebuffer, size, 0, windowSize);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace Tolvan
