// A data asset with one process-wide instance, loaded from the root of the packaged assets on
// first use: every "<name>.asset.json" there whose "type" is T's full name is a candidate, and
// exactly one must exist. A failed load is logged and tried again on the next use.
#pragma once

#include <algorithm>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/locale/AssetWithInit.h"

namespace game::AutoLocalization {

template <class T>
class SingletonAsset : public AssetWithInit {
public:
    /// The shared instance, or nullptr when the asset is missing or duplicated.
    static T* Entity(eng::Engine& engine) {
        if (_entity) return _entity.get();
        std::vector<std::pair<std::string, nlohmann::json>> found = findAssets(engine);
        if (found.empty()) {
            engine.log().error(std::string(T::kFullTypeName) + " is null!");
            return nullptr;
        }
        if (found.size() > 1) {
            engine.log().error(std::string(T::kFullTypeName) + " is duplicate\xEF\xBC\x81");
            return nullptr;
        }
        auto made = std::make_unique<T>();
        made->load(found[0].first, found[0].second);
        _entity = std::move(made);
        _entity->InitIfNeeded(engine);
        return _entity.get();
    }
    /// Forgets the instance (a new engine, in tests, loads it afresh).
    static void ResetEntity() { _entity.reset(); }

private:
    static std::vector<std::pair<std::string, nlohmann::json>> findAssets(eng::Engine& engine) {
        std::vector<std::pair<std::string, nlohmann::json>> out;
        std::error_code ec;
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(engine.assets().root(), ec)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file(ec) && name.size() > 11 && name.ends_with(".asset.json"))
                files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        for (const auto& path : files) {
            std::string text;
            if (!engine.assets().readText(path.filename().string(), text)) continue;
            auto parsed = nlohmann::json::parse(text, nullptr, false);
            if (!parsed.is_object() || parsed.value("type", std::string()) != T::kFullTypeName) continue;
            std::string name = path.filename().string();
            out.emplace_back(name.substr(0, name.size() - 11), std::move(parsed));
        }
        return out;
    }

    static inline std::unique_ptr<T> _entity;
};

}  // namespace game::AutoLocalization
