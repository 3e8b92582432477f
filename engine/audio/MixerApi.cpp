/*
 * Binds the SDL_mixer functions by name at run time into one table of pointers, which is filled
 * once and then shared by its callers.
 */
#include "engine/audio/MixerApi.h"

#include "engine/core/SharedLibrary.h"

namespace eng {

namespace {

const MixerApi* loadMixer() {
    void* library = ::dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    // The library handle is never closed, so the pointers stored here stay valid until the process
    // ends.
    static MixerApi api;
    bool bound = bindSymbol(library, "Mix_OpenAudio", api.OpenAudio) &&
                 bindSymbol(library, "Mix_CloseAudio", api.CloseAudio) &&
                 bindSymbol(library, "Mix_AllocateChannels", api.AllocateChannels) &&
                 bindSymbol(library, "Mix_LoadWAV_RW", api.LoadWAV_RW) &&
                 bindSymbol(library, "Mix_FreeChunk", api.FreeChunk) &&
                 bindSymbol(library, "Mix_PlayChannelTimed", api.PlayChannelTimed) &&
                 bindSymbol(library, "Mix_HaltChannel", api.HaltChannel) &&
                 bindSymbol(library, "Mix_Playing", api.Playing) &&
                 bindSymbol(library, "Mix_GetChunk", api.GetChunk) &&
                 bindSymbol(library, "Mix_Volume", api.Volume);
    // One symbol that cannot be bound gives null for the whole table, so callers never see a
    // half-filled one.
    return bound ? &api : nullptr;
}

}  // namespace

// A failed load is remembered too: later calls return the same null without trying again.
const MixerApi* mixerApi() {
    static const MixerApi* const api = loadMixer();
    return api;
}

}  // namespace eng
