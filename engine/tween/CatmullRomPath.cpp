/*
 * Builds a smooth curve through a list of points and a table of the distance travelled at each
 * sample. rebuild() fills both, and a query by fraction of length looks up the table, turns the
 * distance into a curve parameter and evaluates the segment holding it. Queries change nothing,
 * but the table and samplesPerSegment_ must come from the same rebuild.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the tangents there.
Vec3 catmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}

}  // namespace

CatmullRomPath::CatmullRomPath(const std::vector<Vec3>& points, int samplesPerSegment) {
    rebuild(points, samplesPerSegment);
}

void CatmullRomPath::rebuild(const std::vector<Vec3>& points, int samplesPerSegment) {
    samplesPerSegment_ = std::max(samplesPerSegment, 1);
    controls_.clear();
    lengths_.clear();
    // Both vectors stay empty here, which the queries test before they index controls_.
    if (points.empty()) return;
    // The end control points continue the first and last segments in a straight line.
    const Vec3 first = points.front();
    const Vec3 last = points.back();
    const Vec3 before = points.size() > 1 ? first * 2 - points[1] : first;
    const Vec3 after = points.size() > 1 ? last * 2 - points[points.size() - 2] : last;
    controls_.reserve(points.size() + 2);
    controls_.push_back(before);
    controls_.insert(controls_.end(), points.begin(), points.end());
    controls_.push_back(after);

    // A single point gives three controls and zero segments, so lengths_ holds just the 0 pushed
    // below.
    const int samples = segmentCount() * samplesPerSegment_;
    lengths_.reserve(static_cast<std::size_t>(samples) + 1);
    lengths_.push_back(0);
    Vec3 previous = first;
    for (int i = 1; i <= samples; ++i) {
        const Vec3 point = pointAtParameter(static_cast<float>(i) / static_cast<float>(samplesPerSegment_));
        lengths_.push_back(lengths_.back() + (point - previous).length());
        previous = point;
    }
}

Vec3 CatmullRomPath::pointAtParameter(float u) const {
    if (controls_.empty()) return {};
    const int segments = segmentCount();
    if (segments <= 0) return controls_[1];
    u = std::clamp(u, 0.f, static_cast<float>(segments));
    // At the very end u equals the segment count; staying on the last segment with t = 1 avoids
    // reading past controls_.
    const int segment = std::min(static_cast<int>(u), segments - 1);
    const auto i = static_cast<std::size_t>(segment);
    return catmullRom(controls_[i], controls_[i + 1], controls_[i + 2], controls_[i + 3],
                      u - static_cast<float>(segment));
}

Vec3 CatmullRomPath::pointAt(float fraction) const {
    if (controls_.empty()) return {};
    const float total = length();
    if (total <= 0) return controls_[1];
    const float wanted = std::clamp(fraction, 0.f, 1.f) * total;
    // The sample interval [k, k + 1] that holds the wanted length.
    const auto above = std::upper_bound(lengths_.begin(), lengths_.end(), wanted);
    // With lengths 0, 2, 6 and wanted 3, k is 1 and within is 0.25, so the parameter is 1.25 /
    // samplesPerSegment_. At the full length upper_bound returns end(), and the clamp picks the
    // last interval.
    const auto k = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(
        above - lengths_.begin() - 1, 0, static_cast<std::ptrdiff_t>(lengths_.size()) - 2));
    const float span = lengths_[k + 1] - lengths_[k];
    // Repeated points at the end of the path can leave an interval of zero length.
    const float within = span > 0 ? (wanted - lengths_[k]) / span : 0;
    return pointAtParameter((static_cast<float>(k) + within) / static_cast<float>(samplesPerSegment_));
}

}  // namespace eng
