// The transfer code: one game in progress written as a short code of letters and digits, so a
// player can carry it to another phone or browser without an account. docs/transfer-code.md
// gives the format (alphabet, fields, bit order, check symbol, version rule); every code an
// earlier version wrote must keep reading as it did.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace game {

struct GameState;

/// What a code carries: the progress of one game as the saved game holds it.
struct CarriedGame {
    std::array<int, 30> eventInfo{};
    std::array<int, 30> hintInfo{};
    std::array<int, 20> itemInfo{};
    std::array<int, 6> itemSlots{};
    std::array<int, 4> eggStatus{};
    int southCurtainOpen = 0;
    int westCurtainOpen = 0;
    std::array<int, 3> candleStatus{};

    bool operator==(const CarriedGame&) const = default;

    /// The carried part of `state`, as a code gives it back: an item chosen in the bar or shown
    /// large counts as found (a continue puts it back as found too).
    static CarriedGame of(const GameState& state);
    /// The game a new game starts with.
    static CarriedGame fresh();
    /// Puts the carried part into `state`, leaving the rest of it as it is.
    void applyTo(GameState& state) const;
};

namespace TransferCode {

/// The code symbols: digits and capitals with no 0, 1, I, L, O, U or Z, which are easily read
/// as one another or as 2 and V. Their number is prime, which the check symbol relies on.
inline constexpr std::string_view kAlphabet = "23456789ABCDEFGHJKMNPQRSTVWXY";
/// The format this build writes; it reads every format up to it.
inline constexpr int kVersion = 1;
/// Symbols of a version 1 code: the version, the packed game, the check.
inline constexpr std::size_t kSymbols = 28;
/// Symbols per group in the shown code.
inline constexpr std::size_t kGroup = 4;
/// Longer input is no code at all (and is not looked at further).
inline constexpr std::size_t kMaxInputBytes = 1024;

enum class Verdict {
    Read,      // a code of this or an earlier version: `game` holds it
    Empty,     // nothing but spaces and dashes
    NotACode,  // characters no code has, or far too short or too long
    Mistyped,  // the check symbol disagrees, or a symbol is missing or one too many
    Newer,     // a correct code of a format newer than this build reads
    Damaged,   // the check agrees but the game in it cannot be
};

struct Reading {
    Verdict verdict = Verdict::NotACode;
    CarriedGame game;
};

/// The code of `game`, in groups joined by '-'.
std::string write(const CarriedGame& game);
/// Reads a typed or pasted code: any case, with or without spaces and dashes (also the wide
/// forms a CJK keyboard types).
Reading read(std::string_view typed);

/// `typed` as a field shows it: upper case, without spaces and dashes, the wide forms of a CJK
/// keyboard folded to ASCII, control characters dropped and any other character as '?'.
std::string normalised(std::string_view typed);
/// ASCII `symbols` in groups joined by '-'.
std::string grouped(std::string_view symbols);
/// A grouped code as shown on a board: four groups to a line.
std::string inLines(std::string_view groupedCode);
/// The check symbol's value for `symbols` followed by it: what makes the weighted sum zero.
int checkValue(std::string_view symbols);
/// True when the weighted sum of every symbol, the check included, is zero.
bool checks(std::string_view symbols);

}  // namespace TransferCode

}  // namespace game
