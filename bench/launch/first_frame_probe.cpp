// Preloaded into a program, this takes the place of SDL's swap: it waits for the first frame, prints the steady clock,
// the processor time (both in milliseconds) and the peak memory, and ends the program.

#include "../memory.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include <GLES2/gl2.h>
#include <SDL_video.h>
#include <unistd.h>

void SDL_GL_SwapWindow(SDL_Window* /*window*/) {
    glFinish();
    const std::chrono::duration<double, std::milli> now = std::chrono::steady_clock::now().time_since_epoch();
    const double processorMs = 1e3 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    std::printf("%f %f %f\n", now.count(), processorMs, ravok::bench::peakResidentMegabytes());
    std::fflush(stdout);
    _exit(0);
}
