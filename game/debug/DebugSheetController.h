// The debug sheet: a small page-based menu of debug mode. Its first page links to the debug
// page, which links to the log console.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace game {

class DebugSheetController final : public eng::Behaviour<DebugSheetController> {
public:
    static constexpr const char* kTypeName = "DebugSheetController";
    static void handlers(eng::HandlerTable<DebugSheetController>& t) {
        t.on("OnCloseButton", &DebugSheetController::onCloseButton)
            .on("OnBackButton", &DebugSheetController::onBackButton);
    }

    /// Shows the page built from `templateName` in place of the current one.
    void pushPage(const std::string& templateName);
    void onBackButton();
    void onCloseButton();
    /// Adds a link button labelled `label` to a page; the list grows downwards.
    static eng::Object* addLink(eng::Object& page, const std::string& label, std::function<void()> open);

protected:
    void start() override;

private:
    eng::Object* pages() const;
};

}  // namespace game
