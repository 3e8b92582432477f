// A record of every save as the store writes it, one JSON line each, for tests that kill the
// game: {"writing": {"clearAll": false, "set": {"key": value}, "delete": ["key"]}} goes out
// before the write starts and {"wrote": true} once it committed ({"wrote": false} if it failed).
// Each line reaches the operating system before the store goes on, so a killed process loses
// none of them; only a line cut short by the kill can lack its end.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace eng {

/// The line announcing `changes`, as the journal writes it.
nlohmann::json journalLine(const PendingChanges& changes);

/// A watcher appending each write to the file at `path`; an empty watcher, with an error in
/// `log`, when the file cannot be opened.
WriteWatcher journalWrites(const std::string& path, Log& log);

}  // namespace eng
