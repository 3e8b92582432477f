// The memo board: the joined memo shown close up.
#pragma once

#include "game/core/Messages.h"
#include "game/inventory/DocumentBoard.h"

namespace game {

class ZoomMemoBoard final : public eng::Behaviour<ZoomMemoBoard, DocumentBoard> {
public:
    static constexpr const char* kTypeName = "ZoomMemoBoard";
    static void handlers(eng::HandlerTable<ZoomMemoBoard>& t);
    void reflect(eng::Reflector& r) override { reflectDocumentBoard(r); }

protected:
    std::string_view openingSound() const override { return msg::PlayOpenMemoSound; }
};

}  // namespace game
