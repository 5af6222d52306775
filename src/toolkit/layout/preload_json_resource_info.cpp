// Finds out what a layout will need. The scans of both readers are here, side by side.

#include "toolkit/layout/preload_json_resource_info.h"

#include "platform/files/file_system.h"
#include "platform/files/json.h"
#include "platform/skeleton/atlas.h"
#include "toolkit/layout/kz_layer_json_1x.h"
#include "toolkit/layout/kz_layer_json_2x.h"
#include "toolkit/layout/layout_values.h"

namespace ravok {

// Walks the node tree and notes the files that the option readers will ask for, without creating
// any node. For preload requests it runs on a worker thread, so it must write to nothing but the
// given resources.
void KZLayerJson2x::parseJsonPreloadNode(const Json& json, PreloadJsonResourceInfo& resources) {
    const JsonNodeType type = getJsonNodeType(json);
    const auto path = [&](const char* key) { return parseJsonFilePath(json[key]); };
    const bool mayBePlaceholder = type == JsonNodeType::Sprite || type == JsonNodeType::Skeleton;
    // Placeholders show nothing, so their files are not needed. Returning here also leaves out
    // their children.
    if (mayBePlaceholder && (Json_getBool(json, "EditorOnly", false) || Json_getBool(json, "LayoutOnly", false))) {
        return;
    }
    switch (type) {
    case JsonNodeType::Layer:
    case JsonNodeType::Sprite:
    case JsonNodeType::ImageView:
        resources.addImage(path("FileData"));
        break;
    case JsonNodeType::Button:
        for (const char* key : {"NormalFileData", "PressedFileData", "DisabledFileData"}) {
            resources.addImage(path(key));
        }
        break;
    case JsonNodeType::Skeleton:
        if (const std::string file = path("JsonFile"); !file.empty()) {
            // The atlas name is derived just as in readJsonNodeOptionsSkeleton; the two must stay
            // alike, or the preloaded data would not be the data asked for later.
            resources.parseSkeletonJson(file, companionFile(file, ".json", ".atlas"));
        }
        break;
    case JsonNodeType::BitmapLabel:
        // The picture is taken to lie beside the font: title.fnt leads to title.png. An empty path
        // stays empty and is ignored by addImage.
        resources.addImage(companionFile(path("LabelBMFontFile_CNB"), ".fnt", ".png"));
        break;
    case JsonNodeType::NestedLayout:
        if (const std::string file = path("FileData"); !file.empty()) {
            // Noted by name, not opened: KZLayerJsonPreload makes a separate request of it and
            // checks for cycles there.
            resources.nestedLayouts.insert(file);
        }
        break;
    default:
        break;
    }
    // Reached for kinds without files of their own as well, since their children may have some.
    for (const Json& child : json["Children"]) {
        parseJsonPreloadNode(child, resources);
    }
}

void KZLayerJson2x::parseJsonPreloadRoot(const Json& root, PreloadJsonResourceInfo& resources) {
    const Json& content = root["Content"]["Content"];
    parseJsonPreloadNode(content["ObjectData"], resources);
    // Animations can switch to pictures that no node names, so the timelines are scanned in
    // addition to the tree.
    parseJsonPreloadNodeAnimations(content["Animation"]["Timelines"], resources);
}

void KZLayerJson2x::parseJsonPreloadNodeAnimations(const Json& timelines, PreloadJsonResourceInfo& resources) {
    for (const Json& timeline : timelines) {
        // Timelines of other properties are passed over; the textures are gathered from the frames
        // of this one.
        if (timeline.getString("Property") != "FileData") {
            continue;
        }
        for (const Json& frame : timeline["Frames"]) {
            resources.addImage(parseJsonFilePath(frame["TextureFile"]));
        }
    }
}

void KZLayerJson1x::parseJsonPreloadNode(const Json& json, bool skipImages, PreloadJsonResourceInfo& resources) {
    const JsonNodeType type = getJsonNodeType(json);
    const Json& options = json["options"];
    // With skipImages each path reads as empty, which addImage drops. Skeletons do not go through
    // this helper and are still found.
    const auto path = [&](const char* key) { return skipImages ? std::string() : getJsonOptionsPath(options, key); };
    if (type == JsonNodeType::BitmapLabel) {
        resources.addImage(companionFile(path("fileNameData"), ".fnt", ".png"));
    } else if (type == JsonNodeType::Sprite) {
        resources.addImage(path("fileNameData"));
    } else if (type == JsonNodeType::Button) {
        for (const char* key : {"normalData", "pressedData", "disabledData"}) {
            resources.addImage(path(key));
        }
    } else if (type == JsonNodeType::Skeleton) {
        if (const auto properties = readSkeletonProperties(options)) {
            resources.parseSkeletonJson(properties->getString("JsonFile"), properties->getString("AtlasFile"));
        }
    }
    for (const Json& child : json["children"]) {
        parseJsonPreloadNode(child, skipImages, resources);
    }
}

void KZLayerJson1x::parseJsonPreloadRoot(const Json& root, const std::string& file,
                                         PreloadJsonResourceInfo& resources) {
    const bool usesSheets = listsSpriteSheets(root);
    // When the layout lists sprite sheets, the sheets are loaded in place of the single pictures,
    // which the walk below then skips. Sheet names are relative to the folder of the layout.
    if (usesSheets) {
        for (const Json& sheet : root["texturesPng"]) {
            resources.addImage(folderOf(file) + sheet.asString());
        }
    }
    parseJsonPreloadNode(root["widgetTree"], usesSheets, resources);
}

void PreloadJsonResourceInfo::parseJson(const std::string& file) {
    const auto root = KZLayerJson::readJsonFromFile(file);
    // An unreadable file leaves the resources empty, so the request goes on with nothing to load
    // and still completes.
    if (!root) {
        return;
    }
    if (KZLayerJson::isJson1x(*root)) {
        KZLayerJson1x::parseJsonPreloadRoot(*root, file, *this);
    } else {
        KZLayerJson2x::parseJsonPreloadRoot(*root, *this);
    }
}

void PreloadJsonResourceInfo::parseSkeletonJson(const std::string& jsonFile, const std::string& atlasFile) {
    // The atlas is read the first time a skeleton is met. A later entry for the same skeleton file
    // changes nothing, even with another atlas name.
    if (skeletons.try_emplace(jsonFile, atlasFile).second) {
        parseAtlasFile(atlasFile);
    }
}

void PreloadJsonResourceInfo::parseAtlasFile(const std::string& atlasFile) {
    if (const auto atlas = Atlas::load(atlasFile)) {
        for (const AtlasPage& page : atlas->pages()) {
            addImage(page.imageFile);
        }
    }
}

void PreloadJsonResourceInfo::addImage(const std::string& file) {
    // Files that do not exist are left out here, so the texture cache is not asked for them. A
    // picture used by several nodes is kept once.
    if (!file.empty() && FileSystem::instance().exists(file)) {
        images.insert(file);
    }
}

} // namespace ravok
