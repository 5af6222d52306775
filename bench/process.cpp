/*
 * Runs work in a forked copy of this process and brings its standard output back through a pipe,
 * as plain text or parsed as JSON. The parent reads to the end before it waits for the child; the
 * other way round, a child with more output than the pipe holds would block for good.
 */
#include "process.h"

#include <array>
#include <iostream>
#include <stdexcept>

#include <sys/wait.h>
#include <unistd.h>

namespace ravok::bench {
namespace {

[[noreturn]] void runAsChild(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        std::cerr << "bench: " << failure.what() << '\n';
        _exit(EXIT_FAILURE);
    }
    // _exit does not write out what the stream still holds, so the result would be lost without
    // this.
    std::cout.flush();
    _exit(EXIT_SUCCESS);
}

std::string readToEnd(int file) {
    std::string text;
    std::array<char, 4096> chunk{};
    for (ssize_t count = 0; (count = read(file, chunk.data(), chunk.size())) > 0;) {
        text.append(chunk.data(), count);
    }
    return text;
}

} // namespace

std::string outputOfChild(const std::string& purpose, const std::function<void()>& work) {
    // Text still unwritten would be copied by the fork and reach the pipe ahead of the child's
    // result.
    std::cout.flush();
    std::array<int, 2> ends{};
    const pid_t child = pipe(ends.data()) == 0 ? fork() : -1;
    if (child < 0) {
        throw std::runtime_error("cannot start a process for " + purpose);
    }
    const auto [readEnd, writeEnd] = ends;
    if (child == 0) {
        dup2(writeEnd, STDOUT_FILENO);
        runAsChild(work);
    }
    // As long as the parent keeps this end open, its own reading never comes to an end.
    close(writeEnd);
    std::string output = readToEnd(readEnd);
    close(readEnd);
    if (int status = 0; waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(purpose + " failed");
    }
    return output;
}

nlohmann::json measureInChild(const std::string& purpose, const std::function<nlohmann::json()>& measure) {
    return nlohmann::json::parse(outputOfChild(purpose, [&] { std::cout << measure(); }));
}

} // namespace ravok::bench
