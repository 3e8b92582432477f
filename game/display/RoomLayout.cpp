#include "game/display/RoomLayout.h"

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/display/GetAspect.h"

namespace game {

namespace {

using nlohmann::json;

void read(const json& row, const char* key, float& value) {
    if (row.contains(key)) value = row.at(key).get<float>();
}

RoomLayout readLayout(const json& row) {
    RoomLayout l;
    read(row, "wallY", l.wallY);
    read(row, "wallScale", l.wallScale);
    read(row, "backRow", l.backRow);
    read(row, "backButtonWidth", l.backButtonWidth);
    read(row, "topBarFromTop", l.topBarFromTop);
    read(row, "topBarFromTopShare", l.topBarFromTopShare);
    if (row.contains("topBarX")) l.topBarX = row.at("topBarX").get<std::array<float, 3>>();
    read(row, "albumX", l.albumX);
    read(row, "cameraX", l.cameraX);
    read(row, "itemBarFromBottom", l.itemBarFromBottom);
    read(row, "itemBarFromBottomShare", l.itemBarFromBottomShare);
    read(row, "itemBarScale", l.itemBarScale);
    if (l.wallScale <= 0 || l.itemBarScale <= 0) throw std::invalid_argument("a scale is not positive");
    return l;
}

}  // namespace

bool RoomLayouts::parse(std::string_view text, RoomLayouts& out, std::string& error) {
    RoomLayouts layouts;
    const std::pair<const char*, RoomLayout*> kinds[] = {
        {"standard", &layouts.standard}, {"tall", &layouts.tall}, {"tablet", &layouts.tablet}};
    try {
        json data = json::parse(text);
        for (const auto& [name, layout] : kinds) {
            error = name;
            *layout = readLayout(data.at(name));
        }
    } catch (const std::exception& e) {
        error += std::string(": ") + e.what();
        return false;
    }
    error.clear();
    out = layouts;
    return true;
}

RoomLayouts RoomLayouts::load(const eng::Assets& assets, eng::Log& log) {
    RoomLayouts layouts;
    std::string text, error;
    if (!assets.readText("layout.json", text)) {
        log.info("no layout.json: every screen shows the standard layout");
        return layouts;
    }
    if (!parse(text, layouts, error)) log.error("the layout table layout.json is damaged: " + error);
    return layouts;
}

const RoomLayout& RoomLayouts::forScreen(const GetAspect& shape) const {
    if (shape.isAspect34()) return tablet;
    if (shape.isTall()) return tall;
    return standard;
}

float parentHeight(eng::Engine& engine, const eng::Object& object) {
    engine.display().layout();
    return object.parent() ? object.parent()->rectSize().y : 0;
}

const RoomLayout& roomLayout(eng::Engine& engine) {
    return engine.services().get<RoomLayouts>().forScreen(GetAspect(engine.device()));
}

const RoomLayout& roomLayout(const eng::Component& component) {
    return roomLayout(component.engine());
}

}  // namespace game
