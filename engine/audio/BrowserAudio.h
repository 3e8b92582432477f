// Sound in the browser: Web Audio plays the game's clips. Time is kept as the headless device
// keeps it (a source plays for its clip's length), so the game sees the same sources on every
// platform; the page only makes them heard. Browsers start sound on the first touch.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/Log.h"

namespace eng {

class BrowserAudio final : public Audio {
public:
    /// `clipLengths`: every clip of the site with its length in seconds.
    BrowserAudio(const std::string& assetDir, const std::map<std::string, double>& clipLengths, Log& log);

    std::unique_ptr<AudioSource> createSource() override;
    void update(float dt) override;
    std::vector<std::string> takePlayed() override { return clock_.takePlayed(); }
    void keepPlayed(bool on) override { clock_.keepPlayed(on); }

private:
    class Source;
    HeadlessAudio clock_;
};

}  // namespace eng
