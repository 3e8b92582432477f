#include "game/screens/Screen130.h"

#include "engine/scene/Graphics.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"

namespace game {

namespace {
constexpr std::array<int, 5> kAnswer{3, 0, 6, 2, 5};

bool solved(const GameState& state) {
    return state.eventInfo.at(Const::Event::SHIKAKE3) == Const::EventInfo::ON;
}
}  // namespace

void Screen130::show(int wheel) {
    auto k = static_cast<std::size_t>(wheel);
    if (k >= m_ButtonText.size()) return;
    if (eng::Object* label = m_ButtonText[k].get())
        if (auto* text = label->get<eng::Text>()) text->setText(std::to_string(m_ButtonNo[k]));
}

void Screen130::start() {
    GameState& state = gameState(*this);
    for (std::size_t k = 0; k < m_ButtonNo.size(); ++k) {
        char c = k < state.shikake3Pass.size() ? state.shikake3Pass[k] : '0';
        m_ButtonNo[k] = (c >= '0' && c <= '9') ? c - '0' : 0;
        show(static_cast<int>(k));
    }
}

void Screen130::onDestroy() {
    std::string digits;
    for (int d : m_ButtonNo) digits += static_cast<char>('0' + d);
    gameState(*this).shikake3Pass = digits;
}

void Screen130::turn(int wheel) {
    if (solved(gameState(*this))) return;
    auto k = static_cast<std::size_t>(wheel);
    m_ButtonNo[k] = (m_ButtonNo[k] + 1) % 10;
    show(wheel);
    CheckNo();
}

void Screen130::CheckNo() {
    scene().sendToTag("AudioMixerController", msg::PlayButtonTapSound);
    if (m_ButtonNo != kAnswer) return;
    if (eng::Object* lock = m_LockImageObj.get()) lock->sendMessage(msg::UnlockKey);
    scene().sendToTag("GameController", msg::SaveEventInfo, eng::MessageArg(Const::Event::SHIKAKE3));
}

}  // namespace game
