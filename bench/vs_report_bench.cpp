// Battle reports: writing and reading a dense 360 s report, each next to the gzip command-line
// tool doing the same on the same bytes (gzip -c to write, zcat to read). The tools' times
// include starting their process.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "vs/BasicReport.h"
#include "vs/ReportManager.h"
#include "vs/ReportReader.h"
#include "vs/ReportStamp.h"

extern char** environ;

namespace {

// Turns a clock interval into seconds as a double, so that spans of well under a millisecond still
// add up in the totals.
double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// 360 s of a busy battle: a time stamp every 50 ms, a shot every 100 ms with a hit on every
// other one, a kill a second, a reload every 8 s, hit points now and then.
std::vector<uint8_t> denseReport() {
    auto report = engine::RefPtr<BasicReport>::adopt(new BasicReport());
    SingleReport& header = report->getHeader();
    header.version = SingleReport::REPORT_VERSION;
    header.battleTime = 360;
    header.guns[0] = {5, 2, 30, 120};
    // 7200 rounds, ms running from 0 to 359950. The conditions below let through 3600 shots, 1800
    // hits, 360 kills, 45 reloads and 120 hit-point stamps, so addStamp is called 13125 times in
    // all.
    for (int64_t ms = 0; ms < 360000; ms += 50) {
        // x moves one pixel a round through 400 to 699 and starts again after 300 rounds (15 s). y
        // goes through 100 to 189 in steps of 70 ms, so some neighbouring rounds share it. At ms
        // 350, x is 407 and y is 105.
        const int x = static_cast<int>(400 + (ms / 50) % 300), y = static_cast<int>(100 + (ms / 70) % 90);
        report->addStamp(ReportStamp::make(ms, EVT_TIME, x, y, 0), ms, false);
        if (ms % 100 == 0) report->addStamp(ReportStamp::make(ms, EVT_SHOOT, x, y, 0), ms, true);
        // The last argument is the running second counted from 1: 1 at ms 0 and 360 at ms 359800.
        if (ms % 200 == 0) report->addStamp(ReportStamp::make(ms, EVT_HIT, x, y, ms / 1000 + 1), ms, true);
        if (ms % 1000 == 0) report->addStamp(ReportStamp::make(ms, EVT_KILL, x, y, ms / 1000 + 1), ms, true);
        if (ms % 8000 == 0) report->addStamp(ReportStamp::make(ms, EVT_RELOAD, x, y, 0), ms, true);
        // The division comes before the remainder, so the value drops by one every 3 s and wraps
        // after 100 steps: 130 at ms 0, 129 at 3000, 31 at 297000 and 130 again at 300000.
        if (ms % 3000 == 0)
            report->addStamp(ReportStamp::make(ms, EVT_CHANGE_HP, x, y, 130 - ms / 3000 % 100), ms, false);
    }
    std::vector<uint8_t> bytes;
    report->genBinary(bytes);
    return bytes;
}

// Runs the tool with its input and output files; false when it could not run or failed.
bool runTool(const char* tool, const std::vector<const char*>& args, const std::string& in,
             const std::string& out) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The child opens both files itself, as its standard input and output. O_TRUNC empties the
    // output of the round before, and standard error stays that of the benchmark.
    posix_spawn_file_actions_addopen(&files, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(tool));
    for (const char* a : args)
        argv.push_back(const_cast<char*>(a));
    // The spawn call finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp looks the tool up in PATH and returns an error number, with 0 for success. It
    // does not report through errno.
    const bool started = posix_spawnp(&pid, tool, &files, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&files);
    if (!started) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    // The exit code means something only after a normal exit, so a tool ended by a signal counts
    // as failed, as does any code other than 0.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A scratch folder that lives as long as the object. The process id in its name keeps two runs of
// the benchmark apart, but two objects in one process would share the folder, and the first to go
// would empty it for the other.
struct Files {
    Files() : dir(std::filesystem::temp_directory_path() / ("bc-vs-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir);
    }
    ~Files() {
        // With an error code remove_all reports a failure there instead of throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    std::string file(const char* name) const { return (dir / name).string(); }
    std::filesystem::path dir;
};

void BM_WriteReportAgainstGzipTool(benchmark::State& state) {
    engine::setLogSink([](const char*, const std::string&) {});
    const std::vector<uint8_t> bytes = denseReport();
    Files files;
    const std::string plain = files.file("report.bin");
    // The stream is a temporary, closed at the end of this statement, so the whole file is on disk
    // before gzip opens it.
    std::ofstream(plain, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ReportManager::_uploadReportPath = files.file("report.gz");
    double game = 0, tool = 0;
    for (auto _ : state) {
        // The framework's own time covers both halves of a round, so each half is clocked
        // separately and summed in game and tool.
        auto start = std::chrono::steady_clock::now();
        if (!ReportManager::generateUploadReport(bytes.data(), bytes.size())) {
            state.SkipWithError("the report could not be written");
            break;
        }
        game += seconds(std::chrono::steady_clock::now() - start);
        start = std::chrono::steady_clock::now();
        if (!runTool("gzip", {"-c"}, plain, files.file("tool.gz"))) {
            state.SkipWithError("gzip could not be run");
            break;
        }
        tool += seconds(std::chrono::steady_clock::now() - start);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["report_bytes"] = static_cast<double>(bytes.size());
    state.counters["gzip_bytes"] =
        static_cast<double>(std::filesystem::file_size(ReportManager::_uploadReportPath));
    state.counters["game_ms"] = game / n * 1e3;
    state.counters["gzip_tool_ms"] = tool / n * 1e3;
    // Above 1 the tool took longer: 3 s against 1.5 s gives 2. The test keeps a zero total out of
    // the division.
    state.counters["tool_per_game"] = game > 0 ? tool / game : 0;
    engine::setLogSink(nullptr);
}
BENCHMARK(BM_WriteReportAgainstGzipTool)->Unit(benchmark::kMillisecond);

void BM_ReadReportAgainstZcat(benchmark::State& state) {
    engine::setLogSink([](const char*, const std::string&) {});
    const std::vector<uint8_t> bytes = denseReport();
    Files files;
    ReportManager::_uploadReportPath = files.file("report.gz");
    // Written once, before the timing starts; the loop reads the same file every round.
    ReportManager::generateUploadReport(bytes.data(), bytes.size());
    double game = 0, tool = 0;
    std::size_t stamps = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        // Header and vector are made anew after the clock starts, so the growth of the vector is
        // part of the measured read.
        SingleReport header;
        std::vector<uint64_t> read;
        if (ReportReader::read(ReportManager::_uploadReportPath, header, read) != ReportReader::REPORT_OK) {
            state.SkipWithError("the report did not read back");
            break;
        }
        stamps = read.size();
        game += seconds(std::chrono::steady_clock::now() - start);
        start = std::chrono::steady_clock::now();
        // Without arguments zcat unpacks its standard input, which runTool connects to the report.
        if (!runTool("zcat", {}, ReportManager::_uploadReportPath, files.file("tool.bin"))) {
            state.SkipWithError("zcat could not be run");
            break;
        }
        tool += seconds(std::chrono::steady_clock::now() - start);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["stamps"] = static_cast<double>(stamps);
    state.counters["game_ms"] = game / n * 1e3;
    state.counters["zcat_tool_ms"] = tool / n * 1e3;
    state.counters["tool_per_game"] = game > 0 ? tool / game : 0;
    engine::setLogSink(nullptr);
}
BENCHMARK(BM_ReadReportAgainstZcat)->Unit(benchmark::kMillisecond);

}  // namespace
