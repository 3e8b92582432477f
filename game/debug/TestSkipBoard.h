// Debug mode: jump to any checkpoint of the play-through; the saved game is replaced by the
// state at that checkpoint and the title is shown.
#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"

namespace game {

class TestSkipBoard final : public eng::Behaviour<TestSkipBoard> {
public:
    static constexpr const char* kTypeName = "TestSkipBoard";
    static constexpr int kButtons = 32;
    static void handlers(eng::HandlerTable<TestSkipBoard>& t);
    void reflect(eng::Reflector& r) override { r.field("m_CloseImageObj", closeImage_); }

    eng::ObjectRef closeImage_;
    bool tapBusy_ = false;
    std::array<std::string, kButtons> buttonName_;  // the label keys of the skip buttons

    /// Skips to checkpoint n (1 to 32; those past the last puzzle act as the last).
    void skipTo(int n);
    void onCloseButton();

protected:
    void awake() override;
    void start() override;

private:
    static constexpr float kSkipAfterScreensClose = 0.1f;
    void replaceGame(int n);
    bool skipPending_ = false;
};

}  // namespace game
