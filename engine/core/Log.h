#pragma once
// The engine log: four levels, one sink. Tests swap the sink to read what was written.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

const char* LogLevelName(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view text);
    // Replaces the sink; returns the previous one. An empty sink restores the default (stderr).
    static Sink SetSink(Sink sink);
    // Lines below this level are dropped before they reach the sink.
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();

    template <class... Parts> static void Debug(const Parts&... parts) { Format(LogLevel::Debug, parts...); }
    template <class... Parts> static void Info(const Parts&... parts) { Format(LogLevel::Info, parts...); }
    template <class... Parts> static void Warning(const Parts&... parts) { Format(LogLevel::Warning, parts...); }
    template <class... Parts> static void Error(const Parts&... parts) { Format(LogLevel::Error, parts...); }

private:
    template <class... Parts> static void Format(LogLevel level, const Parts&... parts) {
        if (level < MinimumLevel()) return;
        std::ostringstream out;
        (out << ... << parts);
        Write(level, out.str());
    }
};

// Collects log lines while it lives (tests); restores the previous sink afterwards.
class LogCapture {
public:
    struct Line { LogLevel level; std::string text; };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    // Number of lines at `level` whose text contains `fragment`.
    int Count(LogLevel level, std::string_view fragment = {}) const;
    bool Contains(std::string_view fragment) const;

private:
    std::vector<Line> lines_;
    Log::Sink previous_;
    LogLevel previousLevel_;
};

}  // namespace engine
