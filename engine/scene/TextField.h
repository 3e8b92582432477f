// A field the player types into. While it is shown it takes what the platform's text entry
// brings in (keys, the on-screen keyboard, a paste), keeps it through its filter and shows it in
// its text object, or its placeholder object while it is empty.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {

struct TextEdit;

class TextField final : public Behaviour<TextField> {
public:
    static constexpr const char* kTypeName = "TextField";
    static void handlers(HandlerTable<TextField>& t);
    void reflect(Reflector& r) override;

    const std::string& text() const { return text_; }
    /// Sets the text (through the filter) as if the player had typed it.
    void setText(const std::string& text);
    /// What the field keeps of what was typed; none keeps it all.
    void setFilter(std::function<std::string(const std::string&)> filter) { filter_ = std::move(filter); }
    /// How the kept text is shown; none shows it as it is.
    void setFormat(std::function<std::string(const std::string&)> format) { format_ = std::move(format); }
    /// Runs after each change of the text.
    void onChange(std::function<void()> changed) { changed_ = std::move(changed); }
    /// Runs when the player is done (Enter).
    void onSubmit(std::function<void()> submitted) { submitted_ = std::move(submitted); }
    /// Takes typed text from now on (a tap on the field).
    void focus();
    /// Takes no typed text until focused again.
    void blur();
    /// While the player types: at once when edits wait, the entry closed or the field moved.
    float nextWakeIn() const override;

protected:
    void onEnable() override;
    void onDisable() override { blur(); }
    void update(float dt) override;

private:
    void apply(const TextEdit& edit);
    void keep(std::string text);
    void show();

    ObjectRef textObject_;
    ObjectRef placeholder_;
    int maxBytes_ = 64;
    bool focusOnShow_ = true;

    std::string text_;
    std::function<std::string(const std::string&)> filter_;
    std::function<std::string(const std::string&)> format_;
    std::function<void()> changed_;
    std::function<void()> submitted_;
    bool typing_ = false;
    Rect box_{};
};

}  // namespace eng
