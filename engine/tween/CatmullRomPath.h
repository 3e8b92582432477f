// A smooth curve through a list of points, walked at constant speed.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace eng {

/// A Catmull-Rom curve through every point, in order. Each segment is sampled with
/// `samplesPerSegment` points; the samples give the curve's length, which lets pointAt() move
/// at constant speed whatever the spacing of the points.
class CatmullRomPath {
public:
    CatmullRomPath() = default;
    /// `points` needs at least one point; a single point is a path of length zero.
    CatmullRomPath(const std::vector<Vec3>& points, int samplesPerSegment);
    /// Makes this the path through `points`, keeping the storage of the previous one, so a
    /// tween restarted by a looping sequence allocates nothing.
    void rebuild(const std::vector<Vec3>& points, int samplesPerSegment);

    /// The point at `fraction` (clamped to 0..1) of the path's length.
    Vec3 pointAt(float fraction) const;
    /// The point at curve parameter `u` in 0..segmentCount(); a whole `u` is exactly a point.
    Vec3 pointAtParameter(float u) const;

    float length() const { return lengths_.empty() ? 0 : lengths_.back(); }
    int segmentCount() const { return static_cast<int>(controls_.size()) - 3; }

private:
    // The points with one extra control point before the first and after the last.
    std::vector<Vec3> controls_;
    // Length along the sampled curve up to each sample.
    std::vector<float> lengths_;
    int samplesPerSegment_ = 1;
};

}  // namespace eng
