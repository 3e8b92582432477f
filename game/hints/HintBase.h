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

    std::vector<eng::ObjectRef> page_ = std::vector<eng::ObjectRef>(2);
    int hintScreenNo_ = 0;
    int startPageNo_ = 0;
    bool offersAnswer_ = false;
    bool recordsHint_ = false;
    std::vector<int> hintNo_ = std::vector<int>(1);
    std::vector<int> saveHintPageNo_ = std::vector<int>(1);

    void onRightButton();
    void onLeftButton();
    void onAnswerButton();

    int pageNumber() const { return pages_.pageNo(); }

protected:
    void awake() override;

private:
    void setPageButton();
    void saveHintInfo();

    HintPages pages_;
    eng::ObjectRef answerButton_;
};

}  // namespace game
