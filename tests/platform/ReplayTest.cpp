// Whole runs of the built program, headless from fresh stores: a seeded run repeats its log line
// for line, draws included, and another seed draws otherwise.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "harness/TempDir.h"

extern char** environ;

namespace {

using testing_support::TempDir;

// Window points of the buttons the scripts press, on the 1152×640 window.
const char* const kCatQuizWalk =
    "7 tap window 526 330\n"  // the cat quiz menu's Play
    "9 tap window 43 597\n"   // the question's back button
    "10 tap window 526 330\n"
    "12 tap window 43 597\n"
    "13 tap window 526 330\n"
    "15 tap window 43 597\n"
    "16 tap window 526 330\n"
    "18 quit\n";

std::string lettersWalk() {
    std::string walk;
    for (int i = 0; i < 4; ++i) {
        const int t = 8 + 3 * i;
        walk += std::to_string(t) + " tap window 407 320\n";       // the letters menu's Play
        walk += std::to_string(t + 2) + " tap window 45 600\n";    // the game's back button
    }
    return walk + "21 quit\n";
}

// The game switches: these on, the others of 1..last off.
std::vector<std::string> switches(const std::string& prefix, int last, const std::vector<int>& on) {
    std::vector<std::string> args;
    for (int n = 1; n <= last; ++n) {
        const bool isOn = std::find(on.begin(), on.end(), n) != on.end();
        args.insert(args.end(), {"--set", prefix + std::to_string(n) + (isOn ? "=true" : "=false")});
    }
    return args;
}

// The app's log for a run of this script from a fresh store, with the store's path and the
// host's wall-clock figures taken out.
std::string runLog(const std::string& script, std::vector<std::string> options) {
    TempDir work;
    testing_support::writeFile(work / "walk.script", script);
    const std::string store = work / "store";
    std::vector<std::string> args = {LG_APP, "--headless", "--store", store, "--script", work / "walk.script"};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    const std::string logPath = work / "run.log";
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, LG_APP, &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    EXPECT_EQ(spawned, 0) << "cannot start " << LG_APP;
    int status = -1;
    if (spawned == 0) waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the run failed";
    std::string log = testing_support::readFile(logPath);
    for (size_t at = log.find(" (wall: "); at != std::string::npos; at = log.find(" (wall: ", at))
        log.erase(at, log.find('\n', at) - at);
    for (size_t at = log.find(store); at != std::string::npos; at = log.find(store)) log.replace(at, store.size(), "STORE");
    return log;
}

std::vector<std::string> linesWith(const std::string& log, const std::string& start) {
    std::vector<std::string> out;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(start, 0) == 0) out.push_back(line);
    return out;
}

TEST(Replay, TheCatQuizWithTwoTypesOnAsksTheSameQuestionsEveryRun) {
    const std::vector<std::string> options = [] {
        std::vector<std::string> o = switches("Pemb_options_", 13, {1, 2});
        o.insert(o.end(), {"--open", "Pemb"});
        return o;
    }();
    const std::string first = runLog(kCatQuizWalk, options);
    const std::vector<std::string> asked = linesWith(first, "GAME : ");
    ASSERT_EQ(asked.size(), 4u) << "one question each time Play is pressed";
    EXPECT_EQ(runLog(kCatQuizWalk, options), first);

    std::vector<std::string> reseeded = options;
    reseeded.insert(reseeded.end(), {"--seed", "2"});
    EXPECT_NE(linesWith(runLog(kCatQuizWalk, reseeded), "GAME : "), asked);
}

TEST(Replay, TheLettersChainWithThreeGamesOnPlaysTheSameGamesEveryRun) {
    const std::vector<std::string> options = switches("Vesk_options_", 14, {1, 5, 9});
    const std::string first = runLog(lettersWalk(), options);
    ASSERT_EQ(linesWith(first, "IT IS  :").size(), 5u) << "the menu, and again after each of four games";
    EXPECT_EQ(runLog(lettersWalk(), options), first);

    std::vector<std::string> reseeded = options;
    reseeded.insert(reseeded.end(), {"--seed", "5"});
    EXPECT_NE(runLog(lettersWalk(), reseeded), first);
}

}  // namespace
