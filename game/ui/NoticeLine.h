// One line of text over the room that says why a tap did nothing yet ("Something is still
// missing here."), shown for a moment and gone by itself. It takes no touches.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class NoticeLine final : public eng::Behaviour<NoticeLine> {
public:
    static constexpr const char* kTypeName = "NoticeLine";
    static void handlers(eng::HandlerTable<NoticeLine>& t);
    void reflect(eng::Reflector& r) override {
        r.field("m_StripObj", strip_);
        r.field("m_MessageObj", message_);
        r.field("m_Keys", keys_);
        r.field("m_ShownFor", shownFor_);
    }

    /// Shows the line of `keys_[index]` (the Notice order); an index with no key is logged.
    void show(int index);
    /// The text key shown now, empty while the line is hidden.
    const std::string& shownKey() const { return shownKey_; }

    eng::ObjectRef strip_;
    eng::ObjectRef message_;
    std::vector<std::string> keys_;
    float shownFor_ = 2.2f;

protected:
    void start() override;

private:
    void hide();

    std::string shownKey_;
    eng::DelayHandle hideLater_;
};

}  // namespace game
