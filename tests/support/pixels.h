/*
 * Makes small pictures from a colour function and compares colours or whole pictures with a
 * tolerance, so that a test can say what was drawn without relying on exact values. The picture
 * comparison scans raw bytes and turns to the colour comparison for its message. `count` judges a
 * pixel by another measure, the sum of its channel differences.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "platform/render/image.h"

namespace ravok::pixels {

constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kGreen{0, 255, 0, 255};
constexpr Color4 kBlue{0, 0, 255, 255};
constexpr Color4 kOpaqueWhite{255, 255, 255, 255};
constexpr Color4 kOpaqueBlack{0, 0, 0, 255};

/// `EXPECT_TRUE(looks(pixelAt(point), kRed))`. Drivers round differently, hence the tolerance for each channel.
inline ::testing::AssertionResult looks(Color4 actual, Color4 expected, int tolerance = 3) {
    // The worst channel decides: with a tolerance of 3, (252, 0, 3, 255) passes as red and (251,
    // 0, 0, 255) does not.
    const int difference = std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g),
                                     std::abs(actual.b - expected.b), std::abs(actual.a - expected.a)});
    // The unary plus makes each channel an int, so that it prints as a number and not as a
    // character.
    return ::testing::AssertionResult(difference <= tolerance)
           << "(" << +actual.r << ", " << +actual.g << ", " << +actual.b << ", " << +actual.a << ") against ("
           << +expected.r << ", " << +expected.g << ", " << +expected.b << ", " << +expected.a << ")";
}

/// The same for every pixel of two pictures.
inline ::testing::AssertionResult looks(const Image& actual, const Image& expected, int tolerance = 3) {
    // Equal sizes let one index and one byte count serve both buffers below.
    if (actual.width() != expected.width() || actual.height() != expected.height()) {
        return ::testing::AssertionFailure() << "the sizes differ";
    }
    const std::uint8_t* left = actual.bytes().data();
    const std::uint8_t* right = expected.bytes().data();
    for (int i = 0, count = static_cast<int>(actual.bytes().size()); i < count; ++i) {
        if (std::abs(left[i] - right[i]) > tolerance) {
            // With four bytes to a pixel and a width of 10, byte 50 belongs to pixel 12, which is
            // x 2, y 1.
            const int x = i / Image::kBytesPerPixel % actual.width();
            const int y = i / Image::kBytesPerPixel / actual.width();
            return looks(actual.pixel(x, y), expected.pixel(x, y), tolerance) << " at " << x << ", " << y;
        }
    }
    return ::testing::AssertionSuccess();
}

inline Image paint(int width, int height, const std::function<Color4(int x, int y)>& colorAt) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, colorAt(x, y));
        }
    }
    return image;
}

/// Red and green in the top half, blue and white below: a picture that shows how it has been turned.
inline Image quarters(int side) {
    // With an odd side the right and lower parts get the extra pixel: a side of 5 splits into 2
    // and 3.
    return paint(side, side, [half = side / 2](int x, int y) {
        return y < half ? (x < half ? kRed : kGreen) : (x < half ? kBlue : kOpaqueWhite);
    });
}

/// How many pixels look like that colour.
inline int count(const Image& image, Color4 color) {
    // A pixel that is off by 6 in all four channels still counts, one that is off by 25 in a
    // single channel does not.
    constexpr int kTolerance = 24;
    int found = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Color4 pixel = image.pixel(x, y);
            found += std::abs(pixel.r - color.r) + std::abs(pixel.g - color.g) + std::abs(pixel.b - color.b) +
                         std::abs(pixel.a - color.a) <=
                     kTolerance;
        }
    }
    return found;
}

} // namespace ravok::pixels
