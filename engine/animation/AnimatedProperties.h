#pragma once
// Properties that clips can drive, by the component type and property name clips use
// ("Transform" "localPosition", or a UI graphic's "color"). Each property is a small vector of
// float channels; a clip curve drives one channel ("localPosition.y", "color.a"). Other modules
// register their own (the UI registers its graphic's colour) from their .cpp files.
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

// A transform's own pose fields, which the pose writer reads and writes directly: a crowd
// writes them thousands of times a frame.
enum class TransformField { None, Position, EulerAngles, Scale };

struct AnimatedProperty {
    int size = 1;  // channels, 1 to 4
    std::function<bool(const Component&)> accepts;
    // Unset for the transform's fields.
    std::function<void(const Component&, float* out)> get;
    std::function<void(Component&, const float* in)> set;
    TransformField transformField = TransformField::None;
};

class AnimatedProperties {
public:
    // A component matches when it is a T or derives from one.
    template <class T>
    static void Register(std::string componentType, std::string property, int size,
                         std::function<void(const T&, float*)> get, std::function<void(T&, const float*)> set) {
        Add(std::move(componentType), std::move(property),
            {size, [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
             [get](const Component& c, float* out) { get(static_cast<const T&>(c), out); },
             [set](Component& c, const float* in) { set(static_cast<T&>(c), in); }});
    }
    static const AnimatedProperty* Find(std::string_view componentType, std::string_view property);

private:
    static void Add(std::string componentType, std::string property, AnimatedProperty p);
};

}  // namespace engine
