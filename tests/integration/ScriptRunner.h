// Runs the game binary headless with a script and collects its JSON answers and exit code.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace testing_support {

struct ScriptResult {
    int exitCode = -1;
    std::vector<nlohmann::json> answers;
    std::string raw;
};

/// Runs `ghostroom --headless --script FILE <args>` with its saved game in `dataDir`.
inline ScriptResult runScript(const std::string& script, const std::string& dataDir,
                              const std::string& args = "") {
    std::string file = dataDir + "/script.txt";
    std::ofstream(file) << script;
    std::string command = std::string(GHOSTROOM_EXE) + " --headless --data-dir '" + dataDir + "' --assets '" +
                          GHOSTROOM_ASSET_DIR + "' " + args + " --script '" + file + "' 2>/dev/null";
    ScriptResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    while (fgets(buffer, sizeof buffer, pipe)) result.raw += buffer;
    int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::size_t start = 0;
    while (start < result.raw.size()) {
        std::size_t end = result.raw.find('\n', start);
        if (end == std::string::npos) end = result.raw.size();
        std::string line = result.raw.substr(start, end - start);
        if (!line.empty()) result.answers.push_back(nlohmann::json::parse(line, nullptr, false));
        start = end + 1;
    }
    return result;
}

}  // namespace testing_support
