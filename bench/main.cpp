// bench: how fast and how large the game is, against what the same machine needs for the bare minimum.

#include "measurements.h"
#include "samples.h"
#include "stopwatch.h"

#include "platform/core/strings.h"
#include "play/tactic.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>

namespace ravok::bench {
namespace {

/// How much of each measurement is taken.
struct Effort {
    // Goes to measureScene, and changes how many frames are drawn, not how far the scene is
    // played.
    bool isSampled;
    int spriteFrames;
    // Each one starts two programs, the bare window and the game, so 15 launches are 30 processes.
    int launches;
    int switches;
};

// The switches must be a multiple of kSettlingSwitches, which is 20, and more than 20 to leave any
// growth to see: here memory after switch 200 is set against that after switch 20, and in the
// quick run that after switch 40.
constexpr Effort kFull{.isSampled = false, .spriteFrames = 200, .launches = 15, .switches = 200};
constexpr Effort kQuick{.isSampled = true, .spriteFrames = 15, .launches = 5, .switches = 40};

/// A figure, its name in the JSON, and the most that it should be.
struct Figure {
    const char* name;
    double value;
    double target;

    // Sixteen characters wide, to match the headings of printTable. A value equal to its target
    // passes. The unrounded value is compared, so 4.001 against 4.0 prints as 4.00 and still gets
    // its mark.
    std::string toCell() const { return strFormat("%14.2f %c", value, value > target ? '!' : ' '); }
};

// The order here is that of the table's columns and of the keys in the JSON.
std::vector<Figure> figuresOf(const SceneFigures& scene) {
    return {{"p50_fills", scene.medianFills, 4.0},
            {"p99_fills", scene.p99Fills, 8.0},
            {"cpu_p99_ms", scene.cpuP99Ms, 2.0},
            {"cpu_max_ms", scene.cpuMaxMs, 16.0},
            {"draw_calls_max", static_cast<double>(scene.mostDrawCalls), 60.0}};
}

struct Report {
    std::vector<SceneFigures> scenes;
    double fillMs = 0.0;
    // Stays empty with --scenes-only, and both kinds of output then leave these figures out.
    std::vector<Figure> overall;
};

Report measure(const std::vector<GameNumber>& scenes, const Effort& effort, bool scenesOnly) {
    Report report;
    std::vector<double> fillMs;
    double peakMegabytes = 0.0;
    for (const GameNumber scene : scenes) {
        // The reference holds only until the next scene is added, so it must not be kept beyond
        // this turn of the loop.
        const SceneFigures& figures = report.scenes.emplace_back(measureScene(scene, effort.isSampled));
        fillMs.push_back(figures.fillMs);
        peakMegabytes = std::max(peakMegabytes, figures.peakMegabytes);
    }
    // The middle one of the scenes' own medians, so a single scene played in a slow moment does
    // not shift it much.
    report.fillMs = median(fillMs);
    if (!scenesOnly) {
        const StartFigures start = measureStart(effort.launches);
        const SwitchFigures switches = measureSwitches(scenes, effort.switches);
        // The game's peak is the highest of any scene and of the switching run. With 210 MB there
        // and 65 MB for the bare window, memory_over_bare_mb is 145, within its 150.
        peakMegabytes = std::max(peakMegabytes, switches.peakMegabytes);
        report.overall = {{"sprites_ratio", measureSprites(effort.spriteFrames), 1.15},
                          {"start_ratio", start.ratio, 2.0},
                          {"memory_over_bare_mb", peakMegabytes - start.bareMegabytes, 150.0},
                          {"memory_growth_percent", switches.growthPercent, 2.0}};
    }
    return report;
}

void printTable(const Report& report) {
    std::cout << strFormat("%-22s %7s", "scene", "frames");
    // An empty scene serves here for the names alone; its values are not printed.
    for (const Figure& figure : figuresOf({})) {
        std::cout << strFormat("%14s  ", figure.name);
    }
    std::cout << "peak_mb\n";
    for (const SceneFigures& scene : report.scenes) {
        std::cout << strFormat("%-22s %7d", scene.name.c_str(), scene.frames);
        for (const Figure& figure : figuresOf(scene)) {
            std::cout << figure.toCell();
        }
        std::cout << strFormat("%7.0f\n", scene.peakMegabytes);
    }
    std::cout << strFormat("\n%-30s%14.2f\n", "fill_ms", report.fillMs);
    for (const Figure& figure : report.overall) {
        std::cout << strFormat("%-30s%s\n", figure.name, figure.toCell().c_str());
    }
    // Printed so that the reader can judge how far other work may have disturbed the wall clock
    // times.
    double load = 0.0;
    getloadavg(&load, 1);
    std::cout << strFormat("\n! misses its target. The load average was %.1f.\n", load);
}

// Gives values without their targets, and leaves out the frame counts and the peak of each scene.
void printJson(const Report& report) {
    nlohmann::ordered_json json;
    for (const SceneFigures& scene : report.scenes) {
        nlohmann::ordered_json& row = json["scenes"].emplace_back();
        row["name"] = scene.name;
        for (const Figure& figure : figuresOf(scene)) {
            row[figure.name] = figure.value;
        }
        // Writes over the same key from the loop above, which held a double, so that the count
        // appears as 57 and not as 57.0.
        row["draw_calls_max"] = scene.mostDrawCalls;
    }
    json["fill_ms"] = report.fillMs;
    for (const Figure& figure : report.overall) {
        json[figure.name] = figure.value;
    }
    std::cout << json.dump(2) << '\n';
}

int run(int argc, char** argv) {
    CLI::App app("Measures Ravok Game's frames, start-up and memory. See bench/README.md.");
    bool asJson = false;
    bool isQuick = false;
    bool usesProcessorTime = false;
    bool scenesOnly = false;
    // Numbers given with --scene replace this list; without them all the known scenes are played.
    std::vector<GameNumber> scenes = Tactic::knownScenes();
    app.add_flag("--json", asJson, "Print JSON in place of the table");
    app.add_flag("--quick", isQuick, "Take fewer samples, in under a minute");
    app.add_flag("--cpu-time", usesProcessorTime, "Count processor time in place of the wall clock, on a busy machine");
    app.add_option("--scene", scenes, "Play only the scenes of these numbers")->check(CLI::Range(1, 21));
    app.add_flag("--scenes-only", scenesOnly, "Leave out the sprite, start-up and memory figures");
    CLI11_PARSE(app, argc, argv);

    // Has to come before the measurements: a forked child starts with the setting as it is at that
    // moment.
    Stopwatch::setTiming(usesProcessorTime ? Timing::Processor : Timing::Wall);
    try {
        // Nothing is printed until all is measured, so a failure gives one message and no partial
        // report. A missed target does not change the exit code.
        const Report report = measure(scenes, isQuick ? kQuick : kFull, scenesOnly);
        asJson ? printJson(report) : printTable(report);
    } catch (const std::exception& failure) {
        std::cerr << "bench: " << failure.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace
} // namespace ravok::bench

int main(int argc, char** argv) {
    return ravok::bench::run(argc, argv);
}
