// sfxsynth: renders one sound recipe (JSON) into a 16-bit mono WAV file.
//   sfxsynth <recipe.json> <output.wav>
#include <cmath>
#include <cstdio>
#include <exception>

#include "tools/sfxsynth/Synth.h"
#include "tools/sfxsynth/Wav.h"

// Exits with 2 for a wrong argument count, 1 when the recipe clips or an exception is caught, and
// 0 once the file is written.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sfxsynth <recipe.json> <output.wav>\n");
        return 2;
    }
    try {
        const eng::sfx::Recipe recipe = eng::sfx::loadRecipe(argv[1]);
        const std::vector<float> samples = eng::sfx::renderForOutput(recipe);
        const double peak = eng::sfx::peak(samples);
        // Tested before conversion because toPcm16 would silently flatten the excess. A peak of
        // exactly 1.0 is refused too, and no output file is touched.
        if (peak >= 1.0) {
            std::fprintf(stderr,
                         "sfxsynth: %s clips (peak %.2f of full scale); lower its gain or loudness target\n",
                         argv[1], peak);
            return 1;
        }
        // The header must carry the rate renderForOutput brought the samples to, or playback would
        // change speed and pitch.
        eng::sfx::writeWav(argv[2], eng::sfx::toPcm16(samples), recipe.outputRate);
        std::printf("sfxsynth: %s, %.3f s, peak %.1f dBFS, loudest 50 ms RMS %.1f dBFS\n", argv[2],
                    recipe.length, eng::sfx::toDb(peak), eng::sfx::toDb(eng::sfx::rms(samples, 0.05)));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sfxsynth: %s\n", error.what());
        return 1;
    }
    return 0;
}
