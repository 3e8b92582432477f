// "Get a code": the code of the game in progress, to be entered on the other device, and a
// button that copies it to the clipboard.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

class TransferCodeBoard final : public eng::Behaviour<TransferCodeBoard> {
public:
    static constexpr const char* kTypeName = "TransferCodeBoard";
    static void handlers(eng::HandlerTable<TransferCodeBoard>& t);
    void reflect(eng::Reflector& r) override;

    eng::ObjectRef codeText_;
    eng::ObjectRef copied_;
    eng::ObjectRef copyFailed_;
    eng::ObjectRef closeImage_;
    bool tapBusy_ = false;

    /// The code shown, in groups joined by '-' (what a copy puts on the clipboard).
    const std::string& code() const { return code_; }

    void onCopyButton();
    void onCloseButton();

protected:
    void start() override;

private:
    void showCopyResult(bool copied);
    std::string code_;
};

}  // namespace game
