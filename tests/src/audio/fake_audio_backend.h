#pragma once
// A stand-in for the engine's audio seam: voices are plain records the test can read and
// "free", data files come from a folder of the test's choosing, and the clock is set by hand.
#include "src/audio/audio_backend.h"

#include "engine/audio/audio_sample.h"
#include "engine/audio/audio_stream.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace game::testing {

struct FakeVoiceState {
    std::string name;
    std::string bus;
    bool alive = true;
    std::shared_ptr<engine::AudioStream> stream;
    float pitch = 1.0f;
    float volume_db = 0.0f;
    bool playing = false;
    int plays = 0;
};

class FakeVoice : public AudioVoice {
public:
    explicit FakeVoice(std::shared_ptr<FakeVoiceState> state) : _s(std::move(state)) {}
    bool exists() const override { return _s->alive; }
    void set_stream(std::shared_ptr<engine::AudioStream> stream) override {
        _s->playing = false;
        _s->stream = std::move(stream);
    }
    void set_pitch(float pitch) override { _s->pitch = pitch; }
    void set_volume_db(float db) override { _s->volume_db = db; }
    float volume_db() const override { return _s->volume_db; }
    void play() override {
        _s->playing = true;
        ++_s->plays;
    }
    void stop() override { _s->playing = false; }
    bool is_playing() const override { return _s->playing; }

private:
    std::shared_ptr<FakeVoiceState> _s;
};

class FakeAudioBackend : public AudioBackend {
public:
    // What the test reads and steers.
    std::vector<std::shared_ptr<FakeVoiceState>> voices; // every voice made, in creation order
    std::vector<std::string> groups;
    std::map<std::string, float> bus_db;
    std::map<std::string, std::filesystem::path> mounts; // data folder prefix -> real folder
    std::set<std::string> broken;                        // data paths that exist but do not load
    double now = 0.0;
    int samples_made = 0;

    engine::Node* add_group(engine::Node* parent, std::string_view name) override {
        groups.emplace_back(name);
        return parent;
    }
    std::unique_ptr<AudioVoice> add_voice(engine::Node*, std::string_view name, std::string_view bus,
                                          float volume_db) override {
        auto state = std::make_shared<FakeVoiceState>();
        state->name = std::string(name);
        state->bus = std::string(bus);
        state->volume_db = volume_db;
        voices.push_back(state);
        return std::make_unique<FakeVoice>(state);
    }
    std::shared_ptr<engine::AudioStream> make_sample(std::vector<std::int16_t> pcm, int rate) override {
        ++samples_made;
        return engine::AudioSample::from_pcm16(std::move(pcm), rate);
    }
    std::shared_ptr<engine::AudioStream> load_sound(const std::string& path) override {
        if (broken.count(path)) return nullptr;
        return engine::AudioSample::load_file(resolve(path).string());
    }
    std::shared_ptr<engine::AudioStream> open_music(const std::string& path) override {
        if (broken.count(path) || !exists(path)) return nullptr;
        // A second of silence stands in for a track.
        return engine::AudioSample::from_pcm16(std::vector<std::int16_t>(22050, 0), 22050);
    }
    bool exists(const std::string& path) override {
        const std::filesystem::path real = resolve(path);
        return !real.empty() && std::filesystem::exists(real);
    }
    std::vector<std::string> list_dir(const std::string& path) override {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(resolve(path), ec))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    void set_bus_db(std::string_view bus, float db) override { bus_db[std::string(bus)] = db; }
    double now_sec() override { return now; }

    /// The real file behind a data path; empty outside every mount.
    std::filesystem::path resolve(const std::string& path) const {
        for (const auto& [prefix, dir] : mounts)
            if (path.rfind(prefix, 0) == 0) return dir / path.substr(prefix.size());
        return {};
    }

    /// Frees every voice made so far, as the end of their scene does.
    void free_all_voices() {
        for (auto& voice : voices)
            voice->alive = false;
    }
};

} // namespace game::testing
