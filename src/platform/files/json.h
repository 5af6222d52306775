#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ravok {

/// A read-only value of a JSON file or a property list. Members keep the order of the file.
///
/// Looking up something that is not there gives the null value, so paths can be chained without tests:
/// `root["Content"]["Size"].getFloat("X")`. Reading is safe on any thread.
class Json {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };

    /// Nesting beyond this is taken for a damaged file, which keeps every recursive walk within the stack.
    static constexpr int kMaxDepth = 256;

    Json() = default;
    static Json makeBool(bool value);
    static Json makeNumber(double value);
    static Json makeString(std::string value);
    static Json makeArray();
    static Json makeObject();

    /// Parses JSON text. A malformed one is logged under `sourceName` and gives nothing.
    static std::optional<Json> parse(std::string_view text, std::string_view sourceName);
    /// Reads and parses a file of the search path. A missing or malformed one is logged and gives nothing.
    static std::optional<Json> load(const std::string& file);

    Type type() const { return m_type; }
    bool isNull() const { return m_type == Type::Null; }
    bool isBool() const { return m_type == Type::Bool; }
    bool isNumber() const { return m_type == Type::Number; }
    bool isString() const { return m_type == Type::String; }
    bool isArray() const { return m_type == Type::Array; }
    bool isObject() const { return m_type == Type::Object; }

    /// The key of this value in its object; empty for anything that is not a member.
    const std::string& key() const { return m_key; }

    // The value itself, or the fallback when it is of another type. Nothing converts: 1 and "true" are not true.
    bool asBool(bool fallback = false) const;
    int asInt(int fallback = 0) const;
    float asFloat(float fallback = 0.f) const;
    double asDouble(double fallback = 0.0) const;
    std::string asString(std::string_view fallback = {}) const;

    // The same for a member.
    bool getBool(std::string_view key, bool fallback = false) const { return (*this)[key].asBool(fallback); }
    int getInt(std::string_view key, int fallback = 0) const { return (*this)[key].asInt(fallback); }
    float getFloat(std::string_view key, float fallback = 0.f) const { return (*this)[key].asFloat(fallback); }
    std::string getString(std::string_view key, std::string_view fallback = {}) const {
        return (*this)[key].asString(fallback);
    }

    /// The member with that key, or null. Letter case is ignored, though an exact match wins. Searches linearly.
    const Json* find(std::string_view key) const;
    bool has(std::string_view key) const { return find(key) != nullptr; }
    const Json& operator[](std::string_view key) const;
    const Json& at(size_t index) const;

    // The elements of an array or the members of an object; any other value has none.
    size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    std::vector<Json>::const_iterator begin() const { return m_items.begin(); }
    std::vector<Json>::const_iterator end() const { return m_items.end(); }

    /// For parsers: appends an element, or a member under `key`, and returns it.
    Json& append(Json item, std::string key = {});

private:
    explicit Json(Type type, double number = 0.0) : m_type(type), m_number(number) {}

    Type m_type = Type::Null;
    double m_number = 0.0;
    std::string m_text;
    std::string m_key;
    std::vector<Json> m_items;
};

} // namespace ravok
