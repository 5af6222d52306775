#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "desktop/picture.h"

namespace ravok {

/// A movie file, decoded a picture at a time. It keeps no time and needs no screen or sound device.
class Movie {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    /// Null, with a line on standard error, unless the file has a first picture.
    static std::unique_ptr<Movie> open(const std::string& path);
    /// The whole sound track, interleaved; empty when there is none.
    static std::vector<std::int16_t> decodeSound(const std::string& path);

    ~Movie();

    /// Moves on to the picture that is due at this time, skipping any that came too late. True when it changed.
    bool advanceTo(double seconds);
    const Picture& picture() const { return m_picture; }
    /// A damaged movie ends where it can be read no further.
    bool hasEnded() const { return m_hasEnded; }

private:
    struct Decoder;

    explicit Movie(std::unique_ptr<Decoder> decoder);

    std::unique_ptr<Decoder> m_decoder;
    Picture m_picture;
    bool m_hasEnded = false;
};

} // namespace ravok
