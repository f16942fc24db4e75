#pragma once
// The narrow seam between the sound and music services and the engine's audio: players that
// live as nodes of a scene, sounds made in memory or read from files, bus levels and the clock.
// The services reach the engine only through here, so tests can hand them a stand-in.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioStream;
class Node;
} // namespace engine

namespace game {

/// One audio player as the services see it. The player itself belongs to a scene; this object
/// only refers to it and answers `exists()` false once the scene has freed it.
class AudioVoice {
public:
    virtual ~AudioVoice() = default;
    /// Whether the player is still alive; every other call does nothing once it is gone.
    virtual bool exists() const = 0;
    virtual void set_stream(std::shared_ptr<engine::AudioStream> stream) = 0;
    /// Pitch and speed factor.
    virtual void set_pitch(float pitch) = 0;
    virtual void set_volume_db(float db) = 0;
    virtual float volume_db() const = 0;
    /// Starts the stream from its beginning.
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual bool is_playing() const = 0;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// A plain child node named `name` under `parent` (null when parent is null).
    virtual engine::Node* add_group(engine::Node* parent, std::string_view name) = 0;
    /// A player node named `name` under `parent`, on `bus`, at `volume_db`; null when parent is null.
    virtual std::unique_ptr<AudioVoice> add_voice(engine::Node* parent, std::string_view name,
                                                  std::string_view bus, float volume_db) = 0;
    /// A mono 16-bit sample held in memory.
    virtual std::shared_ptr<engine::AudioStream> make_sample(std::vector<std::int16_t> pcm, int rate) = 0;
    /// A short sound decoded whole from a data file; null when it is missing or broken.
    virtual std::shared_ptr<engine::AudioStream> load_sound(const std::string& path) = 0;
    /// Music streamed from a data file; null when it is missing or broken.
    virtual std::shared_ptr<engine::AudioStream> open_music(const std::string& path) = 0;
    /// Whether a data file exists.
    virtual bool exists(const std::string& path) = 0;
    /// The entry names of a data folder; empty when it is missing.
    virtual std::vector<std::string> list_dir(const std::string& path) = 0;
    /// Sets a bus level in dB; the master bus takes it when no bus has that name.
    virtual void set_bus_db(std::string_view bus, float db) = 0;
    /// The monotonic clock in seconds.
    virtual double now_sec() = 0;
};

/// The backend the services use: the engine's, unless a test has installed its own.
AudioBackend& audio_backend();
/// Installs a backend (tests); null brings back the engine's.
void set_audio_backend(std::unique_ptr<AudioBackend> backend);

} // namespace game
