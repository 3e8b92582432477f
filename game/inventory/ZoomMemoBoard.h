// The memo board: the joined memo shown close up.
#pragma once

#include "game/inventory/DocumentBoard.h"

namespace game {

class ZoomMemoBoard final : public eng::Behaviour<ZoomMemoBoard, DocumentBoard> {
public:
    static constexpr const char* kTypeName = "ZoomMemoBoard";
    static void handlers(eng::HandlerTable<ZoomMemoBoard>& t);
    void reflect(eng::Reflector& r) override { reflectDocumentBoard(r); }

protected:
    const char* openingSound() const override { return "PlayOpenMemoSound"; }
    void layout() override { layoutDocument("ItemRawImage"); }
};

}  // namespace game
