/*
 * Drives a game session frame by frame and answers questions about it from its trace. Pointer
 * calls queue an event and then run a frame, which lets the game take it in; each frame's input
 * also goes into the recording. Trace lines pile up in text_, and the waits and screen queries
 * read them from there rather than asking the game.
 */
#include "app/support/ScriptedPlay.h"

#include "engine/platform/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace app::testing {
namespace {

// The first active object of that name below `node`; "Row/Switch" is a Switch right below a Row.
engine::GameObject* FindActive(engine::Transform& node, const std::string& name) {
    engine::GameObject* go = node.gameObject();
    // An inactive or dead object hides its whole subtree from the search.
    if (!go->activeInHierarchy() || !go->IsAlive()) return nullptr;
    const auto slash = name.find('/');
    if (go->name() == name.substr(0, slash)) {
        if (slash == std::string::npos) return go;
        engine::Transform* child = node.Find(name.substr(slash + 1));
        // A Row without an active Switch does not end the search; a later Row may still match.
        if (child && child->gameObject()->activeInHierarchy()) return child->gameObject();
    }
    for (int i = 0; i < node.childCount(); ++i)
        if (auto* found = FindActive(*node.GetChild(i), name)) return found;
    return nullptr;
}

}  // namespace

// The trace is opened and the date fixed before the session starts, so the start itself is traced
// and already sees that date. The trace callback writes to text_, which is declared before trace_
// and session_ and so outlives both when the members are destroyed.
ScriptedPlay::ScriptedPlay(const Setup& setup) {
    trace_.Open([this](const std::string& line) { text_.push_back(line); });
    trace_.HideFolder(setup.dataDir, "<data-dir>");
    engine::Clock::FixToday(engine::CalendarDate::Parse(setup.date));
    AppOptions options;
    options.headless = true;
    options.seed = setup.seed;
    options.frameTime = kFrameTime;
    options.dataDir = setup.dataDir;
    recording_ = {options.seed, options.frameTime, options.width, options.height, setup.date, 0, {}};
    session_.emplace();
    started_ = session_->Start(options, [this](engine::SettingsStore& store) { trace_.TraceStore(store); });
}

std::vector<TraceLine> ScriptedPlay::Lines(const std::string& kind) const {
    std::vector<TraceLine> out;
    for (const std::string& line : text_) {
        TraceLine parsed = TraceLine::parse(line);
        // A line without a kind yields null here and is left out.
        if (parsed["kind"] == kind) out.push_back(std::move(parsed));
    }
    return out;
}

void ScriptedPlay::Step() {
    session_->Frame(kFrameTime);
    // Captured after the frame, so the recording gains one entry for each frame run.
    recording_.Capture(scene().input());
}

void ScriptedPlay::Frames(int count) {
    for (int i = 0; i < count; ++i) Step();
}

bool ScriptedPlay::Until(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        // A frame runs before the first check, so a condition that already holds still costs one
        // frame.
        Step();
        if (done()) return true;
    }
    return false;
}

bool ScriptedPlay::UntilLine(const std::function<bool(const TraceLine&)>& matches, int limit) {
    // Kept across frames, so lines from before the call are ignored and each new one is tested
    // once.
    std::size_t seen = text_.size();
    return Until([&] {
        for (; seen < text_.size(); ++seen)
            if (matches(TraceLine::parse(text_[seen]))) return true;
        return false;
    }, limit);
}

bool ScriptedPlay::InView(const std::string& screen) const {
    // dump() adds the quotes and escapes, so a name does not match a longer one that starts with
    // it.
    const std::string name = "\"screen\":" + TraceLine(screen).dump();
    // Searched from the newest line back: the latest mention decides, and a screen never mentioned
    // is not in view.
    for (auto it = text_.rbegin(); it != text_.rend(); ++it)
        if (it->find(name) != std::string::npos) return TraceLine::parse(*it)["shown"] == true;
    return false;
}

bool ScriptedPlay::UntilScreen(const std::string& screen, bool shown, int limit) {
    if (InView(screen) == shown) return true;
    return Until([&] { return InView(screen) == shown; }, limit);
}

void ScriptedPlay::Queue(int type) {
    scene().input().Queue({static_cast<engine::PointerEvent::Type>(type), pointer_});
}

void ScriptedPlay::Press(engine::Vec2 at) {
    pointer_ = at;
    Queue(static_cast<int>(engine::PointerEvent::Type::Down));
    Frames(1);
}

void ScriptedPlay::DragBy(engine::Vec2 offset, int frames) {
    // An offset of 30 over 3 frames moves the finger 10 a frame.
    const engine::Vec2 step = offset / static_cast<float>(frames);
    for (int i = 0; i < frames; ++i) {
        pointer_ += step;
        Queue(static_cast<int>(engine::PointerEvent::Type::Move));
        Frames(1);
    }
}

void ScriptedPlay::Release() {
    Queue(static_cast<int>(engine::PointerEvent::Type::Up));
    Frames(1);
}

void ScriptedPlay::Tap(engine::Vec2 at) {
    Press(at);
    Release();
}

std::optional<engine::Vec2> ScriptedPlay::Middle(const std::string& name) {
    // Brings the layout up to date first, as the last frame may have moved or added objects.
    scene().GetSubsystem<engine::UISystem>().UpdateLayout();
    for (engine::Transform* root : scene().RootTransforms()) {
        engine::GameObject* go = FindActive(*root, name);
        // A match without a RectTransform is passed over and the next root is tried.
        if (auto* rect = go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr)
            return rect->ScreenRect().center();
    }
    return std::nullopt;
}

bool ScriptedPlay::TapObject(const std::string& name) {
    auto at = Middle(name);
    if (at) Tap(*at);
    return at.has_value();
}

bool ScriptedPlay::PressObject(const std::string& name) {
    auto at = Middle(name);
    // The finger stays down afterwards, ready for DragBy, until Release.
    if (at) Press(*at);
    return at.has_value();
}

}  // namespace app::testing
