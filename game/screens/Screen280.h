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
    // These number the hats, not the places. The same index selects the entry in hatStatus, the
    // object and the sprite list a to e.
    static constexpr int HAT_TSUBA = 0;
    static constexpr int HAT_KOMORI = 1;
    static constexpr int HAT_SILKHAT = 2;
    static constexpr int HAT_MIMI = 3;
    static constexpr int HAT_MAJO = 4;

    static void handlers(eng::HandlerTable<Screen280>& t) {
        t.on("OnButton1", &Screen280::OnButton1).on("OnButton2", &Screen280::OnButton2);
        t.on("OnButton3", &Screen280::OnButton3).on("OnButton4", &Screen280::OnButton4);
        t.on("OnButton5", &Screen280::OnButton5);
    }
    void reflect(eng::Reflector& r) override;

    // Each button stands for a fixed place, so button 3 taps place 2 whichever hat hangs there.
    void OnButton1() { tapPlace(0); }
    void OnButton2() { tapPlace(1); }
    void OnButton3() { tapPlace(2); }
    void OnButton4() { tapPlace(3); }
    void OnButton5() { tapPlace(4); }
    void CheckAngo();

    eng::ObjectRef m_LockImageObj;
    eng::ObjectRef m_Button270Obj;
    eng::ObjectRef m_Button290Obj;
    std::vector<eng::ObjectRef> m_Image280Obj;
    std::vector<std::string> m_Image280aSprite, m_Image280bSprite, m_Image280cSprite, m_Image280dSprite,
        m_Image280eSprite;
    // Not owned: start fills it from the hat objects. It is empty before that and holds null where
    // an image is missing, so uses must test for both.
    std::vector<eng::Image*> m_Image280;
    // True between the tap that lifts a hat and the tap that completes the pair.
    bool m_OnFirstTap = false;
    // A place, not a hat index; it has meaning only while m_OnFirstTap is true.
    int m_FirstTapButtonNo = 0;
    // Local position of a lifted hat; putDownAll returns the hats to zero.
    eng::Vec3 m_UpPos{0, 100, 0};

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
