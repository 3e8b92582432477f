// The in-game menu: back to the title, how to play, language, carrying the game to another
// device, privacy policy, credits, and the debug tools in a debug build.
#pragma once

#include "engine/scene/Component.h"
#include "game/core/Messages.h"

namespace game {

class MenuBoard final : public eng::Behaviour<MenuBoard> {
public:
    static constexpr const char* kTypeName = "MenuBoard";
    static void handlers(eng::HandlerTable<MenuBoard>& t);
    void reflect(eng::Reflector& r) override {
        r.field("m_CloseImageObj", closeImage_);
        r.field("m_VersionText", versionText_);
        r.field("m_GrpDebugButtonObj", debugButtonGroup_);
    }

    eng::ObjectRef closeImage_;
    eng::ObjectRef versionText_;
    eng::ObjectRef debugButtonGroup_;
    bool tapBusy_ = false;

    void onGoTitleButton() { openAndClose(msg::DispTitle); }
    void onHowToPlayButton() { openAndClose(msg::DispHowToPlayBoard); }
    void onLanguageButton() { openAndClose(msg::DispLanguageBoard); }
    void onTransferButton() { openAndClose(msg::DispTransferBoard); }
    void onSpecialThanksButton() { openAndClose(msg::DispSpecialThanksBoard); }
    void onPrivacyPolicyButton();
    void onCloseButton();
    void onTestSkipButton();
    void destroyBoard();

    /// "Ver.1.0.4 (7)" for version 104 and build 7.
    static std::string versionText(int versionNo, int buildNo);

protected:
    void start() override;

private:
    void openAndClose(std::string_view request);
};

}  // namespace game
