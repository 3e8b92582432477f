/*
 * Writes strip versions of an SVG by editing the text of its root tag, then joins the rasterised
 * strips by copying rows. planSvgBands reads the tag with plain string searches and returns a plan
 * without bands as soon as a check fails. stackSvgBands needs that same plan, with the surfaces in
 * the order of its bands, because a surface's place comes from the band at its index.
 */
#include "engine/render/SvgBands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace eng {

namespace {

/// The number in attribute `name` of the root tag, or NaN when it is absent.
double attribute(const std::string& tag, const char* name) {
    // The leading space keeps "width" from matching inside "stroke-width".
    std::string key = std::string(" ") + name + "=\"";
    auto at = tag.find(key);
    if (at == std::string::npos) return std::nan("");
    return std::strtod(tag.c_str() + at + key.size(), nullptr);
}

bool viewBox(const std::string& tag, double v[4]) {
    auto at = tag.find(" viewBox=\"");
    if (at == std::string::npos) return false;
    const char* p = tag.c_str() + at + 10;
    for (int i = 0; i < 4; ++i) {
        char* end = nullptr;
        v[i] = std::strtod(p, &end);
        if (end == p) return false;
        p = end;
        while (*p == ',' || *p == ' ') ++p;
    }
    // Sides the strips' floats can hold and scale: 860E57 would overflow them.
    auto side = [](double d) { return d >= 1e-6 && d <= 1e9; };
    auto offset = [](double d) { return std::fabs(d) <= 1e9; };
    // NaN fails these comparisons, and a zero side is refused before the scale divides by it.
    return side(v[2]) && side(v[3]) && offset(v[0]) && offset(v[1]);
}

std::string number(double d) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.9g", d);
    return buffer;
}

}  // namespace

SvgBandPlan planSvgBands(const std::string& svg, int w, int h, int maxBands) {
    SvgBandPlan plan;
    auto open = svg.find("<svg");
    if (open == std::string::npos || w <= 0 || h <= 0) return plan;
    auto close = svg.find('>', open);
    if (close == std::string::npos) return plan;
    std::string tag = svg.substr(open, close - open);
    // The slash of a self-closing root would end up in the middle of the rewritten tag.
    if (!tag.empty() && tag.back() == '/') return plan;
    double vb[4];
    if (!viewBox(tag, vb)) return plan;
    double width = attribute(tag, "width"), height = attribute(tag, "height");
    // An absent size is NaN and passes; width 100 against a viewBox 200 wide is refused, since the
    // strips take their size from the viewBox.
    if ((!std::isnan(width) && std::fabs(width - vb[2]) > 1e-6) ||
        (!std::isnan(height) && std::fabs(height - vb[3]) > 1e-6))
        return plan;
    // As SDL_image sizes it: one scale for both axes, the picture's aspect kept.
    float scale = std::min(static_cast<float>(w) / static_cast<float>(vb[2]),
                           static_cast<float>(h) / static_cast<float>(vb[3]));
    plan.width = static_cast<int>(std::ceil(static_cast<float>(vb[2]) * scale));
    plan.height = static_cast<int>(std::ceil(static_cast<float>(vb[3]) * scale));
    // Rounding down keeps bands at 64 rows or more: a height of 150 gives at most 2.
    int count = std::min(maxBands, plan.height / 64);
    if (static_cast<long>(plan.width) * plan.height < kBandMinPixels || count < 2) return plan;

    // The new root keeps every attribute but the size ones, which it sets for the strip.
    std::string kept = tag.substr(4);
    for (const char* name : {" viewBox=\"", " width=\"", " height=\""}) {
        auto at = kept.find(name);
        if (at == std::string::npos) continue;
        auto end = kept.find('"', at + std::strlen(name));
        kept.erase(at, end + 1 - at);
    }
    std::string before = svg.substr(0, open), after = svg.substr(close);
    for (int i = 0; i < count; ++i) {
        // A band's bottom is the next one's top, so no row is lost or doubled: 1000 rows in 3
        // bands start at 0, 333 and 666. At scale 2 the second starts 166.5 viewBox units down.
        int top = plan.height * i / count, bottom = plan.height * (i + 1) / count;
        double y = vb[1] + top / static_cast<double>(scale);
        double rows = (bottom - top) / static_cast<double>(scale);
        std::string root = "<svg" + kept + " viewBox=\"" + number(vb[0]) + " " + number(y) + " " +
                           number(vb[2]) + " " + number(rows) + "\" width=\"" + number(vb[2]) +
                           "\" height=\"" + number(rows) + "\"";
        plan.bands.push_back({before + root + after, top, bottom - top});
    }
    return plan;
}

SDL_Surface* stackSvgBands(const SvgBandPlan& plan, std::vector<SDL_Surface*>& bands) {
    SDL_Surface* whole = nullptr;
    bool ok = bands.size() == plan.bands.size();
    for (SDL_Surface* b : bands) ok = ok && b;
    if (ok)
        whole = SDL_CreateRGBSurfaceWithFormat(0, plan.width, plan.height, 32, bands.front()->format->format);
    for (std::size_t i = 0; whole && i < bands.size(); ++i) {
        SDL_Surface* b = bands[i];
        // A surface larger than its band is cut, so it cannot overwrite the next band or run past
        // the row.
        int rows = std::min(b->h, plan.bands[i].height);
        int bytes = std::min(b->w, plan.width) * 4;
        for (int r = 0; r < rows; ++r)
            std::memcpy(static_cast<Uint8*>(whole->pixels) + (plan.bands[i].top + r) * whole->pitch,
                        static_cast<const Uint8*>(b->pixels) + r * b->pitch, static_cast<std::size_t>(bytes));
    }
    // Runs on failure too, and nulls the caller's pointers so nothing is freed twice.
    for (SDL_Surface*& b : bands) {
        if (b) SDL_FreeSurface(b);
        b = nullptr;
    }
    return whole;
}

}  // namespace eng
