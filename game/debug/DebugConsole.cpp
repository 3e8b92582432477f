/*
 * Shows a window of 14 lines on the recent log, redrawn every half second and on each scroll.
 * scroll_ counts back from the newest line, so the window moves on as lines arrive.
 */
#include "game/debug/DebugConsole.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"

namespace game {

namespace {
constexpr std::size_t kKept = 200;
}

std::string DebugConsole::visibleText() const {
    auto lines = engine().log().recent(kKept);
    int total = static_cast<int>(lines.size());
    int end = std::max(0, total - scroll_);
    int begin = std::max(0, end - kVisibleLines);
    std::string out;
    for (int i = begin; i < end; ++i) {
        const auto& line = lines[static_cast<std::size_t>(i)];
        out += (line.level == eng::LogLevel::Error ? "[E] " : "    ") + line.text + "\n";
    }
    return out;
}

void DebugConsole::refresh() {
    if (eng::Object* o = object().find("Lines"))
        if (auto* t = o->get<eng::Text>()) t->setText(visibleText());
}

void DebugConsole::update(float dt) {
    sinceRefresh_ += dt;
    if (sinceRefresh_ < kRefreshSeconds) return;
    sinceRefresh_ = 0;
    refresh();
}

void DebugConsole::onScrollUp() {
    int total = static_cast<int>(engine().log().recent(kKept).size());
    // Stops with the oldest lines filling the window: with 20 lines, one press moves 6, not 7.
    scroll_ = std::min(scroll_ + kVisibleLines / 2, std::max(0, total - kVisibleLines));
    refresh();
}

void DebugConsole::onScrollDown() {
    scroll_ = std::max(0, scroll_ - kVisibleLines / 2);
    refresh();
}

}  // namespace game
