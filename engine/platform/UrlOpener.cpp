/*
 * Filters, records and then launches addresses. open is the single entry for all implementations,
 * which supply just the launch step, so the same filter and record apply to each.
 */
#include "engine/platform/UrlOpener.h"

#ifdef __EMSCRIPTEN__
extern "C" int page_open_url(const char* url);
#else
#include <SDL.h>
#endif

namespace eng {

bool UrlOpener::isWebAddress(const std::string& url) {
    // rfind from position 0 can match at the start alone, so it does not search the whole string.
    auto starts = [&](const char* prefix) { return url.rfind(prefix, 0) == 0; };
    bool scheme = starts("https://") || starts("http://");
    bool clean = url.find_first_of(" \t\r\n\"'<>\\") == std::string::npos;
    return scheme && clean && url.size() < 2048;
}

bool UrlOpener::open(const std::string& url) {
    if (!isWebAddress(url)) return false;
    // Recorded before the launch, so an address whose launch fails is listed too.
    opened_.push_back(url);
    return launch(url);
}

std::vector<std::string> UrlOpener::takeOpened() {
    std::vector<std::string> out;
    out.swap(opened_);
    return out;
}

#ifdef __EMSCRIPTEN__
bool SystemUrlOpener::launch(const std::string& url) {
    return page_open_url(url.c_str()) != 0;
}
#else
bool SystemUrlOpener::launch(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}
#endif

}  // namespace eng
