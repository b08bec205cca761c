#include "engine/animation/PoseWriter.h"

#include <algorithm>
#include <string_view>

#include "engine/animation/AnimatedProperties.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/EulerCache.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

struct PropertyName {
    std::string_view name;
    int channel = 0;
};

int ChannelOf(std::string_view suffix) {
    if (suffix.size() != 1) return -1;
    switch (suffix[0]) {
        case 'x': case 'r': return 0;
        case 'y': case 'g': return 1;
        case 'z': case 'b': return 2;
        case 'w': case 'a': return 3;
        default: return -1;
    }
}

// "localPosition.y" is channel 1 of "localPosition"; a name without a channel is channel 0.
PropertyName Split(std::string_view property) {
    const auto dot = property.rfind('.');
    if (dot == std::string_view::npos) return {property, 0};
    const int channel = ChannelOf(property.substr(dot + 1));
    if (channel < 0) return {property, 0};
    return {property.substr(0, dot), channel};
}

GameObject* FindJoint(GameObject& root, const std::string& path) {
    if (path.empty()) return &root;
    Transform* t = root.transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void Store(const Vec3& v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

Vec3 Load(const float* in) { return {in[0], in[1], in[2]}; }

Component* FindTarget(GameObject& joint, const AnimatedProperty& property) {
    for (const auto& c : joint.components())
        if (c->IsAlive() && property.accepts(*c)) return c.get();
    return nullptr;
}

}  // namespace

// The last property and joint found while binding a clip: its curves mostly drive one property,
// and a joint's channels follow one another.
struct PoseWriter::Lookup {
    std::string_view component, name, path;
    const AnimatedProperty* property = nullptr;
    GameObject* joint = nullptr;
    bool hasProperty = false, hasJoint = false;

    const AnimatedProperty* Property(std::string_view c, std::string_view n) {
        if (!hasProperty || c != component || n != name) {
            component = c;
            name = n;
            property = AnimatedProperties::Find(c, n);
            hasProperty = true;
        }
        return property;
    }
    GameObject* Joint(GameObject& root, const std::string& p) {
        if (!hasJoint || p != path) {
            path = p;
            joint = FindJoint(root, p);
            hasJoint = true;
        }
        return joint;
    }
};

void PoseWriter::Reset(GameObject* root) {
    root_ = root;
    bindings_.clear();
    sharedTransforms_ = false;
}

PoseWriter::Channel PoseWriter::Bind(const ClipCurve& curve, const std::string& clipName, Lookup& lookup) {
    GameObject* root = root_.get();
    if (!root) return {};
    const PropertyName split = Split(curve.property);
    const AnimatedProperty* property = lookup.Property(curve.component, split.name);
    const char* problem = nullptr;
    GameObject* joint = lookup.Joint(*root, curve.path);
    Component* target = nullptr;
    if (!property) problem = "no such animated property";
    else if (split.channel >= property->size) problem = "the property has no such channel";
    else if (!joint) problem = "no such joint";
    else if (!(target = FindTarget(*joint, *property))) problem = "the joint has no such component";
    if (problem) {
        Log::Warning("clip '", clipName, "' on '", root->name(), "': curve '", curve.path, "' ", curve.component, ".",
                     curve.property, ": ", problem, "; it is skipped");
        return {};
    }
    return {FindOrAdd(*target, *property), split.channel};
}

PoseWriter::ClipChannels PoseWriter::BindClip(const AnimationClip& clip) {
    ClipChannels bound;
    bindings_.reserve(bindings_.size() + clip.curves.size());
    Lookup lookup;
    for (const ClipCurve& curve : clip.curves) {
        const Channel c = Bind(curve, clip.name(), lookup);
        const auto driven = [&c](const ClipChannels::Driven& d) { return d.binding == c.binding; };
        if (c.binding >= 0 && std::none_of(bound.bindings.begin(), bound.bindings.end(), driven))
            bound.bindings.push_back({c.binding, bound.curves.size()});
        bound.curves.push_back(c);
    }
    return bound;
}

// A pose starts from the property's present value. Where nobody changed it since the last write,
// the values written then (still in the pose) are used instead of read back, so Euler angles keep
// their own form. A transform's stamp tells that without reading the value back (Euler angles
// are dear to read). A destroyed target is left alone; Write skips it.
inline void PoseWriter::StartPose(Binding& b) {
    b.touched = true;
    if (!b.target) return;
    if (b.hasWritten && b.transform && b.transform->poseStamp() == b.stamp) return;
    std::array<float, 4> now{};
    Read(b, now.data());
    if (!(b.hasWritten && !b.transform && now == b.readBack)) b.pose = now;
}

// Euler angles turn into a rotation as Transform::localEulerAngles does, through the cache, as a
// crowd in step sets the same angles many times a frame.
inline void PoseWriter::Put(Binding& b) {
    const float* in = b.pose.data();
    switch (b.field) {
        case TransformField::Position: return b.transform->localPosition(Load(in));
        case TransformField::EulerAngles: {
            thread_local EulerCache cache;
            return b.transform->localRotationNormalized(cache.Rotation(Load(in)));
        }
        case TransformField::Scale: return b.transform->localScale(Load(in));
        case TransformField::None: return b.property->set(*b.target.get(), in);
    }
}

// Each driven pose is started once, before the curves blend into its channels.
void PoseWriter::Sample(std::span<const float> values, const ClipChannels& clip, float weight) {
    const std::size_t n = std::min(clip.curves.size(), values.size());
    for (const ClipChannels::Driven& d : clip.bindings)
        if (d.firstCurve < n && !bindings_[d.binding].touched) StartPose(bindings_[d.binding]);
    for (std::size_t i = 0; i < n; ++i) {
        const Channel c = clip.curves[i];
        if (c.binding < 0) continue;
        float& slot = bindings_[c.binding].pose[c.index];
        slot = weight >= 1 ? values[i] : slot + (values[i] - slot) * weight;
    }
}

int PoseWriter::FindOrAdd(Component& target, const AnimatedProperty& property) {
    for (std::size_t i = 0; i < bindings_.size(); ++i)
        if (bindings_[i].target.get() == &target && bindings_[i].property == &property) return static_cast<int>(i);
    Binding b;
    b.target = &target;
    b.property = &property;
    b.transform = dynamic_cast<Transform*>(&target);
    b.field = property.transformField;
    const auto onIt = [&b](const Binding& other) { return other.transform == b.transform; };
    if (b.transform && std::any_of(bindings_.begin(), bindings_.end(), onIt)) sharedTransforms_ = true;
    bindings_.push_back(std::move(b));
    return static_cast<int>(bindings_.size()) - 1;
}

void PoseWriter::Read(const Binding& b, float* out) {
    switch (b.field) {
        case TransformField::Position: return Store(b.transform->localPosition(), out);
        case TransformField::EulerAngles: return Store(b.transform->localEulerAngles(), out);
        case TransformField::Scale: return Store(b.transform->localScale(), out);
        case TransformField::None: return b.property->get(*b.target.get(), out);
    }
}

void PoseWriter::Write() {
    for (Binding& b : bindings_) {
        if (!b.touched) continue;
        b.touched = false;
        if (!b.target) continue;
        Put(b);
        b.hasWritten = true;
        if (!b.transform) Read(b, b.readBack.data());
        else if (sharedTransforms_) b.writtenNow = true;
        else b.stamp = b.transform->poseStamp();
    }
    if (!sharedTransforms_) return;
    // Stamped once all are written, as several bindings move one transform.
    for (Binding& b : bindings_) {
        if (!b.writtenNow) continue;
        b.writtenNow = false;
        if (b.target) b.stamp = b.transform->poseStamp();
    }
}

}  // namespace engine

