#pragma once
// Math types of the engine and the conventions the game relies on: +x right, +y up, +z forward;
// Euler angles in degrees applied z, then x, then y; colours as four floats.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
    static Color Lerp(const Color& a, const Color& b, float t);
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

namespace math {

constexpr float kPi = 3.14159265358979f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

inline const Vec3 kForward{0, 0, 1};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kRight{1, 0, 0};

float Clamp01(float v);
float Clamp(float v, float lo, float hi);
float Lerp(float a, float b, float t);          // t clamped to [0, 1]
float InverseLerp(float a, float b, float v);   // clamped to [0, 1]
float MoveTowards(float current, float target, float maxDelta);
Vec3 Lerp(const Vec3& a, const Vec3& b, float t);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta);

Quat Identity();
// Rotation of Euler angles in degrees: z first, then x, then y (about fixed axes).
Quat Euler(const Vec3& degrees);
// Euler angles in degrees, each in [0, 360), that Euler() maps back to the rotation.
Vec3 ToEuler(const Quat& q);
Quat AngleAxis(float degrees, const Vec3& axis);
// The rotation whose forward axis is `forward` and whose up axis is as close to `up` as possible.
Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));
Quat Slerp(const Quat& a, const Quat& b, float t);
float Angle(const Quat& a, const Quat& b);      // degrees
float Angle(const Vec3& a, const Vec3& b);      // degrees
Vec3 Normalized(const Vec3& v);                 // zero stays zero

}  // namespace math
}  // namespace engine
