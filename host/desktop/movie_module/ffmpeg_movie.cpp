/*
 * Decodes MP4 files with FFmpeg into RGBA pictures and 16-bit stereo sound, offered through the
 * table at the end. Both pull frames from a Track, which feeds packets to its decoder until a
 * frame comes out. Pictures are decoded one ahead, so it is known when the next is due, while
 * sound is decoded in one go. A Track must be opened successfully before frames or times are asked
 * of it.
 */
#include "desktop/movie.h"

#include <utility>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace ravok {
namespace {

/// A longer wait for the next picture is taken for a damaged time stamp, which must not hold the child up.
constexpr double kLongestPictureSeconds = 5.0;
// How long the last picture stays before the movie counts as ended, as no later time stamp says
// so.
constexpr double kLastPictureSeconds = 1.0 / 30.0;

/// Owns one of FFmpeg's objects, most of which are freed through the address of their pointer.
template <class T, void (*Free)(T**)>
struct FreeByAddress {
    // Free sets the pointer it is given to null; here that is only this local copy.
    void operator()(T* object) const { Free(&object); }
};
template <class T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, FreeByAddress<T, Free>>;
using Frame = Owned<AVFrame, av_frame_free>;

/// Reads the frames of one track of an MP4 file.
class Track {
public:
    bool open(const std::string& path, AVMediaType type) {
        av_log_set_level(AV_LOG_QUIET);
        // Naming the protocol and the format keeps any file name or content from leading to the network.
        AVFormatContext* file = nullptr;
        if (avformat_open_input(&file, ("file:" + path).c_str(), av_find_input_format("mp4"), nullptr) < 0) {
            return false;
        }
        // Owned only from here on: when opening fails, FFmpeg has already freed the context
        // itself.
        m_file.reset(file);
        const AVCodec* codec = nullptr;
        // Finds the track and its decoder together. The result is negative if either is missing.
        m_index = av_find_best_stream(file, type, -1, -1, &codec, 0);
        if (m_index < 0) {
            return false;
        }
        m_codec.reset(avcodec_alloc_context3(codec));
        return m_codec && m_packet && avcodec_parameters_to_context(m_codec.get(), stream().codecpar) >= 0 &&
               avcodec_open2(m_codec.get(), codec, nullptr) >= 0;
    }

    /// Null at the end of the track and at the first error.
    Frame next() {
        Frame frame(av_frame_alloc());
        while (frame) {
            const int status = avcodec_receive_frame(m_codec.get(), frame.get());
            if (status >= 0) {
                return frame;
            }
            // EAGAIN means that the decoder needs more input. One packet need not yield a frame,
            // so the loop feeds and asks again. Any other status, the end of the track included,
            // leaves the loop.
            if (status != AVERROR(EAGAIN) || !feedDecoder()) {
                break;
            }
        }
        return nullptr;
    }

    double secondsOf(const AVFrame& frame) const {
        // Time stamps count in units of the track's time base: 512 at 1/15360 is about 0.033
        // seconds.
        return static_cast<double>(frame.best_effort_timestamp) * av_q2d(stream().time_base);
    }

private:
    const AVStream& stream() const { return *m_file->streams[m_index]; }

    bool feedDecoder() {
        if (av_read_frame(m_file.get(), m_packet.get()) < 0) {
            // An empty packet tells the decoder that no more will come, so it hands out the frames
            // it still holds back. After these it reports the end, which stops next.
            return avcodec_send_packet(m_codec.get(), nullptr) >= 0;
        }
        // Packets of other tracks are skipped and count as fine, so that next goes on reading.
        const bool isFine =
            m_packet->stream_index != m_index || avcodec_send_packet(m_codec.get(), m_packet.get()) >= 0;
        // The same packet object is filled again by the next read, so its data must be released
        // each time, whether or not the decoder took it.
        av_packet_unref(m_packet.get());
        return isFine;
    }

    Owned<AVFormatContext, avformat_close_input> m_file;
    Owned<AVCodecContext, avcodec_free_context> m_codec;
    Owned<AVPacket, av_packet_free> m_packet{av_packet_alloc()};
    int m_index = -1;
};

class FfmpegMovie final : public Movie {
public:
    bool start(const std::string& path) {
        // The first picture is converted at once and shown from time 0, whatever its time stamp
        // says.
        const Frame first = m_track.open(path, AVMEDIA_TYPE_VIDEO) ? m_track.next() : nullptr;
        if (!first || !convert(*first)) {
            return false;
        }
        m_upcoming = m_track.next();
        return true;
    }

    bool advanceTo(double seconds) override {
        Frame due;
        // With pictures due at 0.04, 0.08 and 0.12, a call for 0.1 passes over the first, keeps
        // the second as due and leaves the third upcoming. Skipped pictures are still decoded,
        // since later ones may build on them, but only the due one is converted.
        while (m_upcoming && m_track.secondsOf(*m_upcoming) <= seconds) {
            m_shownSeconds = m_track.secondsOf(*m_upcoming);
            due = std::exchange(m_upcoming, m_track.next());
        }
        // If the shown picture came at 2 seconds and the next claims 60, the movie ends at 7. With
        // no next picture it ends at about 2.03.
        m_hasEnded = seconds - m_shownSeconds >= (m_upcoming ? kLongestPictureSeconds : kLastPictureSeconds);
        return due && convert(*due);
    }

    const Picture& picture() const override { return m_picture; }
    bool hasEnded() const override { return m_hasEnded; }

private:
    bool convert(const AVFrame& frame) {
        // The context is released first because this call either returns it or frees it and makes
        // another. Keeping the old pointer would free it twice.
        m_converter.reset(sws_getCachedContext(m_converter.release(), frame.width, frame.height,
                                               static_cast<AVPixelFormat>(frame.format), frame.width, frame.height,
                                               AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!m_converter) {
            return false;
        }
        const int* colours = sws_getCoefficients(frame.colorspace);
        constexpr int kUnchanged = 1 << 16;
        // Source and result use the same colour matrix, but the result has full range, so video
        // black and white become 0 and 255. The 0 leaves brightness alone, and 1 << 16 is 1.0 in
        // fixed point for contrast and saturation.
        sws_setColorspaceDetails(m_converter.get(), colours, frame.color_range == AVCOL_RANGE_JPEG, colours, 1, 0,
                                 kUnchanged, kUnchanged);
        m_picture.width = frame.width;
        m_picture.height = frame.height;
        // The converter writes whole vectors, which can reach past the last row.
        constexpr int kSpareBytes = 128;
        const int strides[4] = {frame.width * Picture::kBytesPerPixel};
        // A picture of 1280 by 720 takes 3,686,400 bytes plus the 128 spare ones. The size of the
        // vector is therefore larger than the picture, which must be measured by width and height.
        m_picture.pixels.resize(static_cast<size_t>(strides[0]) * frame.height + kSpareBytes);
        std::uint8_t* const planes[4] = {m_picture.pixels.data()};
        return sws_scale(m_converter.get(), frame.data, frame.linesize, 0, frame.height, planes, strides) > 0;
    }

    Track m_track;
    // Decoded but not yet due; null once the track has no more pictures.
    Frame m_upcoming;
    double m_shownSeconds = 0.0;
    std::unique_ptr<SwsContext, decltype(&sws_freeContext)> m_converter{nullptr, sws_freeContext};
    Picture m_picture;
    bool m_hasEnded = false;
};

std::unique_ptr<Movie> openMovie(const std::string& path) {
    auto movie = std::make_unique<FfmpegMovie>();
    return movie->start(path) ? std::move(movie) : nullptr;
}

std::vector<std::int16_t> decodeSound(const std::string& path) {
    std::vector<std::int16_t> samples;
    Track track;
    // Left without settings here: swr_convert_frame takes them from the first pair of frames.
    const Owned<SwrContext, swr_free> resampler(swr_alloc());
    if (!resampler || !track.open(path, AVMEDIA_TYPE_AUDIO)) {
        return samples;
    }
    while (const Frame decoded = track.next()) {
        const Frame converted(av_frame_alloc());
        if (!converted) {
            break;
        }
        // Only the wanted format is filled in; the converter allocates the samples. If the source
        // format changes midway, the conversion fails and the sound up to there is kept.
        converted->format = AV_SAMPLE_FMT_S16;
        converted->sample_rate = Movie::kSampleRate;
        av_channel_layout_default(&converted->ch_layout, Movie::kChannels);
        if (swr_convert_frame(resampler.get(), converted.get(), decoded.get()) < 0) {
            break;
        }
        const auto* first = reinterpret_cast<const std::int16_t*>(converted->data[0]);
        // The count is per channel, so 1024 samples in stereo are 2048 values, left and right in
        // turn.
        samples.insert(samples.end(), first, first + converted->nb_samples * Movie::kChannels);
    }
    return samples;
}

} // namespace
} // namespace ravok

// The extern "C" keeps the name unmangled for dlsym, and makes it visible outside, which a const
// at this level would otherwise not be.
extern "C" const ravok::MovieModule ravok_movie_module{ravok::openMovie, ravok::decodeSound};
