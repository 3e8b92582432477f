/*
 * Tells PNG and JPEG bodies by their leading bytes and turns other successful bodies into
 * failures, which getImage() applies to each answer before passing it on to the caller's callback.
 */
#include "engine/net/Http.h"

#include <array>
#include <utility>

namespace eng {

namespace {

constexpr std::array<unsigned char, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::array<unsigned char, 3> kJpegSignature = {0xff, 0xd8, 0xff};

template <std::size_t N>
bool startsWith(std::string_view bytes, const std::array<unsigned char, N>& signature) {
    if (bytes.size() < N) return false;
    // char may be signed, so without the cast 0x89 or 0xff would read as negative and never match.
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<unsigned char>(bytes[i]) != signature[i]) return false;
    return true;
}

}  // namespace

bool looksLikeImage(std::string_view bytes) {
    return startsWith(bytes, kPngSignature) || startsWith(bytes, kJpegSignature);
}

void RecentUrls::add(const std::string& url) {
    if (urls_.size() == kKept) urls_.pop_front();
    urls_.push_back(url);
}

HttpResponse requireImage(HttpResponse response) {
    // A response that already failed keeps its own error, such as "timeout".
    if (response.ok && !looksLikeImage(response.body)) {
        response.ok = false;
        response.error = "not an image";
    }
    return response;
}

void Http::getImage(const std::string& url, HttpCallback done, std::size_t maxBodyBytes) {
    get(
        url, [done = std::move(done)](const HttpResponse& response) { done(requireImage(response)); },
        maxBodyBytes);
}

}  // namespace eng
