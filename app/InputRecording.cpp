#include "app/InputRecording.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace app {
namespace {

const char* TypeName(engine::PointerEvent::Type t) {
    switch (t) {
        case engine::PointerEvent::Type::Down: return "down";
        case engine::PointerEvent::Type::Up: return "up";
        case engine::PointerEvent::Type::Move: return "move";
    }
    return "move";
}

std::optional<engine::PointerEvent::Type> TypeFrom(const std::string& s) {
    if (s == "down") return engine::PointerEvent::Type::Down;
    if (s == "up") return engine::PointerEvent::Type::Up;
    if (s == "move") return engine::PointerEvent::Type::Move;
    return std::nullopt;
}

}  // namespace

bool InputRecording::Save(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::trunc);
    if (!out) return false;
    nlohmann::ordered_json header{{"seed", seed}, {"frameTime", frameTime}, {"width", width},
                                  {"height", height}, {"date", date},      {"frames", frames}};
    out << header.dump() << '\n';
    for (const auto& [frame, list] : events) {
        nlohmann::ordered_json line{{"frame", frame}, {"events", nlohmann::ordered_json::array()}};
        for (const auto& e : list)
            line["events"].push_back({TypeName(e.type), e.position.x, e.position.y});
        out << line.dump() << '\n';
    }
    return static_cast<bool>(out);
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
    try {
        while (std::getline(in, text)) {
            ++lineNumber;
            if (text.empty()) continue;
            auto j = nlohmann::json::parse(text);
            if (lineNumber == 1) {
                r.seed = j.at("seed").get<std::uint64_t>();
                r.frameTime = j.at("frameTime").get<float>();
                r.width = j.at("width").get<int>();
                r.height = j.at("height").get<int>();
                r.date = j.at("date").get<std::string>();
                r.frames = j.at("frames").get<int>();
                continue;
            }
            auto& list = r.events[j.at("frame").get<int>()];
            for (const auto& e : j.at("events")) {
                auto type = TypeFrom(e.at(0).get<std::string>());
                if (!type) throw std::runtime_error("unknown pointer event " + e.at(0).dump());
                list.push_back({*type, {e.at(1).get<float>(), e.at(2).get<float>()}});
            }
        }
    } catch (const std::exception& e) {
        error = file.string() + ":" + std::to_string(lineNumber) + ": " + e.what();
        return std::nullopt;
    }
    if (lineNumber == 0) {
        error = file.string() + ": empty";
        return std::nullopt;
    }
    if (r.frameTime <= 0 || r.width <= 0 || r.height <= 0 || r.frames < 0) {
        error = file.string() + ":1: frame time, size and frame count must be positive";
        return std::nullopt;
    }
    return r;
}

}  // namespace app
