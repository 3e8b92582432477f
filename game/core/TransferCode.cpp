/*
 * Turns the progress of one game into 28 symbols and back. write packs the fields into 123 bits,
 * takes them as one large number, spells that in base 29 and sets a version symbol before it and a
 * check symbol after it. read goes the other way from typed text: it folds the text to plain
 * symbols, tests the check, looks at the version and only then unpacks the game and judges its
 * item bar. pack and unpack walk the same fields in the same order, so they must change together.
 */
#include "game/core/TransferCode.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/text/Utf8.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"

namespace game {

namespace TransferCode {

namespace {

constexpr int kBase = static_cast<int>(kAlphabet.size());
/// Every weight is one of 1 .. kBase - 1 and differs from its neighbours'.
constexpr int kWeightCycle = kBase - 1;

// The packed game of version 1, field by field (docs/transfer-code.md).
constexpr int kItemStateBits = 2;
constexpr int kSlotBits = 4;
// All four bits set, 15, marks an empty slot. The carried items are numbered 0 to 14, so none
// collides with it.
constexpr unsigned kSlotEmpty = (1u << kSlotBits) - 1;
constexpr std::size_t kCarriedItems = Const::Item::kCount;
constexpr std::size_t kPayloadBits = 30 + 30 + kCarriedItems * kItemStateBits + 6 * kSlotBits + 4 + 2 + 3;
/// The fewest base-29 digits that hold kPayloadBits bits.
constexpr std::size_t kPayloadSymbols = kSymbols - 2;
// A change in the number of items stops the build here instead of shifting the fields of codes
// already written. 25 symbols hold a little over 121 bits, too few for 123; 26 hold a little over
// 126.
static_assert(kPayloadBits == 123 && kPayloadSymbols == 26);

// These numbers are written into codes and index the table in itemStateOf, so they must keep their
// values.
enum ItemCode : unsigned { kNotFound = 0, kFound = 1, kPut = 2, kUsedUp = 3 };

// A symbol's digit is its place in the alphabet: '2' is 0, 'A' is 8, 'Y' is 28. Anything else,
// lower case included, gives -1.
int valueOf(char symbol) {
    const std::size_t at = kAlphabet.find(symbol);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// A weight of 0 would hide a wrong symbol at its position, and equal weights side by side would
// hide two swapped neighbours.
int weightAt(std::size_t position) {
    return static_cast<int>(position % kWeightCycle) + 1;
}

int weightedSum(std::string_view symbols) {
    int sum = 0;
    for (std::size_t i = 0; i < symbols.size(); ++i) sum = (sum + weightAt(i) * valueOf(symbols[i])) % kBase;
    return sum;
}

/// x with x * w = 1 modulo the prime kBase.
int inverse(int w) {
    // As 29 is prime, each weight from 1 to 28 has exactly one inverse; the 0 below is left for
    // multiples of 29.
    for (int x = 1; x < kBase; ++x)
        if (x * w % kBase == 1) return x;
    return 0;
}

class BitWriter {
public:
    void put(unsigned value, int width) {
        // Highest bit first: 2 in a width of 2 goes out as 1, 0.
        for (int bit = width - 1; bit >= 0; --bit) bits.push_back(((value >> bit) & 1u) != 0);
    }
    template <std::size_t N>
    void flags(const std::array<int, N>& values, int on) {
        for (int v : values) put(v == on ? 1u : 0u, 1);
    }
    std::vector<bool> bits;
};

class BitReader {
public:
    explicit BitReader(const std::vector<bool>& bits) : bits_(bits) {}
    unsigned take(int width) {
        unsigned value = 0;
        // Rebuilds what put wrote, first bit highest. The end is not checked, so callers must take
        // no more bits than the vector holds.
        for (int i = 0; i < width; ++i) value = (value << 1) | (bits_[at_++] ? 1u : 0u);
        return value;
    }
    template <std::size_t N>
    void flags(std::array<int, N>& values, int on, int off) {
        for (int& v : values) v = take(1) ? on : off;
    }

private:
    // Not a copy: the vector must outlive the reader.
    const std::vector<bool>& bits_;
    std::size_t at_ = 0;
};

// A whole number of any size as 32-bit limbs, the least significant first.
using Limbs = std::vector<std::uint32_t>;

void multiplyAdd(Limbs& n, std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : n) {
        // The largest limb times the largest factor plus the largest carry still fits in 64 bits.
        const std::uint64_t v = static_cast<std::uint64_t>(limb) * factor + carry;
        limb = static_cast<std::uint32_t>(v);
        carry = v >> 32;
    }
    if (carry) n.push_back(static_cast<std::uint32_t>(carry));
}

std::uint32_t divide(Limbs& n, std::uint32_t divisor) {
    std::uint64_t rest = 0;
    for (std::size_t i = n.size(); i-- > 0;) {
        const std::uint64_t v = (rest << 32) | n[i];
        // rest is below divisor, so the quotient fits in one limb.
        n[i] = static_cast<std::uint32_t>(v / divisor);
        rest = v % divisor;
    }
    return static_cast<std::uint32_t>(rest);
}

/// The bits, the first the most significant, as `count` symbols, the first the most significant.
std::string symbolsOf(const std::vector<bool>& bits, std::size_t count) {
    Limbs n{0};
    for (bool bit : bits) multiplyAdd(n, 2, bit ? 1 : 0);
    std::string out(count, kAlphabet[0]);
    // Each division yields the lowest digit left, so the string fills from its end. Spare places
    // in front become '2', the zero digit: 30 in three symbols is "233".
    for (std::size_t i = count; i-- > 0;) out[i] = kAlphabet[divide(n, kBase)];
    return out;
}

/// The symbols' number as `width` bits, or none when it needs more.
std::optional<std::vector<bool>> bitsOf(std::string_view symbols, std::size_t width) {
    Limbs n{0};
    for (char c : symbols) multiplyAdd(n, kBase, static_cast<std::uint32_t>(valueOf(c)));
    auto bitAt = [&n](std::size_t i) { return i / 32 < n.size() && ((n[i / 32] >> (i % 32)) & 1u) != 0; };
    // 26 symbols can spell numbers beyond 123 bits; a bit set above width means that pack cannot
    // have made this one.
    for (std::size_t i = width; i < n.size() * 32; ++i)
        if (bitAt(i)) return std::nullopt;
    std::vector<bool> bits(width);
    for (std::size_t i = 0; i < width; ++i) bits[i] = bitAt(width - 1 - i);
    return bits;
}

unsigned itemCodeOf(int state) {
    using namespace Const::ItemInfo;
    switch (state) {
        case kGetItem:
        case kSelectItem:
        case kZoomItem:
            return kFound;
        case kPutItem:
            return kPut;
        case kDeleteItem:
            return kUsedUp;
        default:
            return kNotFound;
    }
}

int itemStateOf(unsigned code) {
    using namespace Const::ItemInfo;
    constexpr int kStates[] = {kNoItem, kGetItem, kPutItem, kDeleteItem};
    // The code comes from two bits, so it is 0 to 3 and stays within the table.
    return kStates[code];
}

// The order and widths here are the format: 30 + 30 + 15 * 2 + 6 * 4 + 4 + 1 + 1 + 3 = 123 bits.
// Moving a field would make existing codes read as a different game.
std::vector<bool> pack(const CarriedGame& g) {
    BitWriter w;
    w.flags(g.eventInfo, Const::EventInfo::kOn);
    w.flags(g.hintInfo, Const::HintInfo::kOn);
    for (std::size_t item = 0; item < kCarriedItems; ++item)
        w.put(itemCodeOf(g.itemInfo[item]), kItemStateBits);
    for (int slot : g.itemSlots) {
        const bool carried = slot >= 0 && static_cast<std::size_t>(slot) < kCarriedItems;
        w.put(carried ? static_cast<unsigned>(slot) : kSlotEmpty, kSlotBits);
    }
    w.flags(g.eggStatus, Const::EggBreak::kOn);
    w.put(g.southCurtainOpen == Const::Curtain::kOpen ? 1u : 0u, 1);
    w.put(g.westCurtainOpen == Const::Curtain::kOpen ? 1u : 0u, 1);
    w.flags(g.candleStatus, Const::CandleFire::kOn);
    return w.bits;
}

CarriedGame unpack(const std::vector<bool>& bits) {
    BitReader r(bits);
    // itemInfo has 20 entries and a code carries 15; the other five keep their fresh state, not
    // found.
    CarriedGame g = CarriedGame::fresh();
    r.flags(g.eventInfo, Const::EventInfo::kOn, Const::EventInfo::kOff);
    r.flags(g.hintInfo, Const::HintInfo::kOn, Const::HintInfo::kOff);
    for (std::size_t item = 0; item < kCarriedItems; ++item)
        g.itemInfo[item] = itemStateOf(r.take(kItemStateBits));
    for (int& slot : g.itemSlots) {
        const unsigned value = r.take(kSlotBits);
        slot = value == kSlotEmpty ? Const::ItemSlot::kEmpty : static_cast<int>(value);
    }
    r.flags(g.eggStatus, Const::EggBreak::kOn, Const::EggBreak::kOff);
    g.southCurtainOpen = r.take(1) ? Const::Curtain::kOpen : Const::Curtain::kClose;
    g.westCurtainOpen = r.take(1) ? Const::Curtain::kOpen : Const::Curtain::kClose;
    r.flags(g.candleStatus, Const::CandleFire::kOn, Const::CandleFire::kOff);
    return g;
}

/// The item bar as play fills it: an item in one slot at most, found and not used up.
bool itemBarCanBe(const CarriedGame& g) {
    for (std::size_t slot = 0; slot < g.itemSlots.size(); ++slot) {
        const int item = g.itemSlots[slot];
        if (item == Const::ItemSlot::kEmpty) continue;
        // unpack leaves either the empty marker or 0 to 14 in a slot, so the index is in range.
        const int state = g.itemInfo[static_cast<std::size_t>(item)];
        if (state == Const::ItemInfo::kNoItem || state == Const::ItemInfo::kDeleteItem) return false;
        for (std::size_t earlier = 0; earlier < slot; ++earlier)
            if (g.itemSlots[earlier] == item) return false;
    }
    return true;
}

Reading readVersion1(std::string_view symbols) {
    // The check alone misses some wrong lengths: an extra '2' at the end adds 0 to the weighted
    // sum.
    if (symbols.size() != kSymbols) return {Verdict::Mistyped, {}};
    const std::optional<std::vector<bool>> bits = bitsOf(symbols.substr(1, kPayloadSymbols), kPayloadBits);
    if (!bits) return {Verdict::Damaged, {}};
    CarriedGame game = unpack(*bits);
    if (!itemBarCanBe(game)) return {Verdict::Damaged, {}};
    return {Verdict::Read, game};
}

/// The ASCII character a CJK keyboard's wide form stands for, or 0.
char narrowOf(char32_t c) {
    // The wide forms run parallel to ASCII 0x21 to 0x7E: wide A, 0xFF21, less 0xFEE0 is 0x41.
    if (c >= 0xFF01 && c <= 0xFF5E) return static_cast<char>(c - 0xFEE0);
    return 0;
}

bool isSeparator(char32_t c) {
    switch (c) {
        case ' ':
        case '\t':
        case '\r':
        case '\n':
        case '-':
        case 0x00A0:  // no-break space
        case 0x2010:  // hyphens and dashes a paste may bring
        case 0x2011:
        case 0x2012:
        case 0x2013:
        case 0x2014:
        case 0x2015:
        case 0x2212:  // minus sign
        case 0x3000:  // ideographic space
        case 0x30FC:  // the long vowel mark a Japanese keyboard types for '-'
            return true;
        default:
            return false;
    }
}

}  // namespace

std::string normalised(std::string_view typed) {
    std::string out;
    for (char32_t c : eng::decodeUtf8(typed)) {
        // Folding comes before the separator test, so a wide hyphen turns into '-' and is skipped
        // as well.
        if (char narrow = narrowOf(c)) c = static_cast<unsigned char>(narrow);
        if (isSeparator(c) || c < 0x20 || c == 0x7F) continue;
        if (c > 0x7E) {
            // '?' is not in the alphabet, so read rejects such text instead of overlooking the
            // character.
            out += '?';
            continue;
        }
        const char ascii = static_cast<char>(c);
        out += ascii >= 'a' && ascii <= 'z' ? static_cast<char>(ascii - 'a' + 'A') : ascii;
    }
    return out;
}

std::string grouped(std::string_view symbols) {
    std::string out;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        if (i > 0 && i % kGroup == 0) out += '-';
        out += symbols[i];
    }
    return out;
}

std::string inLines(std::string_view groupedCode) {
    constexpr int kGroupsPerLine = 4;
    std::string out;
    int dashes = 0;
    for (char c : groupedCode) {
        // The count moves only on a dash. The fourth one becomes the line break, so a code of
        // seven groups shows as four and then three.
        if (c == '-' && ++dashes % kGroupsPerLine == 0) {
            out += '\n';
            continue;
        }
        out += c;
    }
    return out;
}

// Solves sum + weight * check = 0 modulo 29. After 27 symbols the weight is 28, its own inverse:
// for a sum of 5, missing is 24 and 24 * 28 % 29 gives 5; then 5 + 28 * 5 = 145 = 5 * 29.
int checkValue(std::string_view symbols) {
    const int missing = (kBase - weightedSum(symbols)) % kBase;
    return missing * inverse(weightAt(symbols.size())) % kBase;
}

bool checks(std::string_view symbols) {
    return weightedSum(symbols) == 0;
}

std::string write(const CarriedGame& game) {
    std::string symbols(1, kAlphabet[kVersion]);
    symbols += symbolsOf(pack(game), kPayloadSymbols);
    symbols += kAlphabet[static_cast<std::size_t>(checkValue(symbols))];
    return grouped(symbols);
}

Reading read(std::string_view typed) {
    if (typed.size() > kMaxInputBytes) return {Verdict::NotACode, {}};
    const std::string symbols = normalised(typed);
    if (symbols.empty()) return {Verdict::Empty, {}};
    const bool allSymbols =
        std::all_of(symbols.begin(), symbols.end(), [](char c) { return valueOf(c) >= 0; });
    // The length may run from 4 to 56 here, so a near miss is still reported as mistyped and a
    // newer format may differ in length.
    if (!allSymbols || symbols.size() < kGroup || symbols.size() > 2 * kSymbols)
        return {Verdict::NotACode, {}};
    // Comes before the version test, so a slip in the first symbol counts as mistyped and not as a
    // newer format.
    if (!checks(symbols)) return {Verdict::Mistyped, {}};
    const int version = valueOf(symbols[0]);
    if (version > kVersion) return {Verdict::Newer, {}};
    if (version < 1) return {Verdict::Damaged, {}};
    // Only version 1 gets past the two tests above; raising kVersion calls for a choice of reader
    // here.
    return readVersion1(symbols);
}

}  // namespace TransferCode

CarriedGame CarriedGame::of(const GameState& s) {
    CarriedGame g;
    g.eventInfo = s.eventInfo;
    g.hintInfo = s.hintInfo;
    g.itemInfo = s.itemInfo;
    for (int& state : g.itemInfo)
        if (state == Const::ItemInfo::kSelectItem || state == Const::ItemInfo::kZoomItem)
            state = Const::ItemInfo::kGetItem;
    g.itemSlots = s.itemSlots;
    g.eggStatus = s.eggStatus;
    g.southCurtainOpen = s.southCurtainOpen;
    g.westCurtainOpen = s.westCurtainOpen;
    g.candleStatus = s.candleStatus;
    return g;
}

// unpack builds on this, so a change here also changes what a decoded game holds for the items no
// code carries.
CarriedGame CarriedGame::fresh() {
    CarriedGame g;
    g.eventInfo.fill(Const::EventInfo::kOff);
    g.hintInfo.fill(Const::HintInfo::kOff);
    g.itemInfo.fill(Const::ItemInfo::kNoItem);
    g.itemSlots.fill(Const::ItemSlot::kEmpty);
    g.eggStatus.fill(Const::EggBreak::kOff);
    g.southCurtainOpen = Const::Curtain::kOpen;
    g.westCurtainOpen = Const::Curtain::kClose;
    g.candleStatus.fill(Const::CandleFire::kOff);
    return g;
}

// Copies all 20 item entries, so a decoded game also resets the five items its code did not carry.
void CarriedGame::applyTo(GameState& state) const {
    state.eventInfo = eventInfo;
    state.hintInfo = hintInfo;
    state.itemInfo = itemInfo;
    state.itemSlots = itemSlots;
    state.eggStatus = eggStatus;
    state.southCurtainOpen = southCurtainOpen;
    state.westCurtainOpen = westCurtainOpen;
    state.candleStatus = candleStatus;
}

}  // namespace game
