/*
 * Runs a scripted session against the game and turns each command line into a JSON value. run()
 * takes lines from a ScriptLines, execute() strips the comment, splits the words and looks the
 * first one up in commands_, and the command found there works on engine_ and returns its answer.
 * A command fails by throwing CommandError, which execute() turns into an "error" answer, so the
 * helpers that check arguments or look up objects simply throw. In these commands game time moves
 * through runFrames(), in steps of dt_. The built-in commands are registered by the constructor
 * and can be replaced by a later add().
 */
#include "engine/automation/Harness.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string_view>

#include "engine/core/Decimal.h"
#include "engine/core/StopRequest.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/JsonReflect.h"

namespace eng {

using nlohmann::json;

namespace {

// The plain success answer; commands return a copy, so it stays unchanged.
const json kOk = {{"ok", true}};

// Counts the arguments without the command's own name, which execute() has already taken off. Both
// bounds are inclusive.
void needArgs(const Harness::Args& a, std::size_t min, std::size_t max, const char* usage) {
    if (a.size() < min || a.size() > max) throw CommandError(std::string("usage: ") + usage);
}

/// Whole text as a finite float, in the plain decimal forms ("3", "-0.5", "1e3").
std::optional<float> parseFloat(const std::string& s) {
    double v = 0;
    const char* end = s.data() + s.size();
    auto [stop, error] = decimalFromChars(s.data(), end, v);
    // `stop` must reach the end, so "3x" is refused although it starts with a number.
    if (s.empty() || error != std::errc() || stop != end || !std::isfinite(v)) return std::nullopt;
    // Checked while still a double: 1e39 is finite there but too large for a float, and casting it
    // would be undefined behaviour.
    if (std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(v);
}

// `what` names the argument in the error text. The result is finite, so callers need to test only
// the range.
float number(const std::string& s, const char* what) {
    if (auto v = parseFloat(s)) return *v;
    throw CommandError(std::string(what) + " must be a number: " + s);
}

bool allDigits(std::string_view s) {
    // all_of is true for an empty range, so the empty text is ruled out first; otherwise "-" would
    // pass as an integer.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// Digits with an optional sign; "-?[0-9]+".
bool looksInteger(std::string_view s) {
    // Only a minus counts as a sign; "+5" is neither an integer nor a decimal here.
    if (!s.empty() && s[0] == '-') s.remove_prefix(1);
    return allDigits(s);
}

/// Digits with one point and an optional sign, a digit on at least one side: "1.", ".5", "-2.25".
bool looksDecimal(std::string_view s) {
    if (!s.empty() && s[0] == '-') s.remove_prefix(1);
    const auto point = s.find('.');
    if (point == std::string_view::npos) return false;
    // Split at the first point: "-2.25" gives "2" and "25". With "1.2.3" the fraction is "2.3",
    // which allDigits() refuses.
    const std::string_view whole = s.substr(0, point), fraction = s.substr(point + 1);
    return (whole.empty() || allDigits(whole)) && (fraction.empty() || allDigits(fraction)) &&
           !(whole.empty() && fraction.empty());
}

// The spelling decides the type that the handler receives: "3" is sent as an int, "3.0" as a
// float. Exponent forms such as "1e3" match neither pattern and are refused, although number()
// takes them.
MessageArg messageArg(const std::string& s) {
    if (looksInteger(s)) {
        int v = 0;
        auto [stop, error] = std::from_chars(s.data(), s.data() + s.size(), v);
        // The text is known to be digits, so this catches overflow: 2147483648 does not fit a
        // 32-bit int.
        if (error != std::errc() || stop != s.data() + s.size())
            throw CommandError("integer out of range: " + s);
        return MessageArg(v);
    }
    if (looksDecimal(s)) {
        // from_chars reads no point without a digit before it.
        const std::string text = s[0] == '.' ? "0" + s : s[0] == '-' && s[1] == '.' ? "-0" + s.substr(1) : s;
        // Empty when the digits are well formed but the value is beyond a float's range.
        if (auto v = parseFloat(text)) return MessageArg(*v);
        throw CommandError("number out of range: " + s);
    }
    throw CommandError("argument must be an int or a float: " + s);
}

/// The first active component of `type` at or below `from`, depth first.
Component* findComponent(Object& from, const std::string& type) {
    // An inactive object ends the search of its whole subtree.
    if (!from.activeInHierarchy()) return nullptr;
    // A disabled component does not end the search; the children are still tried.
    if (Component* c = from.componentByType(type); c && c->enabled()) return c;
    Component* found = nullptr;
    // The walk over the children is not cut short, so the test on `found` keeps the first match
    // and spares the later subtrees a search.
    from.forEachChild([&](Object& child) {
        if (!found) found = findComponent(child, type);
    });
    return found;
}

// An Image is preferred over a RawImage. A RawImage that holds bytes answers a fixed marker in
// place of a picture name, and an object with neither answers null.
json pictureOf(const Object& o) {
    if (auto* i = o.get<Image>()) return i->picture();
    if (auto* r = o.get<RawImage>()) return r->hasBytes() ? json("<downloaded>") : json(r->picture());
    return nullptr;
}

}  // namespace

// The "text" and "color" keys are present in each report, null when no component supplies them, so
// a script can read them without a test. "value" is added only for an object with a Slider.
json describeNode(const Object& o) {
    json components = json::array();
    for (const auto& c : o.components()) components.push_back(c->typeName());
    json node = {{"path", o.path()},
                 {"name", o.name()},
                 {"tag", o.tag()},
                 {"active", o.activeInHierarchy()},
                 {"activeSelf", o.activeSelf()},
                 {"position", toJson(o.localPosition())},
                 {"size", toJson(o.rectSize())},
                 {"scale", toJson(o.localScale())},
                 {"rotation", toJson(o.localEulerAngles())},
                 {"components", components},
                 {"picture", pictureOf(o)},
                 {"text", nullptr},
                 {"color", nullptr}};
    if (auto* g = o.get<Graphic>()) node["color"] = toJson(g->color());
    if (auto* t = o.get<Text>()) node["text"] = t->shownText();
    if (auto* s = o.get<Slider>()) node["value"] = s->value();
    return node;
}

// The engine is held by reference and must outlive the harness. The built-ins are added here,
// before the owner can call add(), so an owner's command of the same name wins.
Harness::Harness(Engine& engine, float fixedDt, std::function<void()> present)
    : engine_(engine), dt_(fixedDt), present_(std::move(present)) {
    engine_.keepSoundLog(true);
    addBuiltins();
}

void Harness::add(const std::string& name, Command command) {
    commands_[name] = std::move(command);
}

// Quotes only switch grouping on and off, so they may stand inside a word: a"b c"d gives the
// single word "ab cd". There is no escape for a quote character.
Harness::Args Harness::split(const std::string& line) {
    Args words;
    std::string current;
    // `any` records that a word has begun, which `current` alone cannot tell: "" in quotes is an
    // empty word and must be kept, while a run of blanks makes none.
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            // Set by the quote itself, so that an empty pair still yields an argument, as in
            // clipboard-set "".
            any = true;
        } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
            if (any) words.push_back(current);
            current.clear();
            any = false;
        } else {
            current += c;
            any = true;
        }
    }
    if (quoted) throw CommandError("unclosed quote");
    // The last word has no blank after it to push it.
    if (any) words.push_back(current);
    return words;
}

json Harness::execute(const std::string& raw) {
    std::string line = raw;
    // Removed before splitting, so a line holding only a comment yields no words and is answered
    // with null.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    try {
        Args words = split(line);
        if (words.empty()) return nullptr;
        auto it = commands_.find(words[0]);
        // Thrown inside the try, so an unknown name is answered like any other failed command.
        if (it == commands_.end()) throw CommandError("unknown command: " + words[0]);
        Args args(words.begin() + 1, words.end());
        return it->second(args);
    } catch (const CommandError& e) {
        return {{"error", e.what()}};
    } catch (const std::exception& e) {
        return {{"error", std::string("internal: ") + e.what()}};
    }
}

// Commands run strictly one after another, each answered before the next line is read. An exit
// code of 3 sticks: with keepGoing, later successes do not reset it.
int Harness::run(ScriptLines& in, std::ostream& out, bool keepGoing) {
    int code = 0;
    std::string line;
    // Tested only between commands, so the answer to `quit` itself is still written.
    while (!quit_) {
        const ScriptLines::Read read = in.next(line);
        if (read == ScriptLines::Read::End || read == ScriptLines::Read::Stopped) break;
        json answer;
        if (read == ScriptLines::Read::Line) {
            answer = execute(line);
        } else if (read == ScriptLines::Read::TooLong) {
            answer = {{"error", "line longer than " + std::to_string(kMaxScriptLineBytes) + " bytes"}};
        } else {
            answer = {{"error", "the script cannot be read"}};
        }
        // A command cut short by a stop request did not do what it answers.
        if (stopSignal() != 0) break;
        // Blank and comment lines get no output, so answers match up with commands.
        if (answer.is_null()) continue;
        // Bytes that are not valid UTF-8 are replaced, since dump() would otherwise throw here,
        // outside the try of execute(). std::endl flushes, so a program reading through a pipe
        // gets each answer at once.
        out << answer.dump(-1, ' ', false, json::error_handler_t::replace) << std::endl;
        // Goes by the key, so a command that returns an "error" object without throwing counts as
        // failed too.
        if (answer.contains("error")) {
            code = 3;
            // A failed read ends the run even with keepGoing, as there is no next line to go on
            // with; an over-long line does not.
            if (!keepGoing || read == ScriptLines::Read::Failed) return code;
        }
    }
    return code;
}

void Harness::runFrames(int count) {
    // The stop request is checked before each frame, so even a long `wait` ends after the current
    // frame.
    for (int i = 0; i < count && stopSignal() == 0; ++i) {
        engine_.frame(dt_);
        if (present_) present_();
    }
}

int Harness::maxWaitSeconds() const {
    // Rounded down, so the limit quoted in the error is one that `wait` accepts: at a step of 1/60
    // s, 1,000,000 frames give 16666.
    return static_cast<int>(static_cast<float>(kMaxFramesPerCommand) * dt_);
}

// Press and release each get a frame of their own, so the game handles the press before the
// release arrives. A tap therefore advances time by two frames.
void Harness::tapAt(float x, float y) {
    engine_.input().handle({PointerPhase::Down, {x, y}});
    runFrames(1);
    engine_.input().handle({PointerPhase::Up, {x, y}});
    runFrames(1);
}

// Does not return null; callers dereference the result without a test.
Object* Harness::requireNode(const std::string& path) const {
    Object* o = engine_.scene().findPath(path);
    if (!o) throw CommandError("no object at " + path);
    return o;
}

// For commands that need a field with the focus. `clipboard` and `clipboard-set` go to the text
// entry directly and so work without one.
TextEntry& Harness::typingField() const {
    TextEntry& entry = engine_.textEntry();
    if (!entry.active()) throw CommandError("no field takes text");
    return entry;
}

void Harness::addTyping() {
    add("type", [this](const Args& a) {
        needArgs(a, 1, 1, "type TEXT");
        typingField().type(a[0]);
        // Lets the game react to the new text before the next command looks at it.
        runFrames(1);
        return kOk;
    });
    add("erase", [this](const Args& a) {
        needArgs(a, 0, 1, "erase [N]");
        const float n = a.empty() ? 1 : number(a[0], "N");
        // Checked before the cast and before the field is looked up, so a bad N is reported even
        // when nothing takes text.
        if (n < 1 || n != std::floor(n) || n > 1000)
            throw CommandError("N must be a whole number from 1 to 1000");
        TextEntry& entry = typingField();
        for (int i = 0; i < static_cast<int>(n); ++i) entry.erase();
        runFrames(1);
        return kOk;
    });
    add("clipboard", [this](const Args&) {
        TextEntry& entry = engine_.textEntry();
        // The clipboard's content can be read only from the recording entry; with another kind
        // "text" is null and the other two values are still reported.
        auto* recording = dynamic_cast<RecordingTextEntry*>(&entry);
        json text = recording && recording->clipboard() ? json(*recording->clipboard()) : json(nullptr);
        return json{
            {"clipboard", {{"text", text}, {"copied", entry.takeCopied()}, {"typing", entry.active()}}}};
    });
    add("clipboard-set", [this](const Args& a) {
        needArgs(a, 1, 1, "clipboard-set TEXT");
        auto* recording = dynamic_cast<RecordingTextEntry*>(&engine_.textEntry());
        if (!recording) throw CommandError("only a headless game's clipboard can be set");
        recording->setClipboard(a[0]);
        return kOk;
    });
}

void Harness::addBuiltins() {
    add("wait", [this](const Args& a) {
        needArgs(a, 1, 1, "wait SECONDS");
        const float s = number(a[0], "seconds");
        // Rounds to the nearest frame: 0.5 s at a step of 0.02 s is 25 frames, while 0.004 s is
        // 0.2 and runs none.
        const float frames = std::round(s / dt_);
        if (s < 0) throw CommandError("seconds must not be negative");
        // Compared as floats, before the cast: converting a float beyond int's range would be
        // undefined behaviour.
        if (frames > static_cast<float>(kMaxFramesPerCommand))
            throw CommandError("seconds must be at most " + std::to_string(maxWaitSeconds()));
        runFrames(static_cast<int>(frames));
        return kOk;
    });
    add("frame", [this](const Args& a) {
        needArgs(a, 0, 1, "frame [N]");
        const float n = a.empty() ? 1 : number(a[0], "N");
        // Zero is allowed and runs nothing; 2.5 is refused by the floor test.
        if (n < 0 || n != std::floor(n) || n > static_cast<float>(kMaxFramesPerCommand))
            throw CommandError("N must be a whole number from 0 to " + std::to_string(kMaxFramesPerCommand));
        runFrames(static_cast<int>(n));
        return kOk;
    });
    // Takes raw output coordinates and does not check that anything is there; `tap-node` does.
    add("tap", [this](const Args& a) {
        needArgs(a, 2, 2, "tap X Y");
        tapAt(number(a[0], "X"), number(a[1], "Y"));
        return kOk;
    });
    // Taps an object's centre only if a player could do the same: it must be shown, its centre on
    // screen, and the topmost thing hit there must belong to it. Each failed test has its own
    // message, so a script can tell why.
    add("tap-node", [this](const Args& a) {
        needArgs(a, 1, 1, "tap-node PATH");
        // Brings positions up to date first, since earlier commands may have changed the scene
        // without running a frame.
        engine_.display().layout();
        Object* node = requireNode(a[0]);
        if (!Display::isShown(*node)) throw CommandError("not shown: " + a[0]);
        Vec2 p = Display::centreOnScreen(*node);
        Vec2 out = engine_.display().outputSize();
        // The far edges are outside: on a 640 wide output, 639.5 can be tapped and 640 cannot.
        if (p.x < 0 || p.y < 0 || p.x >= out.x || p.y >= out.y) throw CommandError("off screen: " + a[0]);
        Graphic* hit = engine_.display().raycast(p);
        if (!hit) throw CommandError("nothing to tap at " + a[0]);
        // A hit on a child, such as the label on a button, counts as a hit on the node.
        if (!hit->object().isDescendantOf(node)) throw CommandError("covered by " + hit->object().path());
        tapAt(p.x, p.y);
        return kOk;
    });
    // Reports the centre even when the object is hidden or off screen, where `tap-node` would
    // fail.
    add("where", [this](const Args& a) {
        needArgs(a, 1, 1, "where PATH");
        engine_.display().layout();
        Object* node = requireNode(a[0]);
        Vec2 p = Display::centreOnScreen(*node);
        return json{{"where", {{"x", p.x}, {"y", p.y}, {"shown", Display::isShown(*node)}}}};
    });
    add("rect", [this](const Args& a) {
        needArgs(a, 1, 1, "rect PATH");
        engine_.display().layout();
        Object* node = requireNode(a[0]);
        Rect r = Display::rectOnScreen(*node);
        Vec2 screen = engine_.display().outputSize();
        // True when at least part of the rectangle overlaps the output. Touching edges do not
        // count: x = -10 with w = 10 ends at 0 and is off screen.
        bool onScreen = r.x < screen.x && r.y < screen.y && r.x + r.w > 0 && r.y + r.h > 0;
        return json{{"rect",
                     {{"x", r.x},
                      {"y", r.y},
                      {"w", r.w},
                      {"h", r.h},
                      {"drawn", onScreen && Display::isShown(*node)}}}};
    });
    add("call", [this](const Args& a) {
        // A loose first check, as the optional tag is part of the count; the exact one follows
        // once the tag is off.
        needArgs(a, 2, 4, "call [@TAG] COMPONENT HANDLER [ARG]");
        Args rest = a;
        Object* from = &engine_.scene().root();
        // A lone "@" is taken as a component name, not as an empty tag.
        if (rest[0].size() > 1 && rest[0][0] == '@') {
            from = engine_.scene().findWithTag(rest[0].substr(1));
            if (!from) throw CommandError("no active object tagged " + rest[0].substr(1));
            rest.erase(rest.begin());
        }
        // Catches what the first check let through: `call @hud Score` has two arguments but no
        // handler, and four arguments without a tag are one too many.
        if (rest.size() < 2 || rest.size() > 3)
            throw CommandError("usage: call [@TAG] COMPONENT HANDLER [ARG]");
        // Starts at the tagged object itself, or at the scene's root when no tag was given.
        Component* c = findComponent(*from, rest[0]);
        if (!c) throw CommandError("no active component " + rest[0]);
        MessageArg arg = rest.size() == 3 ? messageArg(rest[2]) : MessageArg{};
        if (!c->receive(rest[1], arg)) throw CommandError(rest[0] + " has no handler " + rest[1]);
        return kOk;
    });
    // A message that reaches nobody is not an error; the script has to look at "delivered".
    add("send", [this](const Args& a) {
        needArgs(a, 2, 3, "send TAG MESSAGE [ARG]");
        MessageArg arg = a.size() == 3 ? messageArg(a[2]) : MessageArg{};
        bool delivered = engine_.scene().sendToTag(a[0], a[1], arg);
        return json{{"ok", true}, {"delivered", delivered}};
    });
    // Answers an empty object until the game registers its own `state` through add().
    add("state", [](const Args&) { return json{{"state", json::object()}}; });
    add("store", [this](const Args&) {
        json out = json::object();
        // Each value is written with the type it was stored as, so the int 3 and the string "3"
        // look different in the answer.
        for (const auto& [key, value] : engine_.store().readCommitted())
            std::visit([&, k = key](const auto& v) { out[k] = v; }, value);
        return json{{"store", out}};
    });
    add("store-set", [this](const Args& a) {
        needArgs(a, 3, 3, "store-set KEY int|float|string VALUE");
        KeyValueStore& store = engine_.store();
        if (a[1] == "int") {
            // messageArg() reports an int that is out of range itself; the test after it refuses
            // "3.0", which comes back as a float.
            MessageArg v = messageArg(a[2]);
            if (!v.isInt()) throw CommandError("not an int: " + a[2]);
            store.setInt(a[0], v.asInt());
        } else if (a[1] == "float") {
            // Uses number(), so exponent forms such as "1e3" are accepted here.
            store.setFloat(a[0], number(a[2], "VALUE"));
        } else if (a[1] == "string") {
            store.setString(a[0], a[2]);
        } else {
            throw CommandError("type must be int, float or string");
        }
        // Saved at once, and a failed save fails the command.
        if (!store.save()) throw CommandError("the store could not save");
        return kOk;
    });
    add("store-delete", [this](const Args& a) {
        needArgs(a, 1, 1, "store-delete KEY");
        engine_.store().deleteKey(a[0]);
        if (!engine_.store().save()) throw CommandError("the store could not save");
        return kOk;
    });
    add("sounds", [this](const Args&) {
        // Stays null when the engine has no music source, which differs from a source that is not
        // playing.
        json music = nullptr;
        if (const AudioSource* m = engine_.musicSource())
            music = {{"clip", m->clip()},
                     {"playing", m->isPlaying()},
                     {"muted", m->mute()},
                     {"volume", m->volume()}};
        return json{{"sounds", engine_.takeSoundRequests()},
                    {"clips", engine_.audio().takePlayed()},
                    {"music", music}};
    });
    add("haptics", [this](const Args&) { return json{{"haptics", engine_.haptics().takePulses()}}; });
    add("log", [this](const Args&) {
        json lines = json::array();
        // Asks only for entries after logSerial_, so each `log` continues where the one before it
        // ended.
        for (const auto& l : engine_.log().since(logSerial_)) {
            lines.push_back({{"level", l.level == LogLevel::Error ? "error" : "info"}, {"text", l.text}});
            logSerial_ = l.serial;
        }
        // Brings the cursor up to the log's last serial even when the loop saw no entry; max keeps
        // it from moving back.
        logSerial_ = std::max(logSerial_, engine_.log().lastSerial());
        return json{{"log", lines}};
    });
    add("urls", [this](const Args&) { return json{{"urls", engine_.urls().takeOpened()}}; });
    addTyping();
    // Without an argument it reports the state of the request; with one it plays the part of
    // whoever answers it.
    add("storage-kept", [this](const Args& a) {
        needArgs(a, 0, 1, "storage-kept [yes|no]");
        StoragePersistence& keeping = engine_.storageKeeping();
        if (a.empty())
            return json{
                {"storageKept",
                 {{"askable", keeping.askable()}, {"asks", keeping.asks()}, {"asking", keeping.asking()}}}};
        auto* recording = dynamic_cast<RecordingStoragePersistence*>(&keeping);
        if (!recording) throw CommandError("only a headless game's answer can be given");
        if (a[0] != "yes" && a[0] != "no") throw CommandError("usage: storage-kept [yes|no]");
        // Fails when there is no request to answer, so a script cannot answer ahead of time.
        if (!recording->reply(a[0] == "yes")) throw CommandError("the game has not asked");
        // Gives the game a frame to act on the answer.
        runFrames(1);
        return kOk;
    });
    add("locale", [this](const Args&) {
        return json{{"locale", {{"engine", engine_.localization().language()}}}};
    });
    add("node", [this](const Args& a) {
        needArgs(a, 1, 1, "node PATH");
        return json{{"node", describeNode(*requireNode(a[0]))}};
    });
    add("component", [this](const Args& a) {
        needArgs(a, 1, 1, "component TYPE");
        // With several components of this type the first active one, depth first, is described.
        Component* c = findComponent(engine_.scene().root(), a[0]);
        if (!c) throw CommandError("no active component " + a[0]);
        return json{{"node", describeNode(c->object())}};
    });
    add("field", [this](const Args& a) {
        needArgs(a, 2, 2, "field TYPE NAME");
        Component* c = findComponent(engine_.scene().root(), a[0]);
        if (!c) throw CommandError("no active component " + a[0]);
        // Reflects the whole component into JSON and picks one entry, so only the fields its
        // reflect() hands to the writer can be read.
        JsonWriter writer;
        c->reflect(writer);
        if (!writer.result.contains(a[1])) throw CommandError(a[0] + " has no field " + a[1]);
        return json{{"field", writer.result[a[1]]}};
    });
    add("tags", [this](const Args& a) {
        needArgs(a, 1, 1, "tags TAG");
        json paths = json::array();
        // No match gives an empty list, not an error.
        for (Object* o : engine_.scene().findAllWithTag(a[0])) paths.push_back(o->path());
        return json{{"tags", paths}};
    });
    add("screenshot", [this](const Args& a) {
        needArgs(a, 1, 1, "screenshot FILE");
        // Draws the current state first, so changes made since the last frame are in the picture.
        engine_.render();
        if (!engine_.renderer().screenshot(a[0])) throw CommandError("cannot write " + a[0]);
        return kOk;
    });
    add("quit", [this](const Args&) {
        // Only sets the flag; run() writes the answer and then leaves its loop.
        quit_ = true;
        return kOk;
    });
}

}  // namespace eng
