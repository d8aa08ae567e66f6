// Prints "name measured target" for each figure, and exits with 1 when one misses. Every figure is a ratio
// of two measurements of this run, so it says little about the machine.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <thread>

#include "entry/application.h"
#include "floor.h"

namespace bench {
namespace {

namespace sim = rig::sim;

template <class Work>
double SecondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// A raw side through the export, over the floor, for the slower of the two driver families. The two roads
// take turns, so that whatever else the machine is doing weighs on both.
double SideOverFloor(sim::ColorMode mode, int sides) {
    double worst = 0;
    for (const char* model : {"FUJITSU Fi-5950", "BBH 9"}) {
        Feed feed(sim::ModelNamed(model), mode, 2 * sides + 1);
        Floor floor(feed);
        std::vector<double> exported, bare;
        for (int side = 0; side < sides; ++side) {
            exported.push_back(SecondsFor([&] { feed.NextSide(); }));
            bare.push_back(SecondsFor([&] { floor.NextSide(); }));
        }
        worst = std::max(worst, Median(exported) / Median(bare));
    }
    return worst;
}

sim::Model BufferingModel() { return sim::ModelNamed("Kodak i5200V").WithBuffers(8); }

// Scanner and host are equally slow: 1 when they work side by side, 2 when each waits for the other.
double PrefetchOverlap() {
    constexpr int kSides = 100;
    static constexpr std::chrono::duration<double> kSideTime = std::chrono::milliseconds(20);

    Feed feed(BufferingModel(), sim::ColorMode::Bitonal, kSides);
    feed.Scanner().OnSide([](sim::SideId) { std::this_thread::sleep_for(kSideTime); });
    const double seconds = SecondsFor([&] {
        for (int side = 0; side < kSides; ++side) {
            feed.NextSide();
            std::this_thread::sleep_for(kSideTime);
        }
    });
    return seconds / (kSides * kSideTime.count());
}

double ResidentPages() {
    double total = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident;
}

// The first and the last thousand of ten thousand small sides.
struct Wear {
    double firstTime, lastTime;  // processor time
    double firstMemory, lastMemory;
};

Wear LongBatch() {
    constexpr int kStretch = 1000, kStretches = 10;

    Feed feed(sim::ModelNamed("BBH 9"), sim::ColorMode::Gray, kStretch * kStretches, true);
    std::vector<double> times, memory;
    for (int stretch = 0; stretch < kStretches; ++stretch) {
        const std::clock_t start = std::clock();
        for (int side = 0; side < kStretch; ++side) feed.NextSide();
        times.push_back(static_cast<double>(std::clock() - start));
        ResidentPages();  // the first reading pages its own code in
        memory.push_back(ResidentPages());
    }
    return {times.front(), times.back(), memory.front(), memory.back()};
}

// A thousand small sides are over so soon that any other work on the machine shows. So each of the two times
// is the best of several batches. The memory is that of the first, before the heap has any slack.
Wear BestOfLongBatches() {
    constexpr int kBatches = 12;

    Wear best = LongBatch();
    for (int batch = 1; batch < kBatches; ++batch) {
        const Wear next = LongBatch();
        best.firstTime = std::min(best.firstTime, next.firstTime);
        best.lastTime = std::min(best.lastTime, next.lastTime);
    }
    return best;
}

bool Report(const char* name, double measured, double target) {
    std::printf("%-8s %.2f %.2f\n", name, measured, target);
    std::fflush(stdout);
    return measured <= target;
}

bool Run() {
    // First, while no memory left over from large sides can hide a leak.
    const Wear wear = BestOfLongBatches();

    bool met = Report("color", SideOverFloor(sim::ColorMode::Color, 41), 2.5);
    met &= Report("bitonal", SideOverFloor(sim::ColorMode::Bitonal, 401), 2.5);
    met &= Report("gray", SideOverFloor(sim::ColorMode::Gray, 101), 1.5);
    met &= Report("prefetch", PrefetchOverlap(), 1.1);
    met &= Report("drift", wear.lastTime / wear.firstTime, 1.1);
    met &= Report("memory", wear.lastMemory / wear.firstMemory, 1.05);
    return met;
}

}  // namespace
}  // namespace bench

int main() try {
    zyv::CZyvScsiApp().InitInstance();
    return bench::Run() ? 0 : 1;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "qmdbench: %s\n", failure.what());
    return 2;
}
