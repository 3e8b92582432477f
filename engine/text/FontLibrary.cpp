/*
 * Reads the font families from JSON once, at construction, and opens their faces on demand. face()
 * maps a family and role to a file and face index, and open() turns that into an SDL_ttf font,
 * cached by file, index and pixel size. A use counter stamps each cached font, and trimCache
 * closes those with the lowest stamps. File contents are held in memory beneath the open fonts and
 * must outlast them.
 */
#include "engine/text/FontLibrary.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace eng {

namespace {

constexpr const char* kDefaultFamily = "sans";

const std::map<std::string, CjkRegion>& cjkRegionKeys() {
    static const std::map<std::string, CjkRegion> keys{
        {"ja", CjkRegion::Japanese},
        {"ko", CjkRegion::Korean},
        {"zh-CN", CjkRegion::SimplifiedChinese},
        {"zh-TW", CjkRegion::TraditionalChinese},
    };
    return keys;
}

// "file.ttf" or {"file": "file.ttc", "face": 2}.
std::optional<FontFace> parseFace(const nlohmann::json& entry) {
    if (entry.is_string()) return FontFace{entry.get<std::string>(), 0};
    if (entry.is_object() && entry.contains("file") && entry["file"].is_string()) {
        // A "face" that is not a number makes value() throw; load catches it.
        return FontFace{entry["file"].get<std::string>(), entry.value("face", 0L)};
    }
    return std::nullopt;
}

}  // namespace

FontLibrary::FontLibrary(const std::string& assetDir, Log& log) : log_(log), fontDir_(assetDir + "/fonts") {
    if (TTF_Init() == 0) {
        ttfReady_ = true;
    } else {
        log_.error(std::string("text: TTF_Init failed: ") + TTF_GetError());
    }
    // The families are loaded even if SDL_ttf failed to start: face() still answers then, while
    // open() returns nullptr.
    load(assetDir + "/fonts.json");
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed before TTF_Quit, and while fileBytes_ still exists, since they read
    // from it. Members are destroyed after this body, which keeps that order.
    for (auto& [key, open] : fonts_) TTF_CloseFont(open.font);
    if (ttfReady_) TTF_Quit();
}

void FontLibrary::load(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        log_.error("text: cannot read " + path);
        return;
    }
    // With exceptions turned off, a syntax error yields a discarded value, which is tested below.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("families") || !doc["families"].is_object()) {
        log_.error("text: " + path + " has no \"families\" object");
        return;
    }
    try {
        // Wrongly typed fields throw from here. Families stored before the bad entry remain
        // usable.
        readFamilies(doc["families"]);
    } catch (const nlohmann::json::exception& e) {
        log_.error("text: bad font entry in " + path + ": " + e.what());
    }
}

void FontLibrary::readFamilies(const nlohmann::json& families) {
    for (const auto& [name, entry] : families.items()) {
        if (!entry.is_object()) continue;
        Family family;
        if (entry.contains("latin")) family.latin = parseFace(entry["latin"]);
        if (entry.contains("arabic")) family.arabic = parseFace(entry["arabic"]);
        if (entry.contains("cjk") && entry["cjk"].is_object()) {
            const auto& cjk = entry["cjk"];
            std::string file = cjk.value("file", std::string());
            if (cjk.contains("faces") && cjk["faces"].is_object()) {
                for (const auto& [key, region] : cjkRegionKeys()) {
                    // Regions not listed stay out of the map, and face() substitutes another one
                    // for them.
                    if (cjk["faces"].contains(key)) family.cjk[region] = {file, cjk["faces"].value(key, 0L)};
                }
            }
        }
        // Such a family is still stored, so looking up its latin face gives nullptr instead of
        // falling back to another family.
        if (!family.latin) log_.error("text: font family " + name + " has no latin font");
        families_[name] = std::move(family);
    }
}

bool FontLibrary::hasFamily(const std::string& family) const {
    return families_.count(family) > 0;
}

std::vector<std::string> FontLibrary::familyNames() const {
    std::vector<std::string> names;
    for (const auto& [name, family] : families_) names.push_back(name);
    return names;
}

const FontLibrary::Family* FontLibrary::findFamily(const std::string& family) const {
    if (auto it = families_.find(family); it != families_.end()) return &it->second;
    if (families_.empty()) return nullptr;
    // insert reports true only for a name not seen before, which limits the message to once per
    // name. The set is mutable because lookups are const.
    if (reportedFamilies_.insert(family).second) {
        log_.error("text: unknown font family " + family + ", using " + kDefaultFamily);
    }
    if (auto it = families_.find(kDefaultFamily); it != families_.end()) return &it->second;
    return &families_.begin()->second;
}

const FontFace* FontLibrary::face(const std::string& family, FontRole role, CjkRegion region) const {
    const Family* found = findFamily(family);
    if (!found) return nullptr;
    switch (role) {
        case FontRole::Latin:
            return found->latin ? &*found->latin : nullptr;
        case FontRole::Arabic:
            return found->arabic ? &*found->arabic : nullptr;
        case FontRole::Cjk: {
            auto it = found->cjk.find(region);
            // A region the family lacks gets its first listed one, in enum order, so CJK text
            // still finds a face. The returned pointers refer into families_, which is filled
            // during construction and not changed later.
            if (it != found->cjk.end()) return &it->second;
            return found->cjk.empty() ? nullptr : &found->cjk.begin()->second;
        }
    }
    return nullptr;
}

TTF_Font* FontLibrary::open(const FontFace& face, int pixelSize) {
    if (!ttfReady_ || pixelSize <= 0) return nullptr;
    FontKey key{face.file, face.index, pixelSize};
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        // Stamping on every hit is what makes trimCache drop the least recently used font and not
        // the oldest opened.
        it->second.lastUse = ++useClock_;
        return it->second.font;
    }
    // Failures are remembered without the size, so a face that failed at one size is not tried
    // again at another.
    if (failedFaces_.count(face)) return nullptr;

    std::string path = fontDir_ + "/" + face.file;
    // The reference and the bytes stay put as more files are added, because std::map does not move
    // its elements.
    std::string& bytes = fileBytes_[face.file];
    if (bytes.empty()) {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    TTF_Font* font = nullptr;
    if (!bytes.empty()) {
        // SDL_RWFromConstMem does not copy, so the font reads these bytes for as long as it is
        // open. The 1 below hands the stream to SDL_ttf, which frees it even when opening fails.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        font = TTF_OpenFontIndexRW(rw, 1, pixelSize, face.index);
    } else {
        // Nothing could be read through ifstream, so SDL's own file access gets a try.
        font = TTF_OpenFontIndex(path.c_str(), pixelSize, face.index);
    }
    if (!font) {
        failedFaces_.insert(face);
        log_.error("text: cannot open font " + path + " face " + std::to_string(face.index) + ": " +
                   TTF_GetError());
        return nullptr;
    }
    // Light hinting: the fonts' own hinting programs (heavy in the Arabic faces) cost far
    // more than the glyphs at phone sizes show for them.
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_[key] = {font, ++useClock_};
    return font;
}

void FontLibrary::trimCache() {
    // With a limit of 24 and 26 fonts open, the two with the lowest stamps are closed, and
    // pointers to them become invalid. The file bytes stay, so reopening one does not read the
    // file again.
    while (fonts_.size() > cacheLimit_) {
        auto oldest = fonts_.begin();
        for (auto it = fonts_.begin(); it != fonts_.end(); ++it) {
            if (it->second.lastUse < oldest->second.lastUse) oldest = it;
        }
        TTF_CloseFont(oldest->second.font);
        fonts_.erase(oldest);
    }
}

}  // namespace eng
