// The automation harness: runs a script of commands against the running game, one per line,
// and answers each with exactly one JSON line. Tests and screenshots are driven through it.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/automation/ScriptLines.h"

namespace eng {

class Engine;
class Object;
class TextEntry;

/// Thrown by a command to answer {"error": what()}.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The most frames one `frame` or `wait` runs: hours of game time at any frame step.
inline constexpr int kMaxFramesPerCommand = 1'000'000;

class Harness {
public:
    using Args = std::vector<std::string>;
    using Command = std::function<nlohmann::json(const Args&)>;

    /// `fixedDt` is the length of every frame the script runs; `present` (optional) shows a
    /// frame in a window after it ran.
    Harness(Engine& engine, float fixedDt, std::function<void()> present = {});

    /// Adds or replaces a command; its JSON answer is printed as it is.
    void add(const std::string& name, Command command);
    /// Runs one line; the answer ({"ok": true}, a report, or {"error": ...}), or null for a
    /// blank or comment line.
    nlohmann::json execute(const std::string& line);
    /// Runs lines until the end of `in`, a quit or a stop request; writes one JSON line per
    /// command (none for a command a stop request cut short). Returns the exit code: 0, or 3
    /// after a failed command or line (at once, unless `keepGoing`).
    int run(ScriptLines& in, std::ostream& out, bool keepGoing);
    bool quitRequested() const { return quit_; }

    /// Runs `count` frames of the fixed step, fewer when a stop is requested.
    void runFrames(int count);
    /// Splits a line into words; double quotes group words.
    static Args split(const std::string& line);

private:
    void addBuiltins();
    /// type, erase, clipboard, clipboard-set.
    void addTyping();
    /// The text entry while a field takes text, else a CommandError.
    TextEntry& typingField() const;
    /// The longest `wait` in whole seconds at this frame step.
    int maxWaitSeconds() const;
    void tapAt(float x, float y);
    Object* requireNode(const std::string& path) const;

    Engine& engine_;
    float dt_;
    std::function<void()> present_;
    std::map<std::string, Command> commands_;
    std::size_t logSerial_ = 0;
    bool quit_ = false;
};

/// The JSON report of one object: active state, transform, colour, picture and text.
nlohmann::json describeNode(const Object& object);

}  // namespace eng
