#include "engine/render/gl/shadow_map.h"

#include "engine/render/gl/pass.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Tolvan {
namespace {

constexpr int resolution = 1024;

// In metres: of the round patch that it covers, how far ahead of the eye that lies, and how far it looks along the
// light.
constexpr float radius = 36;
constexpr float lead = 22;
constexpr float halfDepth = 120;

} // namespace

ShadowMap::ShadowMap() {
    BindTexture(TextureUnit::shadowMap, depths);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, resolution, resolution);
    Gl::SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths, 0);
}

Viewpoint ShadowMap::Begin(const Viewpoint& viewpoint, Vec3 toLight) {
    const Quat turn = LookRotation(-toLight);
    const Vec3 wanted = viewpoint.eye + viewpoint.rotation * Axis::forward * Vec3{lead, 0, lead};
    // It moves by whole texels, or the edges of shadows would crawl as the player walks.
    constexpr float texel = 2 * radius / resolution;
    center += turn * (glm::round(glm::conjugate(turn) * (wanted - center) / texel) * texel);
    worldToPicture = glm::ortho(-radius, radius, -radius, radius, -halfDepth, halfDepth) *
                     glm::translate(glm::mat4_cast(glm::conjugate(turn)), -center);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, resolution, resolution);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2, 2);
    return {viewpoint, worldToPicture};
}

Mat4 ShadowMap::End() const {
    BindTexture(TextureUnit::shadowMap, depths);
    glDisable(GL_POLYGON_OFFSET_FILL);
    return glm::scale(glm::translate(Mat4{1}, Vec3{0.5f}), Vec3{0.5f}) * worldToPicture;
}

bool ShadowMap::Covers(const Sphere& sphere) const {
    const Vec3 onMap = worldToPicture * glm::vec4(sphere.center, 1);
    return glm::length(Vec2(onMap)) < 1 + sphere.radius / radius &&
           std::abs(onMap.z) < 0.7f + sphere.radius / halfDepth;
}

} // namespace Tolvan
