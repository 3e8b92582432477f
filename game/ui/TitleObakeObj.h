// The title ghost layer: shows the ghosts the player has not found yet and sends them off
// when a game starts.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class TitleObakeObj final : public eng::Behaviour<TitleObakeObj> {
public:
    static constexpr const char* kTypeName = "TitleObakeObj";
    static void handlers(eng::HandlerTable<TitleObakeObj>& t);
    void reflect(eng::Reflector& r) override;

    eng::ObjectRef m_Obake1Obj;
    eng::ObjectRef m_Obake2Obj;
    eng::ObjectRef m_Obake3Obj;
    eng::ObjectRef m_Obake4Obj;
    eng::ObjectRef m_Obake5Obj;
    eng::ObjectRef m_Obake6Obj;

    void DispTitleObake();
    void UnDispTitleObake();

private:
    /// Ghost 1..6's object, or null.
    eng::Object* obake(int no) const;
};

}  // namespace game
