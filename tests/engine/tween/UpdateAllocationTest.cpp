// Counts heap allocations made while tweens update: steady-state updates must make none, so
// many tweens can run every frame without churning the allocator.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "engine/tween/TweenManager.h"

namespace {

bool countingAllocations = false;
int allocations = 0;

void* allocate(std::size_t size) {
    if (countingAllocations) ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

}  // namespace

// Every plain and nothrow form is replaced, so each block is freed by the same family that
// made it (AddressSanitizer checks that).
void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (countingAllocations) ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

namespace eng {
namespace {

TEST(UpdateAllocationTest, SteadyUpdatesOfTweenersAllocateNothing) {
    TweenManager tweens;
    std::vector<float> values(50);
    Vec3 point;
    Color color;
    int updates = 0;
    for (float& value : values) {
        tweens.to([&value] { return value; }, [&value](float v) { value = v; }, 10, 0.7f)
            .setLoops(-1, LoopType::Yoyo)
            .onUpdate([&updates] { ++updates; });
    }
    tweens.to([&] { return point; }, [&](Vec3 v) { point = v; }, {1, 2, 3}, 0.3f).setLoops(-1);
    tweens.to([&] { return color; }, [&](Color c) { color = c; }, {0, 0, 0, 0}, 0.4f).setLoops(-1);
    tweens.punch([&] { return point; }, [&](Vec3 v) { point = v; }, {1, 0, 0}, 0.5f).setLoops(-1);
    tweens.shake([&] { return point; }, [&](Vec3 v) { point = v; }, 0.5f, {2, 0, 0}).setLoops(-1);
    tweens.path([&] { return point; }, [&](Vec3 v) { point = v; }, {{1, 1, 0}, {2, 0, 0}}, 0.5f).setLoops(-1);
    for (int i = 0; i < 5; ++i) tweens.update(1.f / 60);  // every tween started

    allocations = 0;
    countingAllocations = true;
    for (int i = 0; i < 300; ++i) tweens.update(1.f / 60);
    countingAllocations = false;

    EXPECT_EQ(allocations, 0);
    EXPECT_GT(updates, 300 * 50 - 1) << "the tweens did run";
    EXPECT_EQ(tweens.activeCount(), 55u);
}

}  // namespace
}  // namespace eng
