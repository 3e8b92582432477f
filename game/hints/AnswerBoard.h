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
        t.on("OnCloseButton", &AnswerBoard::OnCloseButton);
    }
    void reflect(eng::Reflector& r) override;

    /// Answer template names, parallel to m_AnswerNo (the hint number each one answers).
    std::vector<std::string> m_AnswerObj = std::vector<std::string>(kAnswerCount);
    std::vector<int> m_AnswerNo = std::vector<int>(kAnswerCount);
    eng::ObjectRef m_CloseImageObj;

    void OnCloseButton();

    /// Index of the first answer for `hintNo`, or kNoAnswer.
    int FindAnswer(int hintNo) const;

protected:
    void awake() override;
};

}  // namespace game
