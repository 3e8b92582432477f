// The root of an answer template: its pages, the two page buttons and the hint flags that
// showing its pages records.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/hints/HintPages.h"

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

    int PageNo() const { return pages_.pageNo(); }

protected:
    void awake() override;

private:
    void SaveHintInfo();

    HintPages pages_;
};

}  // namespace game
