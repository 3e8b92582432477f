// "Enter a code": the player types or pastes the code of a game from another device. A bad
// code is refused with what is wrong with it; a good one asks before it replaces a game in
// progress, then the room opens with it as a continue opens the saved game.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "game/core/TransferCode.h"

namespace eng {
class TextField;
}

namespace game {

class EnterCodeBoard final : public eng::Behaviour<EnterCodeBoard> {
public:
    static constexpr const char* kTypeName = "EnterCodeBoard";
    static void handlers(eng::HandlerTable<EnterCodeBoard>& t);
    void reflect(eng::Reflector& r) override;

    eng::ObjectRef field_;
    eng::ObjectRef messages_;
    eng::ObjectRef confirm_;
    eng::ObjectRef closeImage_;
    bool tapBusy_ = false;

    void onLoadButton();
    void onPasteButton();
    void onClearButton();
    void onReplaceButton();
    void onKeepButton();
    void onCloseButton();

    /// The child of the messages object that says what is wrong with a code of `verdict`.
    static std::string_view messageFor(TransferCode::Verdict verdict);

protected:
    void start() override;

private:
    eng::TextField* field() const;
    /// Shows the message object named `name` alone (none: no message).
    void say(std::string_view name);
    void askBeforeReplacing();
    void load(const CarriedGame& game);
    void replaceGame(const CarriedGame& game);

    static constexpr float kLoadAfterScreensClose = 0.1f;
    static constexpr std::string_view kNothingToPaste = "NothingToPaste";
    CarriedGame pending_;
    bool loading_ = false;
};

}  // namespace game
