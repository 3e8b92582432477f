// The notice line over the room: it shows the line of the notice asked for, stays a moment
// (longer when asked again), then hides; a notice it has no text for is logged.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Graphics.h"
#include "engine/scene/Object.h"
#include "game/ui/NoticeLine.h"
#include "support/GameFixture.h"

namespace {

using testing_support::GameEngine;

// The number sent with ShowNotice is an index into m_Keys: 0 is "notice.notYet", 1 is
// "notice.needsItem". Strip is the part shown and hidden.
const char* const kLine = R"({"name": "NoticeLine", "components": [{"type": "NoticeLine",
    "m_StripObj": "Strip", "m_MessageObj": "Strip/Message", "m_ShownFor": 1.0,
    "m_Keys": ["notice.notYet", "notice.needsItem"]}],
  "children": [{"name": "Strip", "children": [{"name": "Message", "components": [{"type": "Text"}]}]}]})";

class NoticeLineTest : public ::testing::Test {
protected:
    NoticeLineTest() {
        line = g.build(kLine);
        // The layout does not mark Strip inactive, yet the tests expect it hidden once this first
        // frame has run.
        g.frames(1);
    }
    bool shown() const { return line->find("Strip")->activeSelf(); }
    std::string key() const { return line->find("Strip/Message")->get<eng::Text>()->key(); }
    // Counts 60 frames to a second, so 0.7 runs 42 frames.
    void seconds(float s) { g.frames(static_cast<int>(s * 60)); }

    GameEngine g;
    eng::Object* line = nullptr;
};

// The second notice comes at 0.7 s. At 1.4 s the first one's second is over but the second has had
// only 0.7 s, so the strip stays; 0.5 s later it has had 1.2 s and is gone.
TEST_F(NoticeLineTest, ShowsTheLineAskedForForAMomentAndLongerWhenAskedAgain) {
    EXPECT_FALSE(shown());
    line->sendMessage("ShowNotice", eng::MessageArg(1));
    EXPECT_TRUE(shown());
    EXPECT_EQ(key(), "notice.needsItem");
    seconds(0.7f);
    line->sendMessage("ShowNotice", eng::MessageArg(0));
    EXPECT_EQ(key(), "notice.notYet");
    seconds(0.7f);
    EXPECT_TRUE(shown()) << "the second notice has its own moment";
    seconds(0.5f);
    EXPECT_FALSE(shown());
    EXPECT_EQ(line->get<game::NoticeLine>()->shownKey(), "");
}

// The layout has two keys, so 2 is the first index past the end.
TEST_F(NoticeLineTest, ANoticeWithoutTextIsLoggedAndShowsNothing) {
    const std::size_t mark = g.log.lastSerial();
    line->sendMessage("ShowNotice", eng::MessageArg(2));
    EXPECT_FALSE(shown());
    bool logged = false;
    for (const auto& l : g.log.since(mark))
        logged |= l.text.find("no text for notice 2") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
