// The root of a hint template: its pages, the page buttons, where the hint starts, and the
// hint flags that reading it records.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/hints/HintPages.h"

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

    int PageNo() const { return pages_.pageNo(); }

protected:
    void awake() override;

private:
    void SetPageButton();
    void SaveHintInfo();

    HintPages pages_;
    eng::ObjectRef m_AnswerButtonObj;
};

}  // namespace game
