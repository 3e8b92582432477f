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
    static constexpr int WALL_START = 1;
    static constexpr int WALL_END = 5;
    static void handlers(eng::HandlerTable<GameplayController>& t);
    void reflect(eng::Reflector& r) override;

    eng::ObjectRef m_PanelWallsObj;
    eng::ObjectRef m_ItemObj;
    std::string m_MusicClip = "music_room";
    /// Item pictures by item number (names below pictures/); 20 entries.
    std::vector<std::string> m_ItemSprite = std::vector<std::string>(20);

    bool m_OnSpotSound = false;
    float m_Timer = 0;

    /// The music source; the sound player takes it for mute and volume.
    eng::AudioSource* m_AudioSource() const { return music_.get(); }

    void GameStart();
    void LeftButtonProc();
    void RightButtonProc();
    void PlayMusic();
    void StopMusic();
    void StartSpotSound();
    void StopSpotSound();
    void GetItem(int item);
    void GetAgainItem(int item);
    void UseItem(int item);
    void PutItem(int item);
    void DeleteItem(int item);
    void ChangeItemImage(int slot);
    void ClearItemFrame();
    void SaveEventInfo(int event);
    void SaveHintInfo(int hint);
    void SaveItemInfo();

    /// The picture of an item ("" for a number without one).
    const std::string& GetItemImage(int _itemNo) const;

    /// The wall container's x and the screen shown for each wall position 1 to 5.
    struct WallPosition {
        float containerX;
        int screenNo;
    };
    static const std::array<WallPosition, 5> kWallPositions;

protected:
    void awake() override;
    void update(float dt) override;

private:
    void DispScene();
    void setItemState(int item, int state);
    void forwardToItemBar(std::string_view message, int item);
    bool anyGhostFree() const;
    std::unique_ptr<eng::AudioSource> music_;
};

}  // namespace game
