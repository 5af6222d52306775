#pragma once

#include <memory>
#include <string>

namespace ravok {

class Atlas;
class Json;
struct SkeletonData;

/// Builds a skeleton from its JSON (docs/skeleton-format.md) and the atlas of its pictures, with every length times
/// `scale`. Safe on any thread. A malformed skeleton gives null and says in `error` what is wrong with it; in one that
/// is accepted, every index is in range and every number finite.
std::shared_ptr<const SkeletonData> readSkeleton(const Json& root, std::shared_ptr<Atlas> atlas, float scale,
                                                 std::string& error);

/// The same from a file, which is named in the log when it is missing or malformed. `error` stays empty when the file
/// is not JSON at all.
std::shared_ptr<const SkeletonData> loadSkeleton(const std::string& file, std::shared_ptr<Atlas> atlas, float scale,
                                                 std::string& error);

} // namespace ravok
