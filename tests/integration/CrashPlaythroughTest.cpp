// The whole game killed (SIGKILL) at random moments of a playthrough and started again on the
// same data folder each time. After every kill the file passes SQLite's integrity check and
// holds one whole save: the last one that committed, or the one being written at the kill;
// never a mix of two, never an older one. Each start continues from the title and the play
// goes on from wherever it was, to the escape.
//
// The game writes a journal of its saves (--save-journal): each save's changes just before
// the write, then whether it committed. So the test knows which contents the file may hold
// after a kill, and between commands it checks the journal against the file (`store`).
// Lives end at a random time from their start, or a random few hundred microseconds after
// one of their next saves was announced, so that many kills land inside a write.
//
// CRASH_KILLS=N sets how many kills a run makes; CRASH_SEED=S repeats the kill delays of a
// run, whose seed the test prints (the moments also depend on the machine's speed).
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

#include "LiveGame.h"
#include "Player.h"
#include "Stages.h"
#include "engine/store/KeyValueStore.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using eng::StoredValue;
using eng::StoredValues;
using testing_support::LiveGame;
using testing_support::Player;
using testing_support::TempDir;

constexpr int kCiKills = 40;
constexpr int kMaxKillDelayUs = 600000;  // about a playthrough's time, so most lives get somewhere
// Saves take a small part of the time, so every other life is killed just after the game
// announces one of its next saves instead, to hit the writes themselves often.
constexpr int kMaxSavesBeforeKill = 30;
constexpr int kMaxKillDelayInSaveUs = 400;
constexpr const char* kStoreFile = "ghostroom.db";

/// A broken promise of the store or the game; anything else thrown during a life may be the
/// kill cutting a command short.
struct SaveFault : std::logic_error {
    using std::logic_error::logic_error;
};

// ---- saved values as the journal and the `store` report write them ----

StoredValue storedValue(const nlohmann::json& v) {
    if (v.is_number_integer()) return v.get<int>();
    if (v.is_number_float()) return static_cast<float>(v.get<double>());
    if (v.is_null()) return std::numeric_limits<float>::quiet_NaN();  // JSON has no NaN
    return v.get<std::string>();
}

StoredValues storedValues(const nlohmann::json& object) {
    StoredValues values;
    for (const auto& [key, v] : object.items()) values.emplace(key, storedValue(v));
    return values;
}

bool sameValues(const StoredValues& a, const StoredValues& b) {
    if (a.size() != b.size()) return false;
    for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y)
        if (x->first != y->first || !eng::sameValue(x->second, y->second)) return false;
    return true;
}

std::string shown(const StoredValues& values, const std::string& key) {
    auto found = values.find(key);
    if (found == values.end()) return "(none)";
    return std::visit([](const auto& v) { return nlohmann::json(v).dump(); }, found->second);
}

/// The keys whose values differ, each as "key: a / b".
std::string differences(const StoredValues& a, const StoredValues& b) {
    std::string out;
    StoredValues keys = a;
    keys.insert(b.begin(), b.end());
    for (const auto& [key, unused] : keys)
        if (shown(a, key) != shown(b, key))
            out += "\n  " + key + ": " + shown(a, key) + " / " + shown(b, key);
    return out;
}

void applySave(const nlohmann::json& writing, StoredValues& values) {
    if (writing["clearAll"].get<bool>()) values.clear();
    for (const auto& [key, v] : writing["set"].items()) values.insert_or_assign(key, storedValue(v));
    for (const auto& key : writing["delete"]) values.erase(key.get<std::string>());
}

/// What the game's journal says the store file holds: the saves that committed, and the save
/// being written when the game stopped in the middle of one.
class SaveLedger {
public:
    SaveLedger(std::string journal, StoredValues onDisk)
        : journal_(std::move(journal)), committed_(std::move(onDisk)) {}

    /// Reads what the game added to the journal since the last call; returns how many saves
    /// committed in it. A last line without its end was cut short by a kill before the write.
    int readOn() {
        std::ifstream in(journal_);
        in.seekg(offset_);
        int saves = 0;
        for (std::string line; std::getline(in, line) && !in.eof(); offset_ = in.tellg())
            saves += take(nlohmann::json::parse(line));
        return saves;
    }
    const StoredValues& committed() const { return committed_; }
    /// The file's contents if the save being written commits, when one is.
    std::optional<StoredValues> writing() const {
        if (!writing_) return std::nullopt;
        StoredValues next = committed_;
        applySave(*writing_, next);
        return next;
    }

private:
    int take(const nlohmann::json& line) {
        if (line.contains("writing")) {
            if (writing_) throw SaveFault("the journal starts a save inside another");
            writing_ = line["writing"];
            return 0;
        }
        if (!writing_) throw SaveFault("the journal ends a save it never started");
        bool committed = line["wrote"].get<bool>();
        if (committed) applySave(*writing_, committed_);
        writing_.reset();
        return committed ? 1 : 0;
    }

    std::string journal_;
    std::streamoff offset_ = 0;
    StoredValues committed_;
    std::optional<nlohmann::json> writing_;
};

// ---- the store file after a kill ----

std::string integrityOf(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string verdict = "cannot open it";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        verdict = "cannot run the check";
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW)
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    return verdict;
}

/// Copies the store with its WAL files, so checking it leaves the folder as the kill left it
/// for the game's next start.
fs::path copyOfStore(const fs::path& dataDir, const fs::path& scratch) {
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::path from = dataDir / (std::string(kStoreFile) + suffix);
        if (fs::exists(from)) fs::copy_file(from, scratch / from.filename());
    }
    return scratch / kStoreFile;
}

struct Figures {
    int kills = 0;
    int killsInAWrite = 0;  // kills that found a save begun and not committed
    int restarts = 0;
    int savesChecked = 0;  // committed saves compared with the file, and files loaded after a kill
    int integrityChecks = 0;
    int escapes = 0;
};

/// The store the next start will load, checked against the journal; throws SaveFault.
StoredValues loadAfterKill(const fs::path& dataDir, const fs::path& scratch, SaveLedger& ledger,
                           Figures& figures) {
    ledger.readOn();
    std::optional<StoredValues> writing = ledger.writing();
    if (writing) ++figures.killsInAWrite;
    if (!fs::exists(dataDir / kStoreFile)) {
        if (!ledger.committed().empty()) throw SaveFault("the store file is gone");
        return {};
    }
    const fs::path copy = copyOfStore(dataDir, scratch);
    if (std::string verdict = integrityOf(copy); verdict != "ok")
        throw SaveFault("the store fails the integrity check: " + verdict);
    ++figures.integrityChecks;
    eng::Log log;
    log.setEcho(false);
    auto store = eng::KeyValueStore::open(copy.string(), log);
    if (!store->isPersistent() || log.errorCount() > 0)
        throw SaveFault("the store does not load: " + log.recent(1).at(0).text);
    const StoredValues& loaded = store->values();
    ++figures.savesChecked;
    if (sameValues(loaded, ledger.committed()) || (writing && sameValues(loaded, *writing))) return loaded;
    std::string message = "the file holds no whole save; against the last committed one:" +
                          differences(loaded, ledger.committed());
    if (writing) message += "\nagainst the one being written:" + differences(loaded, *writing);
    throw SaveFault(message);
}

/// Between two commands every save has committed and the file holds just what they wrote.
void checkBetweenCommands(LiveGame& game, SaveLedger& ledger, Figures& figures) {
    int saves = ledger.readOn();
    if (ledger.writing()) throw SaveFault("a command ended in the middle of a save");
    if (saves == 0) return;
    StoredValues onDisk = storedValues(game.ask("store")["store"]);
    if (!sameValues(onDisk, ledger.committed()))
        throw SaveFault("the file differs from the saves written (file / journal):" +
                        differences(onDisk, ledger.committed()));
    figures.savesChecked += saves;
}

// ---- killing ----

/// Counts the saves the game announced in its journal so far.
class AnnouncedSaves {
public:
    explicit AnnouncedSaves(std::string journal) : journal_(std::move(journal)) {}
    int count() {
        std::ifstream in(journal_);
        in.seekg(offset_);
        for (std::string line; std::getline(in, line) && !in.eof(); offset_ = in.tellg())
            if (line.rfind("{\"writing\"", 0) == 0) ++count_;
        return count_;
    }

private:
    std::string journal_;
    std::streamoff offset_ = 0;
    int count_ = 0;
};

/// When a life is killed: after a delay from its start, or a delay after the game announced
/// its n-th save.
struct KillMoment {
    std::chrono::microseconds delay;
    int afterSaves = 0;  // 0: the delay counts from the start
};

/// Sends SIGKILL to the game at its kill moment unless called off first.
class Killer {
public:
    Killer(pid_t pid, KillMoment moment, const std::string& journal)
        : saves_(journal), thread_([this, pid, moment] {
              if (moment.afterSaves > 0 && !waitFor([&] { return saves_.count() >= moment.afterSaves; }))
                  return;
              const auto deadline = std::chrono::steady_clock::now() + moment.delay;
              std::unique_lock lock(mutex_);
              if (wake_.wait_until(lock, deadline, [this] { return calledOff_; })) return;
              kill(pid, SIGKILL);
              fired_ = true;
          }) {}
    Killer(const Killer&) = delete;
    Killer& operator=(const Killer&) = delete;
    ~Killer() { callOff(); }

    /// Stops the countdown; true if the kill was sent before.
    bool callOff() {
        {
            std::lock_guard lock(mutex_);
            calledOff_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
        return fired_;
    }

private:
    /// Polls `due` until it holds (true) or the kill is called off (false).
    template <typename Due>
    bool waitFor(Due due) {
        std::unique_lock lock(mutex_);
        while (!calledOff_) {
            lock.unlock();
            if (due()) return true;
            lock.lock();
            wake_.wait_for(lock, std::chrono::microseconds(20), [this] { return calledOff_; });
        }
        return false;
    }

    AnnouncedSaves saves_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool calledOff_ = false;
    bool fired_ = false;
    std::thread thread_;  // last: it uses the members above
};

// ---- playing ----

bool clearShown(LiveGame& game) {
    return game.ask("node /Canvas/Clear")["node"]["active"].get<bool>();
}

/// From the title to the escape, skipping what the save says is done; `stage` names the one
/// being played.
void playToTheEscape(LiveGame& game, std::string& stage) {
    using testing_support::stages::isDone;
    Player player(game);
    stage = "the title";
    if (player.state()["saveGameOn"].get<int>() == 1) {
        player.continueGame();
    } else {
        player.startNewGame();
    }
    for (const auto& s : testing_support::stages::wholeRoom()) {
        stage = s.name;
        if (isDone(s, player.state())) continue;
        s.play(player);
        if (!isDone(s, player.state())) throw std::runtime_error("left unsolved");
    }
    stage = "the way out";
    if (!clearShown(game)) testing_support::stages::corridor(player);
    if (!clearShown(game)) throw std::runtime_error("no way out");
}

/// The saved part of the game's state, to show where a play got stuck.
std::string progressOf(LiveGame& game) {
    try {
        nlohmann::json state = game.tryAsk("state")["state"];
        nlohmann::json shown;
        for (const char* key :
             {"eventInfo", "itemInfo", "itemTBL", "tamagoStatus", "candleStatus", "nowScreenNo"})
            shown[key] = state[key];
        return shown.dump() + "\nthe saved game: " + game.tryAsk("store")["store"].dump();
    } catch (const std::exception& error) {
        return error.what();
    }
}

struct Life {
    fs::path dataDir;
    std::string journal;
    std::optional<KillMoment> kill;
};

/// Runs the game once, until the escape or the kill; true at the escape.
bool liveOnce(const Life& life, SaveLedger& ledger, Figures& figures) {
    LiveGame game(life.dataDir.string(), "--keep-going --save-journal '" + life.journal + "'");
    game.afterEachCommand([&] { checkBetweenCommands(game, ledger, figures); });
    std::optional<Killer> killer;
    if (life.kill) killer.emplace(game.pid(), *life.kill, life.journal);
    std::string stage, failure;
    try {
        playToTheEscape(game, stage);
    } catch (const SaveFault& fault) {
        throw SaveFault(stage + ": " + fault.what());
    } catch (const std::exception& error) {
        failure = stage + ": " + error.what();
    }
    const bool killed = killer && killer->callOff();
    if (!killed && !failure.empty()) failure += "\nthe game's state: " + progressOf(game);
    game.finish();
    if (!killed && !failure.empty()) throw SaveFault("the play failed without a kill: " + failure);
    if (killed && game.endingSignal() != SIGKILL)
        throw SaveFault("the game ended by itself (" + failure + "), signal " +
                        std::to_string(game.endingSignal()));
    return !killed;
}

int fromEnvironment(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? static_cast<int>(std::strtol(text, nullptr, 10)) : static_cast<int>(fallback);
}

TEST(CrashPlaythrough, EveryKillLeavesOneWholeSaveAndThePlayGoesOnToTheEscape) {
    signal(SIGPIPE, SIG_IGN);  // a command sent to a killed game must not end the test
    const int kills = fromEnvironment("CRASH_KILLS", kCiKills);
    const auto seed = static_cast<unsigned>(fromEnvironment("CRASH_SEED", std::random_device{}() >> 1));
    std::printf("crash test: %d kills, seed %u (CRASH_SEED=%u repeats the delays)\n", kills, seed, seed);
    std::fflush(stdout);  // the seed shows even if the run is stopped
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayUs(0, kMaxKillDelayUs);
    std::uniform_int_distribution<int> savesBeforeKill(1, kMaxSavesBeforeKill);
    std::uniform_int_distribution<int> delayInSaveUs(0, kMaxKillDelayInSaveUs);
    auto nextKill = [&](int life) {
        if (life % 2 == 0) return KillMoment{std::chrono::microseconds(delayUs(random))};
        return KillMoment{std::chrono::microseconds(delayInSaveUs(random)), savesBeforeKill(random)};
    };
    Figures figures;

    while (figures.kills < kills || figures.escapes == 0) {
        TempDir dir;
        StoredValues onDisk;
        for (int life = 0;; ++life) {
            Life run{dir.path() / "data", (dir.path() / ("journal-" + std::to_string(life))).string(), {}};
            if (figures.kills < kills) run.kill = nextKill(life);
            if (life > 0) ++figures.restarts;
            SaveLedger ledger(run.journal, onDisk);
            try {
                if (liveOnce(run, ledger, figures)) break;
                ++figures.kills;
                onDisk = loadAfterKill(run.dataDir, dir.path() / "check", ledger, figures);
            } catch (const SaveFault& fault) {
                FAIL() << "kill " << figures.kills << " (life " << life << " of playthrough "
                       << figures.escapes + 1 << ", seed " << seed << "): " << fault.what();
            }
        }
        ++figures.escapes;
    }
    std::printf(
        "crash test: %d kills survived (%d during a save), %d restarts, %d saves checked, "
        "%d integrity checks passed, %d escapes reached\n",
        figures.kills, figures.killsInAWrite, figures.restarts, figures.savesChecked, figures.integrityChecks,
        figures.escapes);
}

}  // namespace
