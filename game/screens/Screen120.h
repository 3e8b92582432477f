// Screen 120: the red book trembles until its ghost is found; tapping it opens the ghost
// picture book.
#pragma once

#include "engine/scene/Component.h"
#include "game/screens/BookTremble.h"

namespace game {

class Screen120 final : public eng::Behaviour<Screen120> {
public:
    static constexpr const char* kTypeName = "Screen120";
    static void handlers(eng::HandlerTable<Screen120>& t) { t.on("OnBookButton", &Screen120::onBookButton); }
    void reflect(eng::Reflector& r) override { r.field("m_BookObj", book_); }

    void onBookButton();
    float nextWakeIn() const override;

    eng::ObjectRef book_;

protected:
    void start() override;
    void update(float dt) override;

private:
    BookTremble tremble_{{0, 20, 0}, 2.0f};
};

}  // namespace game
