// The in-game log console of the debug sheet: the most recent log lines, newest last,
// scrolled with its two buttons; errors stand out in red.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class DebugConsole final : public eng::Behaviour<DebugConsole> {
public:
    static constexpr const char* kTypeName = "DebugConsole";
    static constexpr const char* kName = "Console";
    static constexpr int kVisibleLines = 14;
    static constexpr float kRefreshSeconds = 0.5f;
    static void handlers(eng::HandlerTable<DebugConsole>& t) {
        t.on("OnScrollUp", &DebugConsole::onScrollUp).on("OnScrollDown", &DebugConsole::onScrollDown);
    }
    void reflect(eng::Reflector& r) override { r.field("m_Scroll", scroll_); }

    /// Lines scrolled back from the newest (0 shows the newest lines).
    int scroll_ = 0;
    void onScrollUp();
    void onScrollDown();
    /// The text shown for the current scroll position.
    std::string visibleText() const;
    float nextWakeIn() const override { return eng::wakeAfter(kRefreshSeconds, sinceRefresh_); }

protected:
    void start() override { refresh(); }
    void update(float dt) override;

private:
    void refresh();
    float sinceRefresh_ = 0;
};

}  // namespace game
