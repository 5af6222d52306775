// From launch to the first frame, with the real desktop program.

#include "measurements.h"
#include "process.h"
#include "samples.h"
#include "stopwatch.h"

#include <filesystem>
#include <sstream>

#include <unistd.h>

namespace ravok::bench {
namespace {

namespace fs = std::filesystem;

// The milliseconds are wall or processor time, as Stopwatch::timing says.
struct Launch {
    double milliseconds = 0.0;
    double peakMegabytes = 0.0;
};

/// Runs a program from this one's folder, off screen, until the probe reports its first frame and ends it.
Launch launch(const std::string& program, const fs::path& dataFolder) {
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    // Taken before the fork, so that starting the process counts as well. The probe reads the same
    // steady clock, which processes on one machine share.
    const auto start = std::chrono::steady_clock::now().time_since_epoch();
    std::istringstream report(outputOfChild("launching " + program, [&] {
        // Set in the child alone, so neither this process nor later measurements see these
        // variables.
        setenv("LD_PRELOAD", (folder / "libfirst_frame_probe.so").c_str(), 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const fs::path path = folder / program;
        execl(path.c_str(), path.c_str(), "--size", "1363x768", "--data-dir", dataFolder.c_str(), nullptr);
        // execl returns only when it fails. The exception then ends the child with a failure,
        // which outputOfChild reports.
        throw std::runtime_error("cannot run " + path.string());
    }));
    double clockMs = 0.0;
    double processorMs = 0.0;
    double peakMegabytes = 0.0;
    if (!(report >> clockMs >> processorMs >> peakMegabytes)) {
        throw std::runtime_error(program + " drew no frame");
    }
    // A start at 5000 ms and a first frame at 5320 ms make 320 ms.
    const double wallMs = clockMs - std::chrono::duration<double, std::milli>(start).count();
    return {Stopwatch::timing() == Timing::Wall ? wallMs : processorMs, peakMegabytes};
}

} // namespace

StartFigures measureStart(int launches) {
    // The process id keeps benches that run at the same time apart. All launches share the folder,
    // so what one leaves there is found by the next.
    const fs::path dataFolder = fs::temp_directory_path() / ("ravok-bench-" + std::to_string(getpid()));
    std::vector<double> ratios;
    std::vector<double> bareMegabytes;
    for (int i = 0; i < launches; ++i) {
        const Launch bare = launch("bare_window", dataFolder);
        // Each game launch is divided by the bare launch just before it, so that slow changes in
        // the machine's load touch both.
        ratios.push_back(launch("ravok", dataFolder).milliseconds / bare.milliseconds);
        bareMegabytes.push_back(bare.peakMegabytes);
    }
    fs::remove_all(dataFolder);
    return {median(ratios), median(bareMegabytes)};
}

} // namespace ravok::bench
