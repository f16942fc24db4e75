#pragma once
// Short sounds by name for the whole game: seventeen made in memory at the first start-up,
// and every file of the sound folder added by its base name, replacing a made one of that
// name. Sounds play on six voices used strictly in turn. Static only: the sound table and the
// level live for the process, the voices belong to the scene that started the service up.
#include "src/audio/audio_backend.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class Sfx {
public:
    Sfx() = delete;

    static constexpr int RATE = 22050;
    static constexpr int POOL = 6;
    static constexpr float MASTER_DB = -7.0f;
    static constexpr std::string_view BUS = "SFX";
    static constexpr std::string_view SFX_DIR = "assets/audio/sfx/";
    static constexpr float MIN_PITCH = 0.4f;
    static constexpr float MAX_PITCH = 3.0f;
    static constexpr float MIN_BUS_DB = -40.0f;
    static constexpr float MAX_BUS_DB = 6.0f;

    /// Starts the service up under `host` (the scene's root): six fresh voices, the sounds on the
    /// first start-up only, and the stored bus level applied again. Safe to call from each scene.
    static void boot(engine::Node* host);
    /// Plays `name` once on the next voice; silent for an unknown name, before boot or once the
    /// scene that booted is gone.
    static void play(std::string_view name, float pitch = 1.0f, float vol_db = 0.0f);
    /// As play, unless this name went through here less than min_gap seconds ago.
    static void play_throttled(std::string_view name, double min_gap, float pitch = 1.0f,
                               float vol_db = 0.0f);
    /// Sets the "SFX" bus level, clamped to -40..6 dB.
    static void set_bus_db(float db);
    static float get_bus_db() { return _bus_db; }

    /// Whether a sound of that name is registered.
    static bool has_sound(std::string_view name);
    /// The registered sound of that name, or null.
    static std::shared_ptr<engine::AudioStream> sound(std::string_view name);

    /// Back to the state at program start (tests): no sounds, no voices, level 0 dB.
    static void reset();

private:
    static void build_sounds();
    static void register_files();

    static inline std::map<std::string, std::shared_ptr<engine::AudioStream>, std::less<>> _sounds;
    static inline std::vector<std::unique_ptr<AudioVoice>> _voices;
    static inline std::int64_t _next_voice = 0;
    static inline bool _built = false;
    static inline float _bus_db = 0.0f;
    static inline std::map<std::string, double, std::less<>> _last_play;
};

} // namespace game
