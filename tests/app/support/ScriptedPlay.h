#pragma once
// The whole game in-process, played by a script through the primary pointer: taps, a held and
// dragged finger, waits for a number of frames or for a trace line. The trace is kept in memory.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <optional>

#include "app/GameSession.h"
#include "app/InputRecording.h"
#include "app/TraceOutput.h"
#include "engine/core/Math.h"

namespace app::testing {

using TraceLine = nlohmann::ordered_json;

class ScriptedPlay {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    struct Setup {
        std::filesystem::path dataDir;
        std::uint64_t seed = 1;
        std::string date = "2026-03-14";
    };

    // Starts the game; started() tells whether it could.
    explicit ScriptedPlay(const Setup& setup);
    ScriptedPlay(const ScriptedPlay&) = delete;
    ScriptedPlay& operator=(const ScriptedPlay&) = delete;

    bool started() const { return started_; }
    GameSession& session() { return *session_; }
    engine::Scene& scene() { return session_->scene(); }
    // Ends the game as a run ends: the lines its closing writes are in the trace.
    void Close() { session_.reset(); }
    // The run's input so far, as --record writes it.
    const InputRecording& recording() const { return recording_; }

    // The trace so far, as written and parsed; Lines filters by kind.
    const std::vector<std::string>& text() const { return text_; }
    std::vector<TraceLine> Lines(const std::string& kind) const;

    void Frames(int count);
    // Runs frames until `done` holds after one; false when `limit` frames passed first.
    bool Until(const std::function<bool()>& done, int limit);
    // Until a trace line written from now on matches.
    bool UntilLine(const std::function<bool(const TraceLine&)>& matches, int limit);
    // Whether the trace last said that a screen of that name is in view.
    bool InView(const std::string& screen) const;
    // At once when the screen already is (or is not) in view.
    bool UntilScreen(const std::string& screen, bool shown, int limit);

    // The pointer. Press and Release take one frame each; DragBy moves the held finger over
    // `frames` frames.
    void Press(engine::Vec2 at);
    void DragBy(engine::Vec2 offset, int frames);
    void Release();
    void Tap(engine::Vec2 at);
    // The middle of the active UI object of that name ("Row/Switch": a Switch right below a
    // Row) on the screen, if there is one.
    std::optional<engine::Vec2> Middle(const std::string& name);
    // Taps, or presses and keeps down, the middle of that object; false when there is none.
    bool TapObject(const std::string& name);
    bool PressObject(const std::string& name);
    engine::Vec2 pointer() const { return pointer_; }

private:
    void Step();
    void Queue(int type);

    std::vector<std::string> text_;
    TraceOutput trace_;
    std::optional<GameSession> session_;
    InputRecording recording_;
    bool started_ = false;
    engine::Vec2 pointer_{0, 0};
};

}  // namespace app::testing
