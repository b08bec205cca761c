#pragma once
// Writes clip values into the properties of an animated object's hierarchy. Bindings are made once
// per (joint, component, property); each frame the playing clips blend their channel values into a
// pose that starts from what the properties hold, then the touched properties are written once.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/AnimatedProperties.h"
#include "engine/core/Ref.h"
#include "engine/memory/Pooled.h"

namespace engine {

class AnimationClip;
struct ClipCurve;
class Component;
class GameObject;
class Transform;

class PoseWriter {
public:
    struct Channel {
        int binding = -1;  // -1: the curve drives nothing here
        int index = 0;
    };

    // A clip's curves bound below the root.
    struct ClipChannels {
        struct Driven {
            int binding = 0;
            std::size_t firstCurve = 0;
        };
        memory::PoolVector<Channel> curves;   // one per curve, in curve order
        memory::PoolVector<Driven> bindings;  // the bindings they drive, each once
    };

    void Reset(GameObject* root);
    // A curve that fits nothing below the root is warned about, naming the clip, and drives nothing.
    ClipChannels BindClip(const AnimationClip& clip);
    // Blends a clip's curve values (ClipSamples::Of, in curve order) into the pose (weight 1 replaces).
    void Sample(std::span<const float> values, const ClipChannels& clip, float weight);
    // Writes every property blended into since the last write.
    void Write();

private:
    struct Binding {
        Ref<Component> target;
        const AnimatedProperty* property = nullptr;
        TransformField field = TransformField::None;
        // Blended into each frame; between frames it holds what was written last.
        std::array<float, 4> pose{};
        std::array<float, 4> readBack{};  // a property of another component, read after the write
        // A transform target's stamp after the last write: unchanged, nobody moved it since.
        Transform* transform = nullptr;
        std::uint64_t stamp = 0;
        bool touched = false;
        bool hasWritten = false;
        bool writtenNow = false;
    };

    struct Lookup;
    Channel Bind(const ClipCurve& curve, const std::string& clipName, Lookup& lookup);
    int FindOrAdd(Component& target, const AnimatedProperty& property);
    void StartPose(Binding& b);
    static void Read(const Binding& b, float* out);
    static void Put(Binding& b);

    Ref<GameObject> root_;
    memory::PoolVector<Binding> bindings_;
    bool sharedTransforms_ = false;  // some transform has two bindings (position and rotation)
};

}  // namespace engine
