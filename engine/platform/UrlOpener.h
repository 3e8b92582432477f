// Opens pages in the browser or store. Every implementation records what it was asked to
// open, for the tests and the automation harness.
#pragma once

#include <string>
#include <vector>

namespace eng {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    /// Opens `url` if it is an http(s) address; false (and nothing opened) otherwise.
    bool open(const std::string& url);
    /// URLs opened since the last call.
    std::vector<std::string> takeOpened();

    static bool isWebAddress(const std::string& url);

protected:
    virtual bool launch(const std::string& url) = 0;

private:
    std::vector<std::string> opened_;
};

/// Hands URLs to the system's browser (SDL_OpenURL), or opens them in a new tab of the page.
class SystemUrlOpener final : public UrlOpener {
protected:
    bool launch(const std::string& url) override;
};

/// Only records (headless runs and tests).
class RecordingUrlOpener final : public UrlOpener {
protected:
    bool launch(const std::string&) override { return true; }
};

}  // namespace eng
