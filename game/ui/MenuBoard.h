// The in-game menu: back to the title, how to play, language, privacy policy, credits, and
// the debug tools in a debug build.
#pragma once

#include "engine/scene/Component.h"
#include "game/core/Messages.h"

namespace game {

class MenuBoard final : public eng::Behaviour<MenuBoard> {
public:
    static constexpr const char* kTypeName = "MenuBoard";
    static void handlers(eng::HandlerTable<MenuBoard>& t);
    void reflect(eng::Reflector& r) override {
        r.field("m_CloseImageObj", m_CloseImageObj);
        r.field("m_VersionText", m_VersionText);
        r.field("m_GrpDebugButtonObj", m_GrpDebugButtonObj);
    }

    eng::ObjectRef m_CloseImageObj;
    eng::ObjectRef m_VersionText;
    eng::ObjectRef m_GrpDebugButtonObj;
    bool m_OnButton = false;

    void OnGoTitleButton() { openAndClose(msg::DispTitle); }
    void OnHowToPlayButton() { openAndClose(msg::DispHowToPlayBoard); }
    void OnLanguageButton() { openAndClose(msg::DispLanguageBoard); }
    void OnSpecialThanksButton() { openAndClose(msg::DispSpecialThanksBoard); }
    void OnPrivacyPolicyButton();
    void OnCloseButton();
    void OnTestSkipButton();
    void DestroyBoard();

    /// "Ver.1.0.4 (7)" for version 104 and build 7.
    static std::string versionText(int versionNo, int buildNo);

protected:
    void start() override;

private:
    void openAndClose(std::string_view request);
};

}  // namespace game
