// The transfer code: every checkpoint of the skip board comes back from its code, the check
// symbol refuses every single-symbol change and every swap of neighbours, and each kind of bad
// input is refused with its own verdict.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/text/Utf8.h"
#include "game/core/Const.h"
#include "game/core/PuzzleTable.h"
#include "game/core/TransferCode.h"
#include "game/debug/Checkpoints.h"
#include "support/CarriedGamePrint.h"
#include "support/GameFixture.h"

namespace {

namespace Const = game::Const;
namespace Code = game::TransferCode;
using game::CarriedGame;
using Verdict = Code::Verdict;

/// The game at each checkpoint of the skip board, from a new game (checkpoint 0) to the end.
std::vector<CarriedGame> checkpointGames() {
    testing_support::GameEngine g;
    const game::PuzzleTable& table = game::puzzleTable(*g.engine);
    std::vector<CarriedGame> games;
    // The bound is inclusive because checkpoint n is the game after n steps: a table of 20 puzzles
    // gives 21 games, numbered 0 to 20.
    for (int n = 0; n <= static_cast<int>(table.puzzles().size()); ++n) {
        game::GameState state = g.state();
        // Each round starts from its own copy of the state, set back to a fresh game, so the steps
        // of one checkpoint cannot leak into the next. The null argument means that no saves
        // object is handed to the steps; only the copy is changed.
        CarriedGame::fresh().applyTo(state);
        game::applyCheckpointSteps(n, table, state, nullptr);
        games.push_back(CarriedGame::of(state));
    }
    return games;
}

const std::vector<CarriedGame>& checkpoints() {
    // Built on the first call and kept until the program ends, because building it starts a whole
    // engine. The tests share this list, so the references they take into it stay valid.
    static const std::vector<CarriedGame> games = checkpointGames();
    return games;
}

/// The code symbols of a written code (no dashes).
std::string symbolsOf(const std::string& code) {
    // Without the dashes an index is a symbol's position: 0 is the version, 27 the check symbol.
    // Tests that change, drop or swap symbols rely on that.
    std::string out;
    for (char c : code)
        if (c != '-') out += c;
    return out;
}

/// `body` with its check symbol appended.
std::string withCheck(const std::string& body) {
    // checkValue gives an index into the alphabet, not a character. With a correct check symbol, a
    // made-up body gets past the typing check and reaches the verdicts behind it, such as Newer
    // and Damaged.
    return body + Code::kAlphabet[static_cast<std::size_t>(Code::checkValue(body))];
}

std::vector<std::string> checkpointCodes() {
    std::vector<std::string> codes;
    for (const CarriedGame& game : checkpoints()) codes.push_back(symbolsOf(Code::write(game)));
    return codes;
}

TEST(TransferCode, EveryCheckpointOfTheSkipBoardComesBackFromItsCode) {
    // Guards the loops over the checkpoints here and in the tests below: with an empty list they
    // would pass without testing anything.
    ASSERT_GT(checkpoints().size(), 20u);
    std::set<std::string> distinct;
    for (std::size_t n = 0; n < checkpoints().size(); ++n) {
        const std::string code = Code::write(checkpoints()[n]);
        SCOPED_TRACE("checkpoint " + std::to_string(n) + ": " + code);
        // Seven groups of four symbols of the alphabet, the version first.
        ASSERT_EQ(code.size(), Code::kSymbols + Code::kSymbols / Code::kGroup - 1);
        for (std::size_t i = 0; i < code.size(); ++i) {
            // With groups of four, the dashes stand where i % 5 is 4: at 4, 9, 14, 19, 24 and 29.
            // That is six dashes among 28 symbols, 34 characters in all.
            if (i % (Code::kGroup + 1) == Code::kGroup)
                EXPECT_EQ(code[i], '-');
            else
                EXPECT_NE(Code::kAlphabet.find(code[i]), std::string_view::npos);
        }
        EXPECT_EQ(code[0], Code::kAlphabet[Code::kVersion]);
        const Code::Reading reading = Code::read(code);
        ASSERT_EQ(reading.verdict, Verdict::Read);
        EXPECT_EQ(reading.game, checkpoints()[n]);
        distinct.insert(code);
    }
    // The set drops duplicates, so the sizes agree only if no two checkpoints wrote the same code.
    EXPECT_EQ(distinct.size(), checkpoints().size()) << "two checkpoints share a code";
}

TEST(TransferCode, WhatNoCheckpointReachesComesBackToo) {
    using namespace Const;
    struct Case {
        const char* name;
        std::function<void(CarriedGame&)> change;
    };
    // Each change is applied to a fresh game, so a failure points to the one feature its case
    // names.
    const std::vector<Case> cases = {
        {"the curtains the other way",
         [](CarriedGame& g) {
             g.southCurtainOpen = Curtain::kClose;
             g.westCurtainOpen = Curtain::kOpen;
         }},
        {"an item put in its place", [](CarriedGame& g) { g.itemInfo[Item::kHat] = ItemInfo::kPutItem; }},
        {"a bar with gaps and its last slot used",
         [](CarriedGame& g) {
             // Both items must also be marked as got: a bar holding an item that was never found
             // is refused as Damaged, as a case further down shows.
             g.itemInfo[Item::kBroom] = ItemInfo::kGetItem;
             g.itemInfo[Item::kCrystalBlue] = ItemInfo::kGetItem;
             g.itemSlots = {99, Item::kBroom, 99, 99, 99, Item::kCrystalBlue};
         }},
        {"every flag on, every item used up, every egg and candle",
         [](CarriedGame& g) {
             g.eventInfo.fill(EventInfo::kOn);
             g.hintInfo.fill(HintInfo::kOn);
             // The slots are left as a fresh game has them, because a used-up item still in the
             // bar would make the code Damaged.
             for (int item = 0; item < Item::kCount; ++item)
                 g.itemInfo[static_cast<std::size_t>(item)] = ItemInfo::kDeleteItem;
             g.eggStatus.fill(EggBreak::kOn);
             g.candleStatus.fill(CandleFire::kOn);
         }},
        {"the first and last event and hint",
         [](CarriedGame& g) {
             // The two ends of each list are where a packing that is off by one would lose a flag
             // or spill it into the neighbouring field.
             g.eventInfo.front() = g.eventInfo.back() = EventInfo::kOn;
             g.hintInfo.front() = g.hintInfo.back() = HintInfo::kOn;
         }},
    };
    for (const Case& c : cases) {
        CarriedGame game = CarriedGame::fresh();
        c.change(game);
        const Code::Reading reading = Code::read(Code::write(game));
        EXPECT_EQ(reading.verdict, Verdict::Read) << c.name;
        EXPECT_EQ(reading.game, game) << c.name;
    }
}

// Codes written by the first version, with the games they hold: a later version must still
// read them so. (The second was worked out by hand from docs/transfer-code.md.)
TEST(TransferCode, CodesOfTheFirstVersionReadAsTheyAlwaysHave) {
    using namespace Const;
    CarriedGame broom = CarriedGame::fresh();
    // An item in the bar needs both entries: its state says it was got, its slot says where it
    // lies.
    broom.itemInfo[Item::kBroom] = ItemInfo::kGetItem;
    broom.itemSlots[0] = Item::kBroom;

    CarriedGame later = CarriedGame::fresh();
    for (int e : {1, 2, 8, 9, 10, 15, 29}) later.eventInfo[static_cast<std::size_t>(e)] = EventInfo::kOn;
    for (int h : {0, 8, 10, 16}) later.hintInfo[static_cast<std::size_t>(h)] = HintInfo::kOn;
    later.itemInfo[Item::kLastKey] = ItemInfo::kGetItem;
    later.itemInfo[Item::kHandkerchief] = ItemInfo::kDeleteItem;
    later.itemInfo[Item::kHammer] = ItemInfo::kPutItem;
    later.itemInfo[Item::kHat] = ItemInfo::kGetItem;
    later.itemInfo[Item::kCrystalBlue] = ItemInfo::kGetItem;
    // Only the three items marked kGetItem are in the bar. The handkerchief is used up and the
    // hammer put in its place, so neither may take a slot.
    later.itemSlots = {Item::kHat, 99, Item::kLastKey, 99, 99, Item::kCrystalBlue};
    later.eggStatus = {1, 0, 1, 1};
    later.southCurtainOpen = Curtain::kClose;
    later.westCurtainOpen = Curtain::kOpen;
    later.candleStatus = {1, 0, 1};

    const std::pair<const char*, CarriedGame> codes[] = {
        {"3222-2222-2222-223M-98BK-B4Y9-J5BT", broom},
        {"3356-8RGM-WQ3Y-S2X4-83CY-SJAJ-WSY3", later},
    };
    for (const auto& [code, game] : codes) {
        const Code::Reading reading = Code::read(code);
        EXPECT_EQ(reading.verdict, Verdict::Read) << code;
        EXPECT_EQ(reading.game, game) << code;
        // Writing is held to the same text as reading, so a change in the layout that write
        // produces fails here even while the old codes still read.
        EXPECT_EQ(Code::write(game), code);
    }
}

TEST(TransferCode, AnItemChosenOrShownLargeTravelsAsFound) {
    game::GameState state;
    const CarriedGame fresh = CarriedGame::fresh();
    // No engine is needed here: the slots and item states come from a fresh game, and the other
    // fields keep the defaults of GameState.
    state.itemSlots = fresh.itemSlots;
    state.itemInfo = fresh.itemInfo;
    state.itemInfo[Const::Item::kBroom] = Const::ItemInfo::kSelectItem;
    state.itemInfo[Const::Item::kMatch] = Const::ItemInfo::kZoomItem;
    state.itemSlots[0] = Const::Item::kBroom;
    state.itemSlots[1] = Const::Item::kMatch;
    const Code::Reading reading = Code::read(Code::write(CarriedGame::of(state)));
    ASSERT_EQ(reading.verdict, Verdict::Read);
    // Selected and zoomed both come back as plain kGetItem, so the loaded game has the items in
    // the same slots but with neither one chosen nor enlarged.
    EXPECT_EQ(reading.game.itemInfo[Const::Item::kBroom], Const::ItemInfo::kGetItem);
    EXPECT_EQ(reading.game.itemInfo[Const::Item::kMatch], Const::ItemInfo::kGetItem);
    EXPECT_EQ(reading.game.itemSlots, state.itemSlots);
}

TEST(TransferCode, EverySingleSymbolChangeIsRefusedAsMistyped) {
    for (const std::string& code : checkpointCodes()) {
        // Position 0 is included: a changed version symbol must also read as Mistyped, not as
        // Newer, so the check has to be judged before the version. The last position covers the
        // check symbol itself.
        for (std::size_t at = 0; at < code.size(); ++at) {
            for (char other : Code::kAlphabet) {
                if (other == code[at]) continue;
                std::string changed = code;
                changed[at] = other;
                EXPECT_EQ(Code::read(changed).verdict, Verdict::Mistyped) << code << " -> " << changed;
            }
        }
    }
}

TEST(TransferCode, EverySwapOfNeighboursIsRefusedAsMistyped) {
    int swaps = 0;
    for (const std::string& code : checkpointCodes()) {
        for (std::size_t at = 0; at + 1 < code.size(); ++at) {
            // Swapping two equal symbols gives the same code back, which rightly reads as valid.
            if (code[at] == code[at + 1]) continue;
            std::string swapped = code;
            std::swap(swapped[at], swapped[at + 1]);
            EXPECT_EQ(Code::read(swapped).verdict, Verdict::Mistyped) << code << " -> " << swapped;
            // Counted because the skip above could leave the test with nothing to try.
            ++swaps;
        }
    }
    EXPECT_GT(swaps, 0) << "no code had two different neighbours";
}

// The check holds for longer codes too, where the weights start over: a later version may
// carry more.
TEST(TransferCode, TheCheckCatchesChangesAndSwapsAtAnyLength) {
    // The fixed seed gives the same bodies on each run with the same standard library, so a
    // failure can be repeated.
    std::mt19937 random(7);
    // The upper bound is inclusive, hence the size less one.
    std::uniform_int_distribution<std::size_t> symbol(0, Code::kAlphabet.size() - 1);
    for (std::size_t length : {2u, 28u, 29u, 30u, 57u, 90u}) {
        std::string body;
        // The length counts the check symbol, so the body is one shorter: length 2 is one body
        // symbol and its check.
        for (std::size_t i = 0; i + 1 < length; ++i) body += Code::kAlphabet[symbol(random)];
        const std::string code = withCheck(body);
        ASSERT_TRUE(Code::checks(code)) << code;
        for (std::size_t at = 0; at < code.size(); ++at) {
            for (char other : Code::kAlphabet) {
                std::string changed = code;
                changed[at] = other;
                // The unchanged symbol is tried as well and must still pass, so a check that
                // refused everything would fail here.
                EXPECT_EQ(Code::checks(changed), other == code[at]) << changed;
            }
            if (at + 1 < code.size() && code[at] != code[at + 1]) {
                std::string swapped = code;
                std::swap(swapped[at], swapped[at + 1]);
                EXPECT_FALSE(Code::checks(swapped)) << swapped;
            }
        }
    }
}

TEST(TransferCode, ACodeReadsAlikeHoweverItIsTyped) {
    const CarriedGame& game = checkpoints()[5];
    const std::string code = Code::write(game);
    std::string lower;
    for (char c : code) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    std::string spaced;
    for (char c : code) spaced += c == '-' ? ' ' : c;
    std::string wide;  // as a CJK keyboard types it: wide letters, digits and hyphens
    // The wide forms lie 0xFEE0 above ASCII: 'A' (U+0041) becomes U+FF21, '3' (U+0033) becomes
    // U+FF13 and '-' (U+002D) becomes U+FF0D.
    for (char c : code) wide += eng::encodeUtf8(std::u32string(1, static_cast<char32_t>(c) + 0xFEE0));
    std::string longVowelMarks;  // a Japanese keyboard's '-'
    for (char c : code) longVowelMarks += c == '-' ? std::string("\u30FC") : std::string(1, c);
    // The last entry puts an en dash in place of the second hyphen, which stands at index 9 after
    // two groups of four and the first hyphen.
    for (const std::string& typed : {symbolsOf(code), lower, spaced, "  " + code + "\n", wide, longVowelMarks,
                                     code.substr(0, 9) + "\u2013" + code.substr(10)}) {
        const Code::Reading reading = Code::read(typed);
        EXPECT_EQ(reading.verdict, Verdict::Read) << typed;
        EXPECT_EQ(reading.game, game) << typed;
    }
}

TEST(TransferCode, EachKindOfBadInputHasItsVerdict) {
    const std::string code = symbolsOf(Code::write(checkpoints()[3]));
    // The 26 symbols from index 1 leave out the old version and the old check. With the new
    // version in front that makes 27, and withCheck adds the 28th.
    const std::string newerBody = std::string(1, Code::kAlphabet[Code::kVersion + 1]) + code.substr(1, 26);
    // The highest symbol in all 26 places after the version, which is more than the fields can
    // use; the reader must notice the excess and not drop it.
    const std::string overflowing =
        std::string(1, Code::kAlphabet[1]) + std::string(26, Code::kAlphabet.back());

    // These three games contradict themselves. write still turns them into codes with a correct
    // check, so it is read that has to refuse them.
    CarriedGame twice = CarriedGame::fresh();  // the broom in two slots
    twice.itemInfo[Const::Item::kBroom] = Const::ItemInfo::kGetItem;
    twice.itemSlots[0] = twice.itemSlots[3] = Const::Item::kBroom;
    CarriedGame usedUp = CarriedGame::fresh();  // a used-up key still in the bar
    usedUp.itemInfo[Const::Item::kLastKey] = Const::ItemInfo::kDeleteItem;
    usedUp.itemSlots[2] = Const::Item::kLastKey;
    CarriedGame neverFound = CarriedGame::fresh();  // the hammer in the bar, never found
    neverFound.itemSlots[0] = Const::Item::kHammer;

    struct Case {
        std::string name;
        std::string typed;
        Verdict verdict;
    };
    // Length is judged in steps. 81 symbols are NotACode despite a correct check, while 27 are
    // Mistyped even with the check put right. A newer version may be longer: its 36 symbols still
    // read as Newer. The huge paste is one byte over the input limit.
    const std::vector<Case> cases = {
        {"nothing", "", Verdict::Empty},
        {"only separators", " - -\t\n", Verdict::Empty},
        {"words", "hello world", Verdict::NotACode},
        {"a look-alike letter", code.substr(0, 5) + "O" + code.substr(6), Verdict::NotACode},
        {"a digit no code has", "1" + code.substr(1), Verdict::NotACode},
        {"punctuation", code + "!", Verdict::NotACode},
        {"other scripts", "\u3042\u3044\u3046\u3048\u304A", Verdict::NotACode},
        {"bytes that are no text", std::string("\xFF\xFE\x80\x01", 4) + code, Verdict::NotACode},
        {"too short", "3BC", Verdict::NotACode},
        {"far too long", withCheck(std::string(80, 'A')), Verdict::NotACode},
        {"a huge paste", std::string(Code::kMaxInputBytes + 1, 'A'), Verdict::NotACode},
        {"a symbol missing", code.substr(0, 10) + code.substr(11), Verdict::Mistyped},
        {"a symbol too many", code.substr(0, 10) + "A" + code.substr(10), Verdict::Mistyped},
        {"a symbol missing, the check fixed", withCheck(code.substr(0, 26)), Verdict::Mistyped},
        {"a newer version", withCheck(newerBody), Verdict::Newer},
        {"a newer and longer version", withCheck(newerBody + "ABCDEFGH"), Verdict::Newer},
        {"version zero", withCheck(Code::kAlphabet[0] + code.substr(1, 26)), Verdict::Damaged},
        {"more than the fields hold", withCheck(overflowing), Verdict::Damaged},
        {"an item in two slots", Code::write(twice), Verdict::Damaged},
        {"a used-up item in the bar", Code::write(usedUp), Verdict::Damaged},
        {"an item never found in the bar", Code::write(neverFound), Verdict::Damaged},
    };
    for (const Case& c : cases) {
        const Code::Reading reading = Code::read(c.typed);
        EXPECT_EQ(reading.verdict, c.verdict) << c.name << ": " << c.typed;
        // The game of a refused reading must equal a default one, so no half-read fields reach a
        // caller.
        EXPECT_EQ(reading.game, CarriedGame{}) << c.name << ": a refused code gives no game";
    }
}

TEST(TransferCode, AFieldShowsWhatIsTypedInGroups) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    // A dash is written only once a symbol follows it, so a full group ends without one. The é is
    // two bytes but shows as a single '?', and control characters vanish. The last literal is
    // split because a hex escape takes in each hex digit after it: "\x7Fb" would be one escape.
    const Case cases[] = {
        {"", ""},
        {"3abc", "3ABC"},
        {"3abcd", "3ABC-D"},
        {"3ABC-", "3ABC"},
        {"3a bc-de\tfg hj", "3ABC-DEFG-HJ"},
        {"\xEF\xBC\x93\xEF\xBD\x81", "3A"},  // wide forms
        {"ab:c\xC3\xA9", "AB:C-?"},          // kept as typed, so the read can say what is wrong
        {"a\x01\x7F"
         "b",
         "AB"},
    };
    for (const Case& c : cases) EXPECT_EQ(Code::grouped(Code::normalised(c.typed)), c.shown) << c.typed;
    // Seven groups break after the fourth: the dash at index 19 becomes the line break, and the
    // other dashes stay.
    EXPECT_EQ(Code::inLines("AAAA-BBBB-CCCC-DDDD-EEEE-FFFF-GGGG"), "AAAA-BBBB-CCCC-DDDD\nEEEE-FFFF-GGGG");
}

}  // namespace
