#pragma once
// A key-framed clip: curves that pose joints (or any registered property) below the animated
// object, and curves that drive an animator's float parameters.
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Curve.h"

namespace engine {

class Reflector;

struct ClipCurve {
    std::string path;                     // "Hips/Spine/ArmL" below the animated object; "" is the object
    std::string component = "Transform";  // the name the property is registered under
    std::string property;                 // "localPosition.x", "localEulerAngles.z", "color.a"
    AnimationCurve curve;
    void Reflect(Reflector& r);
};

struct ParameterCurve {
    std::string parameter;  // a float parameter of the animator playing the clip
    AnimationCurve curve;
    void Reflect(Reflector& r);
};

class AnimationClip : public Asset {
public:
    float length = 1;  // seconds; 0 takes the time of the last key
    bool loop = false;
    std::vector<ClipCurve> curves;
    std::vector<ParameterCurve> parameters;

    void Reflect(Reflector& r) override;
    void OnValidate() override;

    // Seconds, always above zero so normalised times stay defined.
    float Length() const;
    // The clip's own time for `time` seconds of play: wrapped when looping, held at the ends otherwise.
    float LocalTime(float time, bool looping) const;

private:
    std::string displayName_;  // "name" in the asset; the file name when left out
};

}  // namespace engine
