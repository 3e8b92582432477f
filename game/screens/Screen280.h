// The hat puzzle: hang the cap at the empty place, then swap hats two at a time until they
// hang as the curtain's embroidery shows.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class Image;
}

namespace game {

class Screen280 final : public eng::Behaviour<Screen280> {
public:
    static constexpr const char* kTypeName = "Screen280";
    // Hat numbers. They index hatStatus, image280Objects_ and image280_, while the values in
    // hatStatus are places, also 0 to 4.
    static constexpr int kCap = 0;
    static constexpr int kBatHat = 1;
    static constexpr int kSilkHat = 2;
    static constexpr int kEarsHat = 3;
    static constexpr int kWitchHat = 4;

    static void handlers(eng::HandlerTable<Screen280>& t) {
        t.on("OnButton1", &Screen280::onButton1).on("OnButton2", &Screen280::onButton2);
        t.on("OnButton3", &Screen280::onButton3).on("OnButton4", &Screen280::onButton4);
        t.on("OnButton5", &Screen280::onButton5);
    }
    void reflect(eng::Reflector& r) override;

    // The buttons count from 1 and the places from 0, so button 5 is place 4.
    void onButton1() { tapPlace(0); }
    void onButton2() { tapPlace(1); }
    void onButton3() { tapPlace(2); }
    void onButton4() { tapPlace(3); }
    void onButton5() { tapPlace(4); }
    void checkCode();

    eng::ObjectRef lockImage_;
    eng::ObjectRef button270_;
    eng::ObjectRef button290_;
    std::vector<eng::ObjectRef> image280Objects_;
    std::vector<std::string> image280aSprite_, image280bSprite_, image280cSprite_, image280dSprite_,
        image280eSprite_;
    // Filled by start from image280Objects_, in hat order; an entry stays null when its object is
    // unset, so users check before drawing.
    std::vector<eng::Image*> image280_;
    bool hasFirstTap_ = false;
    // A place, not a hat, and it counts only while hasFirstTap_ is true.
    int firstTapButtonNo_ = 0;
    // Local position of a lifted hat; putDownAll returns the hats to zero.
    eng::Vec3 upPos_{0, 100, 0};

protected:
    void start() override;

private:
    void tapPlace(int p);
    int hatAt(int place) const;
    void drawHats();
    void putDownAll();
    eng::Object* hatObject(int k) const;
};

}  // namespace game
