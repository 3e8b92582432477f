// Audio without a device, for tests, the automation harness and machines without sound.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace eng {

/// Plays nothing but keeps time like a real device: a source reports playing for as long as its
/// clip lasts (read from the WAV header), measured in update() time, or for ever when looping.
/// Sources must be destroyed before the HeadlessAudio that created them.
class HeadlessAudio final : public Audio {
public:
    /// Clips are looked up under `assetDir`/sounds; missing ones are reported to `log` once each.
    HeadlessAudio(std::filesystem::path assetDir, Log& log);
    ~HeadlessAudio() override;
    HeadlessAudio(const HeadlessAudio&) = delete;
    HeadlessAudio& operator=(const HeadlessAudio&) = delete;

    std::unique_ptr<AudioSource> createSource() override;
    void update(float dt) override;
    std::vector<std::string> takePlayed() override { return played_.take(); }
    void keepPlayed(bool on) override { played_.keep(on); }

    /// Clip lengths known without reading the files (the browser, where the clips are not on
    /// a file system); a clip not listed is still looked up on disk.
    void setClipLengths(const std::map<std::string, double>& lengths);

private:
    class Source;

    /// The clip's length in seconds, read once and remembered; nullopt (logged) if it cannot be read.
    std::optional<double> clipLength(const std::string& name);
    void forget(Source* source);

    std::filesystem::path assetDir_;
    Log& log_;
    std::vector<Source*> sources_;
    std::map<std::string, std::optional<double>> lengths_;
    PlayedClips played_;
};

/// Duration in seconds of a WAV file, from its header: the data chunk's size over the byte rate.
/// nullopt when the file is missing or is not a readable WAV file.
std::optional<double> wavDuration(const std::filesystem::path& file);

}  // namespace eng
