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
        t.on("OnButton1", &Screen425::onButton1)
            .on("OnButton2", &Screen425::onButton2)
            .on("OnButton3", &Screen425::onButton3)
            .on("OnButton4", &Screen425::onButton4)
            .on("OnButton5", &Screen425::onButton5);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_LockImageObj", lockImage_);
        r.field("m_MarkerObj", marker_);
        r.field("m_Image425Obj", image425Objects_);
        r.field("m_Image425aSprite", image425aSprite_);
        r.field("m_Image425bSprite", image425bSprite_);
        r.field("m_Image425cSprite", image425cSprite_);
        r.field("m_Image425dSprite", image425dSprite_);
        r.field("m_Image425eSprite", image425eSprite_);
    }

    static constexpr int kCrystalPurple = 0;
    static constexpr int kCrystalBlue = 1;
    static constexpr int kCrystalYellow = 2;
    static constexpr int kCrystalWhite = 3;
    static constexpr int kCrystalRed = 4;
    static constexpr int kCrystals = 5;

    void onButton1() { tap(0); }
    void onButton2() { tap(1); }
    void onButton3() { tap(2); }
    void onButton4() { tap(3); }
    void onButton5() { tap(4); }

    eng::ObjectRef lockImage_;
    eng::ObjectRef marker_;
    std::vector<eng::ObjectRef> image425Objects_ = std::vector<eng::ObjectRef>(kCrystals);
    // per crystal, its picture at each slot (purple, blue, yellow, white, red)
    std::vector<std::string> image425aSprite_ = std::vector<std::string>(kCrystals);
    std::vector<std::string> image425bSprite_ = std::vector<std::string>(kCrystals);
    std::vector<std::string> image425cSprite_ = std::vector<std::string>(kCrystals);
    std::vector<std::string> image425dSprite_ = std::vector<std::string>(kCrystals);
    std::vector<std::string> image425eSprite_ = std::vector<std::string>(kCrystals);
    std::array<eng::Image*, kCrystals> image425_{};
    std::array<eng::Vec3, kCrystals> markerPos_ = {{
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
    void checkCode();
    const std::vector<std::string>& sprites(int crystal) const;

    bool hasFirstTap_ = false;
    int firstTapButtonNo_ = 0;
};

}  // namespace game
