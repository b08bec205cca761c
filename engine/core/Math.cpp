/*
 * Interpolation, rotation and angle helpers built on glm. Blend factors pass through Clamp01, so
 * blends stop at their ends instead of extrapolating. Euler and ToEuler rely on the same rotation
 * order and must change together. Callers deal in degrees; radians appear only towards glm and the
 * trigonometric functions. Degenerate input, such as a zero direction or an empty range, gets a
 * fixed answer instead of a division by zero.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/FloatBits.h"

namespace engine {

Color Color::Lerp(const Color& a, const Color& b, float t) {
    t = math::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace math {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float InverseLerp(float a, float b, float v) {
    // An empty range would divide by zero. A reversed one works: from 10 to 0, 2.5 gives -7.5 /
    // -10 = 0.75.
    if (a == b) return 0.0f;
    return Clamp01((v - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself keeps the last step from overshooting.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Clamp01(t); }

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
    Vec3 d = target - current;
    float len = glm::length(d);
    if (len <= maxDelta || len == 0.0f) return target;
    return current + d / len * maxDelta;
}

Quat Identity() { return Quat(1, 0, 0, 0); }

Quat Euler(const Vec3& degrees) {
    Quat qx = glm::angleAxis(degrees.x * kDeg2Rad, Vec3(1, 0, 0));
    Quat qy = glm::angleAxis(degrees.y * kDeg2Rad, Vec3(0, 1, 0));
    Quat qz = glm::angleAxis(degrees.z * kDeg2Rad, Vec3(0, 0, 1));
    // The rightmost factor acts first; ToEuler takes apart this very product.
    return qy * qx * qz;
}

namespace {
// fmod keeps the sign, so -90 becomes 270. A tiny negative plus 360 can round to 360 itself, so
// results within about 1e-4 of it become 0.
float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f - 1e-4f) r = 0.0f;
    return r;
}
}  // namespace

Vec3 ToEuler(const Quat& qIn) {
    // Decompose R = Ry * Rx * Rz.
    Quat q = glm::normalize(qIn);
    glm::mat3 m = glm::mat3_cast(q);
    // glm is column-major: m[col][row].
    float sinX = -m[2][1];
    sinX = Clamp(sinX, -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    if (std::fabs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the roll into the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        // At pitch 90, yaw 30 with roll 10 comes back as yaw 20 with roll 0, which is the same
        // rotation.
        z = 0.0f;
    }
    return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

// Props turning at one rate (a level's coins) ask for the very same rotation many times a frame:
// the last one is kept, matched by the bits of its angle and axis.
Quat AngleAxis(float degrees, const Vec3& axis) {
    struct Last {
        std::uint32_t degrees = 0, x = 0, y = 0, z = 0;
        Quat rotation{1, 0, 0, 0};
        bool set = false;
    };
    thread_local Last last;
    const Last key{FloatBits(degrees), FloatBits(axis.x), FloatBits(axis.y), FloatBits(axis.z)};
    if (last.set && last.degrees == key.degrees && last.x == key.x && last.y == key.y && last.z == key.z)
        return last.rotation;
    const Vec3 a = Normalized(axis);
    // This copy also overwrites the rotation and clears the flag, so both must be filled in after
    // it.
    last = key;
    last.rotation = a == Vec3(0) ? Identity() : glm::angleAxis(degrees * kDeg2Rad, a);
    last.set = true;
    return last.rotation;
}

Quat LookRotation(const Vec3& forwardIn, const Vec3& upIn) {
    Vec3 f = Normalized(forwardIn);
    if (f == Vec3(0)) return Identity();
    Vec3 r = glm::cross(upIn, f);
    if (glm::length(r) < 1e-6f) {
        // Up parallel to forward: pick any perpendicular right axis.
        r = glm::cross(std::fabs(f.y) < 0.999f ? Vec3(0, 1, 0) : Vec3(1, 0, 0), f);
    }
    r = glm::normalize(r);
    // Forward and right are perpendicular unit vectors here, so this is of unit length without
    // normalizing.
    Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

Quat Slerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, Clamp01(t)); }

float Angle(const Quat& a, const Quat& b) {
    // q and -q are the same rotation, hence the absolute value; the min below keeps acos from a
    // dot rounded just above 1.
    float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    return 2.0f * std::acos(std::min(d, 1.0f)) * kRad2Deg;
}

float Angle(const Vec3& a, const Vec3& b) {
    float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-12f || lb < 1e-12f) return 0.0f;
    return std::acos(Clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)) * kRad2Deg;
}

Vec3 Normalized(const Vec3& v) {
    float len = glm::length(v);
    return len > 1e-12f ? v / len : Vec3(0);
}

}  // namespace math
}  // namespace engine
