// A spot that takes an item chosen in the item bar: the mirror wiped with the handkerchief, a
// pumpkin's ribbon cut with the scissors. While its puzzle's event is off and the item is
// selected (and its clue known, where the table gives one), a use shows the spot's changed
// pictures and sends the template's messages in their order: the puzzle's event saved, the
// item used up (once every puzzle sharing the item is done), the ghost tally told, a sound.
// Without the item selected a tap does nothing. What a spot does besides (a ghost's flight)
// stays in its screen's class, which calls use() from its button handler and goes on when it
// returns true.
//
// How to add a spot of this kind: give its puzzle a row in assets/puzzles.json (its name and
// the event that records the use). On the screen's template put a "UseItemSpot" with
// "m_Puzzle" (the table name), "m_Item" (the item's name from the table's items), "m_OnUse"
// (the messages of a use, in order, by name: "SaveEventInfo" sends the event, "DeleteItem" the
// item, any other message of Messages.h with one receiving tag is sent to that tag without an
// argument), "m_UseUpWith" (the puzzles that must all be done before "DeleteItem" uses the
// item up; none: at once) and "m_ShowObj" (the pictures shown once the spot is used, also on
// opening a used spot). The spot's button calls its screen class's handler, or, for a spot
// with nothing of its own, "..:UseItemSpot.OnUseItemSpot". Pictures: the spot before and after.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

struct Puzzle;

class UseItemSpot final : public eng::Behaviour<UseItemSpot> {
public:
    static constexpr const char* kTypeName = "UseItemSpot";
    static void handlers(eng::HandlerTable<UseItemSpot>& t) {
        t.on("OnUseItemSpot", &UseItemSpot::onUseItemSpot);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_Puzzle", puzzle_);
        r.field("m_Item", item_);
        r.field("m_OnUse", onUse_);
        r.field("m_UseUpWith", useUpWith_);
        r.field("m_ShowObj", shown_);
    }

    /// Uses the selected item on the spot; false (and nothing sent) when the spot is used
    /// already, the item is not selected or the puzzle's clue is not known yet.
    bool use();
    void onUseItemSpot() { use(); }
    /// The spot's puzzle is done.
    bool used() const;

    std::string puzzle_;
    std::string item_;
    std::vector<std::string> onUse_;
    std::vector<std::string> useUpWith_;
    std::vector<eng::ObjectRef> shown_;

protected:
    void awake() override;
    void start() override;

private:
    struct Send {
        std::string_view tag;
        std::string_view message;
    };
    bool configure();
    void send(const Send& s) const;
    bool itemUsedUp() const;
    void show(bool shown);

    const Puzzle* row_ = nullptr;
    int itemNo_ = -1;
    std::vector<Send> sends_;
    std::vector<int> useUpEvents_;
};

}  // namespace game
