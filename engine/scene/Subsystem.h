#pragma once
// A part of the engine that takes its turn in the frame: physics, UI, animation, rendering.
namespace engine {

class Scene;

class Subsystem {
public:
    explicit Subsystem(Scene& scene) : scene_(scene) {}
    virtual ~Subsystem() = default;
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    // Lower runs first within each frame point.
    virtual int Order() const { return 0; }
    // Each fixed step, after FixedUpdate and before the fixed-step waits resume.
    virtual void FixedStep(float /*dt*/) {}
    // Start of the update step, before any Update (UI pointer dispatch).
    virtual void BeforeUpdate() {}
    // End of the update step, after the routines (animators, clip players, particles).
    virtual void Advance(float /*dt*/) {}
    // Drawing the scene and the UI.
    virtual void Render() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

protected:
    Scene& scene() const { return scene_; }

private:
    Scene& scene_;
};

}  // namespace engine
