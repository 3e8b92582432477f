// The use-an-item kind configured from a template: made-up spots on rows of the shipped table
// ("Mirror": event 9, no clue; "Gauges": event 8, clue hint 8), with every receiver writing into
// one log so that the order of the messages across receivers is seen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Graphics.h"
#include "engine/scene/Object.h"
#include "game/core/Const.h"
#include "game/puzzles/UseItemSpot.h"
#include "support/GameFixture.h"

namespace {

namespace Const = game::Const;
using testing_support::GameEngine;
using Messages = std::vector<std::string>;

/// Writes "Tag Message [arg]" into a log shared by all receivers; as the game controller it
/// also records events and used-up items in the state, as the real one does.
class SharedLogRecorder final : public eng::Component {
public:
    // Keeps a reference to the log, not a copy, so the four recorders made by the fixture append
    // to one vector and their messages stay in the order sent.
    SharedLogRecorder(std::string tag, Messages& log) : tag_(std::move(tag)), log_(log) {}
    const std::string& typeName() const override {
        static const std::string name = "SharedLogRecorder";
        return name;
    }
    // Builds one line per message, such as "GameController SaveEventInfo 9" or, without a
    // whole-number argument, "Screen300 SetObakeImage". An argument of another kind leaves no
    // trace in the line.
    bool receive(std::string_view message, const eng::MessageArg& arg) override {
        std::string line = tag_ + " " + std::string(message);
        if (arg.isInt()) line += " " + std::to_string(arg.asInt());
        log_.push_back(line);
        // The other three tags just log. Without these writes a used spot would leave no trace in
        // the state, and reopening it in a later step would show it unused.
        if (tag_ == "GameController" && arg.isInt()) {
            auto k = static_cast<std::size_t>(arg.asInt());
            if (message == "SaveEventInfo") game::gameState(*this).eventInfo.at(k) = Const::EventInfo::kOn;
            if (message == "DeleteItem") game::gameState(*this).itemInfo.at(k) = Const::ItemInfo::kDeleteItem;
        }
        return true;
    }
    // Claims a handler for whatever name it is asked about, so an error logged for a bad message
    // name cannot come from these receivers lacking it.
    bool hasHandler(std::string_view) const override { return true; }

private:
    std::string tag_;
    Messages& log_;
};

// Wraps the given JSON members into a whole spot. They follow a comma and precede a closing brace,
// so the text must have no comma at either end. "Used" starts inactive, and the button's click
// goes to the parent's UseItemSpot.
std::string spotTemplate(const std::string& fields) {
    return R"({"name": "Spot", "components": [{"type": "UseItemSpot", )" + fields +
           R"(}], "children": [{"name": "Used", "active": false}, {"name": "Button", "components": [
             {"type": "Image"}, {"type": "Button", "onClick": ["..:UseItemSpot.OnUseItemSpot"]}]}]})";
}
// The order inside m_OnUse matters: the tests compare it with the order in the log.
const std::string kMirror =
    R"("m_Puzzle": "Mirror", "m_Item": "handkerchief", "m_ShowObj": ["Used"],
       "m_OnUse": ["SaveEventInfo", "SetObakeImage", "DeleteItem", "PlayWipeSound"])";

class UseItemSpotTest : public ::testing::Test {
protected:
    // The receivers stand in the scene before a spot is built, each on an object whose tag equals
    // the name it writes in front of its lines.
    UseItemSpotTest() {
        for (const char* tag : {"GameController", "Screen300", "AudioMixerController", "NoticeLine"}) {
            eng::Object* o = g->scene().create(tag);
            o->setTag(tag);
            o->addComponent(std::make_unique<SharedLogRecorder>(tag, heard));
        }
    }
    // State that the spot should find on opening has to be set before this call, since a frame
    // runs before it returns.
    void open(const std::string& fields) {
        spot = g.build(spotTemplate(fields));
        g.frames(1);
    }
    // Leaves the old pointer in spot, so tap() and shownUsed() must wait for the next open().
    void close() {
        g->scene().destroy(spot);
        g.frames(1);
    }
    // Goes through the button's click rather than calling the spot, so the onClick wiring in the
    // template is tested as well.
    void tap() { spot->find("Button")->get<eng::Button>()->click(); }
    // Swapping empties the log in place: the recorders' references stay valid, and the next call
    // returns just what came in between.
    Messages take() {
        Messages out;
        out.swap(heard);
        return out;
    }
    bool shownUsed() const { return spot->find("Used")->activeSelf(); }
    void item(int i, int state) { g.state().itemInfo.at(static_cast<std::size_t>(i)) = state; }
    void event(int e) { g.state().eventInfo.at(static_cast<std::size_t>(e)) = Const::EventInfo::kOn; }

    GameEngine g;
    Messages heard;
    eng::Object* spot = nullptr;
};

TEST_F(UseItemSpotTest, AUseNeedsTheSelectedItemAndItsClueThenSendsTheTemplatesMessagesInOrder) {
    struct Case {
        const char* name;
        std::string fields;
        int item, itemState;
        int clue;  // hint flag recorded before the tap, 0: none
        Messages heard;
    };
    // 9 is the event of the "Mirror" row and 5 the handkerchief's item number. The two messages
    // without a number are logged by name alone.
    const Messages wiped = {"GameController SaveEventInfo 9", "Screen300 SetObakeImage",
                            "GameController DeleteItem 5", "AudioMixerController PlayWipeSound"};
    // A refused tap answers with the soft sound and says why.
    const Messages needsItem = {"AudioMixerController PlayNotYetSound", "NoticeLine ShowNotice 1"};
    // The sound is the same for both refusals. The notice number tells them apart: 1 for the item,
    // 0 for the missing clue.
    const Messages notYet = {"AudioMixerController PlayNotYetSound", "NoticeLine ShowNotice 0"};
    // Lists DeleteItem before SaveEventInfo, the reverse of kMirror, which shows that the order
    // comes from the template and is not fixed in the spot.
    const std::string gauges =
        R"("m_Puzzle": "Gauges", "m_Item": "match", "m_OnUse": ["DeleteItem", "SaveEventInfo"])";
    const Case cases[] = {
        {"held but not selected", kMirror, Const::Item::kHandkerchief, Const::ItemInfo::kGetItem, 0,
         needsItem},
        {"another item selected", kMirror, Const::Item::kScissors, Const::ItemInfo::kSelectItem, 0,
         needsItem},
        {"selected", kMirror, Const::Item::kHandkerchief, Const::ItemInfo::kSelectItem, 0, wiped},
        {"before its clue", gauges, Const::Item::kMatch, Const::ItemInfo::kSelectItem, 0, notYet},
        {"after its clue",
         gauges,
         Const::Item::kMatch,
         Const::ItemInfo::kSelectItem,
         Const::Hint::kGaugeLock,
         {"GameController DeleteItem 7", "GameController SaveEventInfo 8"}},
    };
    for (const auto& c : cases) {
        // Drops the events and used-up items that the recorder wrote during the previous case.
        g.state() = game::GameState{};
        item(c.item, c.itemState);
        // Zero stands for "no clue" in the table, so a case could not ask for hint 0.
        if (c.clue) g.state().hintInfo.at(static_cast<std::size_t>(c.clue)) = Const::HintInfo::kOn;
        open(c.fields);
        tap();
        EXPECT_EQ(take(), c.heard) << c.name;
        // Used appears just for the successful Mirror case. The Gauges template has no m_ShowObj,
        // so its successful use leaves Used hidden.
        EXPECT_EQ(shownUsed(), c.heard == wiped) << c.name;
        close();
    }
}

TEST_F(UseItemSpotTest, AUsedSpotShowsItselfUsedAndTakesNoMoreItems) {
    item(Const::Item::kHandkerchief, Const::ItemInfo::kSelectItem);
    open(kMirror);
    EXPECT_FALSE(shownUsed());
    tap();
    // Four is the length of kMirror's m_OnUse list.
    EXPECT_EQ(take().size(), 4u);
    // The first use marked the handkerchief as deleted. Selecting it again makes sure that the
    // silence comes from the used spot and not from a missing item.
    item(Const::Item::kHandkerchief, Const::ItemInfo::kSelectItem);  // a second one changes nothing
    tap();
    EXPECT_TRUE(take().empty());
    close();
    // A newly built spot knows of the earlier use through the recorded event alone.
    open(kMirror);
    EXPECT_TRUE(shownUsed());
    // Calls the spot directly, past the button, and gets the refusal as a return value.
    EXPECT_FALSE(spot->get<game::UseItemSpot>()->use());
    EXPECT_TRUE(take().empty());
}

TEST_F(UseItemSpotTest, AnItemSharedByTwoSpotsIsUsedUpByTheLastOfThem) {
    const std::string ribbon = R"("m_Puzzle": "FirstRibbon", "m_Item": "scissors",
        "m_OnUse": ["SaveEventInfo", "DeleteItem"], "m_UseUpWith": ["FirstRibbon", "SecondRibbon"])";
    // With the second ribbon still open, the scissors are needed again and DeleteItem is held
    // back. With its event already on, the same tap sends both messages.
    for (bool otherDone : {false, true}) {
        g.state() = game::GameState{};
        item(Const::Item::kScissors, Const::ItemInfo::kSelectItem);
        if (otherDone) event(Const::Event::kSecondPumpkinGhost);
        open(ribbon);
        tap();
        Messages expected = {"GameController SaveEventInfo 12"};
        if (otherDone) expected.push_back("GameController DeleteItem 6");
        EXPECT_EQ(take(), expected) << otherDone;
        close();
    }
}

TEST_F(UseItemSpotTest, AFaultyTemplateIsLoggedAndTheSpotDoesNothing) {
    // One fault per template. In the third, a good SaveEventInfo stands before the bad name, so
    // the test also shows that the good part is not sent on its own.
    const std::string faults[] = {
        R"("m_Puzzle": "NoSuchPuzzle", "m_Item": "handkerchief", "m_OnUse": ["SaveEventInfo"])",
        R"("m_Puzzle": "Mirror", "m_Item": "teapot", "m_OnUse": ["SaveEventInfo"])",
        R"("m_Puzzle": "Mirror", "m_Item": "handkerchief", "m_OnUse": ["SaveEventInfo", "NoSuchMessage"])",
        R"("m_Puzzle": "Mirror", "m_Item": "handkerchief", "m_OnUse": ["UnlockKey"])",
        R"("m_Puzzle": "Mirror", "m_Item": "handkerchief", "m_UseUpWith": ["NoSuchPuzzle"])",
    };
    for (const auto& fields : faults) {
        g.state() = game::GameState{};
        item(Const::Item::kHandkerchief, Const::ItemInfo::kSelectItem);
        // The count runs on over the loop, so it is read before each build. The check then asks
        // for exactly one new error.
        const std::size_t errors = g.log.errorCount();
        open(fields);
        EXPECT_EQ(g.log.errorCount(), errors + 1) << fields;
        // The handkerchief is selected and Mirror needs no clue, so a sound template would answer
        // this tap with its messages.
        tap();
        EXPECT_TRUE(take().empty()) << fields;
        // A SaveEventInfo that slipped through would have been written into the state by the
        // recorder.
        EXPECT_EQ(g.state().eventInfo.at(Const::Event::kMirrorGhost), Const::EventInfo::kOff) << fields;
        close();
    }
}

}  // namespace
