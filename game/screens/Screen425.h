// The crystal box: five settings in a quincunx. Found crystals are set into their empty
// places; a tap picks a crystal up and a second tap swaps it with another place. The box opens
// when all five stand as the gem painting shows them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Graphics.h"

namespace game {

class Screen425 final : public eng::Behaviour<Screen425> {
public:
    static constexpr const char* kTypeName = "Screen425";
    static void handlers(eng::HandlerTable<Screen425>& t) {
        t.on("OnButton1", &Screen425::OnButton1)
            .on("OnButton2", &Screen425::OnButton2)
            .on("OnButton3", &Screen425::OnButton3)
            .on("OnButton4", &Screen425::OnButton4)
            .on("OnButton5", &Screen425::OnButton5);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_LockImageObj", m_LockImageObj);
        r.field("m_MarkerObj", m_MarkerObj);
        r.field("m_Image425Obj", m_Image425Obj);
        r.field("m_Image425aSprite", m_Image425aSprite);
        r.field("m_Image425bSprite", m_Image425bSprite);
        r.field("m_Image425cSprite", m_Image425cSprite);
        r.field("m_Image425dSprite", m_Image425dSprite);
        r.field("m_Image425eSprite", m_Image425eSprite);
    }

    static constexpr int CRYSTAL_PURPLE = 0;
    static constexpr int CRYSTAL_BLUE = 1;
    static constexpr int CRYSTAL_YELLOW = 2;
    static constexpr int CRYSTAL_WHITE = 3;
    static constexpr int CRYSTAL_RED = 4;
    static constexpr int kCrystals = 5;

    void OnButton1() { tap(0); }
    void OnButton2() { tap(1); }
    void OnButton3() { tap(2); }
    void OnButton4() { tap(3); }
    void OnButton5() { tap(4); }

    eng::ObjectRef m_LockImageObj;
    eng::ObjectRef m_MarkerObj;
    std::vector<eng::ObjectRef> m_Image425Obj = std::vector<eng::ObjectRef>(kCrystals);
    // per crystal, its picture at each slot (purple, blue, yellow, white, red)
    std::vector<std::string> m_Image425aSprite = std::vector<std::string>(kCrystals);
    std::vector<std::string> m_Image425bSprite = std::vector<std::string>(kCrystals);
    std::vector<std::string> m_Image425cSprite = std::vector<std::string>(kCrystals);
    std::vector<std::string> m_Image425dSprite = std::vector<std::string>(kCrystals);
    std::vector<std::string> m_Image425eSprite = std::vector<std::string>(kCrystals);
    std::array<eng::Image*, kCrystals> m_Image425{};
    std::array<eng::Vec3, kCrystals> m_MarkerPos = {{
        {-157, 199.3f, 0},
        {162.7f, 199.3f, 0},
        {2.5f, 39, 0},
        {-157, -120, 0},
        {162.7f, -120, 0},
    }};

    /// The item of crystal c, or -1 for the purple one, which has none.
    static int itemOf(int crystal);

protected:
    void start() override;

private:
    void tap(int slot);
    bool isPlaced(int crystal) const;
    int crystalIn(int slot) const;
    void exchange(int a, int b);
    void setSprites();
    void setAlpha(int crystal, float alpha);
    void hideMarker();
    void CheckAngo();
    const std::vector<std::string>& sprites(int crystal) const;

    bool m_OnFirstTap = false;
    int m_FirstTapButtonNo = 0;
};

}  // namespace game
