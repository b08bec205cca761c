#pragma once
// Writes clip values into the properties of an animated object's hierarchy. Bindings are made once
// per (joint, component, property); each frame the playing clips blend their channel values into a
// pose that starts from what the properties hold, then the touched properties are written once.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/AnimatedProperties.h"
#include "engine/animation/SharedPoses.h"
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

    void Reset(GameObject* root);
    // Binds a clip's curves below the root: the handle Sample takes. A curve that fits nothing below
    // the root is warned about, naming the clip, and drives nothing.
    int BindClip(const AnimationClip& clip);
    // Blends a clip's curve values (ClipSamples::Of, in curve order, kept until Write) into the pose
    // (weight 1 replaces), after the clips sampled before it.
    void Sample(std::span<const float> values, int clip, float weight);
    // Writes every property blended into since the last write. With `shared`, a pose an animator
    // in step worked out in this advance is taken instead of blended again.
    void Write(SharedPoses* shared);

private:
    // A clip's curves bound below the root.
    struct ClipChannels {
        struct Driven {
            int binding = 0;
            std::size_t firstCurve = 0;
        };
        memory::PoolVector<Channel> curves;   // one per curve, in curve order
        memory::PoolVector<Driven> bindings;  // the bindings they drive, each once
        int layout = 0;                       // the same for clips bound alike below any root
    };
    // The fields a crowd in step reads for every joint each frame come first.
    struct Binding {
        // A transform target's stamp after the last write: unchanged, nobody moved it since.
        Transform* transform = nullptr;
        std::uint64_t stamp = 0;
        const LifeState* life = nullptr;  // the target's, held by `token`
        TransformField field = TransformField::None;
        bool touched = false;
        bool hasWritten = false;
        bool writtenNow = false;
        // Blended into each frame; between frames it holds what was written last.
        std::array<float, 4> pose{};
        Component* target = nullptr;  // to be used only while alive
        std::shared_ptr<LifeState> token;
        const AnimatedProperty* property = nullptr;
        std::array<float, 4> readBack{};  // a property of another component, read after the write

        bool Alive() const { return life->alive; }
    };

    struct Lookup;
    Channel Bind(const ClipCurve& curve, const std::string& clipName, Lookup& lookup);
    int FindOrAdd(Component& target, const AnimatedProperty& property);
    bool StartPose(Binding& b);
    bool Unchanged(const Binding& b) const;
    bool StartPoses(std::size_t& driven);
    void Blend();
    bool SameLayouts() const;
    bool TakeNext(SharedPoses& shared, bool sameLayouts);
    void Take(std::span<const SharedPoses::Joint> joints);
    void DriveTouched();
    void WriteBlended(std::span<SharedPoses::Joint> kept);
    void Finish(Binding& b, const Quat* rotation);
    void StampShared();
    static void Read(const Binding& b, float* out);
    static void Put(Binding& b, const Quat* rotation);

    Ref<GameObject> root_;
    memory::PoolVector<Binding> bindings_;
    memory::PoolVector<ClipChannels> clips_;
    // This frame's clips, blended at Write, and their handles.
    memory::PoolVector<SharedPoses::Part> parts_;
    memory::PoolVector<int> partClips_;
    // The pose written last: its id in the shared poses (0: none), the layouts and curve counts of
    // its clips and the bindings it drove, in order. While each still holds what was written, the
    // next pose through clips of the same layouts and counts starts from it.
    std::uint64_t lastPose_ = 0;
    bool lastKept_ = false;  // in the shared poses, for others to take
    memory::PoolVector<int> lastLayouts_;  // layout, count, layout, count...
    memory::PoolVector<int> driven_;
    bool sharedTransforms_ = false;  // some transform has two bindings (position and rotation)
};

}  // namespace engine
