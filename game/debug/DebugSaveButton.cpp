#include "game/debug/DebugSaveButton.h"

#include "engine/scene/Engine.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/ui/PressFeedback.h"

namespace game {

using AC = ApplicationController;

void DebugSaveButton::OnSaveButton() {
    playSound(object(), "PlaySystemButtonTapSound");
    eng::KeyValueStore& store = engine().store();
    namespace Key = Const::StoreKey;
    store.setString(Key::SaveEventInfo, toDigitString(AC::eventInfo));
    store.setString(Key::SaveHintInfo, toDigitString(AC::hintInfo));
    store.setString(Key::SaveItemInfo, toDigitString(AC::itemInfo));
    for (std::size_t slot = 0; slot < AC::itemTBL.size(); ++slot)
        store.setInt(Key::SaveItem[slot], AC::itemTBL[slot]);
    store.setString(Key::SaveTamagoStatus, toDigitString(AC::tamagoStatus));
    store.setInt(Key::SaveMinamiCurtainOpen, AC::minamiCurtainOpen);
    store.setInt(Key::SaveNishiCurtainOpen, AC::nishiCurtainOpen);
    store.setString(Key::SaveCandleStatus, toDigitString(AC::candleStatus));
    store.save();
}

}  // namespace game
