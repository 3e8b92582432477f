// The pumpkin tower: five stacked pumpkins, each turned through six faces by a tap. The faces
// drawn on the card in the box of wall 1 open it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

// Each pumpkin has one index k, from 0 to 4, used alike for its button, image, sprite list,
// current face and place in the answer, so these must stay in the same order.
class Screen470 final : public eng::Behaviour<Screen470> {
public:
    static constexpr const char* kTypeName = "Screen470";
    static constexpr int kPumpkins = 5;
    static constexpr int kFaces = 6;
    // Zero-based faces, each below kFaces. From a tower with every face at 0 the answer takes 4 +
    // 2 + 4 + 4 + 2 = 16 taps.
    static constexpr std::array<int, kPumpkins> kSeikai = {4, 2, 4, 4, 2};

    static void handlers(eng::HandlerTable<Screen470>& t) {
        t.on("OnButton1", &Screen470::OnButton1).on("OnButton2", &Screen470::OnButton2);
        t.on("OnButton3", &Screen470::OnButton3).on("OnButton4", &Screen470::OnButton4);
        t.on("OnButton5", &Screen470::OnButton5).on("OnBackButton", &Screen470::OnBackButton);
    }
    void reflect(eng::Reflector& r) override;

    void OnButton1() { turn(0); }
    void OnButton2() { turn(1); }
    void OnButton3() { turn(2); }
    void OnButton4() { turn(3); }
    void OnButton5() { turn(4); }
    void OnBackButton();

    eng::ObjectRef m_LockImageObj;
    std::vector<eng::ObjectRef> m_PumpkinImage = std::vector<eng::ObjectRef>(kPumpkins);
    // One list per pumpkin, holding a picture name for each face; sprites() picks the list and the
    // face number picks the entry.
    std::vector<std::string> m_Pumpkin1Sprite = std::vector<std::string>(kFaces);
    std::vector<std::string> m_Pumpkin2Sprite = std::vector<std::string>(kFaces);
    std::vector<std::string> m_Pumpkin3Sprite = std::vector<std::string>(kFaces);
    std::vector<std::string> m_Pumpkin4Sprite = std::vector<std::string>(kFaces);
    std::vector<std::string> m_Pumpkin5Sprite = std::vector<std::string>(kFaces);
    // The current face of each pumpkin, kept from 0 to kFaces - 1 by start() and turn().
    std::vector<int> m_PumpkinNo = std::vector<int>(kPumpkins, 0);
    // True only when the tower was solved during this visit; start() clears it.
    bool m_OnUnlock = false;

protected:
    void start() override;
    void onDestroy() override;

private:
    void turn(int k);
    void showFace(int k);
    bool CheckAngo() const;
    const std::vector<std::string>& sprites(int k) const;
};

}  // namespace game
