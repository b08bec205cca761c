/*
 * Turns the raw JSON outputs of a benchmark run into table rows judged against budgets. ReadRaw
 * fills a RawResults: it parses the files in the folder and reduces repeated runs of one size to a
 * single one. BuildRows then passes that result and the budgets through the row functions, which
 * append to one shared vector, so the order of their calls is the order of the table. Limit does
 * the comparison for rows that carry a figure; Missing and Skipped stand in where there is none.
 * ReadRaw has to finish first, because the row functions look frames up by crowd size and expect
 * one per size.
 */
#include "bench/report/Rows.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <tuple>
#include <utility>

namespace report {
namespace {

using nlohmann::json;

// Holds one number per pattern; text beyond 63 characters is cut, still terminated.
std::string Format(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// A row held against an upper (or, with `atLeast`, a lower) limit.
Row Limit(std::string name, double value, const char* pattern, const json& limit, bool atLeast = false) {
    Row row{std::move(name), Format(pattern, value), value};
    // A null or otherwise non-numeric limit means there is no budget: the row keeps its figure, an
    // empty budget and the default Info verdict. Callers pass an empty json for exactly this.
    if (!limit.is_number()) return row;
    const double l = limit.get<double>();
    row.budget = (atLeast ? ">= " : "<= ") + Format(pattern, l);
    // The unrounded value is compared, not the printed one: 2.004 against a limit of 2 with "%.2f"
    // prints as 2.00 beside "<= 2.00" and is still a Miss. A value equal to the limit passes in
    // both directions.
    row.verdict = (atLeast ? value >= l : value <= l) ? Verdict::Pass : Verdict::Miss;
    return row;
}

// The initializers follow the field order of Row: name, figure, value, budget, verdict, note. The
// 0 is only a placeholder, so read the verdict before using the value.
Row Missing(std::string name, std::string why) { return Row{std::move(name), "-", 0, "", Verdict::NoData, std::move(why)}; }
// Not measured on this machine, and said so: no failure.
Row Skipped(std::string name, std::string why) { return Row{std::move(name), "skipped", 0, "", Verdict::Info, std::move(why)}; }

// A file that cannot be opened leaves `out` untouched and counts as success; only a parse failure
// returns false.
bool ReadJson(const std::filesystem::path& file, json& out, std::string& error) {
    std::ifstream in(file);
    if (!in) return true;  // not measured: the rows say so
    try {
        out = json::parse(in);
    } catch (const json::exception& e) {
        error = file.string() + ": " + e.what();
        return false;
    }
    return true;
}

// The pointer leads into raw.frames and holds only while that vector is unchanged. Null means the
// size was not run.
const CrowdFrame* Crowd(const RawResults& raw, int crowd) {
    for (const CrowdFrame& f : raw.frames)
        if (f.crowd == crowd) return &f;
    return nullptr;
}

// What a player feels is the slow frames: the 95th percentile against the median at every size,
// the 99th against an absolute limit where one is set.
void TailRows(const CrowdFrame& f, const json& budgets, std::vector<Row>& rows) {
    const std::string key = std::to_string(f.crowd);
    // Guards the division: a zero median gives no ratio row at all.
    if (f.medianMs > 0) {
        Row row = Limit("frame p95 / median, " + key + " friends", f.p95Ms / f.medianMs, "%.2f", budgets.value("frame_p95_over_median", json()));
        row.note = "p95 " + Format("%.3f ms", f.p95Ms);
        rows.push_back(row);
    }
    const json p99 = budgets.value("frame_p99_ms", json::object());
    // Unlike the median row, this one appears only for crowd sizes that have a p99 budget.
    if (p99.contains(key)) rows.push_back(Limit("frame p99, " + key + " friends", f.p99Ms, "%.3f ms", p99[key]));
}

void FrameRows(const RawResults& raw, const json& budgets, std::vector<Row>& rows) {
    for (const CrowdFrame& f : raw.frames) {
        const std::string key = std::to_string(f.crowd);
        // A size without its own budget gets a null limit, so it is listed without a verdict.
        const json limit = budgets["frame_median_ms"].contains(key) ? budgets["frame_median_ms"][key] : json();
        Row row = Limit("frame, " + key + " friends (median)", f.medianMs, "%.3f ms", limit);
        row.note = "p95 " + Format("%.3f ms", f.p95Ms);
        // Overrides whatever Limit decided: the figure stays visible but cannot count as a pass,
        // and the tail rows are left out below.
        if (f.ended) {
            row.verdict = Verdict::NoData;
            row.note = "the run ended inside the measured window";
        }
        rows.push_back(row);
        if (!f.ended) TailRows(f, budgets, rows);
    }
    const CrowdFrame *none = Crowd(raw, 0), *hundred = Crowd(raw, 100), *most = Crowd(raw, 500);
    // The 100 median must exceed the empty one, or the divisor would be zero or negative.
    if (none && hundred && most && hundred->medianMs > none->medianMs) {
        // Cost of the last 400 friends over the cost of the first 100. Medians of 2, 3 and 7 ms
        // give (7 - 3) / (3 - 2) = 4.00, the linear case, since 400 is four times 100; more means
        // the cost per friend rises with the crowd.
        const double growth = (most->medianMs - hundred->medianMs) / (hundred->medianMs - none->medianMs);
        Row row = Limit("frame growth, (500-100)/(100-0)", growth, "%.2f", budgets["frame_growth"]);
        row.note = "4.0 is linear";
        rows.push_back(row);
    } else {
        rows.push_back(Missing("frame growth, (500-100)/(100-0)", "needs crowds 0, 100 and 500"));
    }
    for (const CrowdFrame& f : raw.frames) {
        Row row = Limit("physics step / Bullet step, " + std::to_string(f.crowd) + " friends", f.physicsRatio, "%.2f",
                        budgets["physics_ratio"]);
        row.note = Format("%.3f ms", f.physicsStepMs) + " / " + Format("%.3f ms", f.bulletStepMs);
        rows.push_back(row);
    }
}

void ProcessRows(const RawResults& raw, const json& budgets, std::vector<Row>& rows) {
    if (raw.startup.is_object()) {
        rows.push_back(Limit("level build (StartRunner)", raw.startup.value("level_build_ms", 0.0), "%.2f ms",
                             budgets["level_build_ms"]));
        rows.back().note = "slowest " + Format("%.2f ms", raw.startup.value("level_build_max_ms", 0.0));
        rows.push_back(Limit("start-up to first frame", raw.startup.value("startup_ms", 0.0), "%.0f ms", budgets["startup_ms"]));
    } else {
        rows.push_back(Missing("level build (StartRunner)", "not measured"));
        rows.push_back(Missing("start-up to first frame", "not measured"));
    }
    double peak = raw.startup.is_object() ? raw.startup.value("peak_rss_mb", 0.0) : 0.0;
    // The highest peak of the start-up run and of the kept frame runs stands for the headless
    // game; 0 means none reported one.
    for (const CrowdFrame& f : raw.frames) peak = std::max(peak, f.peakRssMb);
    if (peak > 0) rows.push_back(Limit("peak memory headless", peak, "%.0f MB", budgets["peak_rss_headless_mb"]));
    else rows.push_back(Missing("peak memory headless", "not measured"));
    // A measured peak wins over a skip note. A skip is Info, while an error text becomes the note
    // of a NoData row.
    if (raw.window.contains("peak_rss_mb"))
        rows.push_back(Limit("peak memory in the window", raw.window["peak_rss_mb"].get<double>(), "%.0f MB",
                             budgets["peak_rss_window_mb"]));
    else if (raw.window.contains("skipped"))
        rows.push_back(Row{"peak memory in the window", "not measured", 0, "", Verdict::Info, raw.window["skipped"]});
    else rows.push_back(Missing("peak memory in the window", raw.window.value("error", std::string("not measured"))));
}

// The time of a benchmark entry in milliseconds.
double Milliseconds(const json& entry) {
    const std::string unit = entry.value("time_unit", std::string("ns"));
    // A unit other than ms, us or s is taken as nanoseconds: 2500000 ns * 1e-6 = 2.5 ms.
    const double scale = unit == "ms" ? 1 : unit == "us" ? 1e-3 : unit == "s" ? 1e3 : 1e-6;
    return entry.value("real_time", 0.0) * scale;
}

// Matches the whole name and returns the first hit, as a pointer into `entries`, which must
// outlive it.
const json* Entry(const json& entries, const std::string& name) {
    for (const json& e : entries)
        if (e.value("name", std::string()) == name) return &e;
    return nullptr;
}

// The crowd's bodies alone, in the engine's world and in a bare Bullet world of the same bodies.
void PhysicsMicroRows(const json& entries, const json& budgets, std::vector<Row>& rows) {
    for (const char* crowd : {"100", "500"}) {
        const json* engine = Entry(entries, std::string("EngineStep/") + crowd);
        const json* bullet = Entry(entries, std::string("BulletStep/") + crowd);
        // The pair is dropped without a row when either side is absent or the divisor is not
        // positive.
        if (!engine || !bullet || Milliseconds(*bullet) <= 0) continue;
        Row row = Limit(std::string("physics bench: engine / bare Bullet, ") + crowd + " bodies",
                        Milliseconds(*engine) / Milliseconds(*bullet), "%.2f", budgets["physics_ratio"]);
        row.note = Format("%.3f ms", Milliseconds(*engine)) + " / " + Format("%.3f ms", Milliseconds(*bullet));
        rows.push_back(row);
    }
}

// Render benchmarks are the ones that count draw calls; the road's build is the fastest run.
void MicroRows(const RawResults& raw, const json& budgets, std::vector<Row>& rows) {
    const json& entries = raw.micro.contains("benchmarks") ? raw.micro["benchmarks"] : json::array();
    bool road = false;
    for (const json& e : entries) {
        const std::string name = e.value("name", std::string());
        // Accepts either the "min" aggregate, which the road benchmarks register through
        // ComputeStatistics, or the sole run of an unrepeated benchmark. A single repetition out
        // of several is not taken.
        const bool fastest = e.value("aggregate_name", std::string()) == "min" ||
                             (e.value("run_type", std::string()) == "iteration" && e.value("repetitions", 1) <= 1);
        // The prefix must sit at the start, so BM_DrawsAfterCreateRoad does not match. The first
        // match wins.
        if (!road && name.rfind("BM_CreateRoad", 0) == 0 && fastest) {
            rows.push_back(Limit("CreateRoad(100)", Milliseconds(e), "%.2f ms", budgets["create_road_ms"]));
            rows.back().note = name;
            road = true;
        }
        // Drops mean, median and the other aggregates; this has to stay below the road test, which
        // has its own filter.
        if (e.value("run_type", std::string()) == "aggregate" && e.value("aggregate_name", std::string()) != "min") continue;
        for (const char* counter : {"draw_calls", "drawCalls"}) {
            if (!e.contains(counter)) continue;
            const double ms = Milliseconds(e);
            // Frames per second from the time of one: 8 ms gives 125. A zero time becomes 0 fps
            // rather than a division by zero. This is a lower limit, hence the `true`.
            rows.push_back(Limit("render " + name + " (fps)", ms > 0 ? 1000.0 / ms : 0.0, "%.0f", budgets["render_fps"], true));
            rows.push_back(Limit("render " + name + " (draw calls)", e[counter].get<double>(), "%.0f", budgets["draw_calls"]));
        }
    }
    if (!road) rows.push_back(Missing("CreateRoad(100)", "no CreateRoad benchmark ran"));
    PhysicsMicroRows(entries, budgets, rows);
}

// The web build's download, and the page's own cost of an animation frame in Chromium (plain,
// and with the CPU throttled as on a low-end phone) while the bot plays a level.
void WebRows(const RawResults& raw, const json& budgets, std::vector<Row>& rows) {
    if (raw.web.contains("compressed_bytes")) {
        // Decimal megabytes: 12340000 bytes print as 12.34 MB.
        Row row = Limit("web download (gzip)", raw.web["compressed_bytes"].get<double>() / 1e6, "%.2f MB", budgets["web_download_mb"]);
        row.note = raw.web.value("files", std::string());
        rows.push_back(row);
    } else {
        rows.push_back(Skipped("web download (gzip)", "not built (scripts/web builds it)"));
    }
    const json& page = raw.web.contains("frame_cost") ? raw.web["frame_cost"] : json();
    // An error is tested before a skip, and either one ends the function, so a single row then
    // stands for both the plain and the throttled run.
    if (page.is_object() && page.contains("error")) {
        rows.push_back(Missing("web frame cost (median)", page.value("error", std::string())));
        return;
    }
    if (!page.is_object() || page.contains("skipped")) {
        rows.push_back(Skipped("web frame cost (median)", page.is_object() ? page.value("skipped", std::string()) : "not measured"));
        return;
    }
    for (const auto& [name, key, budget] : {std::tuple{"web frame cost (median)", "plain", "web_frame_median_ms"},
                                            std::tuple{"web frame cost, CPU 4x slower (median)", "throttled", "web_frame_throttled_median_ms"}}) {
        const json& run = page.contains(key) ? page[key] : json();
        // Each variant is judged alone: one that is absent gets a NoData row and the other is
        // still reported.
        if (!run.is_object()) {
            rows.push_back(Missing(name, "not measured"));
            continue;
        }
        Row row = Limit(name, run.value("median_ms", 0.0), "%.3f ms", budgets[budget]);
        row.note = "p95 " + Format("%.3f ms", run.value("p95_ms", 0.0)) + ", " + Format("%.0f frames", run.value("frames", 0.0));
        rows.push_back(row);
    }
}

// Frame times of one crowd size move between runs of the same build on a shared machine (one
// run in several lands some 30 % slower throughout), so each size is run several times,
// interleaved, and the run with the middle median stands for it.
template <typename Frame, typename Key>
void KeepMiddleRuns(std::vector<Frame>& frames, Key key) {
    // Sorting by key and then by median puts runs of one size side by side, fastest first, which
    // the grouping loop below depends on. It also leaves the result in key order.
    std::sort(frames.begin(), frames.end(), [&](const Frame& a, const Frame& b) {
        return key(a) != key(b) ? key(a) < key(b) : a.medianMs < b.medianMs;
    });
    std::vector<Frame> kept;
    for (std::size_t i = 0; i < frames.size();) {
        std::size_t end = i;
        while (end < frames.size() && key(frames[end]) == key(frames[i])) ++end;
        // Picks a whole run, so its p95 and other figures belong with its median. Three runs give
        // index i + 1; four also give i + 1, the lower of the two middle ones; one gives itself.
        kept.push_back(frames[i + (end - i - 1) / 2]);
        i = end;
    }
    frames = std::move(kept);
}

// How many times faster the game's frame is than the peer's scene at each crowd size both ran,
// held against the scene's lower limit from its smallest budgeted crowd on.
void PeerRows(const RawResults& raw, const json& budgets, std::vector<Row>& rows) {
    for (const PeerFrame& p : raw.peer) {
        const CrowdFrame* game = Crowd(raw, p.crowd);
        const std::string crowd = std::to_string(p.crowd);
        if (!game || game->medianMs <= 0) {
            rows.push_back(Missing("peer " + p.scene + " / game, " + crowd + " friends", "the game's frame was not measured"));
            continue;
        }
        const json limit = budgets["peer_speedup"].value(p.scene, json::object());
        // Below from_crowd the limit is null and the row is only informative. With from_crowd 100
        // and at_least 2, a peer at 12 ms against a game at 4 ms gives 3.0: no verdict at crowd 0,
        // a Pass at crowd 100.
        const json atLeast = p.crowd >= limit.value("from_crowd", 0) ? limit.value("at_least", json()) : json();
        Row row = Limit("peer " + p.scene + " / game, " + crowd + " friends", p.medianMs / game->medianMs, "%.1f",
                        atLeast, true);
        row.note = "peer " + Format("%.3f ms", p.medianMs) + " (p95 " + Format("%.3f", p.p95Ms) + ")";
        rows.push_back(row);
    }
}

bool ReadPeer(const std::filesystem::path& file, RawResults& raw, std::string& error) {
    json f;
    if (!ReadJson(file, f, error)) return false;
    raw.peer.push_back({f.value("scene", std::string()), f.value("crowd", 0), f.value("median_ms", 0.0), f.value("p95_ms", 0.0)});
    return true;
}

}  // namespace

bool ReadRaw(const std::filesystem::path& folder, RawResults& raw, std::string& error) {
    std::error_code ec;
    // With `ec`, a folder that cannot be opened yields an empty loop instead of an exception; the
    // error is picked up after it.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("peer_", 0) == 0 && !ReadPeer(entry.path(), raw, error)) return false;
        // Only the prefix counts, so several files may carry the same crowd size; the size comes
        // from the JSON, not from the file name.
        if (name.rfind("frames_", 0) != 0) continue;
        json f;
        if (!ReadJson(entry.path(), f, error)) return false;
        // Positional: the order must match the fields of CrowdFrame, and most are doubles, so a
        // swap would compile unnoticed.
        raw.frames.push_back({f.value("crowd", 0), f.value("median_ms", 0.0), f.value("p95_ms", 0.0), f.value("p99_ms", 0.0),
                              f.value("physics_step_ms", 0.0), f.value("bullet_step_ms", 0.0),
                              f.value("physics_ratio", 0.0), f.value("peak_rss_mb", 0.0), f.value("ended", false)});
    }
    if (ec) {
        error = folder.string() + ": " + ec.message();
        return false;
    }
    // Must run after the loop has gathered all repeats and before rows are built, or a size would
    // appear once per run.
    KeepMiddleRuns(raw.frames, [](const CrowdFrame& f) { return f.crowd; });
    KeepMiddleRuns(raw.peer, [](const PeerFrame& f) { return std::make_pair(f.scene, f.crowd); });
    // Stops at the first file that fails to parse, so `error` names that one.
    return ReadJson(folder / "startup.json", raw.startup, error) && ReadJson(folder / "micro.json", raw.micro, error) &&
           ReadJson(folder / "window.json", raw.window, error) && ReadJson(folder / "web.json", raw.web, error);
}

// Budgets fetched with operator[] must exist as keys, since looking up an absent key in a const
// json is undefined; a null value there means no limit. Those fetched with value() may be left
// out.
std::vector<Row> BuildRows(const RawResults& raw, const json& budgets) {
    std::vector<Row> rows;
    FrameRows(raw, budgets, rows);
    ProcessRows(raw, budgets, rows);
    MicroRows(raw, budgets, rows);
    WebRows(raw, budgets, rows);
    PeerRows(raw, budgets, rows);
    return rows;
}

const char* VerdictName(Verdict v) {
    switch (v) {
        case Verdict::Pass: return "PASS";
        case Verdict::Miss: return "MISS";
        case Verdict::NoData: return "NO DATA";
        // Info prints as an empty cell.
        case Verdict::Info: break;
    }
    return "";
}

}  // namespace report
