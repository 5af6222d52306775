/*
 * Counts draw calls and adds up the time of some GL calls by defining those functions itself and
 * handing each call on to the next definition that the dynamic linker finds. Counts and times
 * gather in one tally, which takeGlUse returns and empties. To measure a stretch of work, take
 * once before it, to drop what came earlier, and once after it.
 */
#include "gl_meter.h"

#include "stopwatch.h"

#include <utility>

#include <GLES2/gl2.h>
#include <dlfcn.h>

namespace ravok::bench {
namespace {

GlUse s_use;

/// Calls the driver's function of that name, of which `Wrapper` is this program's stand-in.
template <auto Wrapper, class... Arguments>
void timed(const char* name, Arguments... arguments) {
    // Each wrapper has its own instance of this template, so the driver's address is looked up
    // once per GL function, before the stopwatch starts. RTLD_NEXT passes over this program's own
    // definition; finding that one would make the wrapper call itself without end.
    static const auto driver = reinterpret_cast<decltype(Wrapper)>(dlsym(RTLD_NEXT, name));
    const Stopwatch stopwatch(Stopwatch::Threads::Calling);
    driver(arguments...);
    s_use.milliseconds += stopwatch.elapsedMs();
}

} // namespace

GlUse takeGlUse() {
    return std::exchange(s_use, {});
}

} // namespace ravok::bench

using ravok::bench::s_use;
using ravok::bench::timed;

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    ++s_use.drawCalls;
    // The enclosing function's name is what gets looked up, so a wrapper must be spelt exactly
    // like its GL function.
    timed<glDrawElements>(__func__, mode, count, type, indices);
}

void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    ++s_use.drawCalls;
    timed<glDrawArrays>(__func__, mode, first, count);
}

void glClear(GLbitfield mask) {
    timed<glClear>(__func__, mask);
}

void glFinish() {
    timed<glFinish>(__func__);
}

void glBindFramebuffer(GLenum target, GLuint framebuffer) {
    timed<glBindFramebuffer>(__func__, target, framebuffer);
}

void glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void* pixels) {
    timed<glReadPixels>(__func__, x, y, width, height, format, type, pixels);
}

void glTexImage2D(GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height, GLint border,
                  GLenum format, GLenum type, const void* pixels) {
    timed<glTexImage2D>(__func__, target, level, internalformat, width, height, border, format, type, pixels);
}

void glTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height,
                     GLenum format, GLenum type, const void* pixels) {
    timed<glTexSubImage2D>(__func__, target, level, xoffset, yoffset, width, height, format, type, pixels);
}

void glCompileShader(GLuint shader) {
    timed<glCompileShader>(__func__, shader);
}

void glLinkProgram(GLuint program) {
    timed<glLinkProgram>(__func__, program);
}
