#pragma once
// One playing sound on one OpenAL source: what an AudioPlayer drives. Internal to the audio
// module, but usable without a scene tree.
#include "engine/audio/audio_stream.h"
#include "engine/audio/sound_decoder.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Voice {
public:
    Voice();
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// Changes the sound; a playing voice stops first.
    void set_stream(std::shared_ptr<AudioStream> stream);
    const std::shared_ptr<AudioStream>& stream() const { return _stream; }
    /// Volume in dB, applied at once.
    void set_volume_db(float db);
    float volume_db() const { return _volume_db; }
    /// Speed and pitch factor (2 plays an octave up in half the time), applied at once; kept above 0.
    void set_pitch(float pitch);
    float pitch() const { return _pitch; }
    /// The bus it plays on; an unknown name plays on "Master".
    void set_bus(std::string bus);
    const std::string& bus() const { return _bus; }

    /// Starts the sound from its first frame (again, when already playing).
    void play();
    /// Stops at once; `on_finished` is not called.
    void stop();
    /// True from play() until stop() or the end of a sound that does not loop.
    bool is_playing() const { return _playing; }

    /// Called from Mixer::update when a sound that does not loop reaches its end.
    std::function<void()> on_finished;

    // Mixer's side.
    uint64_t id() const { return _id; }
    /// Feeds the stream and checks for the end; true when the sound ended in this call.
    bool service(double dt);
    /// Re-reads the bus volumes.
    void apply_gain();
    /// Drops every OpenAL object without using the device, which is closing.
    void release_device();

private:
    bool ensure_source();
    void unqueue_all();
    bool fill(unsigned buffer);
    void start_stream();

    uint64_t _id = 0;
    std::shared_ptr<AudioStream> _stream;
    float _volume_db = 0.0f;
    float _pitch = 1.0f;
    std::string _bus = "Master";
    bool _playing = false;

    unsigned _source = 0;
    // Streaming state: a decoder of its own and a ring of queued buffers.
    std::unique_ptr<SoundDecoder> _decoder;
    std::vector<unsigned> _buffers;
    std::vector<int16_t> _chunk;
    bool _decoder_done = false;
    bool _loop = false;
    // Silent stand-in without a device: the play position in frames, moved by update's dt.
    double _virtual_frames = 0.0;
};

} // namespace engine
