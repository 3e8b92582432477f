// Why and for which item the item zoom board opens.
#pragma once

namespace game {

struct ZoomItemInfo {
    ZoomItemInfo(int _itemNo, int _zoomType) : itemNo(_itemNo), zoomType(_zoomType) {}
    int itemNo;
    int zoomType;  // Const::ZoomItemType
};

}  // namespace game
