// The item bar: six slots below the room. A tap selects an item; a tap on the selected item
// zooms it. The bar owns the slot table and its store keys.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class Image;
}

namespace game {

class ItemObj final : public eng::Behaviour<ItemObj> {
public:
    static constexpr const char* kTypeName = "ItemObj";
    static constexpr int EMPTY = 99;
    static void handlers(eng::HandlerTable<ItemObj>& t);
    void reflect(eng::Reflector& r) override;

    std::vector<eng::ObjectRef> m_ItemImage;
    std::vector<eng::ObjectRef> m_FrameImage;
    eng::Color selectColor = eng::Color::from8(255, 132, 0, 255);
    eng::Color noSelectColor = eng::Color::from8(255, 255, 255, 255);

    void GetItem(int item);
    void GetAgainItem(int item);
    void UseItem(int item);
    void PutItem(int item);
    void DeleteItem(int item);
    void SetItemField(int slot);
    void ClearFrameImage();
    void ItemButtonProc(int slot);
    void OnItemButton1() { ItemButtonProc(0); }
    void OnItemButton2() { ItemButtonProc(1); }
    void OnItemButton3() { ItemButtonProc(2); }
    void OnItemButton4() { ItemButtonProc(3); }
    void OnItemButton5() { ItemButtonProc(4); }
    void OnItemButton6() { ItemButtonProc(5); }

protected:
    void onEnable() override;

private:
    bool GetItemProc(int item);
    void SaveItemField(int slot);
    void drawSlot(int slot);
    eng::Image* slotImage(int slot) const;
    eng::Image* frameImage(int slot) const;
    void setFrame(int slot, eng::Color color);
};

}  // namespace game
