// The root of an answer template: its pages, the two page buttons and the hint flags that
// showing its pages records.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

class AnswerBase final : public eng::Behaviour<AnswerBase> {
public:
    static constexpr const char* kTypeName = "AnswerBase";
    static void handlers(eng::HandlerTable<AnswerBase>& t);
    void reflect(eng::Reflector& r) override;

    std::vector<eng::ObjectRef> m_PageObj = std::vector<eng::ObjectRef>(2);
    bool m_OnHint = false;
    std::vector<int> m_HintNo = std::vector<int>(1);
    std::vector<int> m_SaveHintPageNo = std::vector<int>(1);

    void OnRightButton();
    void OnLeftButton();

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
};

}  // namespace game
