// A sequence lock: each of its buttons enters one symbol ("green", "left"), and after every
// press the last presses, as many as the solution is long, are compared with the solution,
// oldest first. A wrong press is never refused or reset: a longer run that ends in the
// solution opens the lock. The presses are kept only while the screen is open.
//
// How to add a puzzle of this kind:
// - A row in assets/puzzles.json: name, wall, screen, solvedScreen (the view the wall opens
//   instead once the event is on), event, hint, answer, checkpoint, and "clueHint" when the
//   solution may count only once the player has come across its clue (the hint flag that
//   some page, spot or screen records).
// - A screen template assets/templates/screens/<screen>.json whose root carries
//     {"type": "SequenceLock", "m_Puzzle": "<the row's name>",
//      "m_Symbols": ["red", "green", ...], "m_Solution": ["green", "red", ...],
//      "m_LockImageObj": "<the lock picture, which carries a LockImageObj>",
//      "m_ButtonOffImageObj": ["<unlit picture of each symbol's button, as m_Symbols>", ...]}
//   and one Button per symbol calling "..:SequenceLock.On<Symbol>Button" ("OnGreenButton").
//   kSymbolButtons below lists the symbols and their handlers; a new symbol is one line there.
//   A press hides its button's unlit picture for a moment. "m_SavesEvent": false when the view
//   the lock opens onto records the event instead (the lock is then open only while its screen
//   is, and its screen needs a way back that leads to that view, as screen 230 has).
// - Pictures: the screen, the lock closed and open, each button lit and unlit
//   (assets/pictures/screens/<screen>*.svg).
// - Texts: the row's hint and answer pages in assets/locale/<code>/hints.json, and their
//   templates written by tools/hints/hint_templates.py.
// A screen with a rule of its own (screen 320 counts presses only once all its ghosts are in
// the picture) keeps a small class beside the lock that calls setReadyCheck() and onOpened().
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/puzzles/PuzzleFeedback.h"

namespace game {

struct Puzzle;

struct SymbolButton {
    const char* symbol;
    const char* handler;
};

/// The symbols a sequence lock's buttons may enter, with the handler each button calls.
inline constexpr std::array<SymbolButton, 5> kSymbolButtons = {{
    {"red", "OnRedButton"},
    {"green", "OnGreenButton"},
    {"yellow", "OnYellowButton"},
    {"left", "OnLeftButton"},
    {"right", "OnRightButton"},
}};

class SequenceLock final : public eng::Behaviour<SequenceLock> {
public:
    static constexpr const char* kTypeName = "SequenceLock";
    static void handlers(eng::HandlerTable<SequenceLock>& t) {
        for (const SymbolButton& button : kSymbolButtons)
            t.onCall(button.handler, [symbol = button.symbol](SequenceLock& self, const eng::MessageArg&) {
                self.press(symbol);
            });
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_Puzzle", puzzleName_);
        r.field("m_Symbols", symbols_);
        r.field("m_Solution", solution_);
        r.field("m_SavesEvent", savesEvent_);
        r.field("m_LockImageObj", lockImage_);
        r.field("m_ButtonOffImageObj", buttonOffImage_);
        r.field("m_EntryPipObj", entryPips_);
        r.field("m_ShakeObj", shaken_);
    }

    static constexpr float kLightTime = 0.05f;

    /// One press of the button of `symbol`: lights it, records it and checks the solution.
    void press(std::string_view symbol);
    /// Opened while this screen is up (a lock that saves its event is also done once it is on).
    bool opened() const { return opened_; }
    eng::Object* lockImage() const { return lockImage_.get(); }
    /// A further condition before the solution counts; presses are recorded all the same.
    void setReadyCheck(std::function<bool()> ready) { ready_ = std::move(ready); }
    /// Runs after the lock opened and its event was saved.
    void onOpened(std::function<void()> opened) { onOpened_ = std::move(opened); }

    std::string puzzleName_;
    std::vector<std::string> symbols_;
    std::vector<std::string> solution_;
    bool savesEvent_ = true;
    eng::ObjectRef lockImage_;
    std::vector<eng::ObjectRef> buttonOffImage_;  // by symbol, in the order of m_Symbols
    /// One lit pip per step of the solution, shown as presses are entered.
    std::vector<eng::ObjectRef> entryPips_;
    /// What shakes on a wrong full entry (the button panel); none: the lock picture.
    eng::ObjectRef shaken_;
    /// Presses since the last full entry: the pips lit.
    std::size_t entered_ = 0;
    /// The last presses, oldest first, as symbol numbers (1 = the first of m_Symbols; 0 none).
    std::vector<int> presses_;

protected:
    void start() override;

private:
    bool configure();
    int symbolNumber(std::string_view symbol) const;
    bool done() const;
    bool solutionCounts() const;
    void light(std::size_t button);
    void setUnlit(std::size_t button, bool shown);
    void open();
    void answer();
    void showPips(std::size_t lit);

    const Puzzle* puzzle_ = nullptr;  // null: the template names no puzzle of the table
    std::vector<int> code_;           // the solution as symbol numbers
    bool opened_ = false;
    std::function<bool()> ready_;
    std::function<void()> onOpened_;
    PuzzleFeedback feedback_;
};

}  // namespace game
