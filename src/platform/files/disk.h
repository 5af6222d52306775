#pragma once

#include <functional>
#include <string>
#include <string_view>

/// The only code that changes anything on disk. Each function is one step that the process may die before or after,
/// and a test can step in at every one of them. Everything else goes through FileSystem, which builds on these.
namespace ravok::disk {

enum class Step { Create, Write, Sync, Rename, Remove, MakeFolder };

/// Asked before each step; answering false makes the step fail. For Rename, `path` is the new name.
using StepHook = std::function<bool(Step step, const std::string& path)>;
void setStepHook(StepHook hook);

/// Creates or empties the file, writes it and waits until it is on the medium: the steps Create, Write and Sync.
bool write(const std::string& path, std::string_view bytes);
/// Replaces a file that already has the new name.
bool rename(const std::string& from, const std::string& to);
bool remove(const std::string& path);
/// Makes one level of folder.
bool makeFolder(const std::string& path);

} // namespace ravok::disk
