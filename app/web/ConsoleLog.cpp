/*
 * Replaces the engine log's sink with one that prefixes the level's name and passes the line to a
 * JavaScript function, which picks the console method by the level's number.
 */
#include "app/web/ConsoleLog.h"

#include <emscripten/emscripten.h>

#include <string>

#include "engine/core/Log.h"

namespace {

// `text` is an offset into the wasm heap and is decoded by length, so no terminator is needed. The
// decoded string is a copy, so the C++ line may die once the call returns.
EM_JS(void, duvevidi_console, (int level, const char* text, int length), {
    const line = new TextDecoder().decode(HEAPU8.subarray(text, text + length));
    if (level >= 3) console.error(line);
    else if (level == 2) console.warn(line);
    else console.log(line);
});

}  // namespace

namespace app {

void UseConsoleLog() {
    engine::Log::SetSink([](engine::LogLevel level, std::string_view text) {
        const std::string line = std::string("[") + engine::LogLevelName(level) + "] " + std::string(text);
        duvevidi_console(static_cast<int>(level), line.data(), static_cast<int>(line.size()));
    });
}

}  // namespace app
