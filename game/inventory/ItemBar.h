// The item bar: six slots below the room. A tap selects an item; a tap on the selected item
// zooms it. The bar owns the slot table and its store keys.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/core/Const.h"

namespace eng {
class Image;
}

namespace game {

class ItemBar final : public eng::Behaviour<ItemBar> {
public:
    static constexpr const char* kTypeName = "ItemObj";
    static constexpr int kEmptySlot = Const::ItemSlot::kEmpty;
    static void handlers(eng::HandlerTable<ItemBar>& t);
    void reflect(eng::Reflector& r) override;

    std::vector<eng::ObjectRef> itemImage_;
    std::vector<eng::ObjectRef> frameImage_;
    eng::Color selectColor_ = eng::Color::from8(255, 132, 0, 255);
    eng::Color noSelectColor_ = eng::Color::from8(255, 255, 255, 255);

    void getItem(int item);
    void returnItemToBar(int item);
    void useItem(int item);
    void putItem(int item);
    void deleteItem(int item);
    void setItemField(int slot);
    void clearFrameImage();
    void pressItemSlot(int slot);
    void onItemButton1() { pressItemSlot(0); }
    void onItemButton2() { pressItemSlot(1); }
    void onItemButton3() { pressItemSlot(2); }
    void onItemButton4() { pressItemSlot(3); }
    void onItemButton5() { pressItemSlot(4); }
    void onItemButton6() { pressItemSlot(5); }

protected:
    void onEnable() override;

private:
    bool addToItemBar(int item);
    void saveItemField(int slot);
    void drawSlot(int slot);
    eng::Image* slotImage(int slot) const;
    eng::Image* frameImage(int slot) const;
    void setFrame(int slot, eng::Color color);
};

}  // namespace game
