#include "game/debug/DebugLoadButton.h"

#include "engine/scene/Engine.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/ui/PressFeedback.h"

namespace game {

using AC = ApplicationController;

namespace {

/// Reads a snapshot digit string (or the default) into `values`, then writes the saved key.
template <std::size_t N>
void restoreDigits(eng::KeyValueStore& store, const char* snapshot, const char* saved,
                   std::array<int, N>& values, int fallback) {
    values.fill(fallback);
    if (store.hasKey(snapshot)) fromDigitString(store.getString(snapshot), values.data(), N, fallback);
    store.setString(saved, toDigitString(values));
}

void restoreInt(eng::KeyValueStore& store, const char* snapshot, const char* saved, int& value,
                int fallback) {
    value = store.hasKey(snapshot) ? store.getInt(snapshot, fallback) : fallback;
    store.setInt(saved, value);
}

}  // namespace

void DebugLoadButton::OnLoadButton() {
    playSound(object(), "PlaySystemButtonTapSound");
    eng::KeyValueStore& store = engine().store();
    namespace Key = Const::StoreKey;
    restoreDigits(store, Key::SaveEventInfo, Key::EventInfo, AC::eventInfo, Const::EventInfo::OFF);
    restoreDigits(store, Key::SaveHintInfo, Key::HintInfo, AC::hintInfo, Const::HintInfo::OFF);
    restoreDigits(store, Key::SaveItemInfo, Key::ItemInfo, AC::itemInfo, Const::ItemInfo::NO_ITEM);
    for (std::size_t slot = 0; slot < AC::itemTBL.size(); ++slot)
        restoreInt(store, Key::SaveItem[slot], Key::Item[slot], AC::itemTBL[slot], 99);
    restoreDigits(store, Key::SaveTamagoStatus, Key::TamagoStatus, AC::tamagoStatus,
                  Const::TamagoStatusBreak::OFF);
    restoreInt(store, Key::SaveMinamiCurtainOpen, Key::MinamiCurtainOpen, AC::minamiCurtainOpen,
               Const::Curtain::OPEN);
    restoreInt(store, Key::SaveNishiCurtainOpen, Key::NishiCurtainOpen, AC::nishiCurtainOpen,
               Const::Curtain::CLOSE);
    restoreDigits(store, Key::SaveCandleStatus, Key::CandleStatus, AC::candleStatus, Const::CandleFire::OFF);
    store.save();
    scene().sendToTag("UIController", "DispTitle");
    if (eng::Object* board = m_MenuBoardObj.get()) board->sendMessage("DestroyBoard");
}

}  // namespace game
