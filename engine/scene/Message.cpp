/*
 * Turns a message argument into text for logs; no argument gives an empty string, and only the int
 * and float cases show their value.
 */
#include "engine/scene/Message.h"

#include <sstream>

namespace eng {

std::string MessageArg::describe() const {
    if (isInt()) return std::to_string(asInt());
    if (isFloat()) {
        std::ostringstream out;
        out << asFloat();
        return out.str();
    }
    return isRecord() ? "<record>" : "";
}

}  // namespace eng
