#include "engine/animation/PoseWriter.h"

#include <string_view>

#include "engine/animation/AnimatedProperties.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

struct PropertyName {
    std::string name;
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
PropertyName Split(const std::string& property) {
    const auto dot = property.rfind('.');
    if (dot == std::string::npos) return {property, 0};
    const int channel = ChannelOf(std::string_view(property).substr(dot + 1));
    if (channel < 0) return {property, 0};
    return {property.substr(0, dot), channel};
}

GameObject* FindJoint(GameObject& root, const std::string& path) {
    if (path.empty()) return &root;
    Transform* t = root.transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

Component* FindTarget(GameObject& joint, const AnimatedProperty& property) {
    for (const auto& c : joint.components())
        if (c->IsAlive() && property.accepts(*c)) return c.get();
    return nullptr;
}

}  // namespace

void PoseWriter::Reset(GameObject* root) {
    root_ = root;
    bindings_.clear();
}

PoseWriter::Channel PoseWriter::Bind(const ClipCurve& curve, const std::string& clipName) {
    GameObject* root = root_.get();
    if (!root) return {};
    const PropertyName split = Split(curve.property);
    const AnimatedProperty* property = AnimatedProperties::Find(curve.component, split.name);
    const char* problem = nullptr;
    GameObject* joint = FindJoint(*root, curve.path);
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

std::vector<PoseWriter::Channel> PoseWriter::BindClip(const AnimationClip& clip) {
    std::vector<Channel> channels;
    for (const ClipCurve& curve : clip.curves) channels.push_back(Bind(curve, clip.name()));
    return channels;
}

void PoseWriter::Sample(std::span<const float> values, const std::vector<Channel>& channels, float weight) {
    for (std::size_t i = 0; i < channels.size() && i < values.size(); ++i) Blend(channels[i], values[i], weight);
}

int PoseWriter::FindOrAdd(Component& target, const AnimatedProperty& property) {
    for (std::size_t i = 0; i < bindings_.size(); ++i)
        if (bindings_[i].target.get() == &target && bindings_[i].property == &property) return static_cast<int>(i);
    Binding b;
    b.target = &target;
    b.property = &property;
    b.transform = dynamic_cast<const Transform*>(&target);
    bindings_.push_back(std::move(b));
    return static_cast<int>(bindings_.size()) - 1;
}

// A pose starts from the property's present value. Where nobody changed it since the last write,
// the values written then are used instead of read back, so Euler angles keep their own form.
// A transform's stamp tells that without reading the value back (Euler angles are dear to read).
void PoseWriter::StartPose(Binding& b) {
    b.touched = true;
    if (b.hasWritten && b.transform && b.transform->poseStamp() == b.stamp) {
        b.pose = b.written;
        return;
    }
    std::array<float, 4> now{};
    b.property->get(*b.target.get(), now.data());
    b.pose = (b.hasWritten && !b.transform && now == b.readBack) ? b.written : now;
}

void PoseWriter::Blend(Channel channel, float value, float weight) {
    if (channel.binding < 0) return;
    Binding& b = bindings_[channel.binding];
    if (!b.target) return;
    if (!b.touched) StartPose(b);
    float& slot = b.pose[channel.index];
    slot = weight >= 1 ? value : slot + (value - slot) * weight;
}

void PoseWriter::Write() {
    for (Binding& b : bindings_) {
        if (!b.touched) continue;
        b.touched = false;
        if (!b.target) continue;
        b.property->set(*b.target.get(), b.pose.data());
        b.written = b.pose;
        if (!b.transform) b.property->get(*b.target.get(), b.readBack.data());
        b.hasWritten = b.writtenNow = true;
    }
    // Stamped once all are written, as several bindings may move one transform.
    for (Binding& b : bindings_) {
        if (!b.writtenNow) continue;
        b.writtenNow = false;
        if (b.transform && b.target) b.stamp = b.transform->poseStamp();
    }
}

}  // namespace engine

