// The ghost picture book: an old picture book of the room's ghosts, open on the page where one
// of them hides. Tapping it frees that ghost (event SHIKAKE1): the drawing fades, the ghost
// swells out of the page and flies away.
#pragma once

#include "game/core/Messages.h"
#include "game/inventory/DocumentBoard.h"

namespace game {

class ZoomObakeBookBoard final : public eng::Behaviour<ZoomObakeBookBoard, DocumentBoard> {
public:
    static constexpr const char* kTypeName = "ZoomObakeBookBoard";
    static void handlers(eng::HandlerTable<ZoomObakeBookBoard>& t);
    void reflect(eng::Reflector& r) override;

    eng::ObjectRef m_HideObakeImageObj;
    eng::ObjectRef m_ObakeImageObj;

    void OnObakeButton();

protected:
    std::string_view openingSound() const override { return msg::PlayBookTurnPageSound; }
    void startBoard() override;
    void layout() override;

private:
    void FreeObake();
};

}  // namespace game
