#include "engine/audio/voice.h"

#include "engine/audio/audio_sample.h"
#include "engine/audio/mixer.h"
#include "engine/audio/mixer_internal.h"
#include "engine/audio/music_stream.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Four buffers of 8192 frames: about 0.7 s of music queued at 44.1 kHz, enough to ride out a
// slow frame or a loading hitch.
constexpr int STREAM_BUFFERS = 4;
constexpr int64_t STREAM_CHUNK_FRAMES = 8192;
constexpr float MIN_PITCH = 0.01f;
constexpr float MAX_GAIN = 16.0f;
} // namespace

Voice::Voice() : _id(mixer_internal::next_voice_id()) {
    mixer_internal::add_voice(this);
}

Voice::~Voice() {
    stop();
    if (_source && mixer_internal::has_context()) {
        ALuint s = _source;
        alDeleteSources(1, &s);
    }
    _source = 0;
    unqueue_all();
    mixer_internal::remove_voice(this);
}

void Voice::set_stream(std::shared_ptr<AudioStream> stream) {
    if (stream == _stream) return;
    stop();
    _stream = std::move(stream);
}

void Voice::set_volume_db(float db) {
    _volume_db = db;
    apply_gain();
}

void Voice::set_pitch(float pitch) {
    _pitch = std::isfinite(pitch) ? std::max(pitch, MIN_PITCH) : 1.0f;
    if (_source) alSourcef(_source, AL_PITCH, _pitch);
}

void Voice::set_bus(std::string bus) {
    _bus = std::move(bus);
    apply_gain();
}

void Voice::apply_gain() {
    if (_source) alSourcef(_source, AL_GAIN, Mixer::gain_for(_bus, _volume_db));
}

bool Voice::ensure_source() {
    if (!mixer_internal::has_context()) return false;
    if (_source) return true;
    alGetError();
    ALuint s = 0;
    alGenSources(1, &s);
    if (alGetError() != AL_NO_ERROR) return false; // out of voices: this one stays silent
    _source = s;
    alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(_source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(_source, AL_ROLLOFF_FACTOR, 0.0f);
    alSourcef(_source, AL_MAX_GAIN, MAX_GAIN);
    alSourcef(_source, AL_PITCH, _pitch);
    apply_gain();
    return true;
}

void Voice::unqueue_all() {
    if (!_buffers.empty() && mixer_internal::has_context()) {
        if (_source) {
            alSourceStop(_source);
            alSourcei(_source, AL_BUFFER, 0);
        }
        alDeleteBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
    }
    _buffers.clear();
    _decoder.reset();
}

void Voice::play() {
    stop();
    if (!_stream) return;
    _playing = true;
    _virtual_frames = 0.0;
    _loop = _stream->loop;
    if (!ensure_source()) return; // silent: the stand-in clock in service() plays it
    if (auto* sample = dynamic_cast<AudioSample*>(_stream.get())) {
        ALuint b = sample->al_buffer();
        if (!b) return;
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(b));
        alSourcei(_source, AL_LOOPING, _loop ? AL_TRUE : AL_FALSE);
        alSourcePlay(_source);
    } else if (dynamic_cast<MusicStream*>(_stream.get())) {
        start_stream();
    }
}

void Voice::start_stream() {
    auto* music = static_cast<MusicStream*>(_stream.get());
    _decoder = music->open_decoder();
    if (!_decoder) return;
    _decoder_done = false;
    _chunk.resize(static_cast<size_t>(STREAM_CHUNK_FRAMES * _decoder->channels()));
    _buffers.assign(STREAM_BUFFERS, 0);
    alGetError();
    alGenBuffers(STREAM_BUFFERS, _buffers.data());
    if (alGetError() != AL_NO_ERROR) {
        _buffers.clear();
        _decoder.reset();
        return;
    }
    alSourcei(_source, AL_LOOPING, AL_FALSE); // the loop is made in the decoded data
    for (ALuint b : _buffers) {
        if (!fill(b)) break;
        alSourceQueueBuffers(_source, 1, &b);
    }
    alSourcePlay(_source);
}

// Decodes the next chunk into `buffer`. A loop rewinds in the middle of the chunk, so the last
// frame of the track is followed by its first frame in the same buffer: no gap, no click.
bool Voice::fill(unsigned buffer) {
    if (!_decoder || _decoder_done) return false;
    const int ch = _decoder->channels();
    int64_t got = 0;
    bool rewound_empty = false;
    while (got < STREAM_CHUNK_FRAMES) {
        int64_t n = _decoder->read(_chunk.data() + got * ch, STREAM_CHUNK_FRAMES - got);
        if (n > 0) {
            got += n;
            rewound_empty = false;
            continue;
        }
        // A rewind that yields nothing again means an empty or failing file: end it.
        if (!_loop || rewound_empty || !_decoder->rewind()) {
            _decoder_done = true;
            break;
        }
        rewound_empty = true;
    }
    if (got == 0) return false;
    alBufferData(buffer, ch == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, _chunk.data(),
                 static_cast<ALsizei>(got * ch * static_cast<int64_t>(sizeof(int16_t))),
                 _decoder->sample_rate());
    return true;
}

void Voice::stop() {
    _playing = false;
    _virtual_frames = 0.0;
    if (_source && mixer_internal::has_context()) {
        alSourceStop(_source);
        alSourcei(_source, AL_BUFFER, 0);
    }
    unqueue_all();
}

bool Voice::service(double dt) {
    if (!_playing) return false;
    if (!_source || !mixer_internal::has_context()) {
        // No device (or no source left): keep time so is_playing and finished behave as if heard.
        if (!_stream) return false;
        _virtual_frames += dt * _pitch * _stream->sample_rate();
        const double len = static_cast<double>(_stream->frames());
        if (_virtual_frames < len) return false;
        if (_loop && len > 0) {
            _virtual_frames = std::fmod(_virtual_frames, len);
            return false;
        }
        _playing = false;
        return true;
    }
    if (!_buffers.empty()) {
        ALint processed = 0;
        alGetSourcei(_source, AL_BUFFERS_PROCESSED, &processed);
        while (processed-- > 0) {
            ALuint b = 0;
            alSourceUnqueueBuffers(_source, 1, &b);
            if (fill(b)) alSourceQueueBuffers(_source, 1, &b);
        }
    }
    ALint state = AL_STOPPED;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING || state == AL_PAUSED) return false;
    if (!_buffers.empty()) {
        ALint queued = 0;
        alGetSourcei(_source, AL_BUFFERS_QUEUED, &queued);
        if (queued > 0) {
            // The queue ran dry before we refilled it (a long hitch): pick up where it stopped.
            alSourcePlay(_source);
            return false;
        }
    }
    stop();
    return true;
}

void Voice::release_device() {
    // The device is closing: delete what belongs to it while it is still current.
    unqueue_all();
    if (_source) {
        ALuint s = _source;
        alSourceStop(s);
        alSourcei(s, AL_BUFFER, 0);
        alDeleteSources(1, &s);
    }
    _source = 0;
    _playing = false;
}

} // namespace engine
