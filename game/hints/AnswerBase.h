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

    std::vector<eng::ObjectRef> page_ = std::vector<eng::ObjectRef>(2);
    bool recordsHint_ = false;
    std::vector<int> hintNo_ = std::vector<int>(1);
    std::vector<int> saveHintPageNo_ = std::vector<int>(1);

    void onRightButton();
    void onLeftButton();

    int pageNumber() const { return pages_.pageNo(); }

protected:
    void awake() override;

private:
    void saveHintInfo();

    HintPages pages_;
};

}  // namespace game
