// The game's fonts: the families listed in <assets>/fonts.json and the SDL_ttf fonts opened
// from them, one per (file, face, pixel size), kept open until the library goes away.
#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/Script.h"

namespace eng {

/// Which of a family's fonts draws a piece of text.
enum class FontRole { Latin, Arabic, Cjk };

/// A font file in <assets>/fonts and the face inside it (collections hold several).
struct FontFace {
    std::string file;
    long index = 0;
    friend bool operator==(const FontFace&, const FontFace&) = default;
    friend auto operator<=>(const FontFace&, const FontFace&) = default;
};

/// Loads fonts.json and opens fonts lazily. Initialises SDL_ttf for as long as it lives (SDL_ttf
/// counts TTF_Init/TTF_Quit pairs, so several libraries and other users can coexist).
/// Main thread only, like the rest of SDL_ttf.
class FontLibrary {
public:
    /// Reads `assetDir`/fonts.json; fonts are looked up in `assetDir`/fonts. Problems (missing
    /// or malformed file) are logged and leave the library without families.
    FontLibrary(const std::string& assetDir, Log& log);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool hasFamily(const std::string& family) const;
    std::vector<std::string> familyNames() const;

    /// The face a family uses for a role (`region` only matters for Cjk). An unknown family
    /// falls back to "sans" (or the first family) and logs once; nullptr when there is no font.
    const FontFace* face(const std::string& family, FontRole role,
                         CjkRegion region = CjkRegion::SimplifiedChinese) const;

    /// The face opened at `pixelSize` pixels per em; opened on first use, then cached. nullptr
    /// (logged once per face) when the file cannot be opened. The pointer stays valid until
    /// trimCache() closes it or the library goes away.
    TTF_Font* open(const FontFace& face, int pixelSize);

    /// Closes the least recently used fonts beyond the cache limit. Shrinking to fit opens a font
    /// per tried size, and a phone should not keep them all; the text renderer calls this before
    /// each layout, never during one.
    void trimCache();
    void setCacheLimit(std::size_t maxOpenFonts) { cacheLimit_ = maxOpenFonts; }

    /// Number of fonts open now (a font per face and size).
    std::size_t openFontCount() const { return fonts_.size(); }

    /// Where the font files are read from.
    const std::string& fontDir() const { return fontDir_; }

private:
    struct Family {
        std::optional<FontFace> latin;
        std::optional<FontFace> arabic;
        std::map<CjkRegion, FontFace> cjk;
    };
    using FontKey = std::tuple<std::string, long, int>;
    struct OpenFont {
        TTF_Font* font = nullptr;
        std::uint64_t lastUse = 0;
    };

    void load(const std::string& path);
    void readFamilies(const nlohmann::json& families);
    const Family* findFamily(const std::string& family) const;

    Log& log_;
    std::string fontDir_;
    std::map<std::string, Family> families_;
    std::map<FontKey, OpenFont> fonts_;
    // Font files read once and opened from memory: FreeType reads glyphs in small pieces,
    // which from a file costs a seek and a read each.
    std::map<std::string, std::string> fileBytes_;
    std::uint64_t useClock_ = 0;
    std::size_t cacheLimit_ = 24;
    std::set<FontFace> failedFaces_;
    mutable std::set<std::string> reportedFamilies_;
    bool ttfReady_ = false;
};

}  // namespace eng
