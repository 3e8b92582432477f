// SDL_mixer, loaded when a sound device is opened instead of at start: its decoders bring some
// thirty libraries (FluidSynth with GLib, JACK and PulseAudio, libsndfile...) that a headless run
// and the start never need.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

namespace eng {

struct MixerApi {
    int (*OpenAudio)(int frequency, Uint16 format, int channels, int chunkSize);
    void (*CloseAudio)();
    int (*AllocateChannels)(int count);
    Mix_Chunk* (*LoadWAV_RW)(SDL_RWops* source, int freeSource);
    void (*FreeChunk)(Mix_Chunk* chunk);
    int (*PlayChannelTimed)(int channel, Mix_Chunk* chunk, int loops, int ticks);
    int (*HaltChannel)(int channel);
    int (*Playing)(int channel);
    Mix_Chunk* (*GetChunk)(int channel);
    int (*Volume)(int channel, int volume);
};

/// SDL_mixer, loaded on the first call and kept for the rest of the process; null when it
/// cannot be loaded.
const MixerApi* mixerApi();

}  // namespace eng
