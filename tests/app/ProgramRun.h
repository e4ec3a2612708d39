#pragma once
// Runs the program itself (the learnapp binary of this build) as a child process, without a
// shell, and waits for it with a limit: only a hang reaches it.
//
//   auto run = StartProgram({"launcher", "--headless", "--data-dir", dir});
//   const auto ended = WaitFor(run, std::chrono::seconds(60));   // exit code, none on a hang

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace testing_support {

struct ProgramRun {
    pid_t pid = -1;
    std::chrono::steady_clock::time_point started;
};

// argv[0] is the program; its output goes to /dev/null (tests read the --log file).
inline ProgramRun StartProgram(const std::vector<std::string>& arguments) {
    std::vector<std::string> words{LEARNAPP_PROGRAM};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    ProgramRun run;
    run.started = std::chrono::steady_clock::now();
    if (posix_spawn(&run.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) run.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

// The exit code (128 + signal for a killed one), or none when it ran past the limit (it is
// killed then).
inline std::optional<int> WaitFor(const ProgramRun& run, std::chrono::milliseconds limit) {
    if (run.pid < 0) return std::nullopt;
    const auto end = run.started + limit;
    for (;;) {
        int status = 0;
        const pid_t ended = ::waitpid(run.pid, &status, WNOHANG);
        if (ended == run.pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (std::chrono::steady_clock::now() >= end) {
            ::kill(run.pid, SIGKILL);
            ::waitpid(run.pid, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace testing_support
