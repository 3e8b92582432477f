// The ghost picture book: an old picture book of the room's ghosts, open on the page where one
// of them hides. Tapping it frees that ghost (event kPictureBookGhost): the drawing fades, the ghost
// swells out of the page and flies away.
#pragma once

#include "game/core/Messages.h"
#include "game/inventory/DocumentBoard.h"

namespace game {

class ZoomGhostBookBoard final : public eng::Behaviour<ZoomGhostBookBoard, DocumentBoard> {
public:
    static constexpr const char* kTypeName = "ZoomObakeBookBoard";
    static void handlers(eng::HandlerTable<ZoomGhostBookBoard>& t);
    void reflect(eng::Reflector& r) override;

    eng::ObjectRef hiddenGhostImage_;
    eng::ObjectRef ghostImage_;

    void onGhostButton();

protected:
    std::string_view openingSound() const override { return msg::PlayBookTurnPageSound; }
    void startBoard() override;

private:
    void freeGhost();
};

}  // namespace game
