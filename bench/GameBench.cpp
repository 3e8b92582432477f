// The engine's hot paths on the real game: frame logic, opening screens, rasterising
// pictures, laying out text and saving the store. Each pairs with the obvious alternative
// where there is one (no picture cache; a save per step instead of one per batch).
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <new>
#include <sstream>
#include <thread>
#include <vector>

#include "BenchGame.h"
#include "engine/render/SvgBands.h"
#include "engine/store/KeyValueStore.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextRenderer.h"
#include "game/core/GameState.h"

namespace {

std::atomic<bool> g_counting{false};
std::atomic<std::uint64_t> g_allocations{0};

}  // namespace

// Counts heap allocations while a benchmark asks for it. GCC sees the inlined free() of
// a pointer from operator new and warns, although the pair matches here.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr int kTallW = 1080;
constexpr int kTallH = 2340;

// Wall positions as the room stands (walls 4 and 5 swap places) and each wall's own view.
int positionOfWall(int wall) {
    return wall == 4 ? 5 : wall == 5 ? 4 : wall;
}
int wallViewOf(int wall) {
    return wall == 4 ? 410 : wall * 100;
}

/// Frame logic in steady state at a place in the game: 0 the title, 1..5 a wall position's
/// view (candle flames on wall 4's), 445 the candle stand close-up. Steady state: after 50 s
/// of play, so every looping motion has started once and the ghost's voice (every 40 s) has
/// been heard once; without the harness's sound log, as in a player's session.
void BM_FrameLogic(benchmark::State& state) {
    bench::BenchGame game(kTallW, kTallH);
    int where = static_cast<int>(state.range(0));
    if (where > 0) game.enterRoomAt(where <= 5 ? where : positionOfWall(4));
    if (where == 445) game.run("send PanelWall4 OnScreenButton 445");
    game.engine->keepSoundLog(false);
    for (int i = 0; i < 120; ++i) game.drawnFrame();
    for (int i = 0; i < 50 * 60; ++i) game.engine->frame(1.f / 60.f);
    std::uint64_t frames = 0;
    g_allocations = 0;
    g_counting = true;
    for (auto _ : state) {
        game.engine->frame(1.f / 60.f);
        ++frames;
    }
    g_counting = false;
    state.counters["allocs/frame"] = static_cast<double>(g_allocations.load()) / static_cast<double>(frames);
}
BENCHMARK(BM_FrameLogic)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(5)
    ->Arg(445)
    ->Unit(benchmark::kMicrosecond);

/// Opening a screen from its wall's view and drawing its first frame at 1080x2340: range(1)
/// 1 keeps the picture cache (a reopen), 0 empties it first (the screen rasterised again, as
/// on a first visit), 2 is a reopen whose quads are not filled (what a GPU does).
void BM_OpenScreen(benchmark::State& state) {
    bench::BenchGame game(kTallW, kTallH);
    int screen = static_cast<int>(state.range(0));
    bool cached = state.range(1) != 0;
    bool filled = state.range(1) != 2;  // 2: a reopen whose quads are not filled (a GPU's work)
    int wall = screen / 100;
    game.enterRoomAt(positionOfWall(wall));
    std::string open = "send PanelWall" + std::to_string(wall) + " OnScreenButton " + std::to_string(screen);
    std::string back =
        "send PanelWall" + std::to_string(wall) + " OnScreenButton " + std::to_string(wallViewOf(wall));
    game.run(open);
    game.drawnFrame();
    std::uint64_t before = game.renderer().stats().rasterised;
    std::size_t budget = game.renderer().cacheBudget();
    std::uint64_t opens = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.run(back);
        game.drawnFrame();
        if (!cached) {
            // Dropping everything not drawn this frame leaves only the wall view.
            game.renderer().setCacheBudget(0);
            game.draw();
            game.renderer().setCacheBudget(budget);
        }
        state.ResumeTiming();
        game.run(open);
        if (filled)
            game.drawnFrame();
        else
            game.frameWithoutFill();
        ++opens;
    }
    state.counters["rasterised/open"] =
        static_cast<double>(game.renderer().stats().rasterised - before) / static_cast<double>(opens) / 2;
}
BENCHMARK(BM_OpenScreen)
    ->ArgsProduct({{411, 420, 110, 300}, {0, 1, 2}})
    ->ArgNames({"screen", "cached"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(12);

/// A drawn frame in steady state, logic and drawing, where things move: range(0) 0 the title
/// (its ghosts), 410 the wall view with the three candles burning, 445 their close-up, 1 the
/// frame that turns to the next wall (the walls change at once: all of the wall view is new);
/// range(1) the screen's width. `redrawn` is the share of the screen drawn again per frame.
void BM_DrawnFrame(benchmark::State& state) {
    const int where = static_cast<int>(state.range(0));
    const int width = static_cast<int>(state.range(1));
    const int height = width == 1080 ? 2340 : width == 1440 ? 3120 : 2732;
    bench::BenchGame game(width, height);
    if (where != 0) {
        game::gameState(*game.engine).candleStatus = {1, 1, 1};
        game.enterRoomAt(where == 1 ? 1 : positionOfWall(4));
    }
    if (where == 445) game.run("send PanelWall4 OnScreenButton 445");
    game.engine->keepSoundLog(false);
    for (int i = 0; i < 240; ++i) game.drawnFrame();
    double redrawn = 0;
    std::uint64_t frames = 0;
    for (auto _ : state) {
        if (where == 1) {
            state.PauseTiming();
            for (int i = 0; i < 40; ++i) game.drawnFrame();
            game.run("tap-node /Canvas/Game/PanelWallCanvas/MoveButtons/RightButton");
            state.ResumeTiming();
        }
        game.drawnFrame();
        for (const eng::RectI& r : game.engine->display().redrawnAreas()) redrawn += double(r.w) * r.h;
        ++frames;
    }
    state.counters["redrawn"] = redrawn / (double(width) * height * static_cast<double>(frames));
}
BENCHMARK(BM_DrawnFrame)
    ->ArgsProduct({{0, 410, 445, 1}, {1080, 1440, 2048}})
    ->ArgNames({"at", "width"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);

/// A full lap of the room after a first one at a screen size (range(0) x range(1)): pictures
/// rasterised while turning, and what the cache holds against its budget.
void BM_TurnAround(benchmark::State& state) {
    bench::BenchGame game(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    game.enterRoomAt(1);
    for (int i = 0; i < 5; ++i) game.turnRight();
    std::uint64_t before = game.renderer().stats().rasterised;
    std::uint64_t laps = 0;
    for (auto _ : state) {
        for (int i = 0; i < 5; ++i) game.turnRight();
        ++laps;
    }
    state.counters["rasterised/lap"] =
        static_cast<double>(game.renderer().stats().rasterised - before) / static_cast<double>(laps);
    state.counters["cacheMiB"] = static_cast<double>(game.renderer().stats().cachedBytes) / 1048576.0;
    state.counters["budgetMiB"] = static_cast<double>(game.renderer().cacheBudget()) / 1048576.0;
}
// The five display classes, then a large tall phone and a large tablet.
BENCHMARK(BM_TurnAround)
    ->Args({1080, 1920})
    ->Args({1080, 2340})
    ->Args({1536, 2048})
    ->Args({1080, 2160})
    ->Args({1080, 2400})
    ->Args({1440, 3120})
    ->Args({2048, 2732})
    ->ArgNames({"w", "h"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

std::string readAsset(const std::string& relative) {
    std::ifstream in(std::string(GHOSTROOM_ASSET_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void initSdlOnce() {
    static bool sdl = [] {
        eng::Log log;
        return eng::initSdl(true, log);
    }();
    (void)sdl;
}

/// SDL_image rasterising one SVG at a drawn size, whole on one thread (range(2) 0) or cut
/// into bands on every core (range(2) 1), as the renderer does for large pictures.
void BM_RasteriseSvg(benchmark::State& state, const char* name) {
    initSdlOnce();
    std::string bytes = readAsset(std::string("pictures/") + name + ".svg");
    if (bytes.empty()) {
        state.SkipWithError("picture missing");
        return;
    }
    int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    bool banded = state.range(2) != 0;
    unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    for (auto _ : state) {
        eng::SvgBandPlan plan =
            banded ? eng::planSvgBands(bytes, w, h, static_cast<int>(cores)) : eng::SvgBandPlan{};
        SDL_Surface* s = nullptr;
        if (plan.bands.empty()) {
            SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
            s = IMG_LoadSizedSVG_RW(rw, w, h);
            SDL_RWclose(rw);
        } else {
            std::vector<SDL_Surface*> bands(plan.bands.size());
            std::vector<std::thread> threads;
            for (std::size_t b = 0; b < plan.bands.size(); ++b)
                threads.emplace_back([&, b] {
                    SDL_RWops* rw =
                        SDL_RWFromConstMem(plan.bands[b].svg.data(), int(plan.bands[b].svg.size()));
                    bands[b] = IMG_LoadSizedSVG_RW(rw, plan.width, plan.bands[b].height);
                    SDL_RWclose(rw);
                });
            for (auto& t : threads) t.join();
            s = eng::stackSvgBands(plan, bands);
        }
        benchmark::DoNotOptimize(s);
        SDL_FreeSurface(s);
    }
    state.counters["kB"] = static_cast<double>(bytes.size()) / 1024.0;
}
BENCHMARK_CAPTURE(BM_RasteriseSvg, title_background, "title/background")
    ->ArgsProduct({{1080}, {1920}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_RasteriseSvg, room_backdrop, "ui/room_backdrop")
    ->ArgsProduct({{1080}, {2340}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_RasteriseSvg, screen_411, "screens/411")
    ->ArgsProduct({{1080}, {929}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_RasteriseSvg, back_button, "ui/back")
    ->Args({238, 119, 0})
    ->Unit(benchmark::kMillisecond);

/// Laying out and drawing a two-line message, wrapped and fitted, in three scripts.
void BM_TextLayout(benchmark::State& state, const char* language, const char* text) {
    eng::Log log;
    eng::FontLibrary fonts(GHOSTROOM_ASSET_DIR, log);
    eng::TextRenderer renderer(fonts, log);
    eng::TextStyle style;
    style.sizePx = 48;
    style.bestFit = true;
    style.language = language;
    for (auto _ : state) {
        SDL_Surface* s = renderer.render(text, style, 900, 200);
        benchmark::DoNotOptimize(s);
        SDL_FreeSurface(s);
    }
}
BENCHMARK_CAPTURE(BM_TextLayout, en, "en",
                  "The drawer is locked. Perhaps a key is hidden somewhere in the room.")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TextLayout, ja, "ja",
                  "引き出しには鍵がかかっている。部屋のどこかに鍵があるかもしれない。")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TextLayout, ar, "ar", "الدرج مقفل. ربما يوجد مفتاح مخبأ في مكان ما في الغرفة.")
    ->Unit(benchmark::kMicrosecond);

/// Saving the game's progress the way a puzzle step does: range(0) values written per step,
/// range(1) 1 saves once for the whole step, 0 saves after every value. Reports the time of
/// one step and its 99th percentile.
void BM_StoreStep(benchmark::State& state) {
    bench::ScratchDir dir;
    eng::Log log;
    auto store = eng::KeyValueStore::open(dir.str() + "/bench.db", log);
    int values = static_cast<int>(state.range(0));
    bool batched = state.range(1) != 0;
    for (int k = 0; k < 300; ++k) store->setInt("EventInfo" + std::to_string(k), 0);
    store->save();
    std::vector<double> steps;
    int n = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (int v = 0; v < values; ++v) {
            store->setInt("EventInfo" + std::to_string((n * values + v) % 300), n + 1);
            if (!batched) store->save();
        }
        if (batched) store->save();
        steps.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        ++n;
    }
    std::sort(steps.begin(), steps.end());
    state.counters["p99_ms"] = steps[std::min(steps.size() - 1, steps.size() * 99 / 100)];
}
BENCHMARK(BM_StoreStep)
    ->ArgsProduct({{1, 8}, {0, 1}})
    ->ArgNames({"values", "batched"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
