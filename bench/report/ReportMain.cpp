// Turns one benchmark run's raw outputs into the results: the table on standard output,
// results.json and the charts.
//   duvevidi_report RAW_FOLDER BUDGETS_JSON OUT_FOLDER [--smoke]
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>

#include "bench/report/ResultCharts.h"
#include "bench/report/Rows.h"

namespace {

using nlohmann::json;

// Takes the first `model name` line and steps over the colon and the space behind it. Where
// /proc/cpuinfo cannot be opened the loop never runs and the answer is "unknown".
std::string CpuModel() {
    std::ifstream in("/proc/cpuinfo");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("model name", 0) == 0 && line.find(':') != std::string::npos) return line.substr(line.find(':') + 2);
    return "unknown";
}

// The Z in the pattern is a plain letter; it is true because gmtime breaks the time down in UTC.
// The text takes 20 characters and its terminator, within the 32.
std::string UtcNow() {
    const std::time_t now = std::time(nullptr);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", std::gmtime(&now));
    return text;
}

// `machine` must hold `cores` and `cpu`, as main builds it. The widths pad short text but do not
// cut long text, so a long name shifts its row.
void PrintTable(const std::vector<report::Row>& rows, const json& machine) {
    std::printf("%-52s %16s %14s  %-7s %s\n", "row", "figure", "budget", "", "");
    for (const report::Row& r : rows)
        std::printf("%-52s %16s %14s  %-7s %s\n", r.name.c_str(), r.figure.c_str(), r.budget.c_str(),
                    report::VerdictName(r.verdict), r.note.c_str());
    std::printf("machine: %d cores, %s\n", machine["cores"].get<int>(), machine["cpu"].get<std::string>().c_str());
}

// Each row carries the figure twice: `figure` as printed, `value` as the plain number for other
// programs. `smoke` is only recorded and changes no verdict.
json ToJson(const std::vector<report::Row>& rows, const report::RawResults& raw, const json& machine, bool smoke) {
    // The explicit json::array() keeps `rows` and `frames` arrays even when nothing is added; left
    // unset they would be written as null.
    json out{{"machine", machine}, {"date", UtcNow()}, {"smoke", smoke}, {"rows", json::array()}, {"frames", json::array()}};
    for (const report::Row& r : rows)
        out["rows"].push_back({{"row", r.name}, {"figure", r.figure}, {"value", r.value}, {"budget", r.budget},
                               {"verdict", report::VerdictName(r.verdict)}, {"note", r.note}});
    for (const report::CrowdFrame& f : raw.frames)
        out["frames"].push_back({{"crowd", f.crowd}, {"median_ms", f.medianMs}, {"p95_ms", f.p95Ms},
                                 {"physics_step_ms", f.physicsStepMs}, {"bullet_step_ms", f.bulletStepMs},
                                 {"physics_ratio", f.physicsRatio}, {"peak_rss_mb", f.peakRssMb}, {"ended", f.ended}});
    return out;
}

int Fail(const std::string& error) {
    std::fprintf(stderr, "duvevidi_report: %s\n", error.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return Fail("usage: duvevidi_report RAW_FOLDER BUDGETS_JSON OUT_FOLDER [--smoke]");
    // The flag is recognised only as the fourth argument.
    const bool smoke = argc > 4 && std::string(argv[4]) == "--smoke";
    json budgets;
    try {
        std::ifstream in(argv[2]);
        if (!in) return Fail(std::string(argv[2]) + ": cannot be read");
        budgets = json::parse(in);
    } catch (const json::exception& e) {
        return Fail(std::string(argv[2]) + ": " + e.what());
    }
    report::RawResults raw;
    std::string error;
    if (!report::ReadRaw(argv[1], raw, error)) return Fail(error);
    // ReadRaw has already reduced the frames to one run per crowd size, so the rows, the JSON and
    // the charts all show the same runs.
    const std::vector<report::Row> rows = report::BuildRows(raw, budgets);
    const json machine{{"cores", static_cast<int>(std::thread::hardware_concurrency())}, {"cpu", CpuModel()}};
    // Printed before any file is written, so the figures are seen even if the output folder fails.
    PrintTable(rows, machine);

    const std::filesystem::path out = argv[3];
    std::filesystem::create_directories(out);
    std::ofstream file(out / "results.json");
    file << ToJson(rows, raw, machine, smoke).dump(2) << '\n';
    // A file that could not be opened leaves the stream failed through the write, so this check
    // reports it too.
    if (!file) return Fail((out / "results.json").string() + ": cannot be written");
    if (!report::WriteCharts(out, raw, budgets, error)) return Fail(error);
    // A run that produced no figure for a row is a broken benchmark, not a missed budget.
    for (const report::Row& r : rows)
        if (r.verdict == report::Verdict::NoData) return Fail("no figure for '" + r.name + "': " + r.note);
    return 0;
}
