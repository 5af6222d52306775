#pragma once

#include <map>
#include <set>
#include <string>

namespace ravok {

/// The files that a layout or a skeleton will need. Scanning only reads files, so it is safe on any thread.
struct PreloadJsonResourceInfo {
    /// Only files that exist.
    std::set<std::string> images;
    /// From the JSON file to the atlas file.
    std::map<std::string, std::string> skeletons;
    std::set<std::string> nestedLayouts;

    /// Adds what a layout file of either generation needs; nothing when it cannot be read.
    void parseJson(const std::string& file);
    /// Adds the skeleton and the pages of its atlas.
    void parseSkeletonJson(const std::string& jsonFile, const std::string& atlasFile);
    void parseAtlasFile(const std::string& atlasFile);
    void addImage(const std::string& file);
};

} // namespace ravok
