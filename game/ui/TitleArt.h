// The title art: on tablets it sits lower and its picture grows to fill the taller view.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class TitleArt final : public eng::Behaviour<TitleArt> {
public:
    static constexpr const char* kTypeName = "TitleObj";

protected:
    void start() override;
};

}  // namespace game
