// The sound synthesizer behind sfxsynth: recipes of notes in, mono samples out.
#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace eng::sfx {

constexpr int kSampleRate = 44100;

/// A recipe that cannot be read or makes no sense; the message says where.
class RecipeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

/// Loudness of a note over time. The attack rises linearly; decay and release fall along an
/// exponential-like curve that ends exactly at its target, which sounds natural for plucks and bells.
struct Envelope {
    double attack = 0.005;  // seconds from silence to full level
    double decay = 0.1;     // seconds from full level to the sustain level
    double sustain = 1.0;   // level held while the note is down, 0..1
    double release = 0.05;  // seconds from note off to silence
};

/// Periodic pitch wobble.
struct Vibrato {
    double rate = 0;   // Hz
    double depth = 0;  // semitones either way
};

/// One sounding note.
struct Voice {
    Waveform wave = Waveform::Sine;
    double start = 0;         // seconds
    double duration = 0.1;    // seconds the note is held; the release follows
    double frequency = 440;   // Hz; for noise, how often a new random value is drawn (0: every sample)
    double endFrequency = 0;  // Hz reached, sliding, at the end of `duration`; 0 keeps `frequency`
    double volume = 0.5;
    Envelope envelope;
    Vibrato vibrato;
    double lowpass = 0;   // cutoff in Hz of a one-pole low-pass filter; 0 leaves the voice unfiltered
    double highpass = 0;  // cutoff in Hz of a one-pole high-pass filter, applied first; 0: none

    /// When the voice falls silent, release included.
    double end() const { return start + duration + envelope.release; }
};

/// A loudness the finished mix is scaled to, so that sounds made separately sit together.
struct Normalize {
    enum class Measure { None, Rms, Peak };
    Measure measure = Measure::None;
    double targetDb = 0;  // dB of full scale
    /// Seconds: an RMS target is met by the loudest stretch this long, which is how loud a short
    /// sound seems whatever silence follows it; 0 measures the whole sound (music).
    double window = 0.05;
};

/// Everything needed to render one sound.
struct Recipe {
    double length = 0;    // seconds of output
    bool loop = false;    // sound past the end wraps round to the start, so the result loops seamlessly
    double gain = 1;      // applied to the whole mix
    Normalize normalize;  // when set, replaces the gain
    std::uint32_t seed = 1;
    int outputRate = kSampleRate;  // kSampleRate, or half of it for long music that ships smaller
    std::vector<Voice> voices;
};

/// MIDI note number of a note name such as "C4" (60), "A4" (69), "F#3", "Bb2" or "C-1" (0).
/// Throws std::invalid_argument for anything else.
int noteToMidi(std::string_view name);
/// Frequency in Hz of a MIDI note number, with A4 (69) at 440 Hz.
double midiToFrequency(double midi);

/// One step of a note sequence: a note or chord, in beats from the sequence start.
struct SequenceStep {
    std::vector<int> midi;  // notes sounding together
    double beat = 0;
    double beats = 1;
};

struct Sequence {
    std::vector<SequenceStep> steps;  // rests leave gaps and are not listed
    double lengthBeats = 0;
};

/// Reads a sequence written as "A4 C5:2 | - E4+A4:0.5": notes (or chords joined with '+') one after
/// another, each lasting one beat unless ":beats" follows; "-" is a rest and "|" a bar line for the reader.
/// Throws RecipeError on a malformed step.
Sequence parseSequence(std::string_view text);

/// Builds a recipe from its JSON form (examples in assets/sounds). Throws RecipeError, also for
/// unknown keys so that typos do not pass silently. The form, every key optional unless noted:
///   { "length": s, "loop": bool, "gain": x, "seed": n, "tempo": bpm (needed by tracks),
///     "outputRate": 44100 or 22050 (the WAV's rate; rendering is always at kSampleRate),
///     "normalize": { "rms": dB or "peak": dB, "window": s } (in place of "gain"),
///     "voices": [ { sound..., "start": s, "duration": s, "freq": Hz or "A4", "freqEnd": Hz or "E5" } ],
///     "tracks": [ { "notes": "A4 C5:2 ..." (required), "start": beats,
///                   "layers": [ { sound..., "ratio": frequency multiplier } ] (at least one) } ] }
/// where sound is "wave", "volume", "attack", "decay", "sustain", "release", "lowpass", "highpass"
/// and "vibrato": {"rate", "depth"}. Any object may carry a "comment". Without "length" a sound lasts
/// until its last release ends, a loop until its notes end.
Recipe parseRecipe(const nlohmann::json& json);
/// Reads and parses a recipe file. Throws RecipeError.
Recipe loadRecipe(const std::filesystem::path& file);

/// Renders the recipe as mono samples at kSampleRate; the same recipe always gives the same samples.
std::vector<float> render(const Recipe& recipe);
/// Halves the sample rate: a windowed-sinc low-pass below the new Nyquist frequency, then every
/// second sample. A loop is filtered round its seam, so it still loops without a click.
std::vector<float> halveRate(const std::vector<float>& samples, bool loop);
/// The samples the recipe's WAV holds: rendered, then brought to its output rate.
std::vector<float> renderForOutput(const Recipe& recipe);
/// The largest absolute sample value (1 is full scale).
double peak(const std::vector<float>& samples);
/// Root mean square of the loudest `window` seconds (of the whole sound when `window` is 0 or
/// longer than the sound).
double rms(const std::vector<float>& samples, double window);
/// A level as dB of full scale; silence is -inf.
double toDb(double level);

}  // namespace eng::sfx
