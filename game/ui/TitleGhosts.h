// The title ghost layer: shows the ghosts the player has not found yet and sends them off
// when a game starts.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class TitleGhosts final : public eng::Behaviour<TitleGhosts> {
public:
    static constexpr const char* kTypeName = "TitleObakeObj";
    static void handlers(eng::HandlerTable<TitleGhosts>& t);
    void reflect(eng::Reflector& r) override;

    eng::ObjectRef ghost1_;
    eng::ObjectRef ghost2_;
    eng::ObjectRef ghost3_;
    eng::ObjectRef ghost4_;
    eng::ObjectRef ghost5_;
    eng::ObjectRef ghost6_;

    void showTitleGhosts();
    void hideTitleGhosts();

private:
    /// Ghost 1..6's object, or null.
    eng::Object* ghostObject(int no) const;
};

}  // namespace game
