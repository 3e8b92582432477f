/*
 * Feeds edits from the engine's text entry into one kept string and shows it. focus() opens the
 * entry over the field's screen rectangle, update() takes waiting edits while typing_ is set, and
 * typed edits and setText() both end in keep(), which filters, cuts, displays and notifies.
 */
#include "engine/scene/TextField.h"

#include <algorithm>

#include "engine/core/OutsideInput.h"
#include "engine/scene/Display.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"

namespace eng {

namespace {

/// `text` without its last character (a whole UTF-8 sequence).
std::string withoutLast(const std::string& text) {
    // With one byte fewer the last character no longer fits whole: "aé" is 3 bytes, and a prefix
    // of at most 2 leaves "a".
    return text.empty() ? text : std::string(utf8Prefix(text, text.size() - 1));
}

}  // namespace

void TextField::handlers(HandlerTable<TextField>& t) {
    t.on("Focus", &TextField::focus);
}

void TextField::reflect(Reflector& r) {
    r.field("m_TextObj", textObject_);
    r.field("m_PlaceholderObj", placeholder_);
    r.field("maxBytes", maxBytes_);
    r.field("focusOnShow", focusOnShow_);
}

void TextField::setText(const std::string& text) {
    keep(text);
}

void TextField::focus() {
    box_ = Display::rectOnScreen(object());
    engine().textEntry().begin(box_, text_);
    typing_ = true;
}

void TextField::onEnable() {
    show();
    if (focusOnShow_) focus();
}

void TextField::blur() {
    // The entry belongs to the engine, so without this test disabling an idle field could end the
    // typing in another one.
    if (!typing_) return;
    typing_ = false;
    engine().textEntry().end();
}

void TextField::update(float) {
    if (!typing_) return;
    TextEntry& entry = engine().textEntry();
    if (!entry.active()) {
        typing_ = false;
        return;
    }
    // The screen may have changed shape: the platform's field follows ours.
    if (Rect now = Display::rectOnScreen(object()); now != box_) {
        box_ = now;
        entry.begin(box_, text_);
    }
    for (const TextEdit& edit : entry.takeEdits()) {
        apply(edit);
        if (!typing_) return;  // a submit closed the field
    }
}

// Must cover the same reasons to act as update(), or a waiting edit could lie there until
// something else causes a frame.
float TextField::nextWakeIn() const {
    if (!typing_) return kNoWake;
    const TextEntry& entry = engine().textEntry();
    const bool due = !entry.active() || entry.hasEdits() || Display::rectOnScreen(object()) != box_;
    return due ? 0 : kNoWake;
}

void TextField::apply(const TextEdit& edit) {
    switch (edit.kind) {
        case TextEdit::Kind::Type:
            keep(text_ + edit.text);
            break;
        case TextEdit::Kind::Erase:
            keep(withoutLast(text_));
            break;
        case TextEdit::Kind::Replace:
            keep(edit.text);
            break;
        case TextEdit::Kind::Submit:
            if (submitted_) submitted_();
            break;
    }
}

void TextField::keep(std::string text) {
    // The filter sees the whole new text, then the byte limit cuts at a character boundary. With
    // no filter and 63 of 64 bytes used, a typed 2-byte letter makes 65 and is cut back to 63: no
    // change is reported, yet the entry is still told what was kept.
    const std::string filtered = filter_ ? filter_(text) : std::move(text);
    std::string kept(utf8Prefix(filtered, static_cast<std::size_t>(std::max(maxBytes_, 0))));
    const bool changed = kept != text_;
    text_ = std::move(kept);
    // The platform's field holds what was typed; it shows what we kept.
    if (typing_) engine().textEntry().show(text_);
    show();
    // Runs last, so the callback finds the new text already kept and shown.
    if (changed && changed_) changed_();
}

void TextField::show() {
    if (Object* o = textObject_.get()) {
        if (auto* t = o->get<Text>()) t->setText(format_ ? format_(text_) : text_);
        o->setActive(!text_.empty());
    }
    if (Object* o = placeholder_.get()) o->setActive(text_.empty());
}

}  // namespace eng
