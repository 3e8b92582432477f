// The game's objects on a headless engine, for tests of game components.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "game/GameComponents.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/SaveGame.h"
#include "support/EngineFixture.h"

namespace testing_support {

/// Records every message sent to its object (stands in for components of later parts of the
/// game, such as the sound player or the candle effects).
class MessageRecorder : public eng::Component {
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

/// Stands in for the game controller: records what it is asked and keeps the game state as
/// the real one does, so screens that read the state back after a request see the result.
class ControllerStandIn final : public MessageRecorder {
public:
    bool receive(std::string_view message, const eng::MessageArg& arg) override {
        MessageRecorder::receive(message, arg);
        if (!arg.isInt()) return true;
        auto k = static_cast<std::size_t>(arg.asInt());
        namespace Const = game::Const;
        game::GameState& state = game::gameState(*this);
        if (message == "SaveEventInfo") state.eventInfo.at(k) = Const::EventInfo::kOn;
        if (message == "SaveHintInfo") state.hintInfo.at(k) = Const::HintInfo::kOn;
        if (message == "GetItem") state.itemInfo.at(k) = Const::ItemInfo::kGetItem;
        if (message == "DeleteItem") state.itemInfo.at(k) = Const::ItemInfo::kDeleteItem;
        return true;
    }
};

/// A headless engine with the game installed: its components and a fresh game state.
class GameEngine : public TestEngine {
public:
    explicit GameEngine(EngineOptions options = {}) : TestEngine(std::move(options)) {
        game::installGame(*engine);
    }

    /// The game state and the saved game of this engine.
    game::GameState& state() const { return game::gameState(*engine); }
    game::SaveGame& saves() const { return game::saveGame(*engine); }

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
    /// The object tagged "GameController", answered by a ControllerStandIn.
    ControllerStandIn* controllerStandIn() {
        eng::Object* o = engine->scene().create("GameController");
        o->setTag("GameController");
        return static_cast<ControllerStandIn*>(o->addComponent(std::make_unique<ControllerStandIn>()));
    }
    eng::KeyValueStore& store() { return engine->store(); }
};

}  // namespace testing_support
