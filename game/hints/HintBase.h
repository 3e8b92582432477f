// The root of a hint template: its pages, the page buttons, where the hint starts, and the
// hint flags that reading it records.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

class HintBase final : public eng::Behaviour<HintBase> {
public:
    static constexpr const char* kTypeName = "HintBase";
    static void handlers(eng::HandlerTable<HintBase>& t);
    void reflect(eng::Reflector& r) override;

    std::vector<eng::ObjectRef> m_PageObj = std::vector<eng::ObjectRef>(2);
    int m_HintScreenNo = 0;
    int m_StartPageNo = 0;
    bool m_OnAnswer = false;
    bool m_OnHint = false;
    std::vector<int> m_HintNo = std::vector<int>(1);
    std::vector<int> m_SaveHintPageNo = std::vector<int>(1);

    void OnRightButton();
    void OnLeftButton();
    void OnAnserButton();

    int PageNo() const { return m_PageNo; }

protected:
    void awake() override;

private:
    void TurnPage(int step, const char* picture);
    void ShowPage(int pageNo, bool on);
    void SetPageButton();
    void SaveHintInfo();
    int PageCount() const { return static_cast<int>(m_PageObj.size()); }

    int m_PageNo = 0;
    bool m_OnButton = false;
    eng::ObjectRef m_RightButtonObj;
    eng::ObjectRef m_LeftButtonObj;
    eng::ObjectRef m_AnswerButtonObj;
};

}  // namespace game
