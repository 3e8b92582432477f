// The pumpkin tower: five stacked pumpkins, each turned through six faces by a tap. The faces
// drawn on the card in the box of wall 1 open it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class Screen470 final : public eng::Behaviour<Screen470> {
public:
    static constexpr const char* kTypeName = "Screen470";
    static constexpr int kPumpkins = 5;
    static constexpr int kFaces = 6;
    static constexpr std::array<int, kPumpkins> kSolution = {4, 2, 4, 4, 2};

    static void handlers(eng::HandlerTable<Screen470>& t) {
        t.on("OnButton1", &Screen470::onButton1).on("OnButton2", &Screen470::onButton2);
        t.on("OnButton3", &Screen470::onButton3).on("OnButton4", &Screen470::onButton4);
        t.on("OnButton5", &Screen470::onButton5).on("OnBackButton", &Screen470::onBackButton);
    }
    void reflect(eng::Reflector& r) override;

    void onButton1() { turn(0); }
    void onButton2() { turn(1); }
    void onButton3() { turn(2); }
    void onButton4() { turn(3); }
    void onButton5() { turn(4); }
    void onBackButton();

    eng::ObjectRef lockImage_;
    std::vector<eng::ObjectRef> pumpkinImage_ = std::vector<eng::ObjectRef>(kPumpkins);
    std::vector<std::string> pumpkin1Sprite_ = std::vector<std::string>(kFaces);
    std::vector<std::string> pumpkin2Sprite_ = std::vector<std::string>(kFaces);
    std::vector<std::string> pumpkin3Sprite_ = std::vector<std::string>(kFaces);
    std::vector<std::string> pumpkin4Sprite_ = std::vector<std::string>(kFaces);
    std::vector<std::string> pumpkin5Sprite_ = std::vector<std::string>(kFaces);
    std::vector<int> pumpkinNo_ = std::vector<int>(kPumpkins, 0);
    bool unlocked_ = false;

protected:
    void start() override;
    void onDestroy() override;

private:
    void turn(int k);
    void showFace(int k);
    bool checkCode() const;
    const std::vector<std::string>& sprites(int k) const;
};

}  // namespace game
