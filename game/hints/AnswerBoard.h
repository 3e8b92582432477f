// The answer board: shows the answer template of the hint the hint board chose last.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class AnswerBoard final : public eng::Behaviour<AnswerBoard> {
public:
    static constexpr const char* kTypeName = "AnswerBoard";
    static constexpr int kAnswerCount = 11;
    static constexpr int kNoAnswer = 99;
    static void handlers(eng::HandlerTable<AnswerBoard>& t) {
        t.on("OnCloseButton", &AnswerBoard::onCloseButton);
    }
    void reflect(eng::Reflector& r) override;

    /// Answer template names, parallel to answerNo_ (the hint number each one answers).
    std::vector<std::string> answerTemplates_ = std::vector<std::string>(kAnswerCount);
    std::vector<int> answerNo_ = std::vector<int>(kAnswerCount);
    eng::ObjectRef closeImage_;

    void onCloseButton();

    /// Index of the first answer for `hintNo`, or kNoAnswer.
    int findAnswer(int hintNo) const;

protected:
    void awake() override;
};

}  // namespace game
