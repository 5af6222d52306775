#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "desktop/picture.h"

namespace ravok {

/// A movie file, decoded a picture at a time. It keeps no time and needs no screen or sound device.
///
/// The decoder is a module that is loaded for the first movie: linking FFmpeg's hundred libraries would double the time
/// that the window takes to appear.
class Movie {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    /// Null, with a line on standard error, unless the file has a first picture.
    static std::unique_ptr<Movie> open(const std::string& path);
    /// The whole sound track, interleaved; empty when there is none.
    static std::vector<std::int16_t> decodeSound(const std::string& path);

    virtual ~Movie() = default;

    /// Moves on to the picture that is due at this time, skipping any that came too late. True when it changed.
    virtual bool advanceTo(double seconds) = 0;
    virtual const Picture& picture() const = 0;
    /// A damaged movie ends where it can be read no further.
    virtual bool hasEnded() const = 0;
};

/// What the module exports, under the name `ravok_movie_module`.
struct MovieModule {
    decltype(&Movie::open) open;
    decltype(&Movie::decodeSound) decodeSound;
};

} // namespace ravok
