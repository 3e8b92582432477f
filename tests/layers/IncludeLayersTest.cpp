// The seams between the libraries, read from the sources: the engine never includes the game,
// and the game reaches SDL, curl, SQLite, FriBidi and the browser only through the engine's
// interfaces, so every backend can be swapped under it. app/ joins both and is not checked.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// The header named by an #include line, or nothing for any other line.
std::optional<std::string> includedHeader(const std::string& line) {
    static const std::regex directive(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::smatch match;
    if (!std::regex_search(line, match, directive)) return std::nullopt;
    return match[1].str();
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

bool isGameHeader(const std::string& header) {
    return startsWith(header, "game/");
}

bool isPlatformHeader(const std::string& header) {
    // SDL.h, SDL_image.h, SDL_ttf.h, SDL_mixer.h and the rest of SDL, with or without SDL2/.
    for (const char* prefix : {"SDL", "curl/", "sqlite3", "fribidi", "emscripten"})
        if (startsWith(header, prefix)) return true;
    return false;
}

struct Layer {
    const char* folder;
    bool (*forbidden)(const std::string& header);
    const char* rule;
};

const Layer kLayers[] = {
    {"engine", isGameHeader, "the engine must not include game code"},
    {"game", isPlatformHeader, "the game must reach platform libraries through the engine"},
};

bool isCppSource(const fs::path& file) {
    for (const char* ext : {".c", ".cc", ".cpp", ".cxx", ".h", ".hh", ".hpp", ".hxx", ".inl", ".ipp"})
        if (file.extension() == ext) return true;
    return false;
}

/// "file:line: #include <header> (rule)" for every forbidden include under the layer's folder.
std::vector<std::string> violations(const fs::path& root, const Layer& layer, int& filesRead) {
    std::vector<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(root / layer.folder)) {
        if (!entry.is_regular_file() || !isCppSource(entry.path())) continue;
        ++filesRead;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            auto header = includedHeader(line);
            if (header && layer.forbidden(*header))
                out.push_back(fs::relative(entry.path(), root).string() + ":" + std::to_string(number) +
                              ": #include <" + *header + "> (" + layer.rule + ")");
        }
    }
    return out;
}

TEST(IncludeLayers, RecognisesTheForbiddenIncludesOfEachLayer) {
    struct Case {
        const char* line;
        bool game;
        bool platform;
    };
    const Case cases[] = {
        {"#include <SDL.h>", false, true},
        {"#include <SDL2/SDL.h>", false, true},
        {"#include <SDL_image.h>", false, true},
        {"#include <SDL_ttf.h>", false, true},
        {"#include <SDL_mixer.h>", false, true},
        {"#include <curl/curl.h>", false, true},
        {"#include <sqlite3.h>", false, true},
        {"#include <fribidi.h>", false, true},
        {"#include <fribidi/fribidi.h>", false, true},
        {"#include <emscripten.h>", false, true},
        {"#  include <emscripten/html5.h>", false, true},
        {"#include \"game/core/Const.h\"", true, false},
        {"  #include <game/core/Const.h>", true, false},
        {"#include \"engine/platform/Device.h\"", false, false},
        {"#include <string>", false, false},
        {"// #include <SDL.h>", false, false},
        {"const char* name = \"SDL.h\";", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto header = includedHeader(c.line);
        EXPECT_EQ(header && isGameHeader(*header), c.game);
        EXPECT_EQ(header && isPlatformHeader(*header), c.platform);
    }
}

TEST(IncludeLayers, EngineIncludesNoGameCodeAndGameNoPlatformLibrary) {
    const fs::path root = GHOSTROOM_SOURCE_DIR;
    for (const Layer& layer : kLayers) {
        SCOPED_TRACE(layer.folder);
        int filesRead = 0;
        std::vector<std::string> found = violations(root, layer, filesRead);
        EXPECT_GT(filesRead, 10) << "the sources of " << layer.folder << " were not found under " << root;
        std::string all;
        for (const auto& v : found) all += v + "\n";
        EXPECT_TRUE(found.empty()) << all;
    }
}

}  // namespace
