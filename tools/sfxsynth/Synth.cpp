/*
 * Turns a JSON description of sounds into one channel of float samples at kSampleRate. loadRecipe
 * reads a file and hands it to parseRecipe, which checks keys and ranges and flattens single
 * voices and tracks of notes into one list of voices timed in seconds. render adds those voices
 * into a mix kept in double, then applies the gain or scales to a target level, and
 * renderForOutput halves the rate afterwards if the recipe asks for it. Mistakes come out as
 * RecipeError with the path of the entry, and the rendering code relies on the ranges checked
 * while parsing.
 */
#include "tools/sfxsynth/Synth.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <numbers>

namespace eng::sfx {

using nlohmann::json;

// ---------------------------------------------------------------------------------------------
// Note names and sequences

int noteToMidi(std::string_view name) {
    auto fail = [&] { return std::invalid_argument("not a note name: \"" + std::string(name) + "\""); };
    // A letter and an octave digit are the least a name can have, and the check also makes name[1]
    // readable below.
    if (name.size() < 2) throw fail();

    // Semitones above C, because octave numbers change at C and not at A.
    static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') throw fail();
    // An accidental may take this outside 0 to 11 and the sum still comes out right: Cb4 is 60 - 1
    // = 59, the same as B3.
    int semitone = kSemitoneOfLetter[letter - 'A'];

    std::size_t pos = 1;
    if (name[pos] == '#') {
        ++semitone;
        ++pos;
    } else if (name[pos] == 'b') {
        --semitone;
        ++pos;
    }
    int octave = 0;
    const char* first = name.data() + pos;
    const char* last = name.data() + name.size();
    auto [end, error] = std::from_chars(first, last, octave);
    // The number must be there and reach the end of the name, so "A#" and "A4x" are both refused.
    // A minus sign is accepted, which makes C-1 note 0.
    if (first == last || error != std::errc() || end != last) throw fail();
    // A4 is (4 + 1) * 12 + 9 = 69.
    return (octave + 1) * 12 + semitone;
}

// Twelve semitones double the frequency, counted from note 69 at 440 Hz, so 81 gives 880 Hz and 57
// gives 220 Hz.
double midiToFrequency(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

namespace {

// Cuts at runs of blanks, and blank text gives no words. The views point into the caller's text,
// which must outlive them.
std::vector<std::string_view> splitWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = text.find_first_not_of(" \t\r\n", pos);
        if (start == std::string_view::npos) break;
        // The last word may have no blank after it, so npos is brought down to the end of the
        // text.
        const std::size_t stop = std::min(text.find_first_of(" \t\r\n", start), text.size());
        words.push_back(text.substr(start, stop - start));
        pos = stop;
    }
    return words;
}

double parseBeats(std::string_view text, std::string_view step) {
    double beats = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), beats);
    // Written as a negated comparison so that NaN, which from_chars can read, is refused along
    // with zero and negatives.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !(beats > 0)) {
        throw RecipeError("bad length in note step \"" + std::string(step) + "\"");
    }
    return beats;
}

// Reads the notes between plus signs, so "C4+E4" gives 60 and 64. A stray plus leaves an empty
// name, which noteToMidi refuses, and the error is thrown again with the whole step in it.
std::vector<int> parseChord(std::string_view text, std::string_view step) {
    std::vector<int> midi;
    std::size_t pos = 0;
    while (true) {
        const std::size_t plus = text.find('+', pos);
        try {
            // After the last plus the length is far larger than what is left, and substr cuts it
            // to the rest of the text.
            midi.push_back(noteToMidi(text.substr(pos, plus - pos)));
        } catch (const std::invalid_argument&) {
            throw RecipeError("bad note in note step \"" + std::string(step) + "\"");
        }
        if (plus == std::string_view::npos) return midi;
        pos = plus + 1;
    }
}

}  // namespace

// Uses lengthBeats as the clock: a step starts at the sum so far and then adds its own length. "A4
// - C4+E4:2" puts A4 at beat 0, rests over beat 1 and holds the chord from beat 2 to 4. Empty text
// gives no steps and length 0.
Sequence parseSequence(std::string_view text) {
    Sequence sequence;
    for (std::string_view step : splitWords(text)) {
        if (step == "|") continue;
        const std::size_t colon = step.find(':');
        const std::string_view pitch = step.substr(0, colon);
        const double beats = colon == std::string_view::npos ? 1.0 : parseBeats(step.substr(colon + 1), step);
        if (pitch != "-") sequence.steps.push_back({parseChord(pitch, step), sequence.lengthBeats, beats});
        // Rests leave no step but are counted here, so they push later notes back and lengthen the
        // end.
        sequence.lengthBeats += beats;
    }
    return sequence;
}

// ---------------------------------------------------------------------------------------------
// Recipes

namespace {

/// Reading position inside the recipe, for error messages.
struct Where {
    // Grows on the way down, for example to recipe.voices[1].sustain. The operators return a new
    // Where, so the parent's path stays usable for its other entries.
    std::string path;
    Where operator[](std::size_t index) const { return {path + "[" + std::to_string(index) + "]"}; }
    Where operator/(const std::string& key) const { return {path + "." + key}; }
    [[noreturn]] void fail(const std::string& message) const { throw RecipeError(path + ": " + message); }
};

/// Keys every voice and layer may use to describe its sound.
constexpr std::array<std::string_view, 10> kInstrumentKeys = {
    "wave", "volume", "attack", "decay", "sustain", "release", "vibrato", "lowpass", "highpass", "comment"};

/// Rejects unknown keys, so a misspelt "relase" is an error rather than a silent default.
void checkKeys(const json& object, std::initializer_list<std::string_view> allowed, const Where& where,
               bool instrument = false) {
    // Comes first because the readers that follow look up keys, which needs an object.
    if (!object.is_object()) where.fail("expected an object");
    for (const auto& item : object.items()) {
        const bool known = std::find(allowed.begin(), allowed.end(), item.key()) != allowed.end() ||
                           (instrument && std::find(kInstrumentKeys.begin(), kInstrumentKeys.end(),
                                                    item.key()) != kInstrumentKeys.end());
        if (!known) where.fail("unknown key \"" + item.key() + "\"");
    }
}

// A missing key reads as an empty list. The result refers into the object or to the static list,
// so the object must outlive it.
const json& arrayAt(const json& object, const char* key, const Where& where) {
    static const json kEmpty = json::array();
    auto it = object.find(key);
    if (it == object.end()) return kEmpty;
    if (!it->is_array()) (where / key).fail("expected a list");
    return *it;
}

// The fallback stands for a missing key only; a null or a string under the key is an error.
double numberAt(const json& object, const char* key, double fallback, const Where& where) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) (where / key).fail("expected a number");
    return it->get<double>();
}

// Zero passes, since fields such as attack and lowpass use it for no attack and no filter.
double nonNegativeAt(const json& object, const char* key, double fallback, const Where& where) {
    const double value = numberAt(object, key, fallback, where);
    if (!(value >= 0)) (where / key).fail("must not be negative");
    return value;
}

// The fallback is tested too, so parseRecipe reports a length of zero even when the recipe gives
// none and its voices have no length.
double positiveAt(const json& object, const char* key, double fallback, const Where& where) {
    const double value = numberAt(object, key, fallback, where);
    if (!(value > 0)) (where / key).fail("must be above zero");
    return value;
}

/// A frequency given in Hz or as a note name.
double frequencyAt(const json& object, const char* key, double fallback, const Where& where) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (it->is_string()) {
        try {
            return midiToFrequency(noteToMidi(it->get<std::string>()));
        } catch (const std::invalid_argument& error) {
            (where / key).fail(error.what());
        }
    }
    // A plain zero gets through here, and voiceAt decides whether the wave can do without a pitch.
    return nonNegativeAt(object, key, fallback, where);
}

// A missing wave means sine. A value that is not a string matches none of the names and gets the
// same error as an unknown one.
Waveform waveformAt(const json& object, const Where& where) {
    auto it = object.find("wave");
    if (it == object.end()) return Waveform::Sine;
    static const std::pair<const char*, Waveform> kNames[] = {{"sine", Waveform::Sine},
                                                              {"square", Waveform::Square},
                                                              {"triangle", Waveform::Triangle},
                                                              {"saw", Waveform::Saw},
                                                              {"noise", Waveform::Noise}};
    for (const auto& [name, wave] : kNames)
        if (*it == name) return wave;
    (where / "wave").fail("expected sine, square, triangle, saw or noise");
}

/// The sound of a voice, everything but its timing and pitch.
Voice instrumentAt(const json& object, const Where& where) {
    // A fresh Voice holds the defaults, and a field serves as its own fallback, so a missing key
    // leaves it unchanged.
    Voice voice;
    voice.wave = waveformAt(object, where);
    voice.volume = nonNegativeAt(object, "volume", voice.volume, where);
    Envelope& envelope = voice.envelope;
    envelope.attack = nonNegativeAt(object, "attack", envelope.attack, where);
    envelope.decay = nonNegativeAt(object, "decay", envelope.decay, where);
    envelope.sustain = nonNegativeAt(object, "sustain", envelope.sustain, where);
    // The envelope decays from 1 down to this level, so a higher one would turn the decay into a
    // rise.
    if (envelope.sustain > 1) (where / "sustain").fail("must be at most 1");
    envelope.release = nonNegativeAt(object, "release", envelope.release, where);
    voice.lowpass = nonNegativeAt(object, "lowpass", voice.lowpass, where);
    voice.highpass = nonNegativeAt(object, "highpass", voice.highpass, where);
    if (auto vibrato = object.find("vibrato"); vibrato != object.end()) {
        const Where at = where / "vibrato";
        checkKeys(*vibrato, {"rate", "depth"}, at);
        voice.vibrato.rate = nonNegativeAt(*vibrato, "rate", 0, at);
        voice.vibrato.depth = nonNegativeAt(*vibrato, "depth", 0, at);
    }
    return voice;
}

// Reads an entry of the voices list. Its times are in seconds, while a track counts in beats.
Voice voiceAt(const json& object, const Where& where) {
    checkKeys(object, {"start", "duration", "freq", "freqEnd"}, where, true);
    Voice voice = instrumentAt(object, where);
    voice.start = nonNegativeAt(object, "start", 0, where);
    voice.duration = nonNegativeAt(object, "duration", voice.duration, where);
    voice.frequency = frequencyAt(object, "freq", voice.frequency, where);
    // An end frequency of 0 means no slide.
    voice.endFrequency = frequencyAt(object, "freqEnd", 0, where);
    // Noise at frequency 0 draws a new value at each sample; the other waves need a pitch to move
    // their phase.
    if (voice.frequency <= 0 && voice.wave != Waveform::Noise) (where / "freq").fail("must be above zero");
    return voice;
}

/// Adds a track's voices: every step of its note sequence played by each of its layers.
/// Returns when the sequence ends, in seconds.
double addTrack(const json& object, double secondsPerBeat, const Where& where, std::vector<Voice>& voices) {
    checkKeys(object, {"notes", "start", "layers", "comment"}, where);
    auto notes = object.find("notes");
    if (notes == object.end() || !notes->is_string()) (where / "notes").fail("expected a note sequence");
    Sequence sequence;
    // parseSequence sees only the text, so its error is thrown again with the track's path in
    // front.
    try {
        sequence = parseSequence(notes->get<std::string>());
    } catch (const RecipeError& error) {
        (where / "notes").fail(error.what());
    }
    // At tempo 120 a start of 1 beat is 0.5 s.
    const double start = nonNegativeAt(object, "start", 0, where) * secondsPerBeat;

    const json& layers = arrayAt(object, "layers", where);
    if (layers.empty()) (where / "layers").fail("a track needs at least one layer");
    // Layers are the outer loop, so three notes in two layers give voices 0 to 2 and then 3 to 5.
    // render seeds noise by position in this list, so another order would change how noisy tracks
    // sound.
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Where at = (where / "layers")[i];
        checkKeys(layers[i], {"ratio"}, at, true);
        const Voice instrument = instrumentAt(layers[i], at);
        const double ratio = positiveAt(layers[i], "ratio", 1, at);
        for (const SequenceStep& step : sequence.steps) {
            for (int midi : step.midi) {
                Voice voice = instrument;
                voice.start = start + step.beat * secondsPerBeat;
                voice.duration = step.beats * secondsPerBeat;
                voice.frequency = midiToFrequency(midi) * ratio;
                voices.push_back(voice);
            }
        }
    }
    // Counts trailing rests but no releases, which is what the default length of a loop needs.
    return start + sequence.lengthBeats * secondsPerBeat;
}

Normalize normalizeAt(const json& object, const Where& where) {
    checkKeys(object, {"rms", "peak", "window", "comment"}, where);
    const bool byRms = object.contains("rms"), byPeak = object.contains("peak");
    // Equal flags mean that both or neither were given.
    if (byRms == byPeak) where.fail("give either \"rms\" or \"peak\" in dB");
    Normalize normalize;
    normalize.measure = byRms ? Normalize::Measure::Rms : Normalize::Measure::Peak;
    const char* key = byRms ? "rms" : "peak";
    normalize.targetDb = numberAt(object, key, 0, where);
    // 0 dB is a level of 1.0, and a higher target would push samples past full scale.
    if (!(normalize.targetDb <= 0)) (where / key).fail("must be at most 0 dB (full scale)");
    if (object.contains("window") && byPeak)
        (where / "window").fail("only an rms target is measured over a window");
    normalize.window = nonNegativeAt(object, "window", normalize.window, where);
    return normalize;
}

}  // namespace

Recipe parseRecipe(const json& object) {
    const Where where{"recipe"};
    checkKeys(
        object,
        {"length", "loop", "gain", "normalize", "seed", "tempo", "voices", "tracks", "comment", "outputRate"},
        where);
    Recipe recipe;
    recipe.gain = nonNegativeAt(object, "gain", 1, where);
    if (auto normalize = object.find("normalize"); normalize != object.end()) {
        // Normalizing measures after the gain and so cancels it, which would leave a given gain
        // without effect.
        if (object.contains("gain")) (where / "gain").fail("normalize sets the level; leave out the gain");
        recipe.normalize = normalizeAt(*normalize, where / "normalize");
    }
    if (auto seed = object.find("seed"); seed != object.end()) {
        // The range is checked in 64 bits before narrowing to 32, where 4294967296 would wrap to
        // 0.
        const bool wholeAndInRange = seed->is_number_integer() && seed->get<std::int64_t>() >= 0 &&
                                     seed->get<std::int64_t>() <= std::int64_t{UINT32_MAX};
        if (!wholeAndInRange) (where / "seed").fail("expected a whole number from 0 to 4294967295");
        recipe.seed = seed->get<std::uint32_t>();
    }
    if (auto loop = object.find("loop"); loop != object.end()) {
        if (!loop->is_boolean()) (where / "loop").fail("expected true or false");
        recipe.loop = loop->get<bool>();
    }
    if (auto rate = object.find("outputRate"); rate != object.end()) {
        // halveRate is the only conversion renderForOutput has, so no other rate can be offered.
        const bool known = rate->is_number_integer() && (rate->get<std::int64_t>() == kSampleRate ||
                                                         rate->get<std::int64_t>() == kSampleRate / 2);
        if (!known) (where / "outputRate").fail("expected 44100 or 22050");
        recipe.outputRate = rate->get<int>();
    }

    double heldUntil = 0;  // where a loop ends unless told: the end of the notes, tails excluded
    const json& voices = arrayAt(object, "voices", where);
    for (std::size_t i = 0; i < voices.size(); ++i) {
        recipe.voices.push_back(voiceAt(voices[i], (where / "voices")[i]));
        heldUntil = std::max(heldUntil, recipe.voices.back().start + recipe.voices.back().duration);
    }
    const json& tracks = arrayAt(object, "tracks", where);
    if (!tracks.empty()) {
        if (!object.contains("tempo")) (where / "tempo").fail("tracks need a tempo in beats per minute");
        const double secondsPerBeat = 60.0 / positiveAt(object, "tempo", 120, where);
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            heldUntil = std::max(heldUntil,
                                 addTrack(tracks[i], secondsPerBeat, (where / "tracks")[i], recipe.voices));
        }
    }
    // A track made only of rests adds no voice and ends up here too.
    if (recipe.voices.empty()) where.fail("no voices or tracks");

    // At tempo 60, "A4 C5 -:2" with a release of 3 s is held until 4 s and sounds until 5 s. A
    // loop takes the first, as its tails wrap round to the start; a one-shot takes the second, so
    // that its tail is not cut off.
    double soundsUntil = 0;
    for (const Voice& voice : recipe.voices) soundsUntil = std::max(soundsUntil, voice.end());
    recipe.length = positiveAt(object, "length", recipe.loop ? heldUntil : soundsUntil, where);
    return recipe;
}

Recipe loadRecipe(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw RecipeError("cannot open " + file.string());
    // The flags make the parser return a discarded value on bad syntax instead of throwing, and
    // let the file contain comments.
    json object = json::parse(in, nullptr, false, true);
    if (object.is_discarded()) throw RecipeError(file.string() + ": not valid JSON");
    try {
        return parseRecipe(object);
    } catch (const RecipeError& error) {
        throw RecipeError(file.string() + ": " + error.what());
    }
}

// ---------------------------------------------------------------------------------------------
// Rendering

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

/// Falls from 1 at x = 0 to exactly 0 at x = 1, fast at first like a natural decay.
double fall(double x) {
    constexpr double kSteepness = 4.0;
    // A bare exponential would still stand at 0.018 at x = 1 and end in a step, so that rest is
    // subtracted and the curve stretched back to start at 1. At x = 0.5 about 0.12 is left.
    const double floor = std::exp(-kSteepness);
    return (std::exp(-kSteepness * x) - floor) / (1 - floor);
}

/// Envelope level `t` seconds into a note held for `held` seconds.
double envelopeLevel(const Envelope& envelope, double t, double held) {
    // Rises in a straight line, decays to the sustain level and stays there. An attack or decay of
    // 0 makes its comparison false, so it is never used as a divisor.
    auto whileHeld = [&](double x) {
        if (x < envelope.attack) return x / envelope.attack;
        x -= envelope.attack;
        if (x < envelope.decay) return envelope.sustain + (1 - envelope.sustain) * fall(x / envelope.decay);
        return envelope.sustain;
    };
    if (t < held) return whileHeld(t);
    const double released = t - held;
    // Also catches a release of 0 before the division below.
    if (released >= envelope.release) return 0;
    // The fall starts from the level reached when the note is let go, so one released halfway
    // through its attack fades from 0.5 without a jump.
    return whileHeld(held) * fall(released / envelope.release);
}

// Takes a phase from 0 up to but not including 1. Sine starts at 0, square at 1, triangle and saw
// at -1. Noise has no shape here, since addVoice supplies its random value itself.
double waveValue(Waveform wave, double phase) {
    switch (wave) {
        case Waveform::Sine:
            return std::sin(kTwoPi * phase);
        case Waveform::Square:
            return phase < 0.5 ? 1.0 : -1.0;
        case Waveform::Triangle:
            return 1.0 - 4.0 * std::abs(phase - 0.5);
        case Waveform::Saw:
            return 2.0 * phase - 1.0;
        case Waveform::Noise:
            break;
    }
    return 0;
}

/// Small seeded generator, so noise sounds the same on every build machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {
        // Shifting and xoring 0 gives 0 again, so a zero state would return -1 forever.
        if (state_ == 0) state_ = 1;
    }
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The top 24 bits over 2^23 run from 0 to just under 2, which puts the result from -1 to
        // just under 1.
        return (state_ >> 8) / double(1u << 23) - 1.0;
    }

private:
    std::uint32_t state_;
};

double pitchAt(const Voice& voice, double t) {
    double frequency = voice.frequency;
    if (voice.endFrequency > 0 && voice.endFrequency != voice.frequency) {
        // Capped at 1, so the end pitch is held through the release. Halfway through a slide from
        // 200 to 800 Hz the pitch is 200 * 4^0.5 = 400 Hz.
        const double x = voice.duration > 0 ? std::min(t / voice.duration, 1.0) : 1.0;
        // Slides are exponential, so they move evenly in pitch; a slide from zero is linear.
        frequency = voice.frequency > 0 ? voice.frequency * std::pow(voice.endFrequency / voice.frequency, x)
                                        : voice.endFrequency * x;
    }
    if (voice.vibrato.depth > 0) {
        // Depth is in semitones each way: 1000 Hz with a depth of 2 swings between about 891 and
        // 1122 Hz.
        frequency *= std::pow(2.0, voice.vibrato.depth * std::sin(kTwoPi * voice.vibrato.rate * t) / 12.0);
    }
    return frequency;
}

// Adds a voice to whatever the mix already holds. Phase, filters and envelope follow n, the
// voice's own count, and only the position wraps, so a tail crosses the loop's seam unbroken. A
// voice longer than the loop piles up on itself. The mix must not be empty when looping, since its
// size is the divisor.
void addVoice(const Voice& voice, std::uint32_t seed, bool loop, std::vector<double>& mix) {
    const auto size = static_cast<std::int64_t>(mix.size());
    const auto first = static_cast<std::int64_t>(std::llround(voice.start * kSampleRate));
    const auto count =
        static_cast<std::int64_t>(std::llround((voice.duration + voice.envelope.release) * kSampleRate));
    // Share of the gap to the input that the filter closes per sample, about 0.021 for 150 Hz. At
    // 1.0 it follows the input at once, which means no filter.
    const double smoothing = voice.lowpass > 0 ? 1 - std::exp(-kTwoPi * voice.lowpass / kSampleRate) : 1.0;
    const double lowOfHighpass =
        voice.highpass > 0 ? 1 - std::exp(-kTwoPi * voice.highpass / kSampleRate) : 0.0;

    Noise noise(seed);
    double noiseValue = noise.next();
    double phase = 0;
    double filtered = 0;
    double removed = 0;  // what the high-pass takes away: the signal's own low-passed part
    for (std::int64_t n = 0; n < count; ++n) {
        std::int64_t index = first + n;
        if (loop) index %= size;
        // A wrapped index stays below the size, so this only cuts one-shots that run past the
        // recipe's length.
        if (index >= size) break;

        const double t = double(n) / kSampleRate;
        double raw = voice.wave == Waveform::Noise ? noiseValue : waveValue(voice.wave, phase);
        if (voice.highpass > 0) {
            // Subtracting a slow-moving copy of the signal leaves its fast part. The low-pass
            // below then works on that remainder.
            removed += lowOfHighpass * (raw - removed);
            raw -= removed;
        }
        filtered += smoothing * (raw - filtered);
        // The envelope comes after the filters, so what still lingers in them cannot sound past
        // the release.
        mix[static_cast<std::size_t>(index)] +=
            filtered * voice.volume * envelopeLevel(voice.envelope, t, voice.duration);

        const double frequency = pitchAt(voice, t);
        // Adding up steps, rather than computing the phase from t, keeps the wave continuous while
        // the pitch moves. It happens after the sample is written, so the first one has phase 0.
        phase += frequency / kSampleRate;
        const bool wrapped = phase >= 1;
        phase -= std::floor(phase);
        // Noise holds a value for one period, 100 samples at 441 Hz. A frequency of 0 never wraps,
        // so it draws each time.
        if (voice.wave == Waveform::Noise && (wrapped || frequency <= 0)) noiseValue = noise.next();
    }
}

}  // namespace

std::vector<float> render(const Recipe& recipe) {
    std::vector<double> mix(static_cast<std::size_t>(std::llround(recipe.length * kSampleRate)));
    // A length under half a sample rounds to none, and addVoice could not wrap within an empty
    // mix.
    if (mix.empty()) return {};
    for (std::size_t i = 0; i < recipe.voices.size(); ++i) {
        // Each voice gets its own seed, so two noise voices do not simply double each other. The
        // unsigned sum may wrap round.
        addVoice(recipe.voices[i], recipe.seed + static_cast<std::uint32_t>(i), recipe.loop, mix);
    }
    std::vector<float> samples(mix.size());
    std::transform(mix.begin(), mix.end(), samples.begin(),
                   [&](double value) { return static_cast<float>(value * recipe.gain); });
    const Normalize& normalize = recipe.normalize;
    if (normalize.measure == Normalize::Measure::None) return samples;

    const double level =
        normalize.measure == Normalize::Measure::Rms ? rms(samples, normalize.window) : peak(samples);
    if (!(level > 0)) return samples;  // silence stays silence
    // A target of -20 dB is 0.1, so a measured level of 0.25 gives a scale of 0.4.
    const double scale = std::pow(10.0, normalize.targetDb / 20.0) / level;
    // Starts again from the mix in double, so the samples are rounded to float once and not twice.
    std::transform(mix.begin(), mix.end(), samples.begin(),
                   [&](double value) { return static_cast<float>(value * recipe.gain * scale); });
    return samples;
}

double peak(const std::vector<float>& samples) {
    double highest = 0;
    for (float sample : samples) highest = std::max(highest, double(std::abs(sample)));
    return highest;
}

double rms(const std::vector<float>& samples, double window) {
    if (samples.empty()) return 0;
    const auto span = static_cast<std::size_t>(std::llround(window * kSampleRate));
    // A window of 0, or one longer than the sound, means the whole sound; 0.05 s is 2205 samples.
    const std::size_t width = span == 0 || span > samples.size() ? samples.size() : span;
    // A running sum of squares over a sliding window; double keeps the rounding far below
    // anything audible even over a whole minute of music.
    double sum = 0, loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += double(samples[i]) * samples[i];
        if (i >= width) sum -= double(samples[i - width]) * samples[i - width];
        // Sums count only once a full window is in. Rounding can leave one slightly below zero,
        // and starting from 0 keeps the square root valid.
        if (i + 1 >= width) loudest = std::max(loudest, sum);
    }
    return std::sqrt(loudest / double(width));
}

double toDb(double level) {
    // 0.5 gives about -6.02 dB, and silence gives minus infinity.
    return level > 0 ? 20 * std::log10(level) : -std::numeric_limits<double>::infinity();
}

std::vector<float> halveRate(const std::vector<float>& samples, bool loop) {
    // 63 taps, cut off at 0.45 of the original rate's half (just under the new Nyquist
    // frequency), Blackman window: over 70 dB down past the new Nyquist frequency.
    constexpr int kHalf = 31;
    // About 9920 Hz at 44100, which leaves the filter room to fall before 11025 Hz, above which
    // tones would fold back into the result.
    constexpr double kCutoff = 0.45 * 0.5;  // in cycles per original sample
    std::vector<double> taps(2 * kHalf + 1);
    double sum = 0;
    for (int k = -kHalf; k <= kHalf; ++k) {
        const double x = 2 * kCutoff * k;
        // The middle tap would be 0 / 0, whose limit is 1.
        const double sinc = k == 0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
        const double t = static_cast<double>(k + kHalf) / (2 * kHalf);
        const double window =
            0.42 - 0.5 * std::cos(2 * std::numbers::pi * t) + 0.08 * std::cos(4 * std::numbers::pi * t);
        taps[static_cast<std::size_t>(k + kHalf)] = 2 * kCutoff * sinc * window;
        sum += taps[static_cast<std::size_t>(k + kHalf)];
    }
    for (double& tap : taps) tap /= sum;  // unity gain at 0 Hz

    const auto n = static_cast<std::ptrdiff_t>(samples.size());
    auto at = [&](std::ptrdiff_t i) -> double {
        // The remainder of a negative index is negative, so n is added: -1 becomes n - 1, the last
        // sample.
        if (loop && n > 0) return samples[static_cast<std::size_t>(((i % n) + n) % n)];
        return i < 0 || i >= n ? 0.0 : samples[static_cast<std::size_t>(i)];
    };
    // Rounds up, so 5 samples give 3, taken at positions 0, 2 and 4.
    std::vector<float> out(static_cast<std::size_t>((n + 1) / 2));
    for (std::size_t j = 0; j < out.size(); ++j) {
        // The taps lie evenly on both sides of the kept sample, so the sound is not delayed.
        const auto centre = static_cast<std::ptrdiff_t>(2 * j);
        double acc = 0;
        for (int k = -kHalf; k <= kHalf; ++k)
            acc += taps[static_cast<std::size_t>(k + kHalf)] * at(centre - k);
        out[j] = static_cast<float>(acc);
    }
    return out;
}

std::vector<float> renderForOutput(const Recipe& recipe) {
    std::vector<float> samples = render(recipe);
    // The target level was already set at the full rate, before the filter takes away the highest
    // frequencies.
    if (recipe.outputRate == kSampleRate / 2) return halveRate(samples, recipe.loop);
    return samples;
}

}  // namespace eng::sfx
