// Typing into a text field and the system clipboard. The platform hands in what the player
// types (keys, an on-screen keyboard, a paste) while a field takes text; the field takes the
// edits each frame. Copies and pastes answer in a later frame, as the browser's clipboard does.
// Every implementation records what was copied, for the tests and the automation harness.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct TextEdit {
    enum class Kind {
        Type,     // `text` typed (or pasted) at the end
        Erase,    // the last character taken back
        Replace,  // the field's whole text is `text` now (the browser's own field changed)
        Submit,   // the player is done (Enter)
    };
    Kind kind = Kind::Type;
    std::string text;
};

class TextEntry {
public:
    /// The most a paste or one edit brings in; the rest is dropped.
    static constexpr std::size_t kMaxEditBytes = 4096;

    virtual ~TextEntry() = default;

    /// A field drawn at `box` (screen pixels, origin top left) holding `text` takes what is typed
    /// from now on; where the device has an on-screen keyboard, it opens for it.
    void begin(const Rect& box, const std::string& text);
    /// The field's text is `text` now (the game changed it); the platform's copy follows.
    void show(const std::string& text);
    /// No field takes text any more; edits not taken are dropped.
    void end();
    bool active() const { return active_; }

    // What the platform hands in; nothing while no field takes text.
    void type(std::string_view text);
    void erase();
    void replace(std::string_view text);
    void submit();
    /// The paste key: the clipboard's text arrives as typed, in a later frame.
    void pasteKey();

    /// The edits since the last call, in order.
    std::vector<TextEdit> takeEdits();
    bool hasEdits() const { return !edits_.empty(); }

    /// Puts `text` on the system clipboard; `done` runs in a later frame, told whether it did.
    void copy(const std::string& text, std::function<void(bool copied)> done);
    /// Reads the system clipboard; `done` runs in a later frame with its text, or none when it is
    /// empty or the platform refused.
    void paste(std::function<void(std::optional<std::string> text)> done);
    /// Runs the clipboard answers that have arrived; the engine calls it at the start of a frame.
    void poll();
    /// Clipboard answers have arrived that poll() has not run yet.
    bool answersWaiting() const { return !answers_.empty(); }
    /// Texts copied since the last call.
    std::vector<std::string> takeCopied();

protected:
    virtual void startTyping(const Rect& box, const std::string& text) = 0;
    virtual void showText(const std::string& text) = 0;
    virtual void stopTyping() = 0;
    /// Writes the clipboard and calls `copied` with the outcome, now or later.
    virtual void writeClipboard(const std::string& text, std::function<void(bool)> copied) = 0;
    /// Reads the clipboard and calls `pasted` with its text, now or later.
    virtual void readClipboard(std::function<void(std::optional<std::string>)> pasted) = 0;

private:
    /// Keeps `answer` for the next poll().
    void later(std::function<void()> answer);

    bool active_ = false;
    std::vector<TextEdit> edits_;
    std::vector<std::function<void()>> answers_;
    std::vector<std::string> copied_;
};

/// The system's: SDL's text input and clipboard, or in the browser a field of the page over
/// the game's field (so a tap opens the phone's keyboard) and the page's clipboard.
class SystemTextEntry final : public TextEntry {
public:
    SystemTextEntry();
    ~SystemTextEntry() override;

protected:
    void startTyping(const Rect& box, const std::string& text) override;
    void showText(const std::string& text) override;
    void stopTyping() override;
    void writeClipboard(const std::string& text, std::function<void(bool)> copied) override;
    void readClipboard(std::function<void(std::optional<std::string>)> pasted) override;
};

/// A clipboard in memory and no keyboard (headless runs and tests): the harness types.
class RecordingTextEntry final : public TextEntry {
public:
    /// What the clipboard holds; none for an empty one.
    void setClipboard(std::optional<std::string> text) { clipboard_ = std::move(text); }
    const std::optional<std::string>& clipboard() const { return clipboard_; }
    /// Where the field that takes text is drawn (the last begin()).
    const Rect& fieldBox() const { return box_; }

protected:
    void startTyping(const Rect& box, const std::string&) override { box_ = box; }
    void showText(const std::string&) override {}
    void stopTyping() override {}
    void writeClipboard(const std::string& text, std::function<void(bool)> copied) override {
        clipboard_ = text;
        copied(true);
    }
    void readClipboard(std::function<void(std::optional<std::string>)> pasted) override {
        pasted(clipboard_);
    }

private:
    std::optional<std::string> clipboard_;
    Rect box_{};
};

}  // namespace eng
