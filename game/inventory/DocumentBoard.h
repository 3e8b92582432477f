// What the three document boards (book, memo, ghost picture book) share: while one is open
// the movement buttons and the menu button are hidden, and its close button, tapped once,
// gives them back and removes the board.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace game {

class DocumentBoard : public eng::Component {
public:
    eng::ObjectRef closeButton_;
    eng::ObjectRef closeImage_;
    bool tapBusy_ = false;

    void onCloseButton();

protected:
    void reflectDocumentBoard(eng::Reflector& r);
    void start() override;

    /// The sound request made when the board opens.
    virtual std::string_view openingSound() const = 0;
    /// What the board does at opening.
    virtual void startBoard() {}

private:
    void finishClose();
};

}  // namespace game
