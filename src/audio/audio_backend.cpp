/*
 * Carries out the audio interface with the engine's players, mixer, resources and clock. A voice
 * holds a handle to a player node that the scene tree owns, so the two can end at different times.
 * The backend in use is chosen anew on each call to audio_backend(), so a swap takes effect from
 * the next call on, while voices handed out earlier keep the player they were made for.
 */
#include "src/audio/audio_backend.h"

#include "engine/audio/audio_player.h"
#include "engine/audio/audio_sample.h"
#include "engine/audio/mixer.h"
#include "engine/audio/music_stream.h"
#include "engine/core/clock.h"
#include "engine/core/handle.h"
#include "engine/core/node.h"
#include "engine/resource/resources.h"

namespace game {
namespace {

// Looks the player up through the handle in every method instead of keeping a raw pointer, because
// the scene may free the node between two calls. Destroying the voice leaves the node in its
// scene.
class EngineVoice : public AudioVoice {
public:
    explicit EngineVoice(engine::Handle<engine::AudioPlayer> player) : _player(player) {}
    bool exists() const override { return _player.get() != nullptr; }
    void set_stream(std::shared_ptr<engine::AudioStream> stream) override {
        if (auto* p = _player.get()) p->set_stream(std::move(stream));
    }
    void set_pitch(float pitch) override {
        if (auto* p = _player.get()) p->set_pitch(pitch);
    }
    void set_volume_db(float db) override {
        if (auto* p = _player.get()) p->set_volume_db(db);
    }
    float volume_db() const override {
        const auto* p = _player.get();
        // A missing player reads as 0 dB, which is an ordinary level and not silence; exists()
        // tells the two cases apart.
        return p ? p->volume_db() : 0.0f;
    }
    void play() override {
        if (auto* p = _player.get()) p->play();
    }
    void stop() override {
        if (auto* p = _player.get()) p->stop();
    }
    bool is_playing() const override {
        const auto* p = _player.get();
        return p && p->is_playing();
    }

private:
    engine::Handle<engine::AudioPlayer> _player;
};

// Players as nodes of the host's scene, sounds through the engine's mixer, data files from the
// game's data folder.
class EngineBackend : public AudioBackend {
public:
    engine::Node* add_group(engine::Node* parent, std::string_view name) override {
        // A null parent passes through as null, so a caller can hand the result straight to
        // add_voice, which then returns null too.
        if (!parent) return nullptr;
        return parent->add_child(std::make_unique<engine::Node>(std::string(name)));
    }
    std::unique_ptr<AudioVoice> add_voice(engine::Node* parent, std::string_view name, std::string_view bus,
                                          float volume_db) override {
        if (!parent) return nullptr;
        // The tree takes ownership here; the pointer that comes back is only borrowed, which is
        // why it goes into a handle.
        auto* player = parent->add_child(std::make_unique<engine::AudioPlayer>(std::string(name)));
        player->set_bus(std::string(bus));
        player->set_volume_db(volume_db);
        return std::make_unique<EngineVoice>(engine::make_handle(player));
    }
    std::shared_ptr<engine::AudioStream> make_sample(std::vector<std::int16_t> pcm, int rate) override {
        return engine::AudioSample::from_pcm16(std::move(pcm), rate);
    }
    std::shared_ptr<engine::AudioStream> load_sound(const std::string& path) override {
        return engine::Resources::global().load_audio(path);
    }
    std::shared_ptr<engine::AudioStream> open_music(const std::string& path) override {
        return engine::Resources::global().load_music(path);
    }
    bool exists(const std::string& path) override { return engine::Resources::global().exists(path); }
    std::vector<std::string> list_dir(const std::string& path) override {
        return engine::Resources::global().list_dir(path);
    }
    void set_bus_db(std::string_view bus, float db) override {
        const int index = engine::Mixer::bus_index(bus);
        // A negative index means no bus has that name.
        engine::Mixer::set_bus_volume_db(index < 0 ? engine::Mixer::MASTER : index, db);
    }
    // Milliseconds to seconds: 1500 becomes 1.5.
    double now_sec() override { return static_cast<double>(engine::Clock::now_ms()) * 0.001; }
};

// The local static is built on first use, so callers don't depend on the order in which globals
// are initialised. It starts null, which selects the engine's backend.
std::unique_ptr<AudioBackend>& installed() {
    static std::unique_ptr<AudioBackend> backend;
    return backend;
}

} // namespace

AudioBackend& audio_backend() {
    static EngineBackend engine_audio;
    const auto& backend = installed();
    return backend ? *backend : static_cast<AudioBackend&>(engine_audio);
}

// The previously installed backend is destroyed here, so a reference obtained from audio_backend()
// must not be kept across this call.
void set_audio_backend(std::unique_ptr<AudioBackend> backend) {
    installed() = std::move(backend);
}

} // namespace game
