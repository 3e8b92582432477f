/*
 * Queues the player's edits for the active field and defers clipboard answers to the next poll().
 * The platform side feeds type(), erase(), replace() and submit(), which add to a queue that
 * takeEdits() empties; begin() and end() both clear it, so edits never pass from one field to the
 * next. Clipboard results may come at once or later, but go through later() either way, so a
 * caller's callback never runs inside copy() or paste(). In the browser the page's C calls find
 * the entry and the waiting callbacks through file-level variables; natively SDL answers on the
 * spot.
 */
#include "engine/platform/TextEntry.h"

#include <map>
#include <utility>

#include "engine/core/OutsideInput.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
extern "C" {
void page_entry_begin(float x, float y, float w, float h, const char* text);
void page_entry_show(const char* text);
void page_entry_end();
void page_clipboard_write(int id, const char* text);
void page_clipboard_read(int id);
}
#else
#include <SDL.h>
#endif

namespace eng {

namespace {

std::string capped(std::string_view text) {
    return std::string(utf8Prefix(text, TextEntry::kMaxEditBytes));
}

}  // namespace

void TextEntry::begin(const Rect& box, const std::string& text) {
    active_ = true;
    edits_.clear();
    startTyping(box, text);
}

void TextEntry::show(const std::string& text) {
    if (active_) showText(text);
}

void TextEntry::end() {
    if (!active_) return;
    active_ = false;
    edits_.clear();
    stopTyping();
}

void TextEntry::type(std::string_view text) {
    if (active_ && !text.empty()) edits_.push_back({TextEdit::Kind::Type, capped(text)});
}

void TextEntry::erase() {
    if (active_) edits_.push_back({TextEdit::Kind::Erase, {}});
}

void TextEntry::replace(std::string_view text) {
    // Unlike type(), an empty text is kept: it means the field was cleared.
    if (active_) edits_.push_back({TextEdit::Kind::Replace, capped(text)});
}

void TextEntry::submit() {
    if (active_) edits_.push_back({TextEdit::Kind::Submit, {}});
}

void TextEntry::pasteKey() {
    if (!active_) return;
    // type() checks active_ again when the answer runs, so text that arrives after end() is
    // dropped.
    paste([this](std::optional<std::string> text) {
        if (text) type(*text);
    });
}

std::vector<TextEdit> TextEntry::takeEdits() {
    std::vector<TextEdit> out;
    out.swap(edits_);
    return out;
}

void TextEntry::copy(const std::string& text, std::function<void(bool copied)> done) {
    // Recorded before the outcome is known, so a copy the platform refuses is listed too.
    copied_.push_back(text);
    writeClipboard(text, [this, done = std::move(done)](bool copied) {
        later([done, copied] {
            if (done) done(copied);
        });
    });
}

void TextEntry::paste(std::function<void(std::optional<std::string> text)> done) {
    readClipboard([this, done = std::move(done)](std::optional<std::string> text) {
        // An empty clipboard and a refusal look the same to the caller: both give none.
        const bool some = text.has_value() && !text->empty();
        std::string kept = some ? capped(*text) : std::string();
        later([done, some, kept = std::move(kept)] {
            if (done) done(some ? std::optional<std::string>(kept) : std::nullopt);
        });
    });
}

void TextEntry::later(std::function<void()> answer) {
    answers_.push_back(std::move(answer));
}

void TextEntry::poll() {
    std::vector<std::function<void()>> now;
    // The answers are swapped out first because one of them may call copy() or paste() and add to
    // answers_ during the loop; such an addition waits for the next poll().
    now.swap(answers_);
    for (auto& answer : now) answer();
}

std::vector<std::string> TextEntry::takeCopied() {
    std::vector<std::string> out;
    out.swap(copied_);
    return out;
}

}  // namespace eng

#ifdef __EMSCRIPTEN__

namespace eng {

namespace {

// The page answers through the functions below, which find the entry and the waiting
// callbacks here: there is one entry per page.
SystemTextEntry* pageEntry = nullptr;
// Set only between startTyping() and stopTyping(); page events outside that span find null and are
// ignored.
TextEntry* pageTyping = nullptr;
// One counter serves both maps. The page hands the number back with its answer, which is how the
// answer finds its callback.
int nextClipboardCall = 1;
std::map<int, std::function<void(bool)>> copies;
std::map<int, std::function<void(std::optional<std::string>)>> pastes;

}  // namespace

SystemTextEntry::SystemTextEntry() {
    pageEntry = this;
}

SystemTextEntry::~SystemTextEntry() {
    // Closes the page's field, then drops the waiting callbacks, which hold a pointer to this
    // entry. A page answer that comes later finds no id and does nothing.
    page_entry_end();
    if (pageEntry == this) pageEntry = nullptr;
    pageTyping = nullptr;
    copies.clear();
    pastes.clear();
}

void SystemTextEntry::startTyping(const Rect& box, const std::string& text) {
    pageTyping = this;
    page_entry_begin(box.x, box.y, box.w, box.h, text.c_str());
}

void SystemTextEntry::showText(const std::string& text) {
    page_entry_show(text.c_str());
}

void SystemTextEntry::stopTyping() {
    pageTyping = nullptr;
    page_entry_end();
}

void SystemTextEntry::writeClipboard(const std::string& text, std::function<void(bool)> copied) {
    const int id = nextClipboardCall++;
    // Stored before the page is called, so an answer given during the call already finds it.
    copies[id] = std::move(copied);
    page_clipboard_write(id, text.c_str());
}

void SystemTextEntry::readClipboard(std::function<void(std::optional<std::string>)> pasted) {
    const int id = nextClipboardCall++;
    pastes[id] = std::move(pasted);
    page_clipboard_read(id);
}

}  // namespace eng

/// The page's field changed: what the player typed or pasted into it, as its whole text.
extern "C" EMSCRIPTEN_KEEPALIVE void ghostroom_entry_changed(const char* text) {
    if (eng::pageTyping && text) eng::pageTyping->replace(text);
}

/// Enter in the page's field.
extern "C" EMSCRIPTEN_KEEPALIVE void ghostroom_entry_submitted() {
    if (eng::pageTyping) eng::pageTyping->submit();
}

extern "C" EMSCRIPTEN_KEEPALIVE void ghostroom_clipboard_written(int id, int ok) {
    auto it = eng::copies.find(id);
    if (it == eng::copies.end()) return;
    // Moved out and erased before it runs, so the callback may change the map, and a second answer
    // with the same id is ignored.
    auto copied = std::move(it->second);
    eng::copies.erase(it);
    copied(ok != 0);
}

extern "C" EMSCRIPTEN_KEEPALIVE void ghostroom_clipboard_read(int id, int ok, const char* text) {
    auto it = eng::pastes.find(id);
    if (it == eng::pastes.end()) return;
    auto pasted = std::move(it->second);
    eng::pastes.erase(it);
    // The text is copied into a string here, so the page's buffer is not needed after the call.
    pasted(ok && text ? std::optional<std::string>(text) : std::nullopt);
}

#else

namespace eng {

SystemTextEntry::SystemTextEntry() = default;
SystemTextEntry::~SystemTextEntry() = default;

void SystemTextEntry::startTyping(const Rect& box, const std::string&) {
    // SDL takes whole pixels, so fractions are cut off. The rectangle tells it where the text is
    // entered, for placing an input method's window or on-screen keyboard.
    SDL_Rect where{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.w),
                   static_cast<int>(box.h)};
    SDL_SetTextInputRect(&where);
    SDL_StartTextInput();
}

// SDL keeps no copy of the field's text, so there is nothing to update.
void SystemTextEntry::showText(const std::string&) {}

void SystemTextEntry::stopTyping() {
    SDL_StopTextInput();
}

void SystemTextEntry::writeClipboard(const std::string& text, std::function<void(bool)> copied) {
    // Answers during the call, with 0 from SDL meaning success; copy() still holds the result back
    // until poll().
    copied(SDL_SetClipboardText(text.c_str()) == 0);
}

void SystemTextEntry::readClipboard(std::function<void(std::optional<std::string>)> pasted) {
    if (!SDL_HasClipboardText()) {
        pasted(std::nullopt);
        return;
    }
    // SDL allocates this string for the caller, so it is copied and then released with SDL_free().
    char* text = SDL_GetClipboardText();
    std::optional<std::string> out;
    if (text) out = std::string(text);
    SDL_free(text);
    pasted(out);
}

}  // namespace eng

#endif
