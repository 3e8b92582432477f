// A game killed at any moment while saving leaves one whole save: never a mix of two, never a
// broken file, and never less than the saves that reported success.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "StoreTestSupport.h"
#include "engine/store/KeyValueStore.h"

namespace {

using eng::KeyValueStore;
using namespace store_test;

constexpr int kBatchInts = 24;
constexpr int kRounds = 36;

std::string batchKey(int i) {
    return "batch.int." + std::to_string(i);
}

// Long enough to spread over several pages, so a torn write would show.
std::string batchText(int counter) {
    return std::string(6000, 'a' + counter % 26) + std::to_string(counter);
}

void setBatch(KeyValueStore& store, int counter) {
    for (int i = 0; i < kBatchInts; ++i) store.setInt(batchKey(i), counter);
    store.setFloat("batch.float", static_cast<float>(counter));
    store.setString("batch.text", batchText(counter));
    store.setInt("counter", counter);
}

// Runs in the forked child until killed: saves batch after batch and reports each success
// with one byte on `ackFd`.
[[noreturn]] void saveUntilKilled(const std::string& path, int ackFd) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive a test run that died
    eng::Log log;
    log.setEcho(false);
    auto store = KeyValueStore::open(path, log);
    int counter = store->getInt("counter");
    for (int saves = 0; saves < 1000000; ++saves) {
        setBatch(*store, ++counter);
        if (!store->save()) _exit(2);
        const char ack = 1;
        if (write(ackFd, &ack, 1) != 1) _exit(3);
    }
    _exit(0);
}

// Counts the acknowledgements sent before the writer died.
int countAcks(int fd) {
    int total = 0;
    char buffer[4096];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) total += static_cast<int>(got);
    return total;
}

bool waitForAck(int fd, int timeoutMs) {
    pollfd wanted{fd, POLLIN, 0};
    return poll(&wanted, 1, timeoutMs) == 1;
}

void expectOneWholeBatch(const KeyValueStore& store) {
    const int counter = store.getInt("counter");
    if (counter == 0) {
        ASSERT_TRUE(store.values().empty()) << "no save yet, so nothing at all";
        return;
    }
    for (int i = 0; i < kBatchInts; ++i) ASSERT_EQ(store.getInt(batchKey(i), -1), counter) << batchKey(i);
    ASSERT_EQ(store.getFloat("batch.float", -1.f), static_cast<float>(counter));
    ASSERT_TRUE(store.getString("batch.text") == batchText(counter)) << "the text of another save";
}

TEST(StoreCrashTest, KillsWhileSavingLeaveOneWholeSaveAndLoseNoAcknowledgedOne) {
    TempDir dir;
    const std::string path = dir.file("progress.db");
    std::mt19937 random(20240229);
    std::uniform_int_distribution<int> killAfterUs(0, 30000);
    int committed = 0;

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int acks[2];
        ASSERT_EQ(pipe(acks), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(acks[0]);
            saveUntilKilled(path, acks[1]);
        }
        close(acks[1]);
        // The last round waits for a save, so the run surely made progress.
        if (round == kRounds - 1) {
            ASSERT_TRUE(waitForAck(acks[0], 20000));
        }
        usleep(static_cast<useconds_t>(killAfterUs(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child stopped by itself: " << status;
        const int acknowledged = countAcks(acks[0]);
        close(acks[0]);

        // Only a child killed before its first save may leave no file.
        if (committed + acknowledged > 0 || fs::exists(path)) {
            ASSERT_EQ(integrityOf(path), "ok");
        }
        QuietLog log;
        auto store = KeyValueStore::open(path, log);
        ASSERT_TRUE(store->isPersistent());
        ASSERT_EQ(log.errorCount(), 0u) << log.recent(1).at(0).text;
        ASSERT_NO_FATAL_FAILURE(expectOneWholeBatch(*store));
        const int counter = store->getInt("counter");
        // Every acknowledged save is there; at most one more committed before its ack was sent.
        ASSERT_GE(counter, committed + acknowledged);
        ASSERT_LE(counter, committed + acknowledged + 1);
        committed = counter;
    }
    EXPECT_GT(committed, 0);
}

}  // namespace
