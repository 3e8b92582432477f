// The game binary running headless with its script read from a pipe: a test asks one command
// at a time and reads its answer, so it can look at the state before deciding the next tap,
// as a player looks at the screen.
#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace testing_support {

class LiveGame {
public:
    /// Starts `ghostroom --headless --script -` with its saved game in `dataDir`. The
    /// environment's GHOSTROOM_GAME, when set, is the command that stands in for the binary
    /// (the browser build through tests/web/bridge.mjs). `inChild` runs in the new process
    /// before the game starts, to take something away from it (privileges).
    explicit LiveGame(const std::string& dataDir, const std::string& args = "",
                      const std::function<void()>& inChild = {}) {
        int toGame[2];
        int fromGame[2];
        if (pipe(toGame) != 0 || pipe(fromGame) != 0) throw std::runtime_error("pipe failed");
        const char* game = std::getenv("GHOSTROOM_GAME");
        std::string command = "exec " + std::string(game && *game ? game : GHOSTROOM_EXE) +
                              " --headless --data-dir '" + dataDir + "' --assets '" + GHOSTROOM_ASSET_DIR +
                              "' " + args + " --script - 2>/dev/null";
        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            dup2(toGame[0], STDIN_FILENO);
            dup2(fromGame[1], STDOUT_FILENO);
            close(toGame[0]);
            close(toGame[1]);
            close(fromGame[0]);
            close(fromGame[1]);
            if (inChild) inChild();
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(toGame[0]);
        close(fromGame[1]);
        in_ = fdopen(toGame[1], "w");
        out_ = fdopen(fromGame[0], "r");
    }
    LiveGame(const LiveGame&) = delete;
    LiveGame& operator=(const LiveGame&) = delete;
    ~LiveGame() { finish(); }

    /// Runs one command and returns its answer; throws with the command when it fails.
    nlohmann::json ask(const std::string& command) {
        nlohmann::json answer = tryAsk(command);
        if (answer.contains("error")) throw std::runtime_error(command + " -> " + answer["error"].dump());
        return answer;
    }
    /// Runs one command and returns its answer, error or not.
    nlohmann::json tryAsk(const std::string& command) {
        if (!in_ || !out_) throw std::runtime_error("the game is not running");
        std::fputs((command + "\n").c_str(), in_);
        std::fflush(in_);
        std::string line;
        char buffer[8192];
        while (std::fgets(buffer, sizeof buffer, out_)) {
            line += buffer;
            if (!line.empty() && line.back() == '\n') break;
        }
        if (line.empty()) throw std::runtime_error(command + " -> the game ended");
        if (std::getenv("LIVE_GAME_ECHO")) std::fprintf(stderr, "%s -> %s", command.c_str(), line.c_str());
        nlohmann::json answer = nlohmann::json::parse(line);
        runCheck();
        return answer;
    }
    /// Runs `check` after each answer (but not for the commands it asks itself), to look at
    /// the game between two commands.
    void afterEachCommand(std::function<void()> check) { check_ = std::move(check); }
    /// The game process: the shell that starts it replaces itself with the game.
    pid_t pid() const { return pid_; }
    /// Closes the script and waits for the game to end; returns its exit code.
    int finish() {
        if (in_) std::fclose(in_);
        in_ = nullptr;
        if (out_) std::fclose(out_);
        out_ = nullptr;
        if (pid_ <= 0) return exitCode_;
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        signal_ = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        return exitCode_;
    }
    /// After finish(): the signal that ended the game, 0 if it exited.
    int endingSignal() const { return signal_; }

private:
    void runCheck() {
        if (!check_ || checking_) return;
        checking_ = true;
        try {
            check_();
        } catch (...) {
            checking_ = false;
            throw;
        }
        checking_ = false;
    }

    pid_t pid_ = -1;
    FILE* in_ = nullptr;
    FILE* out_ = nullptr;
    int exitCode_ = -1;
    int signal_ = 0;
    std::function<void()> check_;
    bool checking_ = false;
};

}  // namespace testing_support
