// Message arguments: components call each other by handler name with no argument, one int,
// one float or one record (any copyable struct).
#pragma once

#include <any>
#include <cmath>
#include <limits>
#include <string>
#include <variant>

namespace eng {

class MessageArg {
public:
    MessageArg() = default;
    MessageArg(int v) : value_(v) {}
    MessageArg(float v) : value_(v) {}
    template <class Record>
    static MessageArg record(Record r) {
        MessageArg a;
        a.value_ = std::any(std::move(r));
        return a;
    }

    bool isNone() const { return std::holds_alternative<std::monostate>(value_); }
    bool isInt() const { return std::holds_alternative<int>(value_); }
    bool isFloat() const { return std::holds_alternative<float>(value_); }
    bool isRecord() const { return std::holds_alternative<std::any>(value_); }
    /// A float argument is cut toward zero, held within int's range; NaN is 0.
    int asInt() const { return isInt() ? std::get<int>(value_) : floatToInt(asFloat()); }
    float asFloat() const {
        if (isFloat()) return std::get<float>(value_);
        return isInt() ? static_cast<float>(std::get<int>(value_)) : 0.f;
    }
    template <class Record>
    const Record* asRecord() const {
        return isRecord() ? std::any_cast<Record>(&std::get<std::any>(value_)) : nullptr;
    }
    /// For logs and the harness: "", "3", "0.5" or "<record>".
    std::string describe() const;

private:
    static int floatToInt(float v) {
        if (std::isnan(v)) return 0;
        // 2^31 is exact in float; every float below it converts without overflow.
        constexpr float kLimit = 2147483648.f;
        if (v >= kLimit) return std::numeric_limits<int>::max();
        if (v < -kLimit) return std::numeric_limits<int>::min();
        return static_cast<int>(v);
    }

    std::variant<std::monostate, int, float, std::any> value_;
};

}  // namespace eng
