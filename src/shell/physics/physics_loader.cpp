/*
 * Turns shape files into fixture definitions stored by body name, and creates them on physics
 * bodies on request. Loading divides vertices, circle centres and radii by the file's
 * points-to-metre ratio, so the stored shapes are already in metres and the adding methods do no
 * scaling. A file has to be loaded before its names can be used. The stored records are shared by
 * all callers, and setting a filter changes the record itself.
 */
#include "shell/physics/physics_loader.h"

#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/files/property_list.h"
#include "platform/physics/physics_body.h"

namespace ravok {
namespace {

// Shape editors write some numbers as text.
float readFloat(const Json& value) {
    return value.isString() ? parseFloat(value.asString()) : value.asFloat();
}

int readInt(const Json& value) {
    return value.isString() ? parseInt(value.asString()) : value.asInt();
}

/// "{ 1.5, -2 }"; anything else is the zero point.
Vec2 readPoint(const Json& value) {
    // Strips just the opening brace: "{ 1.5, -2 }" reaches parseFloat as "1.5" and "-2 }".
    const std::vector<std::string> numbers = split(replaceAll(value.asString(), "{", ""), ",");
    return numbers.size() == 2 ? Vec2{parseFloat(trim(numbers[0])), parseFloat(trim(numbers[1]))} : Vec2{};
}

/// Appends a fixture for the entry's circle, or one for each of its polygons.
void readFixtures(const Json& entry, float ptmRatio, std::vector<FixtureDef>& fixtures) {
    // These values are shared by all polygons of the entry; the shape is filled in below. The
    // casts narrow to 16 bits, so a mask of -1 becomes 65535, which has every bit set.
    FixtureDef fixture{.shape = {},
                       .density = readFloat(entry["density"]),
                       .friction = readFloat(entry["friction"]),
                       .restitution = readFloat(entry["restitution"]),
                       .isSensor = entry.getBool("isSensor"),
                       .userData = readInt(entry["userdataCbValue"]),
                       .filter = {static_cast<std::uint16_t>(readInt(entry["filter_categoryBits"])),
                                  static_cast<std::uint16_t>(readInt(entry["filter_maskBits"])),
                                  static_cast<std::int16_t>(readInt(entry["filter_groupIndex"]))}};

    // An entry of another type adds no fixture.
    const std::string type = entry.getString("fixture_type");
    if (type == "POLYGON") {
        for (const Json& points : entry["polygons"]) {
            // Emplacing replaces the previous polygon, so each one starts without vertices.
            PolygonShape& polygon = fixture.shape.emplace<PolygonShape>();
            for (const Json& point : points) {
                // With a ratio of 32 the point {64, -16} is stored as {2, -0.5}.
                polygon.vertices.push_back(readPoint(point) / ptmRatio);
            }
            fixtures.push_back(fixture);
        }
    } else if (type == "CIRCLE") {
        const Json& circle = entry["circle"];
        fixture.shape = CircleShape{readPoint(circle["position"]) / ptmRatio, readFloat(circle["radius"]) / ptmRatio};
        fixtures.push_back(fixture);
    }
}

} // namespace

bool PhysicsLoader::addShapesWithFile(const std::string& file) {
    const std::optional<Json> root = loadPropertyList(file);
    if (!root) {
        return false;
    }
    const float ptmRatio = readFloat((*root)["metadata"]["ptm_ratio"]);
    // Written as a negation so that NaN is refused as well as zero and negative numbers. The check
    // precedes the first change to a member.
    if (!(ptmRatio > 0.f)) {
        logError("PhysicsLoader", "%s has no positive ptm_ratio", file.c_str());
        return false;
    }
    m_ptmRatio = ptmRatio;

    for (const Json& body : (*root)["bodies"]) {
        // Skipping leaves an earlier record of the same name in place.
        if (body["fixtures"].empty()) {
            continue;
        }
        // The anchor point is a fraction of the sprite, not a length, so it is not divided by the
        // ratio.
        BodyRecord record{readPoint(body["anchorpoint"]), {}};
        for (const Json& entry : body["fixtures"]) {
            readFixtures(entry, ptmRatio, record.fixtures);
        }
        m_bodies[body.key()] = std::move(record);
    }
    return true;
}

void PhysicsLoader::addFixturesToBodyWithFilter(PhysicsBody& body, const std::string& name) const {
    if (const auto found = m_bodies.find(name); found != m_bodies.end()) {
        for (const FixtureDef& fixture : found->second.fixtures) {
            body.createFixture(fixture);
        }
    }
}

void PhysicsLoader::addFixturesToBody(PhysicsBody& body, const std::string& name, CollisionFilter filter) {
    if (const auto found = m_bodies.find(name); found != m_bodies.end()) {
        // Writes into the stored record, which is why this method is not const. The call below
        // then reads the new filter.
        for (FixtureDef& fixture : found->second.fixtures) {
            fixture.filter = filter;
        }
    }
    addFixturesToBodyWithFilter(body, name);
}

Vec2 PhysicsLoader::getAnchorPointForShape(const std::string& name) const {
    const auto found = m_bodies.find(name);
    return found != m_bodies.end() ? found->second.anchorPoint : Vec2{};
}

} // namespace ravok
