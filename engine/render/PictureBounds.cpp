#include "engine/render/PictureBounds.h"

#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

namespace eng {

namespace {

constexpr std::size_t kInflateChunk = 16u << 10;
// How far from the picture, in pixels, a coordinate may lie once drawn.
constexpr double kMaxReachPixels = 1e7;

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool isSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

/// The root <svg> tag's text, or nullopt when there is none.
std::optional<std::string> rootTag(std::string_view text) {
    const auto open = text.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    const auto close = text.find('>', open);
    return std::string(
        text.substr(open, close == std::string_view::npos ? std::string_view::npos : close - open));
}

/// The quoted value of attribute `name` in `tag`, or nullopt when it is absent.
std::optional<std::string> attribute(const std::string& tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
        if (at == 0 || !isSpace(tag[at - 1])) continue;
        std::size_t p = at + name.size();
        while (p < tag.size() && isSpace(tag[p])) ++p;
        if (p >= tag.size() || tag[p] != '=') continue;
        ++p;
        while (p < tag.size() && isSpace(tag[p])) ++p;
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) continue;
        const auto end = tag.find(tag[p], p + 1);
        if (end == std::string::npos) return std::nullopt;
        return tag.substr(p + 1, end - p - 1);
    }
    return std::nullopt;
}

/// The numbers at the start of `text`, separated by spaces or commas, each with any unit after
/// it; at most `most`.
std::vector<double> leadingNumbers(const std::string& text, std::size_t most) {
    std::vector<double> numbers;
    const char* p = text.c_str();
    while (numbers.size() < most) {
        while (*p == ',' || isSpace(*p)) ++p;
        char* end = nullptr;
        const double value = std::strtod(p, &end);
        if (end == p) break;
        numbers.push_back(value);
        p = end;
        while (std::isalpha(static_cast<unsigned char>(*p)) || *p == '%') ++p;
    }
    return numbers;
}

bool withinSide(double value, double maxSide) {
    return std::isfinite(value) && std::fabs(value) <= maxSide;
}

/// Why the root's viewBox, width or height is refused, or "".
std::string rootSizeRefusal(const std::string& tag, double maxSide) {
    if (const auto box = attribute(tag, "viewBox")) {
        const std::vector<double> v = leadingNumbers(*box, 4);
        if (v.size() != 4 ||
            !std::all_of(v.begin(), v.end(), [&](double d) { return withinSide(d, maxSide); }) || v[2] <= 0 ||
            v[3] <= 0)
            return "the view box \"" + *box + "\" is not four finite numbers of a picture's size";
    }
    for (const char* name : {"width", "height"}) {
        const auto value = attribute(tag, name);
        if (!value) continue;
        const std::vector<double> v = leadingNumbers(*value, 1);
        if (!v.empty() && (!withinSide(v[0], maxSide) || v[0] < 0))
            return std::string("the ") + name + " \"" + *value + "\" is not a finite picture size";
    }
    return "";
}

std::size_t shapeCount(std::string_view text) {
    static constexpr std::array<std::string_view, 7> kShapes = {"path", "rect",     "circle", "ellipse",
                                                                "line", "polyline", "polygon"};
    std::size_t count = 0;
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        std::size_t end = at + 1;
        while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
        const std::string_view name = text.substr(at + 1, end - at - 1);
        if (std::find(kShapes.begin(), kShapes.end(), name) != kShapes.end()) ++count;
    }
    return count;
}

/// The stops of each gradient, as the rasteriser reads the elements: a tag ends at the first
/// '>', its name runs to the first space, and a stop belongs to the gradient begun last.
std::vector<int> gradientStops(std::string_view text) {
    std::vector<int> stops;
    for (std::size_t open = text.find('<'); open != std::string_view::npos; open = text.find('<', open + 1)) {
        const std::size_t close = text.find('>', open + 1);
        std::string_view tag =
            text.substr(open + 1, close == std::string_view::npos ? close : close - open - 1);
        while (!tag.empty() && isSpace(tag.front())) tag.remove_prefix(1);
        if (tag.empty() || tag.front() == '/' || tag.front() == '?' || tag.front() == '!') continue;
        std::size_t nameEnd = 0;
        while (nameEnd < tag.size() && !isSpace(tag[nameEnd])) ++nameEnd;
        const std::string_view name = tag.substr(0, nameEnd);
        if (name == "linearGradient" || name == "radialGradient")
            stops.push_back(0);
        else if (name == "stop" && !stops.empty())
            ++stops.back();
        if (close == std::string_view::npos) break;
        open = close;
    }
    return stops;
}

/// The length of one period of the dash pattern written at `at` (after "stroke-dasharray"), as
/// the rasteriser takes it: at most eight lengths, an odd list repeated once. Zero: no dashes.
double dashPeriod(std::string_view text, std::size_t at) {
    std::size_t p = at;
    while (p < text.size() && isSpace(text[p])) ++p;
    if (p >= text.size() || (text[p] != '=' && text[p] != ':')) return 0;
    ++p;
    while (p < text.size() && (isSpace(text[p]) || text[p] == '"' || text[p] == '\'')) ++p;
    const std::vector<double> lengths = leadingNumbers(std::string(text.substr(p, 256)), 8);
    double period = 0;
    for (double length : lengths) period += std::fabs(length);
    if (lengths.size() % 2 == 1) period *= 2;
    return period;
}

/// Why a dash pattern of the picture is refused: one so fine that a stroke across the view box
/// would be cut into more dashes than we allow (the rasteriser expands each into its own
/// outline, with no limit), or one that is not a number.
std::string dashRefusal(std::string_view text, Vec2 size, const SvgLimits& limits) {
    const double diagonal = std::hypot(double(size.x), double(size.y));
    constexpr std::string_view kDashes = "stroke-dasharray";
    for (std::size_t at = text.find(kDashes); at != std::string_view::npos; at = text.find(kDashes, at + 1)) {
        const double period = dashPeriod(text, at + kDashes.size());
        if (std::isnan(period)) return "a dash pattern is not a number";
        // The rasteriser draws patterns this short as plain strokes.
        if (period <= 1e-6) continue;
        if (diagonal / period > limits.maxDashesPerDiagonal)
            return "a dash pattern of " + std::to_string(period) +
                   " is too fine for a view box of diagonal " + std::to_string(diagonal);
    }
    return "";
}

/// The numbers of a transform function's arguments, each counted where the rasteriser counts
/// one: at a sign, a point or a digit, running over digits, one point and an exponent.
std::vector<double> transformNumbers(std::string_view args) {
    std::vector<double> numbers;
    auto digits = [&](std::size_t& p) {
        while (p < args.size() && std::isdigit(static_cast<unsigned char>(args[p]))) ++p;
    };
    for (std::size_t p = 0; p < args.size();) {
        const char c = args[p];
        if (c != '-' && c != '+' && c != '.' && !std::isdigit(static_cast<unsigned char>(c))) {
            ++p;
            continue;
        }
        const std::size_t start = p;
        if (c == '-' || c == '+') ++p;
        digits(p);
        if (p < args.size() && args[p] == '.') digits(++p);
        if (p < args.size() && (args[p] == 'e' || args[p] == 'E') &&
            (p + 1 >= args.size() || (args[p + 1] != 'm' && args[p + 1] != 'x'))) {
            ++p;
            if (p < args.size() && (args[p] == '-' || args[p] == '+')) ++p;
            digits(p);
        }
        numbers.push_back(std::strtod(std::string(args.substr(start, p - start)).c_str(), nullptr));
    }
    return numbers;
}

/// How much the transform list `value` could scale what it applies to, at most; NaN for a
/// function the rasteriser would compute from numbers it never read (no closing parenthesis,
/// no numbers, or a rotation about a centre without its second coordinate).
double transformScale(std::string_view value) {
    static constexpr std::array<std::string_view, 6> kFunctions = {"matrix", "translate", "scale",
                                                                   "rotate", "skewX",     "skewY"};
    double factor = 1;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto function = std::find_if(kFunctions.begin(), kFunctions.end(), [&](std::string_view name) {
            return value.substr(i, name.size()) == name;
        });
        if (function == kFunctions.end()) continue;
        const std::size_t open = value.find('(', i);
        const std::size_t close = open == std::string_view::npos ? open : value.find(')', open);
        if (close == std::string_view::npos) return std::nan("");
        const std::vector<double> args = transformNumbers(value.substr(open + 1, close - open - 1));
        if (args.empty() || (*function == "rotate" && args.size() == 2)) return std::nan("");
        double most = 1;
        if (*function == "scale" || *function == "matrix")
            for (std::size_t a = 0; a < args.size() && a < 4; ++a) most = std::max(most, std::fabs(args[a]));
        else if (function->starts_with("skew"))
            most = 1 + std::fabs(std::tan(args[0] * M_PI / 180));
        factor *= most;
        i = close;
    }
    return factor;
}

/// The product of transformScale over every transform of the picture: the transform
/// attributes (of shapes, groups, gradients and patterns) and transforms set in a style.
double transformsScale(std::string_view text) {
    double scaling = 1;
    constexpr std::string_view kTransform = "ransform";
    for (std::size_t at = text.find(kTransform); at != std::string_view::npos;
         at = text.find(kTransform, at + 1)) {
        std::size_t p = at + kTransform.size();
        while (p < text.size() && isSpace(text[p])) ++p;
        if (p >= text.size() || (text[p] != '=' && text[p] != ':')) continue;
        std::size_t end = std::string_view::npos;
        if (text[p] == ':') {
            end = text.find_first_of(";\"'>", p);
        } else {
            ++p;
            while (p < text.size() && isSpace(text[p])) ++p;
            if (p >= text.size() || (text[p] != '"' && text[p] != '\'')) return std::nan("");
            // The rasteriser ends the element at the first '>', quoted or not.
            end = text.find_first_of(std::string{text[p], '>'}, p + 1);
            if (end == std::string_view::npos || text[end] == '>') return std::nan("");
        }
        scaling *= transformScale(text.substr(p + 1, end == std::string_view::npos ? end : end - p - 1));
    }
    return scaling;
}

/// How far from the origin anything of the picture could lie: the largest number written in it,
/// times every scaling its transforms could nest (NaN when a transform cannot be read).
double svgReach(std::string_view text) {
    double largest = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        // Neither a colour's hex digits nor the years in a namespace's address are coordinates.
        if (c == '#' || (c != '.' && i > 0 && text[i - 1] == '/')) {
            ++i;
            while (i < text.size() && std::isalnum(static_cast<unsigned char>(text[i]))) ++i;
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.') {
            ++i;
            continue;
        }
        double value = 0;
        const auto [stop, error] = std::from_chars(text.data() + i, text.data() + text.size(), value);
        if (error == std::errc::result_out_of_range) {
            const std::string_view number =
                text.substr(i, static_cast<std::size_t>(stop - (text.data() + i)));
            const auto exponent = number.find_first_of("eE");
            // Too small to hold is as good as zero; too large is beyond any picture.
            if (exponent == std::string_view::npos || number.substr(exponent + 1, 1) != "-") return HUGE_VAL;
            value = 0;
        }
        largest = std::max(largest, std::fabs(value));
        i += std::max<std::size_t>(1, static_cast<std::size_t>(stop - (text.data() + i)));
    }
    const double scaling = transformsScale(text);
    return largest * scaling;
}

}  // namespace

std::string pngInflationRefusal(const PngChunks& chunks, std::uint64_t* inflated) {
    const std::uint64_t expected = pngRawBytes(chunks);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return "cannot start inflating the image data";
    std::array<unsigned char, kInflateChunk> scratch;
    std::uint64_t produced = 0;
    int status = Z_OK;
    // One byte past the picture's rows is enough to know they do not hold it.
    for (std::size_t i = 0; i < chunks.imageData.size() && status == Z_OK && produced <= expected; ++i) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(chunks.imageData[i].data()));
        stream.avail_in = static_cast<uInt>(chunks.imageData[i].size());
        while (status == Z_OK && produced <= expected && (stream.avail_in > 0 || stream.avail_out == 0)) {
            const std::uint64_t wanted = std::min<std::uint64_t>(scratch.size(), expected + 1 - produced);
            stream.next_out = scratch.data();
            stream.avail_out = static_cast<uInt>(wanted);
            status = inflate(&stream, Z_NO_FLUSH);
            produced += wanted - stream.avail_out;
            if (status == Z_BUF_ERROR) status = Z_OK;  // no progress possible: the chunk is used up
            if (stream.avail_in == 0 && stream.avail_out != 0) break;
        }
    }
    inflateEnd(&stream);
    if (inflated) *inflated = produced;
    if (produced > expected)
        return "the image data inflate past the " + std::to_string(expected) + " bytes of the picture's rows";
    if (status != Z_OK && status != Z_STREAM_END) return "the image data do not inflate";
    if (produced < expected) return "the image data end before the picture's last row";
    return "";
}

std::string pngRefusal(std::string_view bytes, const PngLimits& limits, std::uint64_t* inflated) {
    if (inflated) *inflated = 0;
    std::string why;
    const std::optional<PngChunks> chunks = walkPngChunks(bytes, limits, why);
    if (!chunks) return why;
    return pngInflationRefusal(*chunks, inflated);
}

std::string svgRefusal(std::string_view text, const SvgLimits& limits) {
    if (text.empty()) return "an empty file";
    if (text.size() > limits.maxBytes)
        return "the file holds " + std::to_string(text.size()) + " bytes, more than a picture may";
    const std::optional<std::string> tag = rootTag(text);
    if (!tag) return "no <svg> element";
    if (std::string why = rootSizeRefusal(*tag, limits.maxSide); !why.empty()) return why;
    // Without a size the rasteriser scales the shapes' own bounds, however small, to the picture.
    const Vec2 size = svgIntrinsicSize(text, limits.maxSide);
    if (size.x <= 0) return "the picture declares no size";
    // The rasteriser turns coordinates into ints: far beyond the picture they wrap. The largest
    // scale it is drawn at keeps its aspect within the pixels a picture may have.
    const double reach = svgReach(text) * std::sqrt(double(kMaxPicturePixels) / (double(size.x) * size.y));
    if (std::isnan(reach)) return "a transform that cannot be read";
    if (!(reach <= kMaxReachPixels))
        return "its coordinates reach " + std::to_string(reach) + " pixels from the picture";
    if (const std::size_t shapes = shapeCount(text); shapes > limits.maxShapes)
        return std::to_string(shapes) + " shapes, more than a picture may have";
    // The rasteriser reads a second stop that a gradient of one does not have.
    const std::vector<int> stops = gradientStops(text);
    if (std::find(stops.begin(), stops.end(), 1) != stops.end()) return "a gradient with a single stop";
    return dashRefusal(text, size, limits);
}

std::string svgRasterRefusal(std::string_view text, int w, int h) {
    if (std::string why = svgRefusal(text); !why.empty()) return why;
    if (w <= 0 || h <= 0 || static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h) > kMaxPicturePixels)
        return "rasterising at " + std::to_string(w) + " x " + std::to_string(h) +
               " is not a size a picture may have";
    return "";
}

Vec2 svgIntrinsicSize(std::string_view text, double maxSide) {
    const std::optional<std::string> tag = rootTag(text);
    if (!tag) return {};
    auto sized = [&](double w, double h) -> Vec2 {
        if (!(w > 0 && h > 0 && w <= maxSide && h <= maxSide)) return {};
        return {static_cast<float>(w), static_cast<float>(h)};
    };
    if (const auto box = attribute(*tag, "viewBox")) {
        const std::vector<double> v = leadingNumbers(*box, 4);
        if (v.size() == 4 && v[2] > 0 && v[3] > 0) return sized(v[2], v[3]);
    }
    auto number = [&](const char* name) {
        const auto value = attribute(*tag, name);
        const std::vector<double> v = value ? leadingNumbers(*value, 1) : std::vector<double>{};
        return v.empty() ? 0.0 : v[0];
    };
    return sized(number("width"), number("height"));
}

SDL_Surface* decodePng(std::string_view bytes, const PngLimits& limits, std::string& why) {
    why = pngRefusal(bytes, limits);
    if (!why.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = rw ? IMG_LoadPNG_RW(rw) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surface) why = IMG_GetError();
    return surface;
}

SDL_Surface* decodePicture(const std::string& file, std::string_view bytes, int w, int h, std::string& why) {
    if (!endsWith(file, ".svg")) return decodePng(bytes, PngLimits{}, why);
    why = svgRasterRefusal(bytes, w, h);
    if (!why.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surface) why = IMG_GetError();
    return surface;
}

}  // namespace eng
