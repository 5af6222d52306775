/*
 * Wraps the POSIX calls that change files, asking an optional hook before each step. A refused
 * step looks to the caller like a failed system call: false, with `errno` set. The hook is shared
 * by all threads under its own mutex, and a process reset removes it.
 */
#include "platform/files/disk.h"

#include "platform/core/process_state.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace ravok::disk {
namespace {

constexpr mode_t kFileMode = 0644;
constexpr mode_t kFolderMode = 0755;

std::mutex s_hookMutex;
StepHook s_hook;
const ProcessState::Reset s_reset([] { setStepHook(nullptr); });

bool allowed(Step step, const std::string& path) {
    StepHook hook;
    {
        const std::lock_guard lock(s_hookMutex);
        // The hook is called on a copy, outside the lock, so it may itself call `setStepHook`.
        hook = s_hook;
    }
    if (hook && !hook(step, path)) {
        // Callers build their error message from `errno`, so a refusal has to leave a value there.
        errno = EIO;
        return false;
    }
    return true;
}

// One `write` call may take only part of the bytes, so the rest is offered again; an interrupted
// call is simply retried.
bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<size_t>(written));
        } else if (written == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

} // namespace

void setStepHook(StepHook hook) {
    const std::lock_guard lock(s_hookMutex);
    s_hook = std::move(hook);
}

bool write(const std::string& path, std::string_view bytes) {
    if (!allowed(Step::Create, path)) {
        return false;
    }
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
    if (descriptor < 0) {
        return false;
    }
    const bool written = allowed(Step::Write, path) && writeAll(descriptor, bytes) && allowed(Step::Sync, path) &&
                         ::fsync(descriptor) == 0;
    // `close` stands first so that the descriptor is released even when an earlier step failed.
    return ::close(descriptor) == 0 && written;
}

bool rename(const std::string& from, const std::string& to) {
    return allowed(Step::Rename, to) && std::rename(from.c_str(), to.c_str()) == 0;
}

bool remove(const std::string& path) {
    return allowed(Step::Remove, path) && ::unlink(path.c_str()) == 0;
}

bool makeFolder(const std::string& path) {
    // `EEXIST` also comes back when a plain file has this name, so true does not prove that a
    // folder is there.
    return allowed(Step::MakeFolder, path) && (::mkdir(path.c_str(), kFolderMode) == 0 || errno == EEXIST);
}

} // namespace ravok::disk
