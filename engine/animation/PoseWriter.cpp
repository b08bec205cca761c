#include "engine/animation/PoseWriter.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string_view>
#include <vector>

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

// Clips whose curves go to the same bindings and channels get one id, in any writer: their poses
// blend alike. A curve's property follows from its clip, so bindings alike have one kind.
int LayoutOf(const memory::PoolVector<PoseWriter::Channel>& curves) {
    static std::mutex lock;
    static std::map<std::vector<int>, int> ids;
    std::vector<int> key;
    key.reserve(2 * curves.size());
    for (const PoseWriter::Channel& c : curves) {
        key.push_back(c.binding);
        key.push_back(c.index);
    }
    const std::lock_guard<std::mutex> held(lock);
    return ids.emplace(std::move(key), static_cast<int>(ids.size()) + 1).first->second;
}

// Euler angles turn into a rotation as Transform::localEulerAngles does, through the cache, as
// animators out of step still set the same angles now and then.
const Quat& EulerRotation(const std::array<float, 4>& degrees) {
    thread_local EulerCache cache;
    return cache.Rotation(Load(degrees.data()));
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
    clips_.clear();
    parts_.clear();
    partClips_.clear();
    lastPose_ = 0;
    lastKept_ = false;
    lastLayouts_.clear();
    driven_.clear();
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

int PoseWriter::BindClip(const AnimationClip& clip) {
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
    bound.layout = LayoutOf(bound.curves);
    clips_.push_back(std::move(bound));
    return static_cast<int>(clips_.size()) - 1;
}

// A pose starts from the property's present value. Where nobody changed it since the last write,
// the values written then (still in the pose) are used instead of read back, so Euler angles keep
// their own form. A transform's stamp tells that without reading the value back (Euler angles
// are dear to read). A destroyed target is left alone; Write skips it. True when the pose still
// holds what was written last.
inline bool PoseWriter::StartPose(Binding& b) {
    b.touched = true;
    if (Unchanged(b)) return true;
    if (b.Alive()) Read(b, b.pose.data());
    return false;
}

inline bool PoseWriter::Unchanged(const Binding& b) const {
    if (!b.hasWritten) return false;
    if (!b.Alive()) return true;
    if (b.transform) return b.transform->poseStamp() == b.stamp;
    std::array<float, 4> now{};
    Read(b, now.data());
    return now == b.readBack;
}

// Euler angles are set as `rotation` when given (one worked out before), else through the cache.
inline void PoseWriter::Put(Binding& b, const Quat* rotation) {
    const float* in = b.pose.data();
    switch (b.field) {
        case TransformField::Position: return b.transform->localPosition(Load(in));
        case TransformField::EulerAngles:
            return b.transform->localRotationNormalized(rotation ? *rotation : EulerRotation(b.pose));
        case TransformField::Scale: return b.transform->localScale(Load(in));
        case TransformField::None: return b.property->set(*b.target, in);
    }
}

void PoseWriter::Sample(std::span<const float> values, int clip, float weight) {
    const ClipChannels& c = clips_[clip];
    const auto n = static_cast<std::uint32_t>(std::min(c.curves.size(), values.size()));
    if (n == 0) return;
    parts_.push_back({values.data(), n, c.layout, weight});
    partClips_.push_back(clip);
}

// Each driven pose is started once, before any clip blends into it. True when every one still
// held what was written last.
bool PoseWriter::StartPoses(std::size_t& driven) {
    bool unchanged = true;
    driven = 0;
    for (std::size_t p = 0; p < parts_.size(); ++p) {
        const std::uint32_t count = parts_[p].count;
        for (const ClipChannels::Driven& d : clips_[partClips_[p]].bindings) {
            Binding& b = bindings_[d.binding];
            if (d.firstCurve >= count || b.touched) continue;
            unchanged = StartPose(b) && unchanged;
            ++driven;
        }
    }
    return unchanged;
}

// The clips blend in the order they were sampled, each into the pose left by those before it.
void PoseWriter::Blend() {
    for (std::size_t p = 0; p < parts_.size(); ++p) {
        const SharedPoses::Part part = parts_[p];
        const Channel* curves = clips_[partClips_[p]].curves.data();
        for (std::size_t i = 0; i < part.count; ++i) {
            const Channel c = curves[i];
            if (c.binding < 0) continue;
            float& slot = bindings_[c.binding].pose[c.index];
            slot = part.weight >= 1 ? part.values[i] : slot + (part.values[i] - slot) * part.weight;
        }
    }
}

// The clips of this frame drive the very bindings the last pose drove.
bool PoseWriter::SameLayouts() const {
    if (lastLayouts_.size() != 2 * parts_.size()) return false;
    for (std::size_t i = 0; i < parts_.size(); ++i)
        if (lastLayouts_[2 * i] != parts_[i].layout || lastLayouts_[2 * i + 1] != static_cast<int>(parts_[i].count))
            return false;
    return true;
}

// Takes the pose that follows the one written last when an animator in step made it and nobody
// changed what that one wrote.
bool PoseWriter::TakeNext(SharedPoses& shared, bool sameLayouts) {
    if (lastPose_ == 0 || !sameLayouts) return false;
    const SharedPoses::Found next = shared.Next(lastPose_, parts_);
    if (next.joints.empty() || next.joints.size() != driven_.size()) return false;
    for (const int i : driven_)
        if (!Unchanged(bindings_[i])) return false;
    Take(next.joints);
    lastPose_ = next.id;
    return true;
}

// Writes a pose another animator worked out into the bindings the last pose drove.
void PoseWriter::Take(std::span<const SharedPoses::Joint> joints) {
    const SharedPoses::Joint* joint = joints.data();
    for (const int i : driven_) {
        Binding& b = bindings_[i];
        b.pose = joint->result;
        if (b.Alive()) Finish(b, &joint->rotation);
        ++joint;
    }
    StampShared();
}

// The bindings started for this pose are the ones it drives.
void PoseWriter::DriveTouched() {
    driven_.clear();
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        if (!bindings_[i].touched) continue;
        bindings_[i].touched = false;
        driven_.push_back(static_cast<int>(i));
    }
}

// Writes the blended pose, keeping its values for animators in step when `kept` has room.
void PoseWriter::WriteBlended(std::span<SharedPoses::Joint> kept) {
    DriveTouched();
    SharedPoses::Joint* joint = kept.data();
    for (const int i : driven_) {
        Binding& b = bindings_[i];
        const Quat* rotation = nullptr;
        if (joint) {
            if (b.field == TransformField::EulerAngles) rotation = &EulerRotation(b.pose);
            *joint++ = {b.pose, rotation ? *rotation : Quat{1, 0, 0, 0}};
        }
        if (b.Alive()) Finish(b, rotation);
    }
    StampShared();
}

inline void PoseWriter::Finish(Binding& b, const Quat* rotation) {
    Put(b, rotation);
    b.hasWritten = true;
    if (!b.transform) Read(b, b.readBack.data());
    else if (sharedTransforms_) b.writtenNow = true;
    else b.stamp = b.transform->poseStamp();
}

// Stamped once all are written, as several bindings move one transform.
void PoseWriter::StampShared() {
    if (!sharedTransforms_) return;
    for (Binding& b : bindings_) {
        if (!b.writtenNow) continue;
        b.writtenNow = false;
        if (b.Alive()) b.stamp = b.transform->poseStamp();
    }
}

int PoseWriter::FindOrAdd(Component& target, const AnimatedProperty& property) {
    for (std::size_t i = 0; i < bindings_.size(); ++i)
        if (bindings_[i].target == &target && bindings_[i].Alive() && bindings_[i].property == &property)
            return static_cast<int>(i);
    Binding b;
    b.target = &target;
    b.token = target.LifeToken();
    b.life = b.token.get();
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
        case TransformField::None: return b.property->get(*b.target, out);
    }
}

// An animator in step takes the pose that follows the one it wrote last. Otherwise its pose
// starts from what the properties hold and is taken from an animator with the very same start,
// or blended; a blended pose is kept for others when it starts from a pose that others shared.
void PoseWriter::Write(SharedPoses* shared) {
    if (parts_.empty()) return;
    const bool sameLayouts = SameLayouts();
    // Only a pose kept for others can have been written by others too, and so be followed.
    const bool mayFollow = shared && lastKept_;
    if (!mayFollow || !TakeNext(*shared, sameLayouts)) {
        std::size_t driven = 0;
        const bool unchanged = StartPoses(driven);
        const std::uint64_t after = unchanged && lastPose_ != 0 && sameLayouts ? lastPose_ : 0;
        SharedPoses::Found same;
        if (shared && after == 0) {
            for (const Binding& b : bindings_)
                if (b.touched) shared->AddStart(b.pose);
            same = shared->Same(parts_);
        }
        if (!same.joints.empty()) {
            DriveTouched();
            Take(same.joints);
            lastPose_ = same.id;
            lastKept_ = true;
        } else {
            Blend();
            std::span<SharedPoses::Joint> kept;
            lastPose_ = 0;
            lastKept_ = shared && (after == 0 || (mayFollow && shared->WasShared(after)));
            if (lastKept_) kept = shared->Keep(after, parts_, driven, lastPose_);
            else if (shared) lastPose_ = shared->NewId();
            WriteBlended(kept);
        }
        if (!sameLayouts) {
            lastLayouts_.clear();
            for (const SharedPoses::Part& p : parts_) {
                lastLayouts_.push_back(p.layout);
                lastLayouts_.push_back(static_cast<int>(p.count));
            }
        }
    }
    parts_.clear();
    partClips_.clear();
}

}  // namespace engine

