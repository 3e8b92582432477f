// The three candles up close: with the match selected, a tap lights a candle for good; when
// all three burn the match is used up.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class Screen445 final : public eng::Behaviour<Screen445> {
public:
    static constexpr const char* kTypeName = "Screen445";
    static void handlers(eng::HandlerTable<Screen445>& t) {
        t.on("OnCandleButton1", &Screen445::onCandleButton1)
            .on("OnCandleButton2", &Screen445::onCandleButton2)
            .on("OnCandleButton3", &Screen445::onCandleButton3);
    }

    void onCandleButton1() { light(0); }
    void onCandleButton2() { light(1); }
    void onCandleButton3() { light(2); }

protected:
    void start() override;

private:
    void light(int candle);
};

}  // namespace game
