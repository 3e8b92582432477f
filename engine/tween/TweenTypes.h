// Small types shared by the tween classes and their handles.
#pragma once

#include <functional>

namespace eng {

/// What happens at the end of each loop: start over, play backwards, or continue from the end.
enum class LoopType { Restart, Yoyo, Incremental };

/// Reads the tweened value (called once, when the tween starts).
template <class T>
using Getter = std::function<T()>;
/// Writes the tweened value (called on every update while the tween moves).
template <class T>
using Setter = std::function<void(T)>;

using TweenCallback = std::function<void()>;

}  // namespace eng
