/*
 * Runs one voice and moves its volume a step per frame. A request either starts its track at once
 * or waits in _pending while tick() fades the old one out, stops it and starts the next. Two
 * countdowns say which fade is running, and the fade-out is served first. Requests are refused
 * without a live player, so boot() has to come before them.
 */
#include "src/audio/music.h"

#include "engine/audio/audio_stream.h"

#include <algorithm>
#include <utility>

namespace game {

bool Music::has_player() {
    return _player && _player->exists();
}

std::string Music::track_path(std::string_view id) {
    if (id.empty()) return {};
    AudioBackend& backend = audio_backend();
    for (std::string_view ext : EXTS) {
        std::string path = std::string(DIR) + std::string(id) + std::string(ext);
        if (backend.exists(path)) return path;
    }
    return {};
}

void Music::boot(engine::Node* host) {
    AudioBackend& backend = audio_backend();
    _player = backend.add_voice(host, "MusicRoot", BUS, resting_db());
    backend.set_bus_db(BUS, _level);
    if (!_current.empty()) {
        // The new player is silent, so the remembered track starts over with a fade-in.
        const std::string id = std::exchange(_current, {});
        play_track(id);
    }
}

bool Music::play_track(std::string_view id) {
    // Asking for the running track while another is pending gets past this test and restarts it
    // from the beginning, which also cancels the pending change.
    if (id == _current && has_player() && _player->is_playing() && _pending.empty()) return false;
    if (track_path(id).empty()) return false;
    if (!has_player()) return false;
    if (_player->is_playing() && id != _current) {
        // A fade-out already running starts over; the last request wins.
        _pending = std::string(id);
        _fade_out_left = FADE_OUT;
        return true;
    }
    start(std::string(id));
    return true;
}

void Music::start(const std::string& id) {
    auto stream = audio_backend().open_music(track_path(id));
    // Nothing has been touched yet, so a stream that fails to open leaves the fades and _current
    // as they were.
    if (!stream) return;
    stream->loop = true;
    _player->set_stream(std::move(stream));
    _fade_in_left = FADE;
    _fade_out_left = 0.0;
    _pending.clear();
    // Lowered before play() so that the track doesn't begin at the previous volume.
    _player->set_volume_db(FADE_FROM_DB);
    _player->play();
    _current = id;
}

void Music::tick(double delta) {
    if (!has_player()) {
        // Clears the fades with the player gone, but keeps _current so that the next boot() can
        // bring the track back.
        _fade_in_left = 0.0;
        _fade_out_left = 0.0;
        return;
    }
    const float rest = resting_db();
    if (_fade_out_left > 0.0) {
        _fade_out_left = std::max(0.0, _fade_out_left - delta);
        // Always from the resting volume, whatever the volume was when the fade-out began.
        const float k = static_cast<float>(1.0 - _fade_out_left / FADE_OUT);
        // With rest at 0 dB and 0.25 s of 0.5 s left, k is 0.5 and the volume -19 dB.
        _player->set_volume_db(rest + (SILENCE_DB - rest) * k);
        if (_fade_out_left <= 0.0) {
            _player->stop();
            const std::string next = std::exchange(_pending, {});
            // The new track's fade-in advances from the next frame on.
            if (!next.empty()) start(next);
        }
    } else if (_fade_in_left > 0.0) {
        _fade_in_left = std::max(0.0, _fade_in_left - delta);
        const float k = static_cast<float>(std::clamp(1.0 - _fade_in_left / FADE, 0.0, 1.0));
        // With rest at 0 dB and 0.2 s of 0.8 s left, k is 0.75 and the volume -8.5 dB.
        _player->set_volume_db(FADE_FROM_DB + (rest - FADE_FROM_DB) * k);
    } else {
        _player->set_volume_db(rest);
    }
}

void Music::set_ducked(bool ducked) {
    _ducked = ducked;
    // During a fade the volume is left alone, since tick() reads the new resting volume on its
    // next step; setting it here would make a jump.
    if (!fading() && has_player()) _player->set_volume_db(resting_db());
}

void Music::set_music_db(float db) {
    _level = std::clamp(db, MIN_DB, MAX_DB);
    audio_backend().set_bus_db(BUS, _level);
    if (!fading() && has_player()) _player->set_volume_db(resting_db());
}

void Music::stop() {
    if (has_player()) _player->stop();
    _current.clear();
    _pending.clear();
    _fade_in_left = 0.0;
    _fade_out_left = 0.0;
}

void Music::reset() {
    _player.reset();
    _current.clear();
    _pending.clear();
    // The bus itself keeps its level until the next boot() or set_music_db() sends one.
    _level = 0.0f;
    _fade_in_left = 0.0;
    _fade_out_left = 0.0;
    _ducked = false;
}

} // namespace game
