// Screen-shape tests: the ratio of the screen's long side to its short side sorts the
// device into tablets (3:4), 1:2 phones, tall phones (9:19.5) and the standard 9:16 class.
#pragma once

namespace eng {
class Device;
}

namespace game {

class GetAspect {
public:
    /// Measures the device's current screen size.
    explicit GetAspect(const eng::Device& device);
    GetAspect(int width, int height) : width_(width), height_(height) {}

    /// The long side over the short side in single precision; 0 when either is under 1.
    float aspectRatio() const;
    bool isAspect34() const;   // 1.3 < r < 1.35
    bool isAspect919() const;  // 2.16 < r < 2.17
    bool isAspect12() const;   // r == 2.0
    /// 1:2, 9:19.5 and every taller phone: r >= 1.95.
    bool isTall() const;

private:
    int width_;
    int height_;
};

}  // namespace game
