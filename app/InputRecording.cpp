/*
 * Stores a run's input as JSON lines and feeds it back frame by frame. The first line is a header
 * with the run's settings and the number of frames; after it comes one line for each frame with
 * the pointer state and, where one was chosen, the advert outcome. Load checks order, ranges and
 * count, so that playback can use the frame number as an index. Playback turns each stored state
 * back into the pointer events that lead to it, and sets the advert outcome before the frame runs.
 */
#include "app/InputRecording.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/scene/Scene.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;
using Type = engine::PointerEvent::Type;

Json FrameLine(int frame, const engine::PointerState& p) {
    return Json{{"frame", frame},
                {"pressed", p.pressed},
                {"held", p.held},
                {"released", p.released},
                {"position", {p.position.x, p.position.y}}};
}

engine::PointerState StateFrom(const Json& j) {
    engine::PointerState p;
    p.pressed = j.at("pressed").get<bool>();
    p.held = j.at("held").get<bool>();
    p.released = j.at("released").get<bool>();
    p.position = {j.at("position").at(0).get<float>(), j.at("position").at(1).get<float>()};
    // A lone press must leave the pointer held and a lone release must not, since QueueFrame
    // replays each as a single event. With both in one frame either state is possible.
    if (p.pressed && !p.released && !p.held) throw std::runtime_error("pressed but not held");
    if (p.released && !p.pressed && p.held) throw std::runtime_error("released but still held");
    return p;
}

}  // namespace

void InputRecording::QueueFrame(int frame, engine::InputState& input) const {
    // Frames count from 1 and the vector from 0, so frame 1 reads index 0. An empty recording
    // returns here for every frame.
    if (frame < 1 || frame > static_cast<int>(frames.size())) return;
    const engine::PointerState& p = frames[static_cast<std::size_t>(frame - 1)];
    // Frame 1 has no predecessor and is compared with the origin, so a first position of (0, 0)
    // queues no move.
    const engine::Vec2 before = frame > 1 ? frames[static_cast<std::size_t>(frame - 2)].position : engine::Vec2{0, 0};
    auto queue = [&](Type type) { input.Queue({type, p.position}); };
    // A press and a release in one frame: the state still held after it tells their order.
    if (p.pressed && p.released) {
        // Held afterwards means the pointer was let go and pressed again: Up, then Down. Not held
        // means a tap: Down, then Up. The reverse order would leave the wrong state for the next
        // frame.
        queue(p.held ? Type::Up : Type::Down);
        queue(p.held ? Type::Down : Type::Up);
    } else if (p.pressed) {
        queue(Type::Down);
    } else if (p.released) {
        queue(Type::Up);
    } else if (p.position != before) {
        // Needed only on a change of position without a press or release; those events carry the
        // position themselves.
        queue(Type::Move);
    }
}

void InputRecording::ReplayFrame(int frame, engine::Scene& scene) const {
    QueueFrame(frame, scene.input());
    if (auto chosen = adverts.find(frame); chosen != adverts.end()) ChooseAdvert(scene, chosen->second);
}

bool InputRecording::Save(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::trunc);
    if (!out) return false;
    // The keys must match those Load reads. The frame count goes first so that a file cut short
    // can be told from a complete one.
    Json header{{"seed", seed},     {"frameTime", frameTime}, {"width", width},
                {"height", height}, {"date", date},           {"level", startLevel},
                {"safeTop", safeTop}, {"safeBottom", safeBottom}, {"frames", frames.size()}};
    out << header.dump() << '\n';
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const int frame = static_cast<int>(i + 1);
        Json line = FrameLine(frame, frames[i]);
        // Written only for frames with a choice; Load treats the key as optional.
        if (auto chosen = adverts.find(frame); chosen != adverts.end()) line["advert"] = NameOf(chosen->second);
        out << line.dump() << '\n';
    }
    out.close();  // the buffered tail is written here, and may not fit (a full disk)
    return !out.fail();
}

std::optional<InputRecording> InputRecording::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    InputRecording r;
    std::string text;
    int lineNumber = 0;
    std::size_t count = 0;
    try {
        while (std::getline(in, text)) {
            // Counted before blank lines are skipped, so an error names the line as an editor
            // shows it.
            ++lineNumber;
            if (text.empty()) continue;
            auto j = Json::parse(text);
            // The header is recognised by its place, so it must be on the very first line.
            if (lineNumber == 1) {
                r.seed = j.at("seed").get<std::uint64_t>();
                r.frameTime = j.at("frameTime").get<float>();
                r.width = j.at("width").get<int>();
                r.height = j.at("height").get<int>();
                // Recordings from before the insets existed had none.
                r.safeTop = j.value("safeTop", 0);
                r.safeBottom = j.value("safeBottom", 0);
                r.date = j.at("date").get<std::string>();
                r.startLevel = j.at("level").get<int>();
                count = j.at("frames").get<std::size_t>();
                // The same bounds that ParseOptions sets for the command line, because a replay's
                // values replace the options after those were checked.
                if (r.frameTime <= 0 || r.width <= 0 || r.height <= 0 || r.startLevel < 0 || r.safeTop < 0 ||
                    r.safeBottom < 0 || r.safeTop + r.safeBottom >= r.height)
                    throw std::runtime_error(
                        "frame time and size must be positive, the level and insets not negative, the insets below the height");
                continue;
            }
            const int frame = j.at("frame").get<int>();
            // With two frames read, only frame 3 may follow. A gap or a repeat would shift all
            // later input, since the position in the vector is the frame number.
            if (frame != static_cast<int>(r.frames.size()) + 1)
                throw std::runtime_error("frame " + std::to_string(frame) + " where frame " +
                                         std::to_string(r.frames.size() + 1) + " was due");
            r.frames.push_back(StateFrom(j));
            if (j.contains("advert")) {
                const auto outcome = AdvertOutcomeNamed(j["advert"].get<std::string>());
                if (!outcome) throw std::runtime_error("unknown advert outcome " + j["advert"].dump());
                r.adverts[frame] = *outcome;
            }
        }
    } catch (const std::exception& e) {
        // Catches bad JSON, missing keys, wrong types and the errors thrown above alike, and puts
        // the file and line in front.
        error = file.string() + ":" + std::to_string(lineNumber) + ": " + e.what();
        return std::nullopt;
    }
    if (lineNumber == 0) {
        error = file.string() + ": empty";
        return std::nullopt;
    }
    // A file cut off between two lines passes each check in the loop; only the count shows that
    // frames are gone.
    if (r.frames.size() != count) {
        error = file.string() + ": the header promises " + std::to_string(count) + " frames, " +
                std::to_string(r.frames.size()) + " follow";
        return std::nullopt;
    }
    return r;
}

}  // namespace app
