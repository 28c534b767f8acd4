// The whole program as a user starts it, headless, as a child process: from the start to the
// first drawn frame of the letters title menu and on to its exit (window, renderer, the intro and
// the 6.1 s logo ticked as fast as they draw, and the shutdown, none of which the in-process
// benchmarks see); and the peak memory and slow frames of monkey runs of two lengths.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// A fresh store folder for one run, removed afterwards.
class FreshStore {
public:
    FreshStore() {
        char pattern[] = "/tmp/lettergarden-bench-XXXXXX";
        if (mkdtemp(pattern)) path_ = pattern;
    }
    ~FreshStore() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

struct Run {
    bool ok = false;
    double toLine = 0;  // seconds from the start to the first log line holding `mark`
    double toExit = 0;  // seconds from the start to the exit
    bool sawTitleMenu = false;
    long peakKilobytes = 0;
    std::string hostLine;
};

// Runs the app with these options, reading its log as it comes.
Run runApp(const std::vector<std::string>& options, const std::string& mark) {
    Run run;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return run;
    std::vector<std::string> args = {LG_APP};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const Clock::time_point start = Clock::now();
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, LG_APP, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return run;
    }
    FILE* log = fdopen(pipeEnds[0], "r");
    char* line = nullptr;
    size_t capacity = 0;
    bool marked = false;
    while (log && getline(&line, &capacity, log) > 0) {
        const std::string text(line);
        if (text.rfind("IT IS  :", 0) == 0) run.sawTitleMenu = true;
        if (!marked && text.find(mark) != std::string::npos) {
            marked = true;
            run.toLine = std::chrono::duration<double>(Clock::now() - start).count();
        }
        if (text.rfind("host: quit after", 0) == 0) run.hostLine = text;
    }
    free(line);
    if (log) fclose(log);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    run.toExit = std::chrono::duration<double>(Clock::now() - start).count();
    run.peakKilobytes = usage.ru_maxrss;
    run.ok = marked && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// The number in the host's last line just before `what` ("12 over 16.7 ms", "slowest 10.6 ms").
double hostFigure(const std::string& line, const std::string& before, const std::string& after) {
    const size_t end = line.find(after);
    if (end == std::string::npos) return -1;
    const size_t begin = before.empty() ? line.rfind(' ', end - 1) + 1 : line.find(before) + before.size();
    return std::atof(line.substr(begin, end - begin).c_str());
}

// The run quits at 6.15 s of app time, two frames after the logo hands over to the title menu;
// the time to the host's closing line is the time to the menu's first drawn frame.
void BM_StartToTitleMenuFrame(benchmark::State& state) {
    double toExit = 0;
    for (auto _ : state) {
        FreshStore store;
        const Run run = runApp({"--headless", "--store", store.path(), "--seconds", "6.15"}, "host: quit after");
        if (!run.ok || !run.sawTitleMenu) return state.SkipWithError("the run did not reach the title menu");
        state.SetIterationTime(run.toLine);
        toExit += run.toExit;
    }
    state.counters["to_exit_ms"] = benchmark::Counter(toExit * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartToTitleMenuFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_MonkeyPeakMemory(benchmark::State& state) {
    const std::string events = std::to_string(state.range(0));
    for (auto _ : state) {
        FreshStore store;
        const Run run =
            runApp({"--headless", "--store", store.path(), "--monkey", "1", "--events", events}, "monkey: seed");
        if (!run.ok) return state.SkipWithError("the monkey run failed");
        state.SetIterationTime(run.toExit);
        state.counters["peak_MB"] = static_cast<double>(run.peakKilobytes) / 1024;
        state.counters["frames"] = hostFigure(run.hostLine, "quit after ", " frames");
        state.counters["slow_frames"] = hostFigure(run.hostLine, "(wall: ", " over 16.7 ms");
        state.counters["slowest_ms"] = hostFigure(run.hostLine, "slowest ", " ms;");
    }
}
BENCHMARK(BM_MonkeyPeakMemory)->Arg(2000)->Arg(20000)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
