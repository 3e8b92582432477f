// The game's objects on a headless engine, for tests of game components.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "game/GameComponents.h"
#include "game/core/ApplicationController.h"
#include "support/EngineFixture.h"

namespace testing_support {

/// Records every message sent to its object (stands in for components of later parts of the
/// game, such as the sound player or the candle effects).
class MessageRecorder final : public eng::Component {
public:
    static constexpr const char* kTypeName = "MessageRecorder";
    const std::string& typeName() const override {
        static const std::string name = kTypeName;
        return name;
    }
    bool receive(std::string_view message, const eng::MessageArg& arg) override {
        std::string line(message);
        if (!arg.isNone() && !arg.isRecord()) line += " " + arg.describe();
        messages.push_back(line);
        return true;
    }
    bool hasHandler(std::string_view) const override { return true; }
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(messages);
        return out;
    }
    std::vector<std::string> messages;
};

/// A headless engine with the game's components registered and the game state reset.
class GameEngine : public TestEngine {
public:
    explicit GameEngine(EngineOptions options = {}) : TestEngine(std::move(options)) {
        game::ApplicationController::ResetStatics();
        game::registerGameComponents(engine->components());
    }
    ~GameEngine() { game::ApplicationController::ResetStatics(); }

    /// Builds an object tree from JSON text under the scene root (or `parent`).
    eng::Object* build(const std::string& json, eng::Object* parent = nullptr) {
        return engine->templates().build(nlohmann::json::parse(json), parent, "test");
    }
    /// A tagged object recording the messages it gets.
    MessageRecorder* recorder(const std::string& tag) {
        eng::Object* o = engine->scene().create(tag);
        o->setTag(tag);
        return static_cast<MessageRecorder*>(o->addComponent(std::make_unique<MessageRecorder>()));
    }
    eng::KeyValueStore& store() { return engine->store(); }
};

}  // namespace testing_support
