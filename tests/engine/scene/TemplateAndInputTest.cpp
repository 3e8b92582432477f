// Templates from JSON, references between objects, bad scene data, taps and sliders.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "support/EngineFixture.h"

namespace {

using eng::Object;

/// Counts taps and keeps a reference set by scene data.
class Counter final : public eng::Behaviour<Counter> {
public:
    // Scene data uses this string both as a component's "type" and in actions such as
    // "..:Counter.OnTap".
    static constexpr const char* kTypeName = "Counter";
    static void handlers(eng::HandlerTable<Counter>& t) {
        t.on("OnTap", &Counter::OnTap).on("OnNumber", &Counter::OnNumber).on("OnSlide", &Counter::OnSlide);
    }
    // The strings are the keys accepted in scene data. A key not listed here is reported as an
    // unknown field, and a value that does not fit the member as the wrong kind. References are
    // written as paths and arrive as objects.
    void reflect(eng::Reflector& r) override {
        r.field("m_Label", m_Label);
        r.field("m_Step", m_Step);
        r.field("m_Others", m_Others);
    }
    // Adds the step, not one. The tap tests leave m_Step at 1, so there taps equals the number of
    // clicks.
    void OnTap() { taps += m_Step; }
    void OnNumber(int n) { numbers.push_back(n); }
    void OnSlide(float v) { slides.push_back(v); }

    eng::ObjectRef m_Label;
    int m_Step = 1;
    std::vector<eng::ObjectRef> m_Others;
    int taps = 0;
    std::vector<int> numbers;
    std::vector<float> slides;
};

class TemplateTest : public ::testing::Test {
protected:
    // Counter has to be registered before a template that names it is built. The layout gives the
    // canvas its place on the screen without running a frame.
    TemplateTest() : te(options()) {
        te->components().add<Counter>();
        canvas = te->scene().create("Canvas");
        canvas->add<eng::Canvas>();
        te->display().layout();
    }
    static testing_support::EngineOptions options() {
        // Static because te is built from these options before the fixture has any other member,
        // and the directory must still exist while the engine reads from it. The tests of this
        // fixture in one process therefore share it, and files written by an earlier one remain in
        // place.
        static testing_support::TempDir assets;
        std::filesystem::create_directories(assets.path() / "templates");
        testing_support::EngineOptions o;
        o.assetDir = assets.str();
        return o;
    }
    void writeTemplate(const std::string& name, const std::string& json) {
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before the cache is cleared. Without clearing, a name written again, as
        // "actions" is for each case, could still give the earlier content.
        std::ofstream(std::filesystem::path(te->assets().root()) / "templates" / (name + ".json")) << json;
        te->templates().clearCache();
    }
    // Takes the serial of the last log entry before the action under test and returns the texts of
    // the errors logged since, oldest first. Entries of other levels are left out.
    std::vector<std::string> errorsSince(std::size_t serial) {
        std::vector<std::string> out;
        for (const auto& l : te.log.since(serial))
            if (l.level == eng::LogLevel::Error) out.push_back(l.text);
        return out;
    }
    /// A tap at the centre of an object, as the player's finger would.
    void tapCentre(Object* o, eng::Vec2 offset = {}) {
        // The position and the offset are in screen pixels, not canvas units.
        eng::Vec2 p = eng::Display::centreOnScreen(*o) + offset;
        te->input().handle({eng::PointerPhase::Down, p});
        // A frame passes between press and release, so the press has to be remembered from one
        // frame to the next.
        te.frames(1);
        te->input().handle({eng::PointerPhase::Up, p});
        te.frames(1);
    }

    testing_support::TestEngine te;
    Object* canvas = nullptr;
};

// The references are paths from the object that holds the component: "Title" is a child and "."
// the object itself. Components stand before the children in the file, so the references can only
// be filled in once the children exist.
TEST_F(TemplateTest, BuildsObjectsComponentsAndReferences) {
    writeTemplate("board", R"json({
      "name": "Board", "tag": "Board", "size": [600, 400],
      "components": [{"type": "Image", "color": "#ff000080"},
                     {"type": "Counter", "m_Label": "Title", "m_Step": 5, "m_Others": [".", "Title"]}],
      "children": [
        {"name": "Title", "position": [0, 150], "size": [500, 80],
         "components": [{"type": "Text", "text": "Hello", "fontSize": 48}]},
        {"template": "close", "name": "Close", "position": [250, 150]}
      ]})json");
    // Written after the template that nests it, which is fine because neither is read before
    // instantiate().
    writeTemplate("close", R"json({"name": "X", "size": [120, 120], "active": false,
      "components": [{"type": "Image"}, {"type": "Button", "onClick": ["..:Counter.OnTap"]}]})json");

    Object* board = te->scene().instantiate("board", canvas, {10, 20, 0});
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->localPosition(), (eng::Vec3{10, 20, 0}));
    // "#ff000080" is red, green, blue and alpha in hex; 0x80 is 128.
    EXPECT_EQ(board->get<eng::Image>()->color(), eng::Color::from8(255, 0, 0, 128));
    auto* counter = board->get<Counter>();
    EXPECT_EQ(counter->m_Step, 5);
    EXPECT_EQ(counter->m_Label.get(), board->find("Title"));
    ASSERT_EQ(counter->m_Others.size(), 2u);
    EXPECT_EQ(counter->m_Others[0].get(), board);
    Object* close = board->find("Close");
    ASSERT_NE(close, nullptr);  // the nested template's own name is overridden
    // The position comes from the entry that nests the template, while "active": false comes from
    // the nested file itself, so keys the entry leaves out are kept.
    EXPECT_EQ(close->localPosition(), (eng::Vec3{250, 150, 0}));
    EXPECT_FALSE(close->activeSelf());
    EXPECT_EQ(te->scene().findWithTag("Board"), board);
}

TEST_F(TemplateTest, BadSceneDataIsLoggedWithTheFileAndTheGameGoesOn) {
    struct Case {
        std::string name, json, expected;
    };
    // Each case gives a template name, its content and a part of the first error expected. "self"
    // nests itself and would never end without a limit on the depth. 10000000000 is above the
    // largest int, 2147483647, and 1e300 above the largest float, about 3.4e38; both must be
    // refused, not cut down to something that fits.
    std::vector<Case> cases = {
        {"broken", "{ not json", "templates/broken.json"},
        {"list", "[1, 2]", "templates/list.json"},
        {"unknown", R"json({"components": [{"type": "NoSuchThing"}]})json",
         "unknown component type \"NoSuchThing\""},
        {"wrongkind", R"json({"components": [{"type": "Counter", "m_Step": "five"}]})json",
         "wrong kind: m_Step"},
        {"typo", R"json({"components": [{"type": "Counter", "m_Stp": 2}]})json", "has no field m_Stp"},
        {"dangling", R"json({"components": [{"type": "Counter", "m_Label": "Nowhere"}]})json",
         "m_Label -> Nowhere"},
        {"self", R"json({"children": [{"template": "self"}]})json", "nested too deeply"},
        {"hugeint", R"json({"components": [{"type": "Counter", "m_Step": 10000000000}]})json",
         "wrong kind: m_Step"},
        {"hugefloat", R"json({"position": [1e300, 0, 0]})json", "has a bad \"position\""},
    };
    for (const auto& c : cases) {
        writeTemplate(c.name, c.json);
        // Taken just before building, so the errors of the previous case are not counted for this
        // one.
        std::size_t serial = te.log.lastSerial();
        te->scene().instantiate(c.name, canvas);
        auto errors = errorsSince(serial);
        ASSERT_FALSE(errors.empty()) << c.name;
        EXPECT_NE(errors.front().find(c.expected), std::string::npos) << c.name << ": " << errors.front();
    }
    std::size_t serial = te.log.lastSerial();
    // A template without a file gives null, and the error names the path that was tried.
    EXPECT_EQ(te->scene().instantiate("missing", canvas), nullptr);
    EXPECT_NE(errorsSince(serial).at(0).find("templates/missing.json"), std::string::npos);
    te.frames(2);  // and the frame loop carries on
}

TEST_F(TemplateTest, AnActionNothingHandlesRefusesTheTemplateNamingFileObjectAndName) {
    struct Case {
        std::string action, expected;  // expected: "" when the action reaches a handler
    };
    // An action is a path, a colon, an optional component type with a dot, a handler and an
    // optional argument in brackets. The paths start at the button's object, so ".." is Root. With
    // a type, only that component is asked; without one, anything on the object may answer. If the
    // path finds no object yet, it is enough that some registered type has the handler.
    std::vector<Case> cases = {
        {"..:Counter.OnTap", ""},
        {"/Canvas/Target:Counter.OnNumber(3)", ""},
        {"..:OnSlide(0.5)", ""},
        {"Nowhere:OnTap", ""},  // not built yet: some registered type has the handler
        {"..:Counter.OnTapp", "Counter has no handler \"OnTapp\""},
        {"..:Countr.OnTap", "no component type Countr"},
        {"..:OnTapp", "nothing on /Canvas/Root handles \"OnTapp\""},
        {"Nowhere:OnTapp", "no component type handles \"OnTapp\""},
        {"..:Counter.OnNumber(3", "not an action"},
    };
    // Has to exist before the templates are built, since the second case finds it by its full
    // path.
    te->scene().create("Target", canvas)->add<Counter>();
    for (const auto& c : cases) {
        nlohmann::json button = {{"type", "Button"}, {"onClick", {c.action}}};
        // In nlohmann's brace lists, a list made up only of pairs that start with a string becomes
        // an object, and other lists become arrays. The extra braces around a single component or
        // child keep it an array of one object.
        nlohmann::json entry = {
            {"name", "Root"},
            {"components", {{{"type", "Counter"}}}},
            {"children", {{{"name", "Tap"}, {"components", {{{"type", "Image"}}, button}}}}}};
        writeTemplate("actions", entry.dump());
        std::size_t serial = te.log.lastSerial();
        Object* built = te->scene().instantiate("actions", canvas);
        auto errors = errorsSince(serial);
        if (c.expected.empty()) {
            EXPECT_NE(built, nullptr) << c.action;
            EXPECT_TRUE(errors.empty()) << c.action << ": " << (errors.empty() ? "" : errors.front());
            // Removed so that the next case builds its own "Root" under the canvas, and the check
            // after the loop finds only what a refused template might have left.
            if (built) te->scene().destroy(built);
            continue;
        }
        EXPECT_EQ(built, nullptr) << c.action;
        // One mistake must give exactly one error, even though the template is given up as a
        // whole.
        ASSERT_EQ(errors.size(), 1u) << c.action;
        // The error must name the file, the full path of the button's object, the action as
        // written in quotes, and the reason.
        for (const std::string& part : {std::string("templates/actions.json"),
                                        std::string("/Canvas/Root/Tap"), "\"" + c.action + "\"", c.expected})
            EXPECT_NE(errors[0].find(part), std::string::npos) << part << " not in: " << errors[0];
    }
    te.frames(1);
    EXPECT_EQ(canvas->find("Root"), nullptr);  // nothing of a refused template stays
}

TEST_F(TemplateTest, ASceneWithAnActionNothingHandlesDoesNotLoad) {
    std::filesystem::create_directories(std::filesystem::path(te->assets().root()) / "scenes");
    // Writes the same scene again with another action. "." in the path is the Panel itself, which
    // holds both the Counter and the Button.
    auto writeScene = [&](const std::string& action) {
        nlohmann::json scene = {
            {"objects",
             {{{"name", "Panel"},
               {"components", {{{"type", "Counter"}}, {{"type", "Button"}, {"onClick", {action}}}}}}}}};
        std::ofstream(std::filesystem::path(te->assets().root()) / "scenes" / "room.json") << scene.dump();
        te->templates().clearCache();
    };
    writeScene(".:Counter.OnTap");
    EXPECT_TRUE(te->templates().loadScene("room"));
    // Only the handler's name differs from the scene that loaded, so the failure can only come
    // from the action.
    writeScene(".:Counter.OnTop");
    std::size_t serial = te.log.lastSerial();
    EXPECT_FALSE(te->templates().loadScene("room"));
    auto errors = errorsSince(serial);
    ASSERT_EQ(errors.size(), 1u);
    // Here the file, the object, the component and the action are checked as one piece, so their
    // order in the message counts too.
    EXPECT_NE(errors[0].find("scenes/room.json: /Panel: Button action \".:Counter.OnTop\""),
              std::string::npos)
        << errors[0];
}

TEST_F(TemplateTest, AButtonFiresOnReleaseInsideTheTopmostTarget) {
    writeTemplate("buttons",
                  R"json({"name": "Root", "size": [1000, 1000], "components": [{"type": "Counter"}],
      "children": [
        {"name": "A", "size": [200, 200], "components": [{"type": "Image"},
            {"type": "Button", "onClick": ["..:Counter.OnTap", "..:Counter.OnNumber(7)"]}]},
        {"name": "Cover", "position": [0, 300], "size": [200, 200], "components": [{"type": "Image"},
            {"type": "Button", "onClick": ["..:Counter.OnNumber(1)"]}],
         "children": [{"name": "Label", "size": [100, 50], "components": [{"type": "Text", "text": "x"}]}]},
        {"name": "Under", "position": [0, 300], "size": [300, 300], "components": [{"type": "Image"},
            {"type": "Button", "onClick": ["..:Counter.OnNumber(2)"]}]},
        {"name": "Blocker", "position": [0, -300], "size": [200, 200], "components": [{"type": "Image"}]},
        {"name": "Behind", "position": [0, -300], "size": [100, 100],
         "components": [{"type": "Image", "raycastTarget": false}]}
      ]})json");
    Object* root = te->scene().instantiate("buttons", canvas);
    auto* counter = root->get<Counter>();
    te.frames(1);

    // Both actions of the button run for one click: the first adds 1 to taps, the second passes 7.
    tapCentre(root->find("A"));
    EXPECT_EQ(counter->taps, 1);
    EXPECT_EQ(counter->numbers, std::vector<int>{7});

    // Released outside: no click.
    eng::Vec2 p = eng::Display::centreOnScreen(*root->find("A"));
    te->input().handle({eng::PointerPhase::Down, p});
    // A is 200 units wide and the canvas scale is 1.08 on a screen 1080 pixels wide, so its edge
    // lies 108 pixels from the centre. 400 pixels is well outside it.
    te->input().handle({eng::PointerPhase::Up, {p.x + 400, p.y}});
    EXPECT_EQ(counter->taps, 1);

    // "Under" is drawn later than "Cover", so it is on top where they overlap.
    counter->numbers.clear();
    // Cover and Under share the same centre. Under comes later among the children, so its button
    // answers with 2 although the tap was aimed at Cover.
    tapCentre(root->find("Cover"));
    EXPECT_EQ(counter->numbers, std::vector<int>{2});

    // A plain picture on top takes the tap without doing anything.
    root->find("Under")->setActive(false);
    counter->numbers.clear();
    tapCentre(root->find("Cover"));  // the text label does not block: it is no raycast target
    EXPECT_EQ(counter->numbers, std::vector<int>{1});
    tapCentre(root->find("Blocker"));
    // The list was not cleared after the tap on Cover, so an unchanged {1} means that the tap on
    // Blocker called nothing.
    EXPECT_EQ(counter->numbers, std::vector<int>{1});

    // A second finger is ignored while the first is down.
    counter->taps = 0;
    // The third value is the pointer's number. The release of pointer 1 must not complete the
    // press of pointer 0, although both are over the same button; only the release of pointer 0
    // clicks.
    te->input().handle({eng::PointerPhase::Down, p, 0});
    te->input().handle({eng::PointerPhase::Down, p, 1});
    te->input().handle({eng::PointerPhase::Up, p, 1});
    EXPECT_EQ(counter->taps, 0);
    te->input().handle({eng::PointerPhase::Up, p, 0});
    EXPECT_EQ(counter->taps, 1);
}

TEST_F(TemplateTest, ASliderFollowsTheDragAndReportsItsValue) {
    // "fillRect" and "handleRect" are paths from the slider to its own children, which it moves to
    // show the value.
    writeTemplate("slider", R"json({"name": "Root", "size": [800, 800], "components": [{"type": "Counter"}],
      "children": [{"name": "Slider", "size": [400, 60], "components": [{"type": "Image"},
          {"type": "Slider", "value": 0.5, "fillRect": "Fill", "handleRect": "Handle",
           "onValueChanged": ["..:Counter.OnSlide"]}],
        "children": [{"name": "Fill", "components": [{"type": "Image"}]},
                     {"name": "Handle", "size": [40, 20], "components": [{"type": "Image"}]}]}]})json");
    Object* root = te->scene().instantiate("slider", canvas);
    te.frames(1);
    Object* slider = root->find("Slider");
    eng::Vec2 centre = eng::Display::centreOnScreen(*slider);
    float k = te->display().rootToScreen(*canvas).a;  // pixels per unit
    // The slider is 400 units wide and its middle stands for 0.5, so 100 units to the right give
    // 0.5 + 100/400 = 0.75. The press alone already sets the value.
    te->input().handle({eng::PointerPhase::Down, {centre.x + 100 * k, centre.y}});
    // 500 units from the centre is past the end, which lies at 200, so the value stops at 1 while
    // the drag goes on.
    te->input().handle({eng::PointerPhase::Move, {centre.x + 500 * k, centre.y}});
    te->input().handle({eng::PointerPhase::Up, {centre.x + 500 * k, centre.y}});
    auto& slides = root->get<Counter>()->slides;
    // One report for the press and one for the move. The release is at the same place, changes
    // nothing and reports nothing.
    ASSERT_EQ(slides.size(), 2u);
    EXPECT_NEAR(slides[0], 0.75f, 1e-3);
    EXPECT_FLOAT_EQ(slides[1], 1.f);
    // The value is shown through the anchors: the right edge of the fill and the left anchor of
    // the handle both stand at 1, the far end.
    EXPECT_FLOAT_EQ(slider->find("Fill")->anchorMax().x, 1.f);
    EXPECT_FLOAT_EQ(slider->find("Handle")->anchorMin().x, 1.f);
}

TEST(CanvasScale, ScalesByWidthOrHeight) {
    eng::Canvas canvas;
    // The width decides by default: 1080/1000 = 1.08. The height would give 1920/1778, about
    // 1.0799, which is close but different enough to fail this comparison.
    EXPECT_FLOAT_EQ(canvas.scaleFor({1080, 1920}), 1.08f);
    // 1 switches to the height, measured against 1778 units.
    canvas.setMatchWidthOrHeight(1);
    EXPECT_FLOAT_EQ(canvas.scaleFor({1536, 2048}), 2048.f / 1778.f);
}

}  // namespace

namespace {

// The objects are not under a canvas, so their positions are world units. Ten units fill the
// height, with 0 in the middle; screen y grows downwards, so 5 units up lands on pixel row 0.
TEST(WorldCamera, FiveUnitsAboveTheCentreIsTheTopOfTheViewport) {
    testing_support::TestEngine te;
    eng::Object* world = te->scene().create("World");
    eng::Object* flame = te->scene().create("Flame", world);
    flame->setLocalPosition({2.5f, 5, 0});
    te->display().layout();
    eng::Vec2 p = flame->toScreen().apply({0, 0});
    EXPECT_NEAR(p.y, 0, 0.01);  // 1920 px tall: 192 px per world unit
    // 540 is the middle of a screen 1080 pixels wide; 2.5 units to the right add 480, giving 1020.
    EXPECT_NEAR(p.x, 540 + 2.5f * 192, 0.01);
}

/// An engine whose only template is "flame", tagged "Flame".
class Pool : public ::testing::Test {
protected:
    // Runs while te is being constructed, so the template is on disk before the engine starts.
    static testing_support::EngineOptions withFlame(const testing_support::TempDir& assets) {
        std::filesystem::create_directories(assets.path() / "templates");
        std::ofstream(assets.path() / "templates" / "flame.json") << R"({"name": "Flame", "tag": "Flame"})";
        testing_support::EngineOptions o;
        o.assetDir = assets.str();
        return o;
    }
    // Must stay declared before te: members are built in this order and destroyed in reverse, so
    // the directory is there before the engine and outlasts it.
    testing_support::TempDir assets;
    testing_support::TestEngine te{withFlame(assets)};
};

TEST_F(Pool, ReturnedInstancesAreReused) {
    eng::Object* a = te->pool().spawn("Candle", "flame", nullptr, {1, 2, 0}, {-90, 0, 0});
    eng::Object* b = te->pool().spawn("Candle", "flame", nullptr, {3, 4, 0}, {-90, 0, 0});
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(b->localPosition(), (eng::Vec3{3, 4, 0}));
    EXPECT_EQ(te->scene().findAllWithTag("Flame").size(), 2u);
    EXPECT_TRUE(te->pool().despawn(a));
    // A returned instance keeps its tag but is no longer found by it, so game code does not meet
    // flames that are waiting for reuse.
    EXPECT_EQ(te->scene().findAllWithTag("Flame").size(), 1u);
    eng::Object* c = te->pool().spawn("Candle", "flame", nullptr, {5, 6, 0}, {0, 0, 0});
    // The very same object comes back, with the position of the new call and not the one it was
    // returned with.
    EXPECT_EQ(c, a);
    EXPECT_EQ(c->localPosition(), (eng::Vec3{5, 6, 0}));
    // Counts every instance the pool has made and still keeps, in use or waiting: two, since the
    // third spawn made no new one.
    EXPECT_EQ(te->pool().size("Candle"), 2u);
    // An object that did not come from the pool is refused with false.
    EXPECT_FALSE(te->pool().despawn(te->scene().create("Loose")));
}

// Instances spawned under a parent are drawn with it, after what it holds; a returned one
// moves to the parent it is spawned under next, and one destroyed with its parent is forgotten.
TEST_F(Pool, InstancesLiveUnderTheParentTheyAreSpawnedUnder) {
    eng::Object* first = te->scene().create("First");
    eng::Object* second = te->scene().create("Second");
    te->scene().create("Picture", second);

    eng::Object* flame = te->pool().spawn("Candle", "flame", first, {1, 2, 0}, {0, 0, 0});
    ASSERT_NE(flame, nullptr);
    EXPECT_EQ(flame->parent(), first);
    EXPECT_TRUE(te->pool().despawn(flame));
    // Added while the flame is back in the pool, so being last among the children has to come from
    // the spawn and not from the order of creation.
    te->scene().create("Later", second);
    eng::Object* moved = te->pool().spawn("Candle", "flame", second, {3, 4, 0}, {0, 0, 0});
    EXPECT_EQ(moved, flame);
    EXPECT_EQ(moved->parent(), second);
    EXPECT_EQ(second->child(second->childCount() - 1), moved);
    EXPECT_EQ(first->childCount(), 0u);
    EXPECT_TRUE(te->pool().despawn(moved));
    te->scene().create("Latest", second);
    // This time the parent stays the same, so the instance must be moved to the end even though
    // there is no change of parent.
    EXPECT_EQ(te->pool().spawn("Candle", "flame", second, {3, 4, 0}, {0, 0, 0}), flame);
    EXPECT_EQ(second->child(second->childCount() - 1), flame);  // drawn over what came since

    te->scene().destroy(second);
    // Frees the destroyed objects now, without running a frame. The flame goes with its parent, so
    // the pool must not hand it out again.
    te->scene().flushDestroyed();
    eng::Object* fresh = te->pool().spawn("Candle", "flame", first, {0, 0, 0}, {0, 0, 0});
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->parent(), first);
    // Only the fresh instance is counted; the one lost with its parent no longer is.
    EXPECT_EQ(te->pool().size("Candle"), 1u);
}

TEST(Pictures, AMissingPictureIsLoggedOnceAndDrawsNothing) {
    testing_support::TestEngine te;
    te->scene().create("Camera")->add<eng::Camera>();
    eng::Object* canvas = te->scene().create("Canvas");
    canvas->add<eng::Canvas>();
    eng::Object* o = te->scene().create("Missing", canvas);
    o->add<eng::Image>()->setPicture("no/such/picture");
    std::size_t errors = te.log.errorCount();
    // Rendered twice on purpose: the first frame reports the missing picture, and the second must
    // stay quiet, or the log would grow with each frame.
    te->render();
    te->render();
    EXPECT_EQ(te.log.errorCount(), errors + 1);
    // The error gives the file that was looked for, made from the picture's name with the folder
    // in front and the ending behind.
    EXPECT_NE(te.log.recent(1).at(0).text.find("pictures/no/such/picture.svg"), std::string::npos);
    EXPECT_EQ(te->renderer().stats().quads, 0u);
}

}  // namespace

namespace {

// English is spread over two files and Japanese lacks some of its texts, so one test covers both
// merging and falling back. The broken Japanese file must not keep the good one beside it from
// being used.
TEST(Localization, TablesMergeTheirFilesAndFollowTheLanguage) {
    testing_support::TempDir assets;
    auto write = [&](const std::string& file, const std::string& text) {
        std::filesystem::create_directories((assets.path() / file).parent_path());
        std::ofstream(assets.path() / file) << text;
    };
    write("locale/en/menu.json", R"({"menu.title": "Menu", "menu.close": "Close"})");
    write("locale/en/sound.json", R"({"sound.music": "Music"})");
    write("locale/ja/menu.json", R"({"menu.title": "メニュー"})");
    write("locale/ja/broken.json", "{ nope");
    write("pictures/logo_en.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 5"></svg>)");
    write("pictures/logo_ja.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 5"></svg>)");
    testing_support::EngineOptions o;
    o.assetDir = assets.str();
    testing_support::TestEngine te(o);
    // Read after the engine is built, so only errors from the lookups and language changes below
    // are counted.
    std::size_t errors = te.log.errorCount();
    eng::Localization& l10n = te->localization();
    EXPECT_EQ(l10n.text("sound.music"), "Music");
    l10n.setLanguage("ja");
    EXPECT_EQ(l10n.text("menu.title"), "メニュー");
    EXPECT_EQ(l10n.text("menu.close"), "Close");  // missing in Japanese: English, logged once
    // A key that no language has is shown as it is.
    EXPECT_EQ(l10n.text("nothing"), "nothing");
    // The keys of both English files come back as one sorted list.
    EXPECT_EQ(l10n.keys("en"), (std::vector<std::string>{"menu.close", "menu.title", "sound.music"}));
    EXPECT_EQ(te.log.errorCount(), errors + 3);  // the broken file and two missing texts

    eng::Object* o1 = te->scene().create("Logo");
    auto* image = o1->add<eng::Image>();
    // "{lang}" stands for the current language and is filled in when the picture is asked for, so
    // the changes of language below need no second setPicture().
    image->setPicture("logo_{lang}");
    EXPECT_EQ(image->shownPicture(te->renderer()), "logo_ja");
    // There is no logo_ar.svg on disk, which is what makes the image fall back to logo_en.
    l10n.setLanguage("ar");  // no Arabic lettering: the English picture
    EXPECT_EQ(image->shownPicture(te->renderer()), "logo_en");
    auto* text = te->scene().create("Label")->add<eng::Text>();
    text->setKey("menu.title");
    // The language changes after the key was set, so the label has to look up its text again and
    // not keep the earlier one.
    l10n.setLanguage("ja");
    EXPECT_EQ(text->shownText(), "メニュー");
}

}  // namespace
