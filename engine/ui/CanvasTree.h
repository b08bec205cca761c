#pragma once
// The parts of one root canvas's tree that the UI system calls each frame, found by one walk and
// kept while the scene's tree stays as it is: walking the tree and casting every component of
// every element each frame cost far more than the layout and scrolling it drives. Parts under
// inactive elements are kept as well, since activation leaves the tree as it is; the frame
// passes over those not active and enabled. Destroying changes the tree, so all kept are alive.
#include <cstdint>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class ContentSizeFitter;
class EdgeFitter;
class GameObject;
class LayoutGroup;
class ScrollRect;

// Which kinds of part a component is, cast once for each type met: a tree holds many more
// components than parts, and a failed cast costs a walk of the type's bases.
class PartKinds {
public:
    enum Kind : std::uint8_t { kEdgeFitter = 1, kSizeFitter = 2, kGroup = 4, kScrollView = 8 };
    std::uint8_t Of(const Component& component);

private:
    // By the address of the type's type_info: hashing a type_index hashes the type's name.
    std::unordered_map<const std::type_info*, std::uint8_t> kinds_;
};

struct CanvasTree {
    std::vector<EdgeFitter*> edgeFitters;         // parents before children
    std::vector<ContentSizeFitter*> sizeFitters;  // children before parents
    std::vector<LayoutGroup*> groups;             // parents before children
    std::vector<ScrollRect*> scrollViews;         // parents before children

    // Collects the live parts under `root`, the root included, in place of those kept.
    void Collect(const GameObject& root, PartKinds& kinds);

private:
    void Walk(const GameObject& object, PartKinds& kinds);
};

}  // namespace engine
