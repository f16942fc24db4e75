#pragma once
// The music: one looping track at a time, chosen by id. A change fades the old track out,
// then the new one in; the game scene's menus lower it while they hold the game paused; the
// settings set its level. Static only: the state survives scenes, the one player belongs to
// the scene that started the service up.
#include "src/audio/audio_backend.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace game {

class Music {
public:
    Music() = delete;

    static constexpr std::string_view DIR = "assets/audio/bgm/";
    static constexpr std::array<std::string_view, 2> EXTS = {".ogg", ".mp3"};
    static constexpr std::string_view BUS = "Music";
    static constexpr double FADE = 0.8;
    static constexpr float FADE_FROM_DB = -34.0f;
    static constexpr double FADE_OUT = 0.5;
    static constexpr float SILENCE_DB = -38.0f;
    static constexpr float DUCK_DB = -6.0f;
    static constexpr float MIN_DB = -40.0f;
    static constexpr float MAX_DB = 6.0f;

    /// Creates the player under `host` and starts the remembered track again from its beginning.
    static void boot(engine::Node* host);
    /// Asks for a track: true when it starts now or after the running track fades out, false when
    /// nothing changes (already playing, no file, no player).
    static bool play_track(std::string_view id);
    /// Silences the player at once and forgets the current and pending tracks.
    static void stop();
    /// Advances the fades by delta seconds; the booting scene calls it once a frame.
    static void tick(double delta);
    /// Turns the pause duck on or off.
    static void set_ducked(bool ducked);
    static bool ducked() { return _ducked; }
    /// Sets the music level, clamped to -40..6 dB, on the "Music" bus and in the resting volume.
    static void set_music_db(float db);
    static float music_db() { return _level; }

    /// The id of the track on the player, "" for none.
    static const std::string& current() { return _current; }
    /// The id waiting for the fade-out to end, "" for none.
    static const std::string& pending() { return _pending; }
    /// The volume the player rests at: the level, less the duck.
    static float resting_db() { return _level + (_ducked ? DUCK_DB : 0.0f); }
    /// The data path of a track's file, "" when it has none.
    static std::string track_path(std::string_view id);

    /// Back to the state at program start (tests).
    static void reset();

private:
    static bool has_player();
    static bool fading() { return _fade_in_left > 0.0 || _fade_out_left > 0.0; }
    static void start(const std::string& id);

    static inline std::unique_ptr<AudioVoice> _player;
    static inline std::string _current;
    static inline std::string _pending;
    static inline float _level = 0.0f;
    static inline double _fade_in_left = 0.0;
    static inline double _fade_out_left = 0.0;
    static inline bool _ducked = false;
};

} // namespace game
