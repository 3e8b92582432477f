/*
 * Keeps the debug pages as a stack: the children of "Pages", with the last one on view. pushPage
 * hides the others and adds one, and the back button removes the last and shows the one below.
 */
#include "game/debug/DebugSheetController.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"

namespace game {

eng::Object* DebugSheetController::pages() const {
    return object().find("Pages");
}

void DebugSheetController::start() {
    eng::Object* initial = pages() ? pages()->find("Initial") : nullptr;
    if (!initial) return;
    addLink(*initial, "DebugPage", [this] { pushPage("debug/DebugPage"); });
}

eng::Object* DebugSheetController::addLink(eng::Object& page, const std::string& label,
                                           std::function<void()> open) {
    eng::Scene& scene = page.scene();
    std::size_t index = 0;
    // Links already on the page set the place of the new one, so this must run before it is
    // created. The third link finds two and lands at 300 - 280 = 20.
    page.forEachChild([&](eng::Object& c) { index += c.name().rfind("Link", 0) == 0; });
    eng::Object* link = scene.create("Link" + label, &page);
    link->setSize({700, 110});
    link->setLocalPosition({0, 300 - 140.f * static_cast<float>(index), 0});
    link->add<eng::Image>()->setPicture("debug/link");
    link->add<eng::Button>()->addListener(std::move(open));
    eng::Object* text = scene.create("Text", link);
    text->stretchOverParent();
    auto* t = text->add<eng::Text>();
    t->setText(label);
    t->setFontSize(44);
    // Keeps the label, which covers the whole link, from taking the press meant for the button.
    t->setRaycastTarget(false);
    return link;
}

void DebugSheetController::pushPage(const std::string& templateName) {
    eng::Object* holder = pages();
    if (!holder) return;
    for (eng::Object* page : holder->children()) page->setActive(false);
    scene().instantiate(templateName, holder, {0, 0, 0});
}

void DebugSheetController::onBackButton() {
    eng::Object* holder = pages();
    if (!holder) return;
    auto list = holder->children();
    // With no page below to return to, back closes the sheet; past this test size() - 2 is a valid
    // index.
    if (list.size() <= 1) {
        onCloseButton();
        return;
    }
    scene().destroy(list.back());
    list[list.size() - 2]->setActive(true);
}

void DebugSheetController::onCloseButton() {
    scene().destroy(&object());
}

}  // namespace game
