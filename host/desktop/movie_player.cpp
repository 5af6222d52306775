/*
 * Plays a movie against a steady clock: each show works out how long it has played, asks the movie
 * for the picture due then and passes a new one to the overlay. The sound is decoded and queued
 * whole at the start and then runs beside that clock, so a pause has to stop both. Skipping works
 * only once a button picture has loaded.
 */
#include "desktop/movie_player.h"

#include <algorithm>

#include <SDL.h>

#include "desktop/overlay.h"

namespace ravok {

MoviePlayer::MoviePlayer(std::unique_ptr<Movie> movie, const MovieRequest& request, const RavokArea& gameArea,
                         Overlay& overlay)
    : m_movie(std::move(movie)), m_overlay(overlay), m_requestWidth(std::max(gameArea.width, 1)) {
    m_overlay.setBackdrop(m_movie->picture());
    // The area is stored only when the picture loads, so without a button skip() does nothing
    // either.
    if (const auto button = request.skipImage.empty() ? std::nullopt : Picture::load(request.skipImage)) {
        m_overlay.setButton(*button);
        m_skipArea = request.skipArea;
    }
    if (!ravok_is_muted()) {
        startSound(request.file);
    }
    // Taken last, so that the time spent decoding the sound does not count as played.
    m_start = Clock::now();
}

MoviePlayer::~MoviePlayer() {
    if (m_soundDevice) {
        SDL_CloseAudioDevice(m_soundDevice);
    }
    if (m_hasAudio) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

/// Without a sound device the movie is silent.
void MoviePlayer::startSound(const std::string& file) {
    constexpr int kBufferSamples = 2048;
    const SDL_AudioSpec format{
        .freq = Movie::kSampleRate, .format = AUDIO_S16SYS, .channels = Movie::kChannels, .samples = kBufferSamples};
    m_hasAudio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // No format changes are allowed, so SDL converts for the device itself. The format has no
    // callback, which is what lets the samples be queued.
    m_soundDevice = m_hasAudio ? SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0) : 0;
    if (m_soundDevice) {
        const std::vector<std::int16_t> samples = Movie::decodeSound(file);
        SDL_QueueAudio(m_soundDevice, samples.data(), static_cast<Uint32>(samples.size() * sizeof(std::int16_t)));
        SDL_PauseAudioDevice(m_soundDevice, 0);
    }
}

void MoviePlayer::show(const RavokArea& gameArea) {
    const std::chrono::duration<double> played = m_pausedAt.value_or(Clock::now()) - m_start;
    if (m_movie->advanceTo(played.count())) {
        m_overlay.setBackdrop(m_movie->picture());
    }
    m_overlay.show(gameArea, buttonArea(gameArea));
}

void MoviePlayer::setPaused(bool paused) {
    if (paused && !m_pausedAt) {
        m_pausedAt = Clock::now();
    } else if (!paused && m_pausedAt) {
        // Moves the start by the length of the pause. Started at 0 s, paused at 10 and resumed at
        // 25, the start becomes 15, so at 26 the movie stands at 11.
        m_start += Clock::now() - *m_pausedAt;
        m_pausedAt.reset();
    }
    if (m_soundDevice) {
        SDL_PauseAudioDevice(m_soundDevice, paused);
    }
}

void MoviePlayer::press(float x, float y, const RavokArea& gameArea) {
    if (const std::optional<RavokArea> button = buttonArea(gameArea)) {
        const SDL_Point point{static_cast<int>(x), static_cast<int>(y)};
        const SDL_Rect rect{button->x, button->y, button->width, button->height};
        if (SDL_PointInRect(&point, &rect)) {
            skip();
        }
    }
}

void MoviePlayer::skip() {
    m_isSkipped = m_skipArea.has_value();
}

std::optional<RavokArea> MoviePlayer::buttonArea(const RavokArea& gameArea) const {
    if (!m_skipArea) {
        return std::nullopt;
    }
    // Multiplying first keeps the fraction: 200 pixels at a request width of 1000 become 200 *
    // 1500 / 1000 = 300 at width 1500. The width sets the scale for both axes.
    const auto scaled = [&](int pixels) { return pixels * gameArea.width / m_requestWidth; };
    return RavokArea{gameArea.x + scaled(m_skipArea->x), gameArea.y + scaled(m_skipArea->y), scaled(m_skipArea->width),
                     scaled(m_skipArea->height)};
}

} // namespace ravok
