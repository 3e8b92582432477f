// Scene data naming a handler that no component has: the game refuses to start and says why.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

/// The game's assets with the main scene replaced by `scene` (the rest linked, not copied).
void assetsWithScene(const fs::path& dir, const std::string& scene) {
    fs::create_directories(dir);
    // The real scenes folder is left unlinked: through a link, the write of main.json below would
    // land in the game's own assets.
    for (const auto& entry : fs::directory_iterator(GHOSTROOM_ASSET_DIR))
        if (entry.path().filename() != "scenes")
            fs::create_symlink(entry.path(), dir / entry.path().filename());
    fs::create_directory(dir / "scenes");
    std::ofstream(dir / "scenes" / "main.json") << scene;
}

// Reads the real scene as plain text, so the test can change one action and leave every other byte
// as it is.
std::string mainScene() {
    std::ifstream in(fs::path(GHOSTROOM_ASSET_DIR) / "scenes" / "main.json");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(BrokenSceneData, AMisspeltHandlerInTheSceneKeepsTheGameFromStarting) {
    const std::string action = "..:ClearButtonObj.OnReviewButton";
    std::string scene = mainScene();
    auto at = scene.find(action);
    // Without this stop a missing action would hand npos to replace, which throws out_of_range
    // instead of giving the reason.
    ASSERT_NE(at, std::string::npos) << "the main scene no longer has the action this test misspells";
    scene.replace(at, action.size(), "..:ClearButtonObj.OnReveiwButton");
    TempDir dir;
    assetsWithScene(dir.path() / "assets", scene);
    // The script is the single command `state`, piped in on standard input; 2>&1 puts the error
    // text and any answers into the one stream read below.
    std::string command = "echo state | SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                          std::string(GHOSTROOM_EXE) + " --headless --data-dir '" + dir.str() +
                          "/data' --assets '" + dir.str() + "/assets' --script - 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
    // A shell pipeline ends with the status of its last command, so this is the game's exit code
    // and not echo's.
    int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << out;
    EXPECT_NE(
        out.find("scenes/main.json: /Canvas/Clear/ClearButtonObj/ReviewButton: Button action "
                 "\"..:ClearButtonObj.OnReveiwButton\": ClearButtonObj has no handler \"OnReveiwButton\""),
        std::string::npos)
        << out;
    // An answer to `state` would carry the quoted key "state", so its absence shows that the game
    // stopped before it took a command.
    EXPECT_EQ(out.find("\"state\""), std::string::npos) << "the script ran: " << out;
}

}  // namespace
