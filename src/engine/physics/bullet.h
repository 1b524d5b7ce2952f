// Between our vectors and Bullet's. Only the sources of this folder include it.
#pragma once

#include "engine/core/bounds.h"

#include <LinearMath/btTransform.h>

namespace Tolvan {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const Transform& pose) {
    return btTransform({pose.rotation.x, pose.rotation.y, pose.rotation.z, pose.rotation.w}, ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Transform FromBullet(const btTransform& pose) {
    const btQuaternion rotation = pose.getRotation();
    return {FromBullet(pose.getOrigin()), Quat{rotation.w(), rotation.x(), rotation.y(), rotation.z()}};
}

} // namespace Tolvan
