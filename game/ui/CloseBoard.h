// A board's close button and the buttons that lead on to another board: the tap sound, then
// the board is gone (after press feedback on a close button). A second tap is ignored.
#pragma once

#include <string_view>

namespace eng {
class Component;
class Object;
}  // namespace eng

namespace game {

/// Closes the board `board` is on after press feedback on `picture`; ignored while `tapBusy`.
void closeBoard(eng::Component& board, eng::Object* picture, bool& tapBusy);
/// Asks the interface controller for another board (`request`) and closes this one at once;
/// ignored while `tapBusy`.
void openInstead(eng::Component& board, std::string_view request, bool& tapBusy);

}  // namespace game
