// The how-to-play board: five pages leafed through with left and right buttons (wrapping
// round at both ends) and a close button.
#pragma once

#include <array>
#include <functional>

#include "engine/scene/Component.h"

namespace game {

class HowToPlayBoard final : public eng::Behaviour<HowToPlayBoard> {
public:
    static constexpr const char* kTypeName = "HowToPlayBoard";
    static constexpr int kPageCount = 5;
    static void handlers(eng::HandlerTable<HowToPlayBoard>& t);
    void reflect(eng::Reflector& r) override;

    eng::ObjectRef page1_;
    eng::ObjectRef page2_;
    eng::ObjectRef page3_;
    eng::ObjectRef page4_;
    eng::ObjectRef page5_;
    eng::ObjectRef leftButton_;
    eng::ObjectRef rightButton_;
    eng::ObjectRef closeButton_;
    eng::ObjectRef leftButtonImage_;
    eng::ObjectRef rightButtonImage_;
    eng::ObjectRef closeImage_;

    void onLeftButton();
    void onRightButton();
    void onCloseButton();

    /// Index of the page shown, 0 .. 4.
    int pageNumber() const { return pageNo_; }

protected:
    void awake() override;

private:
    void turnPage(int step, const eng::ObjectRef& picture);
    void showPage(int pageNo, bool on);
    /// Punches a button picture and runs `done` when the punch is over (at once without a picture).
    void Punch(const eng::ObjectRef& picture, float seconds, std::function<void()> done);

    std::array<eng::ObjectRef, kPageCount> pageTable_;
    int pageNo_ = 0;
    bool tapBusy_ = false;
};

}  // namespace game
