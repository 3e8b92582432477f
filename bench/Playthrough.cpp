// The whole game played by taps (the integration test's stages) in the game binary at a screen
// size (1080x2340 unless given) with every frame drawn, reporting the peak resident memory of
// the game process.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "LiveGame.h"
#include "Player.h"
#include "Stages.h"

namespace {

/// The game itself, not the shell that started it.
pid_t gamePid(pid_t started) {
    // The kernel's comm entry holds the short process name. When it is "sh", the first pid in that
    // shell's children list is taken, so the figures describe the game.
    std::ifstream comm("/proc/" + std::to_string(started) + "/comm");
    std::string name;
    std::getline(comm, name);
    if (name != "sh") return started;
    std::ifstream children("/proc/" + std::to_string(started) + "/task/" + std::to_string(started) +
                           "/children");
    pid_t child = 0;
    children >> child;
    // A children list that is empty or cannot be opened leaves 0 here, and the started pid is used
    // instead.
    return child ? child : started;
}

// Finds the line of /proc status that begins with the field and a colon; stol skips the blanks
// before the number and stops at the unit. Gives -1 when the entry cannot be opened or lacks the
// field.
long statusKb(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string screen = argc > 1 ? argv[1] : "1080x2340";
    std::string pattern = (std::filesystem::temp_directory_path() / "ghostroom-play-XXXXXX").string();
    // mkdtemp replaces the X's in place, so from here on pattern names the real folder.
    if (!mkdtemp(pattern.data())) return 1;
    auto start = std::chrono::steady_clock::now();
    long peakKb = -1, endKb = -1;
    try {
        testing_support::LiveGame game(pattern, "--draw --screen " + screen);
        testing_support::Player player(game);
        player.startNewGame();
        for (const auto& stage : testing_support::stages::wholeRoom()) stage.play(player);
        if (player.state()["nowScreenNo"] != 391)
            throw std::runtime_error("the game did not reach the way out");
        // Both values must be read before finish(), since a process's /proc entry goes away with
        // it. VmHWM is the peak resident size, VmRSS the present one.
        pid_t pid = gamePid(game.pid());
        peakKb = statusKb(pid, "VmHWM");
        endKb = statusKb(pid, "VmRSS");
        game.finish();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "playthrough failed: %s\n", e.what());
        return 1;
    }
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::filesystem::remove_all(pattern);
    // /proc counts in units of 1024 bytes, so dividing by 1024 gives MiB: 204800 prints as 200.0.
    std::printf("whole game at %s, every frame drawn: peak resident %.1f MiB, at the end %.1f MiB (%.0f s)\n",
                screen.c_str(), static_cast<double>(peakKb) / 1024.0, static_cast<double>(endKb) / 1024.0, s);
    return 0;
}
