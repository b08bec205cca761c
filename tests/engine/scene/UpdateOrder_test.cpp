#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Run from inside a visit (Start, FixedUpdate, Update), to change the tree while it is under way.
std::function<void()> gMeddle;

class UpdateOnly : public Component {
public:
    void Update() override {}
};
class LateOnly : public Component {
public:
    void LateUpdate() override {}
};
class FixedOnly : public Component {
public:
    void FixedUpdate() override {}
};
class Quiet : public Component {};
class Meddler : public Component {
public:
    void Start() override { Meddle(); }
    void FixedUpdate() override { Meddle(); }
    void Update() override { Meddle(); }

private:
    static void Meddle() {
        if (gMeddle) gMeddle();
    }
};
// A transform of its own kind takes the place of an object's plain one.
class LateTransform : public Transform {
public:
    void LateUpdate() override {}
};
ENGINE_REGISTER_TYPE(UpdateOnly, "OrderTestUpdateOnly")
ENGINE_REGISTER_TYPE(LateOnly, "OrderTestLateOnly")
ENGINE_REGISTER_TYPE(FixedOnly, "OrderTestFixedOnly")
ENGINE_REGISTER_TYPE(Quiet, "OrderTestQuiet")
ENGINE_REGISTER_TYPE(Meddler, "OrderTestMeddler")
ENGINE_REGISTER_TYPE(LateTransform, "OrderTestLateTransform")

// Random changes to a scene's tree; after each, the kept lists must be the ones a walk of the whole
// tree gives.
class TreeChanges {
public:
    explicit TreeChanges(unsigned seed) : random_(seed) {}

    Scene scene;

    void Run(int steps) {
        for (int i = 0; i < steps; ++i) {
            const int op = Pick(16);
            log_.push_back(op);
            Change(op);
            // Not after every change, so that several gather before the lists are brought up to date.
            if (Pick(3) == 0) Check();
            if (testing::Test::HasFatalFailure()) return;
        }
    }

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    GameObject* AnyObject() {
        std::erase_if(objects_, [](const Ref<GameObject>& r) { return !r; });
        return objects_.empty() ? nullptr : objects_[Pick(static_cast<int>(objects_.size()))].get();
    }
    // A live object, one destroyed this frame (not yet freed), or none (a root).
    Transform* AnyParent() {
        const int kind = Pick(8);
        if (kind == 0) return nullptr;
        if (kind == 1 && !dying_.empty()) return dying_[Pick(static_cast<int>(dying_.size()))]->transform();
        GameObject* go = AnyObject();
        return go ? go->transform() : nullptr;
    }

    void AddAnyComponent(GameObject& go) {
        switch (Pick(7)) {
        case 0: go.AddComponent<UpdateOnly>(); break;
        case 1: go.AddComponent<LateOnly>(); break;
        case 2: go.AddComponent<FixedOnly>(); break;
        case 3: go.AddComponent<Quiet>(); break;
        case 4: go.AddComponent<Meddler>(); break;
        case 5: go.AddComponent<LateTransform>(); break;
        default: go.AddComponent(std::make_unique<UpdateOnly>());  // type not known: every phase
        }
    }

    GameObject* Create(Transform* parent) {
        GameObject* go = scene.CreateGameObject("o" + std::to_string(made_++), parent);
        objects_.emplace_back(go);
        return go;
    }

    void Change(int op) {
        GameObject* go = AnyObject();
        switch (op) {
        case 0:
        case 1: Create(AnyParent()); break;
        case 2:
            if (go) AddAnyComponent(*go);
            break;
        case 3:
            if (go) {
                dying_.push_back(go);
                scene.Destroy(go);
            }
            break;
        case 4:
            if (go && go->components().size() > 1)
                scene.Destroy(go->components()[1 + Pick(static_cast<int>(go->components().size()) - 1)].get());
            break;
        case 5:
        case 6:
            if (Transform* parent = AnyParent(); go && !(parent && parent->IsChildOf(*go->transform())))
                go->transform()->SetParent(parent, Pick(2) == 0);
            break;
        case 7:
            if (go) go->transform()->SetSiblingIndex(Pick(4));
            break;
        case 8:
            if (go) go->SetActive(!go->activeSelf());
            break;
        case 9:
            if (go && go->components().size() > 1) {
                Component* c = go->components()[1 + Pick(static_cast<int>(go->components().size()) - 1)].get();
                c->enabled(!c->enabled());
            }
            break;
        case 10:
            if (go) {
                Transform* parent = AnyParent();
                if (parent && parent->IsChildOf(*go->transform())) parent = nullptr;
                objects_.emplace_back(Instantiate(go, parent));
            }
            break;
        case 11: {
            // Many objects at once, more than are worth splicing in one by one.
            Transform* parent = AnyParent();
            for (int i = 0, n = 20 + Pick(30); i < n; ++i) AddAnyComponent(*Create(Pick(2) ? parent : nullptr));
            break;
        }
        case 12: {
            // A tree made in a scene of templates and moved into the live one.
            Scene templates(Scene::Kind::Templates);
            GameObject* root = templates.CreateGameObject("adopted");
            AddAnyComponent(*root);
            AddAnyComponent(*templates.CreateGameObject("adopted child", root->transform()));
            scene.Adopt(*root);
            scene.RefreshActivation(*root);
            objects_.emplace_back(root);
            break;
        }
        case 13:
            if (go) {
                scene.DestroyImmediate(go);
                dying_.clear();  // freed with it
            }
            break;
        case 14: {
            // Changes made while a visit is under way.
            int changes = 1 + Pick(4);
            gMeddle = [this, changes]() mutable {
                if (changes-- <= 0) return;
                int inner = Pick(12);
                if (inner == 10) inner = 0;  // no instantiation inside a visit: it would meddle again
                Change(inner);
            };
            Step();
            gMeddle = nullptr;
            break;
        }
        default: Step();
        }
    }

    void Step() {
        scene.Step(0.02f);
        dying_.clear();
    }

    void Check() {
        UpdateOrder& order = scene.updateOrder();
        const UpdateOrder::Lists walked = order.Walked();
        const UpdateOrder::Lists kept = order.Kept();
        for (int id = 0; id < UpdateOrder::kListCount; ++id)
            ASSERT_EQ(kept[id], walked[id]) << "list " << id << " after changes " << testing::PrintToString(log_);
    }

    std::mt19937 random_;
    std::vector<Ref<GameObject>> objects_;
    std::vector<GameObject*> dying_;
    std::vector<int> log_;
    int made_ = 0;
};

TEST(UpdateOrder, KeptListsAreTheWalkedOnesAfterEveryChange) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TreeChanges changes(seed);
        changes.Run(400);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace engine
