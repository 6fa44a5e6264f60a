// What a player and a CI machine feel of the whole game, timed from outside its process: the start
// to the first frame and to the uncovered home menu against a bare floor (SDL, an OpenGL ES context
// and one cleared frame: tamblo_bare_floor), spawned in turn in one run; the headless demo tour's
// wall time, CPU time and peak memory (drawing on demand, and every frame); and the peak memory
// of a boot and of the tour on the null renderer against a bare context's.
//
// Pin it to run as a 2-core machine would: taskset -c 0,1 bench_process --benchmark_filter=Tour
// $TAMBLO_BENCH_EXE runs another build of the game (a before/after comparison) with the same floor.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// One child process: when each line of its stderr arrived, and its resources at exit.
struct ChildRun {
    std::map<std::string, double> marks;  // first word of a line -> seconds since the spawn
    std::vector<std::string> lines;
    double wallSeconds = 0;
    double cpuSeconds = 0;
    double peakRssMb = 0;
    int status = -1;
    bool Ok() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
};

// Runs `args` with `env` added to this process's environment. `stopAt`: the mark after which the
// child is told to quit (SIGTERM), for runs with no end of their own.
ChildRun Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env,
               const std::string& stopAt = {}) {
    ChildRun run;
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) environment.emplace_back(*e);
    for (const std::string& e : env) environment.push_back(e);
    std::vector<char*> argv, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    const auto start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return run;
    }
    std::string pending;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(pipeFds[0], buffer, sizeof(buffer));
        if (n <= 0) break;
        const double at = std::chrono::duration<double>(Clock::now() - start).count();
        pending.append(buffer, static_cast<size_t>(n));
        for (size_t eol; (eol = pending.find('\n')) != std::string::npos;) {
            std::string line = pending.substr(0, eol);
            pending.erase(0, eol + 1);
            const std::string word = line.substr(0, line.find(' '));
            run.marks.emplace(word, at);
            run.lines.push_back(std::move(line));
            if (!stopAt.empty() && word == stopAt) kill(pid, SIGTERM);
        }
    }
    close(pipeFds[0]);
    rusage usage{};
    wait4(pid, &run.status, 0, &usage);
    run.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    run.peakRssMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return run;
}

// A fresh data folder per run, so every start is a first launch.
class DataDir {
public:
    DataDir() {
        char name[] = "/tmp/tamblo-bench-XXXXXX";
        if (mkdtemp(name)) path_ = name;
    }
    ~DataDir() {
        std::error_code error;
        fs::remove_all(path_, error);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

const std::vector<std::string> kMarks = {"TAMBLO_STARTUP_MARKS=1"};

std::string Game() {
    const char* other = std::getenv("TAMBLO_BENCH_EXE");
    return other && *other ? other : TAMBLO_EXE;
}

// Start: the floor and the game spawned in turn, each iteration, so that both see the same load.
// Headless (fixed 1/60 s frames) to the first frame that shows the game (the loading screen); with
// the offscreen driver on the real clock, as a window runs, to the menu a player sees uncovered
// (0.75 s of it is the loading screen's own progress animation).
void BM_Start(benchmark::State& state) {
    std::vector<double> floor, first, menu;
    for (auto _ : state) {
        const ChildRun bare = Spawn({TAMBLO_FLOOR_EXE}, {});
        DataDir a, b;
        const ChildRun headless =
            Spawn({Game(), "--headless", "--ads", "off", "--data-dir", a.Path(), "--frames", "600"}, kMarks,
                  "menu");
        // The dummy sound device opens at once, as a phone's does; this machine has no sound card,
        // and SDL's probing for one would add a tenth of a second no player pays.
        const ChildRun windowed =
            Spawn({Game(), "--ads", "off", "--data-dir", b.Path(), "--seconds", "10"},
                  {"TAMBLO_STARTUP_MARKS=1", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"}, "menu");
        if (!bare.marks.count("first-frame") || !headless.marks.count("first-frame") ||
            !windowed.marks.count("menu")) {
            state.SkipWithError("a run printed no marks (no GL context?)");
            return;
        }
        floor.push_back(bare.marks.at("first-frame"));
        first.push_back(headless.marks.at("first-frame"));
        menu.push_back(windowed.marks.at("menu"));
        state.SetIterationTime(first.back());
    }
    state.counters["floor_first_frame_ms"] = Median(floor) * 1e3;
    state.counters["first_frame_ms"] = Median(first) * 1e3;
    state.counters["first_frame_over_floor"] = Median(first) / std::max(Median(floor), 1e-9);
    state.counters["menu_uncovered_ms"] = Median(menu) * 1e3;
}
BENCHMARK(BM_Start)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

// The full tour as a script to run, with or without its screenshot steps.
std::string TourScript(const DataDir& dir, bool withScreenshots) {
    const std::string printed = dir.Path() + "/printed.script";
    const std::string command = Game() + " --print-script " + TAMBLO_TOUR_SCRIPT + " > " + printed;
    if (std::system(command.c_str()) != 0) return {};
    if (withScreenshots) return printed;
    std::ifstream in(printed);
    const std::string stripped = dir.Path() + "/no-shots.script";
    std::ofstream out(stripped);
    for (std::string line; std::getline(in, line);) {
        if (line.find("screenshot") == std::string::npos) out << line << '\n';
    }
    return stripped;
}

void ReportRun(benchmark::State& state, const ChildRun& run) {
    double gameSeconds = 0;
    for (const std::string& line : run.lines) {
        long long frames = 0;
        if (std::sscanf(line.c_str(), "end %lld %lf", &frames, &gameSeconds) == 2) break;
    }
    state.counters["wall_s"] = run.wallSeconds;
    state.counters["cpu_s"] = run.cpuSeconds;
    state.counters["game_s"] = gameSeconds;
    state.counters["faster_than_real_time"] = run.wallSeconds > 0 ? gameSeconds / run.wallSeconds : 0;
    state.counters["peak_rss_mb"] = run.peakRssMb;
}

// The headless tour as CI runs it (scripts/run-tour.sh): seeded, a fresh save, its pictures.
// Argument 1 draws every frame (--draw-every-frame).
void BM_TourHeadless(benchmark::State& state) {
    const bool everyFrame = state.range(0) != 0;
    for (auto _ : state) {
        const ChildRun bare = Spawn({TAMBLO_FLOOR_EXE, "--hold", "0.2"}, {});
        DataDir dir;
        const std::string script = TourScript(dir, true);
        std::vector<std::string> args = {Game(), "--headless",  "--data-dir", dir.Path(), "--script",
                                         script, "--shots-dir", dir.Path(),   "--seed",   "1"};
        if (everyFrame) args.emplace_back("--draw-every-frame");
        const ChildRun run = Spawn(args, kMarks);
        if (!run.Ok()) {
            state.SkipWithError("the tour failed");
            return;
        }
        state.SetIterationTime(run.wallSeconds);
        ReportRun(state, run);
        state.counters["rss_over_bare_context"] = run.peakRssMb / std::max(bare.peakRssMb, 1.0);
    }
}
BENCHMARK(BM_TourHeadless)
    ->ArgName("every_frame")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

// Peak memory: a bare context, a boot (120 frames) with GL and on the null renderer, and the
// tour on the null renderer (the game's own share; no pictures to take there).
void BM_PeakMemory(benchmark::State& state) {
    for (auto _ : state) {
        DataDir a, b, c;
        const ChildRun bare = Spawn({TAMBLO_FLOOR_EXE, "--hold", "0.2"}, {});
        const ChildRun bootGl =
            Spawn({Game(), "--headless", "--ads", "off", "--data-dir", a.Path(), "--frames", "120"}, {});
        const ChildRun bootNull =
            Spawn({Game(), "--headless", "--ads", "off", "--data-dir", b.Path(), "--frames", "120"},
                  {"SDL_VIDEODRIVER=dummy"});
        const std::string script = TourScript(c, false);
        const ChildRun tourNull =
            Spawn({Game(), "--headless", "--data-dir", c.Path(), "--script", script, "--seed", "1"},
                  {"SDL_VIDEODRIVER=dummy"});
        if (!bare.Ok() || !bootGl.Ok() || !bootNull.Ok() || !tourNull.Ok()) {
            state.SkipWithError("a run failed");
            return;
        }
        state.SetIterationTime(tourNull.wallSeconds);
        state.counters["bare_context_mb"] = bare.peakRssMb;
        state.counters["boot_gl_mb"] = bootGl.peakRssMb;
        state.counters["boot_null_mb"] = bootNull.peakRssMb;
        state.counters["tour_null_mb"] = tourNull.peakRssMb;
    }
}
BENCHMARK(BM_PeakMemory)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
