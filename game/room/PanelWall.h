// A wall view: owns the one open screen of its wall. Opening a screen closes the open one
// and builds the screen's template (or its solved variant) under the wall's layout parent.
// Each of the five walls is a subclass with its own routing table.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

/// The walls by the number buttons use to name them.
enum class PanelWallTag { PanelWall1 = 0, PanelWall2 = 1, PanelWall3 = 2, PanelWall4 = 3, PanelWall5 = 4 };
/// "PanelWall1".."PanelWall5" for 0..4; "" for anything else.
const char* panelWallTagName(int tag);

class PanelWall : public eng::Component {
public:
    void reflect(eng::Reflector& r) override;

    /// The parent of the screen instances.
    eng::ObjectRef canvasParent_;

    void resetForGameStart();
    void clearScreen();
    void onScreenButton(int n);

    /// The tag of this wall's object ("PanelWall2").
    virtual const char* wallTag() const = 0;
    /// 1 to 5, as in its tag.
    int wallNumber() const { return wallTag()[9] - '0'; }
    int baseScreen() const;
    /// The wall is the one the room shows now.
    bool isCurrent() const;

    /// The template built for screen n: "screens/<n>".
    static std::string templateName(int n);

protected:
    /// The wall's table: picks the screen to build for n (may change it, and may set
    /// nowScreenNo), or returns false when n is not a screen of this wall. Runs after the
    /// open screen was closed.
    virtual bool route(int& n) = 0;
    /// Runs after the open screen closed, before the screen number changes.
    virtual void leaving() {}
    /// Runs after the screen `chosen` was built for the request `requested`.
    virtual void followUp(int /*requested*/, int /*chosen*/) {}
    /// Closes the open screen, builds `n` under the layout parent, returns the instance.
    eng::Object* build(int n);
    bool eventOn(int event) const;
    bool hintOn(int hint) const;
    /// A puzzle screen of this wall in the puzzle table opens as its solved view once its
    /// event is on (n becomes the solved view); false when n is no such screen.
    bool openSolvedView(int& n) const;
};

/// The message handlers are the same for every wall; each subclass registers them.
template <class T>
void registerWallHandlers(eng::HandlerTable<T>& t) {
    t.on("GameStartInitProc", &T::resetForGameStart).on("ClearScreen", &T::clearScreen);
    t.on("OnScreenButton", &T::onScreenButton);
}

}  // namespace game
