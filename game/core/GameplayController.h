// The in-game controller: sets and saves the event flags, hint flags and item states the
// screens ask it for, turns between the five wall positions, plays the music and the ghost voice.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace game {

class GameplayController final : public eng::Behaviour<GameplayController> {
public:
    static constexpr const char* kTypeName = "GameplayController";
    static constexpr int kWallStart = 1;
    static constexpr int kWallEnd = 5;
    static void handlers(eng::HandlerTable<GameplayController>& t);
    void reflect(eng::Reflector& r) override;

    eng::ObjectRef panelWalls_;
    eng::ObjectRef item_;
    std::string musicClip_ = "music_room";
    /// Item pictures by item number (names below pictures/); 20 entries.
    std::vector<std::string> itemSprite_ = std::vector<std::string>(20);

    bool spotSoundPlaying_ = false;
    float timer_ = 0;

    /// The music source; the sound player takes it for mute and volume.
    eng::AudioSource* audioSource_() const { return music_.get(); }

    void gameStart();
    void pressLeftButton();
    void pressRightButton();
    void playMusic();
    void stopMusic();
    void startSpotSound();
    void stopSpotSound();
    void getItem(int item);
    void returnItemToBar(int item);
    void useItem(int item);
    void putItem(int item);
    void deleteItem(int item);
    void changeItemImage(int slot);
    void clearItemFrame();
    void saveEventInfo(int event);
    void saveHintInfo(int hint);
    void saveItemInfo();

    /// The picture of an item ("" for a number without one).
    const std::string& getItemImage(int itemNumber) const;

    /// The ghost voice's next call while it calls.
    float nextWakeIn() const override;

protected:
    void awake() override;
    void update(float dt) override;

private:
    void showScene();
    void setItemState(int item, int state);
    void forwardToItemBar(std::string_view message, int item);
    bool anyGhostFree() const;
    std::unique_ptr<eng::AudioSource> music_;
};

}  // namespace game
