/*
 * Turns UTF-8 text into characters with positions inside a box. The text is decoded to code
 * points, cut into lines by the advances the caller supplies, and each line is then aligned by its
 * measured width, with y growing from line to line. The lines are views into the decoded string,
 * which therefore has to outlive them.
 */
#include "platform/render/text_layout.h"

#include <bit>

namespace ravok {

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kFirstIdeograph = 0x2E80;
constexpr std::u32string_view kNeverStartsALine = U",.!?:;)，。！？：；、）」』》”’…";

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codes;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading one bits give the sequence length: 0 for ASCII, 1 for a stray continuation
        // byte. 0xE2 gives 3 and leaves the payload 2; 0x82 and 0xAC then complete it to 0x20AC.
        const int length = std::countl_one(lead);
        char32_t code = lead & (0x7F >> length);
        int read = 1;
        // Stops before a byte that is no continuation, so a cut-off sequence does not swallow the
        // character after it.
        for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read) {
            code = code << 6 | (text[i++] & 0x3F);
        }
        const bool whole = length == 0 || (length >= 2 && length <= 4 && read == length);
        // Dropping carriage returns makes "\r\n" a single line break.
        if (code != U'\r') {
            codes.push_back(whole ? code : kReplacementCharacter);
        }
    }
    return codes;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    // No break comes before a space, so spaces stay at the end of the line they follow, where they
    // can be trimmed.
    return after != U' ' && kNeverStartsALine.find(after) == std::u32string_view::npos &&
           (before == U' ' || before >= kFirstIdeograph || after >= kFirstIdeograph);
}

float advanceAt(std::u32string_view line, std::size_t index, const TextLayout::Advance& advance) {
    // The following character is passed along, or 0 at the end, so an advance may depend on the
    // pair.
    return advance(line[index], index + 1 < line.size() ? line[index + 1] : 0);
}

/// How many characters from the start of `rest` go on one line. A word longer than the line is cut.
std::size_t lineLength(std::u32string_view rest, float maxWidth, const TextLayout::Advance& advance) {
    std::size_t lastBreak = 0;
    float width = 0.f;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == U'\n') {
            // The newline is not counted; the caller removes it. An empty line gives 0 here.
            return i;
        }
        if (i > 0 && mayBreakBetween(rest[i - 1], rest[i])) {
            lastBreak = i;
        }
        width += advanceAt(rest, i, advance);
        // Spaces may hang over the edge, and `i > 0` keeps at least one character per line so that
        // the caller's loop advances. With advances of 1 and a width of 5, "ab cd ef" overflows at
        // "e" and returns 6, the break just before it. A width of 0 or less turns wrapping off.
        if (maxWidth > 0.f && width > maxWidth && i > 0 && rest[i] != U' ') {
            return lastBreak > 0 ? lastBreak : i;
        }
    }
    return rest.size();
}

struct Line {
    std::u32string_view codes;
    float width = 0.f;
};

std::vector<Line> breakIntoLines(std::u32string_view rest, float maxWidth, const TextLayout::Advance& advance) {
    std::vector<Line> lines;
    while (!rest.empty()) {
        Line line{rest.substr(0, lineLength(rest, maxWidth, advance))};
        rest.remove_prefix(line.codes.size());
        // A newline at the very end adds no empty line: "a\n" is one line, "a\n\nb" three.
        if (rest.starts_with(U'\n')) {
            rest.remove_prefix(1);
        } else if (!rest.empty()) {
            // Only wrapped lines lose their trailing spaces. A line of nothing but spaces becomes
            // empty, as npos + 1 is 0.
            line.codes = line.codes.substr(0, line.codes.find_last_not_of(U' ') + 1);
        }
        // Measured again after trimming, because the last character now has no successor.
        for (std::size_t i = 0; i < line.codes.size(); ++i) {
            line.width += advanceAt(line.codes, i, advance);
        }
        lines.push_back(line);
    }
    return lines;
}

/// Both alignments count 0, 1, 2 from the start to the end of their axis.
template <class Alignment>
float alignedStart(Alignment alignment, float spare) {
    // A spare of 30 gives 0, 15 or 30. Text larger than its box has a negative spare and starts
    // before the box unless aligned to the start.
    return std::round(spare * static_cast<float>(alignment) / 2.f);
}

} // namespace

TextLayout TextLayout::make(std::string_view text, const TextStyle& style, float lineHeight, const Advance& advance) {
    const std::u32string codes = decodeUtf8(text);
    const std::vector<Line> lines = breakIntoLines(codes, style.dimensions.width, advance);
    const float textWidth = lines.empty() ? 0.f : std::ceil(std::ranges::max(lines, {}, &Line::width).width);
    const float textHeight = lineHeight * static_cast<float>(lines.size());

    TextLayout layout;
    // A dimension of 0 or less takes the extent of the text, so that axis has almost no spare room
    // for its longest line.
    layout.size = {style.dimensions.width > 0.f ? style.dimensions.width : textWidth,
                   style.dimensions.height > 0.f ? style.dimensions.height : textHeight};
    Vec2 pen{0.f, alignedStart(style.vAlignment, layout.size.height - textHeight)};
    for (const Line& line : lines) {
        pen.x = alignedStart(style.hAlignment, layout.size.width - line.width);
        for (std::size_t i = 0; i < line.codes.size(); ++i) {
            layout.characters.push_back({line.codes[i], pen});
            pen.x += advanceAt(line.codes, i, advance);
        }
        pen.y += lineHeight;
    }
    return layout;
}

} // namespace ravok
