// Why and for which item the item zoom board opens.
#pragma once

namespace game {

struct ZoomItemInfo {
    ZoomItemInfo(int itemNumber, int zoomReason) : itemNo(itemNumber), zoomType(zoomReason) {}
    int itemNo;
    int zoomType;  // Const::ZoomItemType
};

}  // namespace game
