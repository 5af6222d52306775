/*
 * Reads an orthogonal tile map from TMX into plain structures. load parses the XML, takes the
 * sizes, lets readTileSet follow the tile set into its own file if it has one, and then decodes
 * the cells of each layer with readCells. The helpers report trouble as a zero or an empty or
 * short result, and load turns these into one logged refusal. A map that is returned therefore has
 * positive sizes and exactly columns × rows cells in each layer.
 */
#include "platform/files/tile_map_file.h"

#include <pugixml.hpp>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>

#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/files/file_system.h"

namespace ravok {
namespace {

/// The limit of every count and length, which keeps a damaged file from asking for all the memory there is.
constexpr int kLargestNumber = 2048;
// In base 64 data a cell is a 32-bit number with its lowest byte first.
constexpr size_t kBytesPerCell = 4;

bool loadXml(const std::string& file, pugi::xml_document& document) {
    const auto text = FileSystem::instance().read(file);
    if (!text) {
        logMissing("file", file);
        return false;
    }
    // Only a missing file is logged here; for malformed XML the false result leaves the report to
    // the caller.
    return document.load_buffer(text->data(), text->size());
}

/// 0 when it is absent or out of range.
int readNumber(pugi::xml_node element, const char* attribute) {
    const int value = element.attribute(attribute).as_int();
    return value > 0 && value <= kLargestNumber ? value : 0;
}

std::vector<std::uint8_t> decodeBase64(std::string_view text) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<std::uint8_t> bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        const size_t digit = kDigits.find(character);
        // Line breaks, blanks and the padding sign = are not digits and are skipped.
        if (digit == std::string_view::npos) {
            continue;
        }
        bits = bits << 6 | static_cast<std::uint32_t>(digit);
        bitCount += 6;
        // Each digit adds 6 bits, and a byte leaves as soon as 8 are waiting. For "AQA=" the
        // digits are 0, 16, 0: after two, 12 bits hold 16, and 16 >> 4 gives byte 1; the third
        // gives byte 0. The 2 bits left over are dropped.
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(static_cast<std::uint8_t>(bits >> bitCount));
        }
    }
    return bytes;
}

/// Empty unless the data unpacks to exactly `size` bytes.
std::vector<std::uint8_t> unpack(std::vector<std::uint8_t> packed, size_t size) {
    // Adding 32 to the window bits makes zlib tell zlib and gzip headers apart by itself.
    constexpr int kZlibOrGzip = MAX_WBITS + 32;
    std::vector<std::uint8_t> bytes(size);
    z_stream stream{.next_in = packed.data(), .avail_in = static_cast<uInt>(packed.size())};
    stream.next_out = bytes.data();
    stream.avail_out = static_cast<uInt>(size);
    // The output size is known, so a single call with Z_FINISH must reach the end of the stream.
    // Longer data does not get there, and shorter data leaves avail_out above 0.
    const bool complete = inflateInit2(&stream, kZlibOrGzip) == Z_OK && inflate(&stream, Z_FINISH) == Z_STREAM_END &&
                          stream.avail_out == 0;
    inflateEnd(&stream);
    return complete ? bytes : std::vector<std::uint8_t>();
}

std::vector<std::uint32_t> readCells(pugi::xml_node data, size_t count) {
    std::vector<std::uint32_t> cells;
    const std::string_view encoding = data.attribute("encoding").value();
    if (encoding == "csv") {
        for (const std::string& number : split(data.text().get(), ",")) {
            // strtoul skips leading white space, so the line breaks between rows do no harm.
            cells.push_back(static_cast<std::uint32_t>(std::strtoul(number.c_str(), nullptr, 10)));
        }
    } else if (encoding == "base64") {
        std::vector<std::uint8_t> bytes = decodeBase64(data.text().get());
        // Any compression named here goes to unpack; one it does not know gives no bytes, and load
        // then refuses the layer.
        if (*data.attribute("compression").value()) {
            bytes = unpack(std::move(bytes), count * kBytesPerCell);
        }
        for (size_t i = 0; i + kBytesPerCell <= bytes.size(); i += kBytesPerCell) {
            // Bytes 1, 2, 0, 0 give 1 + 512 = 513. The last byte is widened first, since shifting
            // 128 or more by 24 would not fit an int.
            cells.push_back(bytes[i] | bytes[i + 1] << 8 | bytes[i + 2] << 16 | std::uint32_t{bytes[i + 3]} << 24);
        }
    } else {
        for (const pugi::xml_node tile : data.children("tile")) {
            cells.push_back(tile.attribute("gid").as_uint());
        }
    }
    return cells;
}

/// A tile set is either written into the map or kept in a file of its own.
TileMapFile::TileSet readTileSet(pugi::xml_node element, std::string file) {
    // Read before element is redirected, because this number belongs to the map and not to the
    // tile set's own file.
    const int firstNumber = std::max(1, element.attribute("firstgid").as_int());
    // Declared outside the block because element points into this document until the return.
    pugi::xml_document ownFile;
    if (const pugi::xml_attribute source = element.attribute("source")) {
        // From here on file names the tile set's own file, so the image path below is taken
        // relative to that. If the file is missing, the sizes read as 0 and load refuses the map.
        file = folderOf(file) + source.value();
        loadXml(file, ownFile);
        element = ownFile.child("tileset");
    }
    return {.imageFile = folderOf(file) + element.child("image").attribute("source").value(),
            .firstNumber = firstNumber,
            .tileWidth = readNumber(element, "tilewidth"),
            .tileHeight = readNumber(element, "tileheight"),
            .margin = readNumber(element, "margin"),
            .spacing = readNumber(element, "spacing")};
}

// Returning nullopt_t lets load log and give up in one statement.
std::nullopt_t refuse(const std::string& file, const char* reason) {
    logError("Files", "The tile map %s %s", file.c_str(), reason);
    return std::nullopt;
}

} // namespace

std::optional<TileMapFile> TileMapFile::load(const std::string& file) {
    pugi::xml_document document;
    if (!loadXml(file, document)) {
        return refuse(file, "cannot be read");
    }
    const pugi::xml_node root = document.child("map");
    const pugi::xml_node tileSet = root.child("tileset");
    // A map without a tile set passes this test, but its tile size reads as 0 and is refused
    // below.
    if (std::string_view(root.attribute("orientation").value()) != "orthogonal" || tileSet.next_sibling("tileset")) {
        return refuse(file, "is not an orthogonal map with one tile set");
    }
    TileMapFile map{.columns = readNumber(root, "width"),
                    .rows = readNumber(root, "height"),
                    .cellWidth = readNumber(root, "tilewidth"),
                    .cellHeight = readNumber(root, "tileheight"),
                    .tileSet = readTileSet(tileSet, file)};
    if (std::min({map.columns, map.rows, map.cellWidth, map.cellHeight, map.tileSet.tileWidth,
                  map.tileSet.tileHeight}) < 1) {
        return refuse(file, "lacks a usable size");
    }
    // Widened before multiplying; with both sides limited to 2048 there are at most 4194304 cells.
    const auto cellCount = static_cast<size_t>(map.columns) * map.rows;
    for (const pugi::xml_node layer : root.children("layer")) {
        map.layers.push_back({.name = layer.attribute("name").value(),
                              .visible = layer.attribute("visible").as_bool(true),
                              .opacity = parseFloat(layer.attribute("opacity").value(), 1.f),
                              .cells = readCells(layer.child("data"), cellCount)});
        // Catches short CSV, failed unpacking and a layer without data alike, so cells can be
        // indexed by row and column.
        if (map.layers.back().cells.size() != cellCount) {
            return refuse(file, "has a layer that does not fill it");
        }
    }
    return map;
}

} // namespace ravok
