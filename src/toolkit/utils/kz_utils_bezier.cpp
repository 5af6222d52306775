/*
 * Turns property list files that describe Bezier paths into lists of points, sampled positions or
 * actions. A file is parsed into one flat list of points plus, for each curve, indices into that
 * list, and the parsed form stays in a cache that a process reset clears. The public readers work
 * on a copy of the parsed path, so nothing they do reaches the cache. A file that fails to parse
 * reads as a path without points or curves, and the readers then return empty results.
 */
#include "platform/action/actions.h"
#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/core/strings.h"
#include "platform/files/parsed_file_cache.h"
#include "platform/files/property_list.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

/// A path file: its points, and for each curve the indices of the points that it passes through.
struct BezierFile {
    std::vector<KZBezierPoint> points;
    std::vector<std::vector<int>> curves;
};

Vec2 parsePoint(const std::string& text) {
    Vec2 point;
    KZUtils::parsePositionString(text, point.x, point.y);
    return point;
}

std::optional<BezierFile> parseBezierFile(const std::string& file) {
    const std::optional<Json> root = loadPropertyList(file);
    if (!root) {
        return std::nullopt;
    }
    BezierFile result;
    for (const Json& entry : (*root)["points"]) {
        const std::vector<std::string> fields = split(entry.asString(), "|");
        // One short entry rejects the whole file. Skipping it would move every later point down by
        // one, and the curves would then name the wrong points.
        if (fields.size() < 3) {
            logError("KZUtils", "%s: a point lacks its control points", file.c_str());
            return std::nullopt;
        }
        result.points.push_back({parsePoint(fields[0]), parsePoint(fields[1]), parsePoint(fields[2])});
    }
    // The points must be complete before this check is used, as it compares each index with the
    // size of the finished list.
    const auto isNoPoint = [&result](int index) { return index < 0 || index >= std::ssize(result.points); };
    for (const Json& entry : (*root)["curves"]) {
        std::vector<int>& curve = result.curves.emplace_back();
        // A curve of a single point may be stored as a plain number, so it is turned into text and
        // takes the same route as a list.
        KZUtils::parseIntString(entry.isNumber() ? std::to_string(entry.asInt()) : entry.asString(), curve);
        // Bad indices are dropped and the rest of the curve is kept. The readers index the points
        // without a check of their own and depend on this.
        if (std::erase_if(curve, isNoPoint) > 0) {
            logError("KZUtils", "%s: a curve names a point that does not exist", file.c_str());
        }
    }
    return result;
}

/// Paths are asked for in the middle of play, so each file is parsed only once.
BezierFile loadBezierFile(const std::string& file) {
    constexpr size_t kCachedFiles = 32;
    static ParsedFileCache<BezierFile> s_cache(kCachedFiles, parseBezierFile);
    static const ProcessState::Reset s_reset([] { s_cache.clear(); });
    const std::shared_ptr<const BezierFile> parsed = s_cache.get(file);
    return parsed ? *parsed : BezierFile();
}

} // namespace

std::vector<std::vector<KZBezierPoint>> KZUtils::preReadBezierPlist(const std::string& file) {
    const BezierFile path = loadBezierFile(file);
    std::vector<std::vector<KZBezierPoint>> curves;
    for (const std::vector<int>& indices : path.curves) {
        std::vector<KZBezierPoint>& curve = curves.emplace_back();
        for (const int index : indices) {
            curve.push_back(path.points[index]);
        }
    }
    return curves;
}

Vec2 KZUtils::readBezierFirstPoint(const std::string& file) {
    const BezierFile& path = loadBezierFile(file);
    return path.points.empty() ? Vec2{} : path.points.front().anchor;
}

std::vector<std::vector<Vec2>> KZUtils::readBezierPonitsFromPlist(const std::string& file, float spacing, int samples) {
    std::vector<std::vector<Vec2>> result;
    for (const std::vector<KZBezierPoint>& curve : preReadBezierPlist(file)) {
        std::vector<Vec2>& points = result.emplace_back();
        // getPointVector leaves out the end of each segment, so a joint appears once, as the start
        // of the next segment. The last anchor is added after the loop, which also makes a curve
        // of one point yield that point.
        for (size_t index = 1; index < curve.size(); ++index) {
            const KZBezierPoint& from = curve[index - 1];
            const KZBezierPoint& to = curve[index];
            getPointVector(points, from.anchor, from.controlOut, to.controlIn, to.anchor, spacing, samples);
        }
        if (!curve.empty()) {
            points.push_back(curve.back().anchor);
        }
    }
    return result;
}

std::vector<std::vector<RefPtr<Action>>> KZUtils::readBezierActionPlist(const std::string& file, float duration,
                                                                        bool closed, Vec2 offset) {
    const BezierFile path = loadBezierFile(file);
    std::vector<std::vector<RefPtr<Action>>> result;
    for (const std::vector<int>& indices : path.curves) {
        std::vector<RefPtr<Action>>& actions = result.emplace_back();
        for (size_t step = 0; step < indices.size(); ++step) {
            // The first index only places the target. Each later one becomes a move with the full
            // duration, so four indices give one placement and three moves.
            if (step == 0) {
                actions.emplace_back(place(path.points[indices[step]].anchor + offset));
                continue;
            }
            // A move leaves from the file's previous point; the one before the first is the last.
            const int index = closed && step + 1 == indices.size() ? 0 : indices[step];
            // With closed set, the last index is replaced by 0. For three points and the indices
            // 0, 1, 2, 0 the moves run 0 to 1, 1 to 2, and 2 to 0.
            const KZBezierPoint& from = index > 0 ? path.points[index - 1] : path.points.back();
            const KZBezierPoint& to = path.points[index];
            actions.emplace_back(
                bezierTo(duration, from.controlOut + offset, to.controlIn + offset, to.anchor + offset));
        }
    }
    return result;
}

} // namespace ravok
