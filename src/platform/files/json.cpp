/*
 * Turns JSON text into a tree of Json values and answers typed lookups on it. load reads a file
 * and hands its text to parse, which runs nlohmann's event parser over a TreeBuilder. The builder
 * attaches each value to the innermost open container through append and leaves the finished tree
 * in root. Lookups that find nothing end at one shared null value, whose typed accessors give the
 * caller's fallback. Numbers are held as double and narrowed when they are read.
 */
#include "platform/files/json.h"

#include "platform/core/log.h"
#include "platform/files/file_system.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <strings.h>

namespace ravok {
namespace {

// The static lives until the program ends, so operator[] and at can hand out references to it.
const Json& nullValue() {
    static const Json value;
    return value;
}

template <typename T>
T clampedTo(double value) {
    // Converting a double outside the range of T is undefined, so the value is clamped first: as
    // int, 3e9 gives 2147483647, while 2.9 is merely cut to 2.
    return static_cast<T>(std::clamp<double>(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

/// Builds a Json tree straight from the parser's events, without a second tree in between.
class TreeBuilder final : public nlohmann::json::json_sax_t {
public:
    Json root;
    std::string error;

    bool null() override { return add({}); }
    bool boolean(bool value) override { return add(Json::makeBool(value)); }
    // A double holds integers exactly up to 2^53; 9007199254740993 is stored as 9007199254740992.
    bool number_integer(number_integer_t value) override { return add(Json::makeNumber(static_cast<double>(value))); }
    bool number_unsigned(number_unsigned_t value) override { return add(Json::makeNumber(static_cast<double>(value))); }
    bool number_float(number_float_t value, const string_t&) override { return add(Json::makeNumber(value)); }
    bool string(string_t& value) override { return add(Json::makeString(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return open(Json::makeObject()); }
    bool start_array(size_t) override { return open(Json::makeArray()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& value) override {
        m_key = value;
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& exception) override {
        error = exception.what();
        return false;
    }

private:
    Json* add(Json value) {
        if (m_open.empty()) {
            root = std::move(value);
            return &root;
        }
        // Taking the key empties m_key, so it cannot stick to a later value: in {"a":[1]} the
        // array gets "a" and the 1 gets an empty key.
        return &m_open.back()->append(std::move(value), std::exchange(m_key, {}));
    }

    bool open(Json container) {
        // Up to 256 containers may be open at once; the 257th stops the parser, and parse then
        // logs this text.
        if (m_open.size() >= Json::kMaxDepth) {
            error = "nested too deeply";
            return false;
        }
        // add runs before the push, so the container is attached to its parent and not to itself.
        m_open.push_back(add(std::move(container)));
        return true;
    }

    bool close() {
        m_open.pop_back();
        return true;
    }

    // Only the innermost container grows, so the pointers to the outer ones stay valid.
    std::vector<Json*> m_open;
    std::string m_key;
};

} // namespace

Json Json::makeBool(bool value) {
    return Json(Type::Bool, value ? 1.0 : 0.0);
}

Json Json::makeNumber(double value) {
    return Json(Type::Number, value);
}

Json Json::makeString(std::string value) {
    Json json(Type::String);
    json.m_text = std::move(value);
    return json;
}

Json Json::makeArray() {
    return Json(Type::Array);
}

Json Json::makeObject() {
    return Json(Type::Object);
}

std::optional<Json> Json::parse(std::string_view text, std::string_view sourceName) {
    TreeBuilder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) {
        logError("Files", "%s is not valid JSON: %s", std::string(sourceName).c_str(), builder.error.c_str());
        return std::nullopt;
    }
    // root is a member of a local object, so without the move the whole tree would be copied.
    return std::move(builder.root);
}

std::optional<Json> Json::load(const std::string& file) {
    const auto text = FileSystem::instance().read(file);
    if (!text) {
        logMissing("file", file);
        return std::nullopt;
    }
    return parse(*text, file);
}

bool Json::asBool(bool fallback) const {
    return isBool() ? m_number != 0.0 : fallback;
}

int Json::asInt(int fallback) const {
    return isNumber() ? clampedTo<int>(m_number) : fallback;
}

float Json::asFloat(float fallback) const {
    return isNumber() ? clampedTo<float>(m_number) : fallback;
}

double Json::asDouble(double fallback) const {
    return isNumber() ? m_number : fallback;
}

std::string Json::asString(std::string_view fallback) const {
    return isString() ? m_text : std::string(fallback);
}

const Json* Json::find(std::string_view key) const {
    if (!isObject()) {
        return nullptr;
    }
    // The first member that differs only in case, held back while the search for an exact match
    // goes on: with "Size" before "size", asking for "size" gives the second and "SIZE" the first.
    const Json* otherCase = nullptr;
    for (const Json& member : m_items) {
        if (member.m_key.size() != key.size()) {
            continue;
        }
        if (member.m_key == key) {
            return &member;
        }
        // A string_view need not end in a zero, so the comparison is bounded by the length, which
        // is equal on both sides here.
        if (!otherCase && strncasecmp(member.m_key.data(), key.data(), key.size()) == 0) {
            otherCase = &member;
        }
    }
    return otherCase;
}

const Json& Json::operator[](std::string_view key) const {
    const Json* member = find(key);
    return member ? *member : nullValue();
}

const Json& Json::at(size_t index) const {
    return index < m_items.size() ? m_items[index] : nullValue();
}

Json& Json::append(Json item, std::string key) {
    item.m_key = std::move(key);
    // The reference lasts until the next append to the same value, which may move the items.
    // Duplicate keys are not merged; find gives the first exact match.
    return m_items.emplace_back(std::move(item));
}

} // namespace ravok
