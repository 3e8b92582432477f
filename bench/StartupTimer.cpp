// Cold start of the game binary to its first drawn title frame: the game runs headless with
// every frame drawn, its script asks for one frame, and the clock stops when that frame's
// answer arrives. Prints the median and spread of repeated runs.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Returns the milliseconds from just before the fork to the game's first output, or -1 when a
// setup call fails or nothing comes back.
double startOnce(const std::string& screen) {
    std::string pattern = (std::filesystem::temp_directory_path() / "ghostroom-start-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return -1;
    int toGame[2], fromGame[2];
    if (pipe(toGame) != 0 || pipe(fromGame) != 0) return -1;
    const char script[] = "frame 1\nquit\n";
    // The script is written before there is a reader; these few bytes fit the pipe's buffer, so
    // write does not block. The - 1 leaves out the terminating null.
    if (write(toGame[1], script, sizeof script - 1) != static_cast<ssize_t>(sizeof script - 1)) return -1;
    // Closed before the fork so the child does not inherit it; while a writer is open, the game's
    // input never reaches its end.
    close(toGame[1]);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(toGame[0], STDIN_FILENO);
        dup2(fromGame[1], STDOUT_FILENO);
        close(fromGame[0]);
        execl(GHOSTROOM_EXE, GHOSTROOM_EXE, "--headless", "--draw", "--screen", screen.c_str(), "--data-dir",
              pattern.c_str(), "--assets", GHOSTROOM_ASSET_DIR, "--script", "-", static_cast<char*>(nullptr));
        // Reached only when execl fails. The pipe then closes with nothing written, and the run
        // counts as failed.
        _exit(127);
    }
    close(toGame[0]);
    // The parent's own copy must go, or read would wait forever on a child that ends without
    // writing.
    close(fromGame[1]);
    char buffer[256];
    ssize_t got = read(fromGame[0], buffer, sizeof buffer);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    close(fromGame[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
    return got > 0 ? ms : -1;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = argc > 1 ? std::atoi(argv[1]) : 15;
    for (const char* screen : {"1080x1920", "1080x2340", "1536x2048"}) {
        std::vector<double> times;
        for (int i = 0; i < runs; ++i) {
            double ms = startOnce(screen);
            if (ms < 0) {
                std::fprintf(stderr, "the game did not start\n");
                return 1;
            }
            times.push_back(ms);
        }
        std::sort(times.begin(), times.end());
        // With 15 runs the median is index 7, the eighth time; an even count takes the upper of
        // the two middle ones.
        std::printf(
            "start-up to first drawn title frame %-9s median %6.1f ms  min %6.1f  max %6.1f  (%d runs)\n",
            screen, times[times.size() / 2], times.front(), times.back(), runs);
    }
    return 0;
}
