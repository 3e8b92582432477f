// The sound player, the sound board and its sound switch: which clip each request plays, the
// switch and the two volumes on the music and the effects, and what is stored when.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/scene/Graphics.h"
#include "game/core/Const.h"
#include "game/core/GameplayController.h"
#include "game/sound/AudioMixerController.h"
#include "support/GameFixture.h"

namespace {

using AC = game::ApplicationController;
namespace Const = game::Const;
using testing_support::GameEngine;
using testing_support::MessageRecorder;

// Must equal the m_ObakeVoiceVolume of 0.8 in the scene JSON below, because the expected voice
// volumes are worked out from it: with the effects at 0.6 the voice is expected at 0.8 * 0.6 =
// 0.48.
constexpr float kVoiceVolume = 0.8f;

/// The gameplay controller (the music's owner) and the sound player, as the main scene has them.
class SoundTest : public ::testing::Test {
protected:
    // No ApplicationController object is built here, so the tests start from the switch and
    // volumes set by hand, with the sound on and both volumes at 1, and not from anything in the
    // store.
    SoundTest() {
        g.state().soundOn = Const::Sound::kSoundOn;
        g.state().musicVolume = g.state().effectVolume = 1;
        g.build(R"json({"name": "GameController", "tag": "GameController",
            "components": [{"type": "GameplayController", "m_MusicClip": "music_room"}]})json");
        g.build(R"json({"name": "AudioMixerController", "tag": "AudioMixerController",
            "components": [{"type": "AudioMixerController", "m_ObakeVoiceVolume": 0.8}]})json");
        // Both pointers are looked up once and belong to objects of the scene in `g`, so they hold
        // only while those objects stay in it.
        mixer = g->scene().findPath("/AudioMixerController")->get<game::AudioMixerController>();
        gameplay = g->scene().findPath("/GameController")->get<game::GameplayController>();
        g.frames(1);
        // Whatever the build and the first frame asked for or played is dropped, so that a test's
        // expected lists hold only what the test itself caused.
        forget();
    }
    // Goes through the scene by tag, so a test reaches the player by its message names and not by
    // calling its methods. Messages without a value use the empty default argument.
    void send(const char* message, const eng::MessageArg& arg = {}) {
        g->scene().sendToTag("AudioMixerController", message, arg);
    }
    // Taking a log empties it. There are two: the requests, recorded by message name
    // ("PlayTapSound"), and the clips really started, recorded by clip name ("sfx_tap"). Both have
    // to be cleared, or a later comparison with a whole list fails on old entries.
    void forget() {
        g->takeSoundRequests();
        g->audio().takePlayed();
    }
    eng::AudioSource& music() { return *mixer->musicSource(); }
    eng::AudioSource& effects() { return *mixer->effectSource(); }
    eng::AudioSource& voice() { return *mixer->ghostVoiceSource(); }

    GameEngine g;
    game::AudioMixerController* mixer;
    game::GameplayController* gameplay;
};

// Compares addresses: the player holds no music source of its own but works on the gameplay
// controller's, which is how its mute and volume reach music that the other component starts. The
// effects and the ghost voice must not share a source, or one would cut off the other.
TEST_F(SoundTest, TheMusicSourceIsTheGameplayControllers) {
    ASSERT_NE(mixer->musicSource(), nullptr);
    EXPECT_EQ(mixer->musicSource(), gameplay->audioSource_());
    EXPECT_NE(mixer->effectSource(), mixer->musicSource());
    EXPECT_NE(mixer->ghostVoiceSource(), mixer->effectSource());
}

TEST_F(SoundTest, EveryPlayRequestPlaysItsClipOnTheEffectSourceAtTheEffectVolume) {
    const struct {
        const char* message;
        const char* clip;
    } requests[] = {
        {"PlayTapSound", "sfx_tap"},
        {"PlaySystemButtonTapSound", "sfx_tap_system"},
        {"PlayGetItemSound", "sfx_get_item"},
        {"PlayButtonTapSound", "sfx_button_tap"},
        {"PlayUnlockKeySound", "sfx_unlock_key"},
        {"PlayLockKeySound", "sfx_lock_key"},
        {"PlayBookTurnPageSound", "sfx_book_turn_page"},
        {"PlayOpenMemoSound", "sfx_open_memo"},
        {"PlayOpenShikakeSound", "sfx_open_shikake"},
        {"PlayOpenDoorSound", "sfx_open_door"},
        {"PlayCutScissorsSound", "sfx_cut_scissors"},
        {"PlayBreakEggSound", "sfx_break_egg"},
        {"PlayKnockingWallSound", "sfx_knocking_wall"},
        {"PlayOpenCurtainSound", "sfx_open_curtain"},
        {"PlayWipeSound", "sfx_wipe"},
    };
    // The two volumes differ from each other and from the starting 1, so a request that used the
    // wrong one, or reset either, shows up in the checks below.
    send("SetEffectVolume", eng::MessageArg(0.4f));
    send("SetMusicVolume", eng::MessageArg(0.7f));
    for (const auto& r : requests) {
        SCOPED_TRACE(r.message);
        // The effects share one source, so without this wait isPlaying() could still be true from
        // the request before and would prove nothing about this one.
        g.frames(200);  // the last effect has finished
        forget();
        send(r.message);
        EXPECT_EQ(effects().clip(), r.clip);
        EXPECT_TRUE(effects().isPlaying());
        EXPECT_FLOAT_EQ(effects().volume(), 0.4f);
        EXPECT_EQ(g->audio().takePlayed(), std::vector<std::string>{r.clip});
        EXPECT_EQ(g->takeSoundRequests(), std::vector<std::string>{r.message});
        EXPECT_FALSE(voice().isPlaying());
        EXPECT_FLOAT_EQ(music().volume(), 0.7f);  // effects leave the music alone
    }
}

// The counterpart of the test below: two effects share a source and the later one wins, while the
// voice has its own, so the knocking keeps both its clip and its playing state.
TEST_F(SoundTest, TheGhostVoicePlaysItsOwnSourceAndLeavesTheEffectPlaying) {
    send("PlayKnockingWallSound");
    forget();
    send("PlayObakeVoiceSound");
    EXPECT_EQ(voice().clip(), "sfx_obake_voice");
    EXPECT_TRUE(voice().isPlaying());
    EXPECT_EQ(effects().clip(), "sfx_knocking_wall");
    EXPECT_TRUE(effects().isPlaying());
    EXPECT_EQ(g->audio().takePlayed(), std::vector<std::string>{"sfx_obake_voice"});
    EXPECT_EQ(g->takeSoundRequests(), std::vector<std::string>{"PlayObakeVoiceSound"});
}

// Both clips appear in the played log, since each was started, but the source holds a single clip
// and the second start replaces the first.
TEST_F(SoundTest, ASecondEffectAtTheSameMomentCutsOffTheFirst) {
    send("PlayGetItemSound");
    send("PlayTapSound");
    EXPECT_EQ(effects().clip(), "sfx_tap");
    EXPECT_TRUE(effects().isPlaying());
    EXPECT_EQ(g->audio().takePlayed(), (std::vector<std::string>{"sfx_get_item", "sfx_tap"}));
    g.frames(12);  // the tap is over; nothing of the chime is left
    EXPECT_FALSE(effects().isPlaying());
}

TEST_F(SoundTest, MutingStopsTheMusicAndSilencesEffectsUnmutingRestartsTheMusic) {
    // The music is started through its owner, the gameplay controller; the player only mutes,
    // stops and restarts it.
    g->scene().sendToTag("GameController", "PlayMusic");
    g.frames(60);
    forget();

    // Muting treats the sources differently: the music is stopped as well as muted, while the
    // effect source is only muted and still accepts new clips.
    send("MuteSoundVolume");
    EXPECT_TRUE(music().mute());
    EXPECT_FALSE(music().isPlaying());
    EXPECT_TRUE(effects().mute());
    send("PlayTapSound");  // still asked for and played, silently
    EXPECT_TRUE(effects().isPlaying());
    EXPECT_TRUE(effects().mute());
    EXPECT_EQ(g->audio().takePlayed(), std::vector<std::string>{"sfx_tap"});

    send("UnmuteSoundVolume");
    EXPECT_FALSE(music().mute());
    EXPECT_FALSE(effects().mute());
    EXPECT_TRUE(music().isPlaying());
    // The log was emptied by the check before unmuting, so this entry means that the clip was
    // started anew; lifting the mute on a music source that had merely gone on playing would log
    // nothing.
    EXPECT_EQ(g->audio().takePlayed(), std::vector<std::string>{"music_room"});  // from its beginning
}

TEST_F(SoundTest, VolumeMessagesAndTheirValueTwinsSetTheSourcesAtOnce) {
    const struct {
        const char* message;
        bool music;
    } cases[] = {{"SetMusicVolume", true},
                 {"SetMusicVolumeValue", true},
                 {"SetEffectVolume", false},
                 {"SetEffectVolumeValue", false}};
    // Both volumes go back to 1 at the start of a round, or the 0.5 of the round before would
    // remain. For "SetEffectVolume" the music must then read 1 and the effects 0.5. No frame runs
    // between sending and checking, so the change has to happen within the message itself.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        send("SetMusicVolume", eng::MessageArg(1.f));
        send("SetEffectVolume", eng::MessageArg(1.f));
        send(c.message, eng::MessageArg(0.5f));
        EXPECT_FLOAT_EQ(music().volume(), c.music ? 0.5f : 1.f);
        EXPECT_FLOAT_EQ(effects().volume(), c.music ? 1.f : 0.5f);
    }
}

// The sources start at 1, so reading 0.25 and 0.75 at the end shows that the changes were neither
// dropped while muted nor overwritten by unmuting.
TEST_F(SoundTest, VolumesChangedWhileMutedAreKeptForWhenSoundComesBack) {
    send("MuteSoundVolume");
    send("SetMusicVolume", eng::MessageArg(0.25f));
    send("SetEffectVolume", eng::MessageArg(0.75f));
    send("UnmuteSoundVolume");
    EXPECT_FLOAT_EQ(music().volume(), 0.25f);
    EXPECT_FLOAT_EQ(effects().volume(), 0.75f);
}

// Covers the four combinations of the two scene fields, with a new engine for each because the
// fields are set when the component is built. At an effect volume of 0.5 a following voice plays
// at 0.8 * 0.5 = 0.4, and one that doesn't follow stays at 0.8.
TEST(SoundVoiceTest, TheGhostVoiceFollowsTheSwitchAndTheEffectVolumeAsTheSceneSays) {
    const struct {
        bool followsMute, followsVolume;
    } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.followsMute) + std::to_string(c.followsVolume));
        GameEngine g;
        // The doubled braces around the component matter: nlohmann::json reads a braced list as an
        // object only if its elements are all pairs that begin with a string, so the outer pair
        // makes "components" an array and the inner one its single object.
        nlohmann::json mixer = {{"name", "AudioMixerController"},
                                {"tag", "AudioMixerController"},
                                {"components",
                                 {{{"type", "AudioMixerController"},
                                   {"m_ObakeVoiceVolume", kVoiceVolume},
                                   {"m_ObakeVoiceFollowsMute", c.followsMute},
                                   {"m_ObakeVoiceFollowsEffectVolume", c.followsVolume}}}}};
        auto* player = g.build(mixer.dump())->get<game::AudioMixerController>();
        g->scene().sendToTag("AudioMixerController", "MuteSoundVolume");
        g->scene().sendToTag("AudioMixerController", "SetEffectVolume", eng::MessageArg(0.5f));
        EXPECT_EQ(player->ghostVoiceSource()->mute(), c.followsMute);
        EXPECT_FLOAT_EQ(player->ghostVoiceSource()->volume(),
                        c.followsVolume ? kVoiceVolume * 0.5f : kVoiceVolume);
        g->scene().sendToTag("AudioMixerController", "UnmuteSoundVolume");
        // Holds in all four cases: a voice that ignores the switch was never muted, and one that
        // follows it must be released again.
        EXPECT_FALSE(player->ghostVoiceSource()->mute());
    }
}

/// A whole start-up over a store: the state holder loads it and sends "InitSoundVolume".
TEST(SoundStartTest, StartUpAppliesTheStoredSwitchAndVolumes) {
    const struct {
        const char* name;
        bool stored;
        int soundOn;
        float music, effect;
    } cases[] = {
        {"first run", false, Const::Sound::kSoundOn, 1.f, 1.f},
        {"sound off", true, Const::Sound::kSoundOff, 0.3f, 0.6f},
        {"sound on, quiet music", true, Const::Sound::kSoundOn, 0.1f, 0.9f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameEngine g;
        // The store has to be filled and saved before the scene is built, because start-up reads
        // it. The first case leaves it empty and so checks the defaults: sound on and both volumes
        // at 1.
        if (c.stored) {
            g.store().setInt("SoundOn", c.soundOn);
            g.store().setFloat("MusicVolume", c.music);
            g.store().setFloat("EffectVolume", c.effect);
            g.store().save();
        }
        g.build(R"json({"name": "GameSystem", "children": [
            {"name": "ApplicationController", "tag": "ApplicationController",
             "components": [{"type": "ApplicationController"}]},
            {"name": "GameController", "tag": "GameController", "components": [{"type": "GameplayController"}]},
            {"name": "AudioMixerController", "tag": "AudioMixerController",
             "components": [{"type": "AudioMixerController", "m_ObakeVoiceVolume": 0.8}]}]})json");
        g.frames(1);
        auto* mixer =
            g->scene().findPath("/GameSystem/AudioMixerController")->get<game::AudioMixerController>();
        bool muted = c.soundOn != Const::Sound::kSoundOn;
        EXPECT_EQ(g.state().soundOn, c.soundOn);
        EXPECT_EQ(mixer->musicSource()->mute(), muted);
        EXPECT_EQ(mixer->effectSource()->mute(), muted);
        // The JSON above names neither of the voice's two follow fields, so this check and the
        // last one also fix their defaults: the voice follows both the switch and the effect
        // volume. In the "sound off" case it is muted and stands at 0.8 * 0.6 = 0.48.
        EXPECT_EQ(mixer->ghostVoiceSource()->mute(), muted);
        EXPECT_FLOAT_EQ(mixer->musicSource()->volume(), c.music);
        EXPECT_FLOAT_EQ(mixer->effectSource()->volume(), c.effect);
        EXPECT_FLOAT_EQ(mixer->ghostVoiceSource()->volume(), kVoiceVolume * c.effect);
    }
}

TEST(SoundSceneTest, EveryClipTheMainSceneNamesIsBuilt) {
    // The path is built from the source directory, so the test doesn't depend on where it is run.
    // If the scene can't be opened, parsing the empty stream throws and the test fails.
    std::ifstream in(std::filesystem::path(GHOSTROOM_SOURCE_DIR) / "assets" / "scenes" / "main.json");
    nlohmann::json scene = nlohmann::json::parse(in);
    std::vector<std::string> clips;
    // A std::function and not a plain lambda, because the visitor has to call itself by name for
    // the children.
    std::function<void(const nlohmann::json&)> visit = [&](const nlohmann::json& object) {
        for (const auto& c : object.value("components", nlohmann::json::array())) {
            if (c["type"] == "GameplayController") clips.push_back(c["m_MusicClip"]);
            if (c["type"] != "AudioMixerController") continue;
            // Every string field of the player except its type counts as a clip name; numbers such
            // as the voice volume are passed over. A new string field that isn't a clip would
            // therefore upset both the count and the file check below.
            for (const auto& [key, value] : c.items())
                if (value.is_string() && key != "type") clips.push_back(value);
        }
        for (const auto& child : object.value("children", nlohmann::json::array())) visit(child);
    };
    for (const auto& object : scene["objects"]) visit(object);
    // Guards the loop below, which would pass without checking anything if the walk found no
    // clips.
    ASSERT_EQ(clips.size(), 17u);  // the music, fifteen effects and the ghost voice
    for (const auto& clip : clips) {
        EXPECT_TRUE(std::filesystem::exists(eng::clipFile(GHOSTROOM_ASSET_DIR, clip))) << clip;
    }
}

// ---------------------------------------------------------------------------------------------
// The sound board, opened from its template by the UI controller

class SoundBoardTest : public SoundTest {
protected:
    // Runs after the SoundTest constructor, so the player and the music are already there. The
    // canvas is built before the UI controller, whose canvasUIParent names a layer inside it.
    SoundBoardTest() {
        menuButton = g.recorder("MenuMusicButton");
        g.build(R"json({"name": "Canvas", "components": [{"type": "Canvas"}],
            "children": [{"name": "UILayer", "stretch": true}]})json");
        g.build(R"json({"name": "UIController", "tag": "UIController",
            "components": [{"type": "UIController", "canvasUIParent": "/Canvas/UILayer"}]})json");
    }
    // Clears the logs after the board is up, so sounds asked for before or during opening don't
    // count in the test.
    void open() {
        g->scene().sendToTag("UIController", "DispSoundBoard");
        g.frames(1);
        forget();
    }
    // Looked up afresh on each call, since the board exists only between opening and the end of
    // closing. Before and after that it is null, and part() and slider() must not be used.
    eng::Object* board() { return g->scene().findPath("/Canvas/UILayer/SoundBoard"); }
    eng::Object* part(const std::string& path) { return board()->find("Panel/" + path); }
    eng::Slider* slider(const char* name) { return part(name)->get<eng::Slider>(); }
    /// Where on the screen a fraction of a slider's width lies.
    eng::Vec2 pixelOn(const char* name, float fraction) {
        eng::Object* o = part(name);
        eng::Rect r = o->localRect();
        // Measured from the rect's left edge at half its height: in a rect with x = -100 and w =
        // 200, a fraction of 0.25 gives x = -50, which is then taken to the screen.
        return o->toScreen().apply({r.x + fraction * r.w, r.y + r.h / 2});
    }
    // Sends a whole gesture before running a frame: press, a move to the midpoint, a move to the
    // end, release. From 0.9 to 0.25 the midpoint is 0.575. The values are fractions of the
    // slider's width.
    void drag(const char* name, float from, float to) {
        g->input().handle({eng::PointerPhase::Down, pixelOn(name, from)});
        g->input().handle({eng::PointerPhase::Move, pixelOn(name, (from + to) / 2)});
        g->input().handle({eng::PointerPhase::Move, pixelOn(name, to)});
        g->input().handle({eng::PointerPhase::Up, pixelOn(name, to)});
        g.frames(1);
    }
    // Calls the button's handler directly, then runs enough frames for the closing punch to end
    // and the board to be removed.
    void close() {
        board()->componentByType("SoundBoard")->receive("OnCloseButton", {});
        g.frames(30);
    }
    void tapSwitch() {
        part("MusicButton")->componentByType("MusicButton")->receive("OnMusicButton", {});
        g.frames(1);
    }
    // Every call is also a check, as it fails the test when both pictures show or neither does.
    bool switchShowsOn() {
        bool on = part("MusicButton/OnImage")->activeSelf();
        EXPECT_NE(on, part("MusicButton/OffImage")->activeSelf()) << "exactly one picture shows";
        return on;
    }
    eng::StoredValues stored() { return g->store().readCommitted(); }

    MessageRecorder* menuButton;
};

TEST_F(SoundBoardTest, TheSlidersOpenAtTheCurrentVolumesWithoutChangingThem) {
    g.state().musicVolume = 0.3f;
    // The effect volume is changed in the state but not sent to the player, so its source stays at
    // 1. If opening the board pushed the slider's value out, the source would drop to 0.7 and the
    // check below would catch it.
    g.state().effectVolume = 0.7f;
    send("SetMusicVolume", eng::MessageArg(0.3f));
    open();
    ASSERT_NE(board(), nullptr);
    EXPECT_FLOAT_EQ(slider("MusicSlider")->value(), 0.3f);
    EXPECT_FLOAT_EQ(slider("EffectSlider")->value(), 0.7f);
    EXPECT_FLOAT_EQ(music().volume(), 0.3f);
    EXPECT_FLOAT_EQ(effects().volume(), 1.f);  // only a move of the slider sets it
    EXPECT_TRUE(g->takeSoundRequests().empty());
}

TEST_F(SoundBoardTest, DraggingASliderSetsItsVolumeAtOnceAndStoresNothingUntilClosed) {
    // Only the music volume is stored beforehand, so the end of the test can check both forms of
    // storing nothing: an old value that stays at 1 and a key that is still absent.
    g.store().setFloat("MusicVolume", 1.f);
    g.store().save();
    open();
    drag("MusicSlider", 0.9f, 0.25f);
    // The slider's value comes from a pointer position, so it is compared with a tolerance; the
    // state is compared with the slider itself and has to match it closely.
    EXPECT_NEAR(slider("MusicSlider")->value(), 0.25f, 0.01f);
    EXPECT_NEAR(music().volume(), 0.25f, 0.01f);
    EXPECT_FLOAT_EQ(g.state().musicVolume, slider("MusicSlider")->value());
    EXPECT_FLOAT_EQ(effects().volume(), 1.f);
    drag("EffectSlider", 0.5f, 0.6f);
    EXPECT_NEAR(effects().volume(), 0.6f, 0.01f);
    EXPECT_FLOAT_EQ(g.state().effectVolume, slider("EffectSlider")->value());
    EXPECT_FLOAT_EQ(std::get<float>(stored().at("MusicVolume")), 1.f);
    EXPECT_EQ(stored().count("EffectVolume"), 0u);
}

TEST_F(SoundBoardTest, ClosingStoresBothVolumesOnceThePunchIsOver) {
    open();
    drag("MusicSlider", 0.5f, 0.4f);
    drag("EffectSlider", 0.5f, 0.8f);
    // Both presses come before any frame runs, while the board is still closing. One tap sound in
    // the log shows that the second press did nothing, and the volumes are still not stored at
    // this point.
    board()->componentByType("SoundBoard")->receive("OnCloseButton", {});
    board()->componentByType("SoundBoard")->receive("OnCloseButton", {});  // a second tap is ignored
    EXPECT_EQ(g->takeSoundRequests(), std::vector<std::string>{"PlaySystemButtonTapSound"});
    EXPECT_EQ(stored().count("MusicVolume"), 0u);
    ASSERT_NE(board(), nullptr);
    g.frames(30);
    EXPECT_EQ(board(), nullptr);
    EXPECT_FLOAT_EQ(std::get<float>(stored().at("MusicVolume")), g.state().musicVolume);
    EXPECT_FLOAT_EQ(std::get<float>(stored().at("EffectVolume")), g.state().effectVolume);
    EXPECT_NEAR(g.state().musicVolume, 0.4f, 0.01f);
    EXPECT_NEAR(g.state().effectVolume, 0.8f, 0.01f);
}

TEST_F(SoundBoardTest, TheSwitchTurnsAllSoundOffAndOnAndTellsTheTopBarButton) {
    g->scene().sendToTag("GameController", "PlayMusic");
    open();
    EXPECT_TRUE(switchShowsOn());

    tapSwitch();
    EXPECT_EQ(g.state().soundOn, Const::Sound::kSoundOff);
    EXPECT_FALSE(switchShowsOn());
    EXPECT_TRUE(music().mute());
    EXPECT_FALSE(music().isPlaying());
    EXPECT_TRUE(effects().mute());
    EXPECT_TRUE(voice().mute());
    // Unlike the volumes, which wait for the board to close, the switch is stored as soon as it is
    // tapped.
    EXPECT_EQ(std::get<int>(stored().at("SoundOn")), Const::Sound::kSoundOff);
    // Taking the messages empties the recorder, so the same check after the second tap sees only
    // that tap's message.
    EXPECT_EQ(menuButton->take(), std::vector<std::string>{"SetButtonImage"});

    tapSwitch();
    EXPECT_EQ(g.state().soundOn, Const::Sound::kSoundOn);
    EXPECT_TRUE(switchShowsOn());
    EXPECT_FALSE(music().mute());
    EXPECT_TRUE(music().isPlaying());
    EXPECT_FALSE(effects().mute());
    EXPECT_EQ(std::get<int>(stored().at("SoundOn")), Const::Sound::kSoundOn);
    EXPECT_EQ(menuButton->take(), std::vector<std::string>{"SetButtonImage"});
    EXPECT_TRUE(g->takeSoundRequests().empty());  // the switch makes no tap sound of its own
}

TEST(SoundBoardTextTest, EveryTextOfTheBoardIsWrittenInEveryLanguage) {
    std::ifstream in(std::filesystem::path(GHOSTROOM_SOURCE_DIR) / "assets" / "templates" / "boards" /
                     "SoundBoard.json");
    std::vector<std::string> keys;
    std::function<void(const nlohmann::json&)> visit = [&](const nlohmann::json& object) {
        for (const auto& c : object.value("components", nlohmann::json::array())) {
            if (c["type"] != "Text") continue;
            // A literal text would be the same in every language, so the board's texts have to
            // name a key instead.
            EXPECT_FALSE(c.contains("text")) << "a literal text on " << object["name"];
            keys.push_back(c.value("key", ""));
        }
        for (const auto& child : object.value("children", nlohmann::json::array())) visit(child);
    };
    visit(nlohmann::json::parse(in));
    // Without any keys the loops below would check nothing and still pass.
    ASSERT_FALSE(keys.empty());
    GameEngine g;
    for (const char* code : Const::Language::kCodes)
        for (const auto& key : keys) EXPECT_TRUE(g->localization().hasText(code, key)) << code << " " << key;
}

TEST_F(SoundBoardTest, TheSwitchShowsTheStoredSettingWhenTheBoardOpens) {
    // Only the state is changed and no message is sent, so the board has to read the setting for
    // itself when it opens.
    g.state().soundOn = Const::Sound::kSoundOff;
    open();
    EXPECT_FALSE(switchShowsOn());
}

}  // namespace
