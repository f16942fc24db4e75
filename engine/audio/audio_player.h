#pragma once
// A node that plays one sound at a time on a bus. It keeps playing while the tree is paused,
// stops when it leaves the tree, and works silently when there is no sound device.
#include "engine/audio/audio_stream.h"
#include "engine/audio/voice.h"
#include "engine/core/node.h"
#include "engine/core/signal.h"

#include <memory>
#include <string>

namespace engine {

class AudioPlayer : public Node {
public:
    explicit AudioPlayer(std::string name = "AudioPlayer");

    /// The sound to play (a sample or a music stream, shared); changing it stops the player.
    void set_stream(std::shared_ptr<AudioStream> stream) { _voice.set_stream(std::move(stream)); }
    const std::shared_ptr<AudioStream>& stream() const { return _voice.stream(); }
    /// Volume in dB added to the bus volume (-inf is silent); takes effect at once, mid-sound too.
    void set_volume_db(float db) { _voice.set_volume_db(db); }
    float volume_db() const { return _voice.volume_db(); }
    /// Speed factor: 2 plays an octave higher in half the time; takes effect at once.
    void set_pitch(float pitch) { _voice.set_pitch(pitch); }
    float pitch() const { return _voice.pitch(); }
    /// The bus by name ("Master", "Music", "SFX"); an unknown name plays on "Master".
    void set_bus(std::string bus) { _voice.set_bus(std::move(bus)); }
    const std::string& bus() const { return _voice.bus(); }

    /// Starts the stream from its beginning, cutting off what played before.
    void play() { _voice.play(); }
    /// Stops at once; `finished` is not emitted.
    void stop() { _voice.stop(); }
    /// True from play() until stop() or the end of a sound that does not loop.
    bool is_playing() const { return _voice.is_playing(); }

    /// Emitted from the mixer's per-frame update when a sound that does not loop ends by itself.
    Signal<> finished;

    void on_exit() override;

private:
    Voice _voice;
};

} // namespace engine
