/*
 * Paints a question card with its buttons onto a backdrop once, in the constructor, and afterwards
 * only matches touches against the button areas. Layout is done in points, and a single scale
 * turns them into pixels, so text, borders and buttons shrink or grow together. The button areas
 * are kept as fractions of the picture, in the order of the question's labels, and their index is
 * the answer. A touch sets the choice, which the owner reads back.
 */
#include "desktop/question_box.h"

#include "platform/render/true_type_text.h"

namespace ravok {
namespace {

// Lengths are in points of a picture that is 768 high.
constexpr float kPictureHeight = 768.f;
constexpr float kCardWidth = 760.f;
constexpr float kCardRadius = 44.f;
constexpr float kCardBorder = 8.f;
constexpr float kPadding = 40.f;
constexpr float kGap = 26.f;
constexpr float kButtonHeight = 84.f;
constexpr float kWidestButton = 290.f;
constexpr float kButtonBorder = 4.f;
constexpr float kTitleFontSize = 40.f;
constexpr float kFontSize = 29.f;

// An alpha of 150 out of 255 leaves about 41% of the game's picture showing.
constexpr Color4 kDimming{42, 22, 51, 150};
constexpr Color4 kCream{255, 248, 236};
constexpr Color4 kPink{255, 102, 163};
constexpr Color4 kInk{74, 36, 51};

struct ButtonColors {
    Color4 fill;
    Color4 outline;
};
constexpr ButtonColors kSafeButton{{180, 236, 124}, {42, 125, 58}};
constexpr ButtonColors kOtherButton{{240, 230, 255}, {146, 122, 201}};

TextStyle centredStyle(float fontSize, float width, Color4 color) {
    return {.fontSize = fontSize, .dimensions = {width, 0.f}, .hAlignment = TextHAlignment::Center, .color = color};
}

/// Paints onto an opaque image, in points from its top left corner.
class Painter {
public:
    Painter(Image& image, float pixelsPerPoint) : m_image(image), m_scale(pixelsPerPoint) {}

    // A pixel is painted by its distance from the core, the rectangle left after taking the radius
    // off each side. Coverage falls from 1 to 0 over one pixel at the edge, which smooths it: with
    // a radius of 10 pixels, distances of 9.5, 10 and 10.5 give 1, 0.5 and 0.
    void fillRounded(const Rect& points, float radius, Color4 color) {
        const Rect area(points.origin * m_scale, points.size * m_scale);
        const Rect core = area.grown(-radius * m_scale);
        for (int y = static_cast<int>(area.minY()); y <= static_cast<int>(area.maxY()); ++y) {
            for (int x = static_cast<int>(area.minX()); x <= static_cast<int>(area.maxX()); ++x) {
                const Vec2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                const float cover = std::clamp(radius * m_scale + 0.5f - centre.distance(core.clamp(centre)), 0.f, 1.f);
                blend(x, y, Color4::from(color.rgb(), toChannel(cover * color.a)).premultiplied());
            }
        }
    }

    /// Sets the text in the middle of the area.
    void write(const std::string& text, const TextStyle& style, const Rect& area) {
        const Rect box = Rect::centredOn(area.centre(), TrueTypeText::layOut(text, style).size);
        // Rasterised at the painter's scale, so that each pixel of the ink lands on one pixel of
        // the image.
        const TrueTypeText ink = TrueTypeText::rasterise(text, style, m_scale);
        const int left = static_cast<int>((box.minX() + ink.area.minX()) * m_scale);
        // The ink's area counts upwards from the bottom of the text box, while image rows count
        // downwards. In a box from 100 to 140, ink that reaches up to 35 starts at 140 - 35 = 105
        // points.
        const int top = static_cast<int>((box.maxY() - ink.area.maxY()) * m_scale);
        for (int y = 0; y < ink.image.height(); ++y) {
            for (int x = 0; x < ink.image.width(); ++x) {
                blend(left + x, top + y, ink.image.pixel(x, y));
            }
        }
    }

private:
    // The old colour keeps the share that the new alpha leaves, and the new colour is added as it
    // is, already multiplied. Dimming a red of 255 with alpha 150 keeps 105 and adds about 25,
    // giving about 130. The cap at 255 stops a rounding excess from wrapping to a dark value.
    void blend(int x, int y, Color4 premultiplied) {
        const Color4 kept = Color4::from(m_image.pixel(x, y).rgb(), 255 - premultiplied.a).premultiplied();
        const auto sum = [](int a, int b) { return static_cast<std::uint8_t>(std::min(a + b, 255)); };
        m_image.setPixel(x, y,
                         {sum(kept.r, premultiplied.r), sum(kept.g, premultiplied.g), sum(kept.b, premultiplied.b)});
    }

    Image& m_image;
    float m_scale;
};

} // namespace

QuestionBox::QuestionBox(const Question& question, Image backdrop) : m_safeButton(question.safeButton) {
    constexpr float kInnerWidth = kCardWidth - 2.f * kPadding;
    const TextStyle titleStyle = centredStyle(kTitleFontSize, kInnerWidth, kPink);
    const TextStyle textStyle = centredStyle(kFontSize, kInnerWidth, kInk);
    const float titleHeight = TrueTypeText::layOut(question.title, titleStyle).size.height;
    const float textHeight = TrueTypeText::layOut(question.text, textStyle).size.height;
    // Counts two gaps, title to text and text to buttons, and the padding above and below.
    const float cardHeight = titleHeight + textHeight + kButtonHeight + 2.f * (kGap + kPadding);

    // A long text makes everything smaller, so that the buttons stay in the picture.
    const float scale = static_cast<float>(backdrop.height()) / std::max(kPictureHeight, cardHeight + 2.f * kGap);
    // The picture's size in points. It is 768 high until the card and its margins need more: a
    // card of 948 needs 1000, so a backdrop 1500 high gets a scale of 1.5 instead of 1.95.
    const Size page = Size(static_cast<float>(backdrop.width()), static_cast<float>(backdrop.height())) / scale;
    const Rect card = Rect::centredOn(page.centre(), {kCardWidth, cardHeight});
    const Rect inner = card.grown(-kPadding);

    Painter painter(backdrop, scale);
    // Growing the page by the radius makes the page itself the core, so the rounded corners fall
    // outside the picture and it dims evenly.
    painter.fillRounded(Rect({}, page).grown(kCardRadius), kCardRadius, kDimming);
    painter.fillRounded(card, kCardRadius, kPink);
    // Taking the border off the radius as well gives both corners the same centre, so the pink rim
    // keeps its width around them.
    painter.fillRounded(card.grown(-kCardBorder), kCardRadius - kCardBorder, kCream);
    painter.write(question.title, titleStyle, {inner.minX(), inner.minY(), kInnerWidth, titleHeight});
    painter.write(question.text, textStyle, {inner.minX(), inner.minY() + titleHeight + kGap, kInnerWidth, textHeight});

    const auto count = static_cast<float>(question.buttons.size());
    // The distance from one button's left edge to the next. Two buttons stay at the widest, 290,
    // with a pitch of 316; three share the inner 680, with a pitch of 706 / 3 = 235.3 and a width
    // of 209.3.
    const float pitch = std::min(kWidestButton + kGap, (kInnerWidth + kGap) / count);
    Rect button(card.midX() - (count * pitch - kGap) / 2.f, inner.maxY() - kButtonHeight, pitch - kGap, kButtonHeight);
    for (const std::string& label : question.buttons) {
        // The areas are appended after drawing, so the size so far is the index of the button
        // being drawn.
        const ButtonColors& colors = std::ssize(m_buttons) == m_safeButton ? kSafeButton : kOtherButton;
        painter.fillRounded(button, kButtonHeight / 2.f, colors.outline);
        painter.fillRounded(button.grown(-kButtonBorder), kButtonHeight / 2.f - kButtonBorder, colors.fill);
        painter.write(label, centredStyle(kFontSize, button.size.width, kInk), button);
        m_buttons.emplace_back(button.minX() / page.width, button.minY() / page.height, button.size.width / page.width,
                               button.size.height / page.height);
        button.origin.x += pitch;
    }
    // Has to come last, because the painter draws into the backdrop that is moved away here.
    m_picture = Picture::from(std::move(backdrop));
}

// Landing beside the buttons clears the earlier press. The test that m_pressed holds a value is
// needed because two empty optionals compare equal, and a lift outside would then wipe a choice
// already made. Moves change nothing, so a finger may slide off a button and return before it
// lifts.
void QuestionBox::touch(RavokTouchPhase phase, Vec2 position) {
    if (phase == RAVOK_TOUCH_BEGAN) {
        m_pressed = buttonAt(position);
    } else if (phase == RAVOK_TOUCH_ENDED && m_pressed && m_pressed == buttonAt(position)) {
        m_choice = m_pressed;
    }
}

// The position has to be in fractions of the picture, like the stored areas. The gaps between
// buttons belong to none of them and give an empty result.
std::optional<int> QuestionBox::buttonAt(Vec2 position) const {
    const auto found =
        std::ranges::find_if(m_buttons, [position](const Rect& area) { return area.contains(position); });
    return found == m_buttons.end() ? std::nullopt : std::optional(static_cast<int>(found - m_buttons.begin()));
}

} // namespace ravok
