/*
 * Maps names to ready streams and plays them on a rotating set of voices. Each boot() replaces the
 * voices, but the table is filled once, made clips first and files second, and that order lets a
 * file win. The counter, the table and the throttle times outlive a scene.
 */
#include "src/audio/sfx.h"

#include "src/audio/sfx_synth.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace game {

void Sfx::boot(engine::Node* host) {
    AudioBackend& backend = audio_backend();
    _voices.clear();
    engine::Node* root = backend.add_group(host, "SfxRoot");
    for (int i = 0; i < POOL; ++i) {
        auto voice = backend.add_voice(root, "Voice" + std::to_string(i + 1), BUS, MASTER_DB);
        // Null voices are left out, so play() can call exists() on each entry without a null
        // check.
        if (voice) _voices.push_back(std::move(voice));
    }
    if (!_built) {
        build_sounds();
        register_files();
        _built = true;
    }
    backend.set_bus_db(BUS, _bus_db);
}

void Sfx::build_sounds() {
    AudioBackend& backend = audio_backend();
    for (SfxSynth::Clip& clip : SfxSynth::build_all())
        if (auto sample = backend.make_sample(std::move(clip.samples), SfxSynth::RATE))
            _sounds[clip.name] = std::move(sample);
}

void Sfx::register_files() {
    AudioBackend& backend = audio_backend();
    const std::string dir(SFX_DIR);
    for (const std::string& entry : backend.list_dir(dir)) {
        if (entry.empty() || entry[0] == '.') continue;
        const std::size_t dot = entry.rfind('.');
        // The last dot splits the name: "step.two.OGG" gives the sound "step.two" and the
        // extension "ogg".
        if (dot == std::string::npos || dot == 0) continue;
        std::string ext = entry.substr(dot + 1);
        // Taking unsigned char matters because std::tolower is undefined for negative values other
        // than EOF.
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        if (ext != "wav" && ext != "ogg" && ext != "mp3") continue;
        // A file replaces a made sound of its base name; of two files the one listed later wins.
        if (auto sound = backend.load_sound(dir + entry)) _sounds[entry.substr(0, dot)] = std::move(sound);
    }
}

void Sfx::play(std::string_view name, float pitch, float vol_db) {
    if (_sounds.empty()) return;
    const auto found = _sounds.find(name);
    if (found == _sounds.end()) return;
    std::vector<AudioVoice*> live;
    for (const auto& voice : _voices)
        if (voice->exists()) live.push_back(voice.get());
    if (live.empty()) return;
    // Strict rotation: the voice is taken whether or not it still sounds, so a seventh sound
    // cuts off the one started six plays earlier.
    AudioVoice* voice = live[static_cast<std::size_t>(_next_voice % static_cast<std::int64_t>(live.size()))];
    // Counts plays that reached a voice and is reduced only when used: with six live voices, count
    // 6 is the first voice again.
    ++_next_voice;
    voice->set_stream(found->second);
    voice->set_pitch(std::clamp(pitch, MIN_PITCH, MAX_PITCH));
    // The caller's volume is relative to the base level: 0 plays at -7 dB, 3 at -4 dB.
    voice->set_volume_db(MASTER_DB + vol_db);
    voice->play();
}

void Sfx::play_throttled(std::string_view name, double min_gap, float pitch, float vol_db) {
    const double now = audio_backend().now_sec();
    const auto found = _last_play.find(name);
    // A name not played before counts as played long ago, so ordinary gaps let it through.
    const double last = found == _last_play.end() ? -999.0 : found->second;
    // With a gap of 0.1 s, a call 0.05 s after the last is dropped. Dropped calls don't move the
    // stored time, so steady calls still sound at intervals.
    if (now - last < min_gap) return;
    // The time counts even when the play then finds no sound or no voice.
    if (found == _last_play.end())
        _last_play.emplace(std::string(name), now);
    else
        found->second = now;
    play(name, pitch, vol_db);
}

void Sfx::set_bus_db(float db) {
    _bus_db = std::clamp(db, MIN_BUS_DB, MAX_BUS_DB);
    audio_backend().set_bus_db(BUS, _bus_db);
}

bool Sfx::has_sound(std::string_view name) {
    return _sounds.find(name) != _sounds.end();
}

std::shared_ptr<engine::AudioStream> Sfx::sound(std::string_view name) {
    const auto found = _sounds.find(name);
    // The pointer is shared, so a caller's copy keeps the stream alive after reset().
    return found == _sounds.end() ? nullptr : found->second;
}

void Sfx::reset() {
    _sounds.clear();
    _voices.clear();
    _next_voice = 0;
    _built = false;
    _bus_db = 0.0f;
    // Times from an earlier clock could lie ahead of a new one and hold sounds back.
    _last_play.clear();
}

} // namespace game
