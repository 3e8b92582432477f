// The game binary given hostile command lines, settings files and scripts, and ended by signals:
// each case ends with a clear message and the exit code the README promises, never a crash,
// an endless read or a silent success.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/EngineFixture.h"

namespace {

using testing_support::TempDir;

// The exit code stays -1 when the pipe cannot be opened or a signal killed the game. No case
// expects -1, so both show up as a failed comparison.
struct Run {
    int exitCode = -1;
    std::string output;  // standard output and standard error together
};

/// `ghostroom --headless --scene demo <args>` with its data in `dir`; `{dir}` in the
/// arguments stands for the folder.
Run runGame(const TempDir& dir, std::string args) {
    // Every occurrence is replaced, since one case names the folder twice. The search restarts at
    // the front each time, so the folder's own path must not contain `{dir}`.
    for (auto at = args.find("{dir}"); at != std::string::npos; at = args.find("{dir}"))
        args.replace(at, 5, dir.str());
    // The shell parses `args` unquoted, so a case may bring its own quotes, `&` or redirections.
    // `exec` puts the game in the shell's place, so pclose reports the game's own status. With
    // standard input from /dev/null, `--script -` meets the end of its script at once.
    const std::string command = std::string("exec ") + GHOSTROOM_EXE +
                                " --headless --scene demo --data-dir '" + dir.str() + "' --assets '" +
                                GHOSTROOM_ASSET_DIR + "' " + args + " </dev/null 2>&1";
    Run run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The temporary stream closes at the end of the statement, so the text is on disk before the game
// starts.
void write(const TempDir& dir, const std::string& name, const std::string& text) {
    std::ofstream(dir.path() / name, std::ios::binary) << text;
}

// nested(2) gives `[[]]`. The object the callers wrap around it adds one level, so nested(63)
// makes a file exactly 64 deep.
std::string nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

struct Case {
    const char* name;
    // May be null when the arguments need no file.
    std::function<void(const TempDir&)> setUp;  // writes the files the arguments name
    std::string args;
    // 0 for a run that went through, 2 for bad arguments, 3 when a script line failed.
    int exitCode;
    // An empty text is found in any output, so such a case checks only the exit code and the time.
    std::string said;  // part of what the game writes
};

void expectCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // Calling an empty std::function would throw, hence the test for null.
        if (c.setUp) c.setUp(dir);
        const auto started = std::chrono::steady_clock::now();
        const Run run = runGame(dir, c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output.substr(0, 2000);
        EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output.substr(0, 2000);
        // The clock is read after the game has ended, so this fails a slow run but does not cut it
        // short.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
    }
}

TEST(OutsideInput, BadSettingsFilesAreBadArguments) {
    // Returns the writer instead of writing, because the case's folder does not exist until
    // expectCases makes it. Name and text are captured by copy, as they must outlive this call.
    auto file = [](std::string name, std::string text) {
        return [name, text](const TempDir& dir) { write(dir, name, text); };
    };
    // The sizes sit clearly past their limits: 2 << 20 is 2097152 characters against 1048576
    // bytes. The escape case expects the four characters `\x1B` in the message, not the raw
    // control byte, and the last case holds the depth limit from its allowed side.
    expectCases({
        {"nested 200,000 deep", file("deep.json", "{\"a\": " + nested(200000) + "}"),
         "--settings {dir}/deep.json --script -", 2, "nested deeper than 64 levels"},
        {"a device without end", nullptr, "--settings /dev/zero --script -", 2,
         "settings file /dev/zero: not a plain file"},
        {"a folder", nullptr, "--settings {dir} --script -", 2, "not a plain file"},
        {"missing", nullptr, "--settings {dir}/missing.json --script -", 2, "no such file"},
        {"over a megabyte", file("big.json", "{\"a\": \"" + std::string(2 << 20, 'x') + "\"}"),
         "--settings {dir}/big.json --script -", 2, "larger than 1048576 bytes"},
        {"not an object", file("list.json", "[1, 2]"), "--settings {dir}/list.json --script -", 2,
         "not a JSON object"},
        {"malformed", file("cut.json", "{\"a\": "), "--settings {dir}/cut.json --script -", 2,
         "not valid JSON"},
        {"a terminal escape in its name", nullptr, "--settings '{dir}/\x1b[2J' --script -", 2,
         "/\\x1B[2J: no such file"},
        {"nested 64 deep is still read", file("ok.json", "{\"a\": " + nested(63) + "}"),
         "--settings {dir}/ok.json --script -", 0, ""},
    });
}

TEST(OutsideInput, CannedAnswersThatCannotBeReadAreLoggedAndTheRunGoesOn) {
    // Each case writes all the files, and `table` only picks which one the settings point to; "."
    // makes that path the folder itself. Exit code 0 then shows that `frame 1` still ran without
    // an error.
    auto fixtures = [](std::string table) {
        return [table](const TempDir& dir) {
            write(dir, "settings.json", "{\"httpFixtures\": \"" + (dir.path() / table).string() + "\"}");
            write(dir, "deep.json", "{\"u\": " + nested(100000) + "}");
            write(dir, "body.json", "{\"https://x.test/a\": {\"bodyFile\": \"/dev/zero\"}}");
            write(dir, "script.txt", "frame 1\n");
        };
    };
    const std::string args = "--settings {dir}/settings.json --script {dir}/script.txt";
    expectCases({
        {"a folder", fixtures("."), args, 0, "cannot read canned responses"},
        {"nested too deep", fixtures("deep.json"), args, 0, "nested deeper than 64 levels"},
        {"a body file without end", fixtures("body.json"), args, 0,
         "/dev/zero for https://x.test/a: not a plain file"},
    });
}

TEST(OutsideInput, ScriptsThatAreNotFilesAreBadArguments) {
    // In the named pipe case the game runs in the background while printf feeds it, as opening a
    // pipe for writing waits for a reader. `wait $!` hands the game's exit code on to the shell.
    // The redirections that runGame appends land on `wait`, not on the game.
    expectCases({
        {"a folder", nullptr, "--script {dir}", 2, "cannot read the script"},
        {"a device without end", nullptr, "--script /dev/zero", 2, "/dev/zero: not a file"},
        {"missing", nullptr, "--script {dir}/missing.txt", 2, "no such file"},
        {"a named pipe is read",
         [](const TempDir& dir) { ASSERT_EQ(mkfifo((dir.path() / "fifo").c_str(), 0600), 0); },
         "--script {dir}/fifo & printf 'frame 1\\n' > {dir}/fifo; wait $!", 0, "{\"ok\":true}"},
    });
}

TEST(OutsideInput, BadScriptLinesAreErrorLines) {
    auto script = [](std::string text) { return [text](const TempDir& dir) { write(dir, "s.txt", text); }; };
    const std::string args = "--script {dir}/s.txt";
    // The digit counts choose which check answers. `send CanvasUI Ping ` is 19 characters, so
    // 60,000 digits make a line of 60,019, under 65536, and reach the number parser, while 100,000
    // digits stop at the line limit. With `--keep-going` the next line is answered, yet the exit
    // code is still 3.
    expectCases({
        {"a frame count of 1e30", script("frame 1e30\n"), args, 3,
         "N must be a whole number from 0 to 1000000"},
        {"one frame too many", script("frame 1000001\n"), args, 3, "from 0 to 1000000"},
        {"a wait of 1e30 s", script("wait 1e30\n"), args, 3, "seconds must be at most 16666"},
        {"a wait of nan", script("wait nan\n"), args, 3, "seconds must be a number: nan"},
        {"a number of 100,000 digits", script("send CanvasUI Ping " + std::string(100000, '7') + "\n"), args,
         3, "line longer than 65536 bytes"},
        {"an int of 60,000 digits", script("send CanvasUI Ping " + std::string(60000, '7') + "\n"), args, 3,
         "integer out of range"},
        {"a float of 60,000 digits", script("send CanvasUI Ping 1" + std::string(60000, '0') + ".5\n"), args,
         3, "number out of range"},
        {"a long line skipped, the next run", script(std::string(70000, 'x') + "\nframe 1\n"),
         "--keep-going " + args, 3, "line longer than 65536 bytes\"}\n{\"ok\":true}"},
        {"a line without end", script(std::string(1 << 20, 'x')), args, 3, "line longer than 65536 bytes"},
    });
}

TEST(OutsideInput, BadNumbersOnTheCommandLineAreBadArguments) {
    // 4294967296 is 2 to the power 32, one more than the largest unsigned 32-bit number.
    expectCases({
        {"a frame step too short", nullptr, "--fixed-dt 0.00001 --script -", 2,
         "--fixed-dt wants seconds from 0.0001 to 1"},
        {"a frame step of nan", nullptr, "--fixed-dt nan --script -", 2, "--fixed-dt wants"},
        {"a seed of nan", nullptr, "--seed nan --script -", 2, "--seed wants a whole number"},
        {"a seed past 32 bits", nullptr, "--seed 4294967296 --script -", 2, "--seed wants a whole number"},
    });
}

// -- signals ---------------------------------------------------------------------------------

/// The game started with its standard input and output on pipes the test holds.
class RunningGame {
public:
    RunningGame(const TempDir& dir, const std::string& args, bool headless = true) {
        int toGame[2], fromGame[2];
        if (pipe(toGame) != 0 || pipe(fromGame) != 0) return;
        // Without `exec` the signals would reach the shell instead of the game.
        const std::string command = std::string("exec ") + GHOSTROOM_EXE + (headless ? " --headless" : "") +
                                    " --scene demo --data-dir '" + dir.str() + "' --assets '" +
                                    GHOSTROOM_ASSET_DIR + "' " + args + " 2>/dev/null";
        pid_ = fork();
        if (pid_ == 0) {
            dup2(toGame[0], STDIN_FILENO);
            dup2(fromGame[1], STDOUT_FILENO);
            // The originals must go once they are duplicated: a game holding the write end of its
            // own input would never see that input end.
            for (int fd : {toGame[0], toGame[1], fromGame[0], fromGame[1]}) close(fd);
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            // Reached only when execl fails. `_exit` skips the exit handlers and stdio buffers
            // copied from the test process.
            _exit(127);
        }
        // The test drops the child's ends, so that a read in answer() sees the end of output when
        // the game dies.
        close(toGame[0]);
        close(fromGame[1]);
        in_ = toGame[1];
        out_ = fromGame[0];
    }
    ~RunningGame() {
        // exitWithin() resets pid_ once it has reaped the game, so a number the system may have
        // given to another process is not killed here.
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(in_);
        close(out_);
    }

    void send(const std::string& line) {
        // A failed assertion leaves only this method, and the test goes on. An empty line writes
        // nothing and passes.
        ASSERT_EQ(::write(in_, line.data(), line.size()), ssize_t(line.size()));
    }
    /// One answer line (blocking).
    std::string answer() {
        // Reading byte by byte leaves whatever follows the newline for the next call. If the
        // output ends first, the part read so far is returned.
        std::string line;
        char c = 0;
        while (::read(out_, &c, 1) == 1 && c != '\n') line += c;
        return line;
    }
    // Call this only while pid_ names the running game: kill() with -1 addresses every process the
    // user may signal.
    void signal(int number) { kill(pid_, number); }
    /// The exit code when the game ends within `limit`, or -1 (then it is killed).
    int exitWithin(std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                // A game killed by the signal itself also gives -1, so the caller can tell it from
                // one that caught the signal and exited.
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // pid_ is kept here, which leaves the killing and reaping to the destructor.
        return -1;
    }

private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
};

TEST(OutsideInput, SignalsEndARunPromptlyAtAnyMoment) {
    struct SignalCase {
        const char* name;
        bool headless;
        // Empty for the window run, which has no script to talk to.
        std::string args;
        std::string busyWith;  // sent after the first answer, before the signal
        int signal;
    };
    const SignalCase cases[] = {
        {"waiting for a script line on a pipe", true, "--script -", "", SIGTERM},
        {"in the middle of a million frames", true, "--script -", "frame 1000000\n", SIGTERM},
        {"an interrupt while waiting", true, "--script -", "", SIGINT},
        {"a window run of the main loop", false, "", "", SIGTERM},
    };
    for (const SignalCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        RunningGame game(dir, c.args, c.headless);
        // The first answer proves that the game is up and reading its script before the signal is
        // sent.
        if (!c.args.empty()) {
            game.send("frame 1\n");
            ASSERT_EQ(game.answer(), "{\"ok\":true}");
            game.send(c.busyWith);
        }
        // The window run gives no answer to wait for, so it gets a longer fixed time to start.
        std::this_thread::sleep_for(std::chrono::milliseconds(c.args.empty() ? 1500 : 300));
        game.signal(c.signal);
        // SIGTERM is 15 and SIGINT is 2, so the codes wanted are 143 and 130.
        EXPECT_EQ(game.exitWithin(std::chrono::seconds(2)), 128 + c.signal);
    }
}

}  // namespace
