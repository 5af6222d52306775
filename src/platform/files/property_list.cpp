/*
 * Parses an XML property list with pugixml and converts it to the same Json tree that JSON files
 * give. readValue chooses by element name and passes containers to readItems, which calls
 * readValue for each child one level deeper. A failure at any depth travels up as an empty
 * optional, so one bad element refuses the whole list.
 */
#include "platform/files/property_list.h"

#include "platform/core/log.h"
#include "platform/files/file_system.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>

namespace ravok {
namespace {

std::optional<Json> readValue(pugi::xml_node element, int depth);

// Not strtod: a host may have set a locale that writes decimals with a comma.
std::optional<Json> readNumber(std::string_view text) {
    // from_chars accepts neither leading blanks nor a plus sign, so " +12" is cut to "12". For
    // blank text find_first_not_of gives npos, and min limits the cut to the whole text.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(" \t\r\n+")));
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", which are refused here.
    if (result.ec != std::errc() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return Json::makeNumber(value);
}

std::optional<Json> readItems(pugi::xml_node element, Json container, int depth) {
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        std::string key;
        if (container.isObject()) {
            if (std::string_view(child.name()) != "key") {
                return std::nullopt;
            }
            key = child.text().get();
            // In a dictionary each key element is followed by its value. After a last key without
            // one, child is a null node with an empty name, which readValue refuses.
            child = child.next_sibling();
        }
        auto item = readValue(child, depth + 1);
        if (!item) {
            return std::nullopt;
        }
        container.append(std::move(*item), std::move(key));
    }
    return container;
}

std::optional<Json> readValue(pugi::xml_node element, int depth) {
    const std::string_view name = element.name();
    // The root has depth 0, so elements down to depth 256 are read.
    if (depth > Json::kMaxDepth) {
        return std::nullopt;
    }
    if (name == "dict" || name == "array") {
        return readItems(element, name == "dict" ? Json::makeObject() : Json::makeArray(), depth);
    }
    if (name == "integer" || name == "real") {
        return readNumber(element.text().get());
    }
    if (name == "true" || name == "false") {
        return Json::makeBool(name == "true");
    }
    // The text of data and date elements is kept as written, without decoding.
    if (name == "string" || name == "data" || name == "date") {
        return Json::makeString(element.text().get());
    }
    return std::nullopt;
}

} // namespace

std::optional<Json> parsePropertyList(std::string_view text, std::string_view sourceName) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    // pugixml gives null nodes for what is absent, so a document without a plist element ends in
    // readValue's refusal.
    auto root = parsed ? readValue(document.child("plist").first_child(), 0) : std::nullopt;
    if (!root) {
        logError("Files", "%s is not a valid property list: %s", std::string(sourceName).c_str(),
                 parsed ? "unexpected element" : parsed.description());
    }
    return root;
}

std::optional<Json> loadPropertyList(const std::string& file) {
    const auto text = FileSystem::instance().read(file);
    if (!text) {
        logMissing("file", file);
        return std::nullopt;
    }
    return parsePropertyList(*text, file);
}

} // namespace ravok
