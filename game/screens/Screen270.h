// Four gauges, each raised by its button: the ghosts' eye heights seen behind the west
// curtain are the code.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class Screen270 final : public eng::Behaviour<Screen270> {
public:
    static constexpr const char* kTypeName = "Screen270";
    static constexpr int MEMORI1_BUTTON = 0;
    static constexpr int MEMORI2_BUTTON = 1;
    static constexpr int MEMORI3_BUTTON = 2;
    static constexpr int MEMORI4_BUTTON = 3;
    static constexpr int kLevels = 5;  // 0 .. 4 marks
    // Compared by index with m_ButtonCount, so the order of presses does not matter. From four
    // empty gauges it takes 4 + 1 + 3 + 2 = 10 presses.
    static constexpr std::array<int, 4> kSolution = {4, 1, 3, 2};

    static void handlers(eng::HandlerTable<Screen270>& t) {
        t.on("OnButton1", &Screen270::OnButton1).on("OnButton2", &Screen270::OnButton2);
        t.on("OnButton3", &Screen270::OnButton3).on("OnButton4", &Screen270::OnButton4);
    }
    void reflect(eng::Reflector& r) override;

    void OnButton1() { raise(MEMORI1_BUTTON); }
    void OnButton2() { raise(MEMORI2_BUTTON); }
    void OnButton3() { raise(MEMORI3_BUTTON); }
    void OnButton4() { raise(MEMORI4_BUTTON); }
    void CheckAngo();

    eng::ObjectRef m_LockImageObj;
    // Indexed by button. A missing entry only loses the brief flash; the press still counts.
    std::vector<eng::ObjectRef> m_ButtonOffImageObj;
    // The order within each of these four lists matters, because drawGauge shows the first entries
    // up to the level.
    std::vector<eng::ObjectRef> m_Memori1Obj;
    std::vector<eng::ObjectRef> m_Memori2Obj;
    std::vector<eng::ObjectRef> m_Memori3Obj;
    std::vector<eng::ObjectRef> m_Memori4Obj;
    // Current level of each gauge, indexed by the MEMORI constants; start refills it from the
    // shared string.
    std::vector<int> m_ButtonCount = std::vector<int>(4, 0);

protected:
    void start() override;
    void onDestroy() override;

private:
    void raise(int k);
    void drawGauge(int k);
    // Returns the list itself, not a copy; an index other than 0, 1 or 2 gets the fourth list.
    std::vector<eng::ObjectRef>& marks(int k);
};

}  // namespace game
