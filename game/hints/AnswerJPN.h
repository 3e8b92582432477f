// An element of an answer page shown only in Japanese.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class AnswerJPN final : public eng::Behaviour<AnswerJPN> {
public:
    static constexpr const char* kTypeName = "AnswerJPN";

protected:
    void onEnable() override;
    void update(float dt) override;

private:
    void HideUnlessJapanese();
};

}  // namespace game
