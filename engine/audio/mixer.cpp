/*
 * Keeps one process-wide state: the OpenAL device and context, the bus volumes, and registries of
 * live voices and samples. Voices and samples enter themselves through mixer_internal, and the
 * mixer holds plain pointers to them without owning them. Opening a device goes through
 * make_context(), which starts a new generation; shutdown() walks both registries before the
 * context goes. Bus changes are pushed to every voice at once, while update() services the voices
 * and then runs the handlers of those that ended.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/audio_sample.h"
#include "engine/audio/mixer_internal.h"
#include "engine/audio/voice.h"
#include "engine/core/log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <vector>

namespace engine {
namespace {

constexpr std::array<const char*, 3> BUS_NAMES = {"Master", "Music", "SFX"};

// The initial values describe the silent mixer: no context, rate 0 and every bus at 0 dB, which is
// gain 1.
struct State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    int rate = 0;
    // Grows with each context made and is never reset, so a buffer name from an earlier device can
    // be told from a current one.
    uint64_t generation = 0;
    LPALCRENDERSAMPLESSOFT render = nullptr;
    std::array<float, BUS_NAMES.size()> bus_db{};
    // Ids come from next_id and are not reused, so a saved id can't reach a newer voice by
    // mistake.
    std::map<uint64_t, Voice*> voices; // by id, in creation order
    std::set<AudioSample*> samples;
    uint64_t next_id = 1;
    std::set<std::string, std::less<>> unknown_buses_logged;
};

// Never destroyed: samples and players held by other statics may unregister at exit.
State& state() {
    static State* s = new State();
    return *s;
}

// Converts decibels to a linear factor: 0 dB gives 1, -20 dB gives 0.1, and -80 dB or less gives
// exactly 0.
float db_to_gain(float db) {
    if (!(db > Mixer::SILENT_DB)) return 0.0f; // -inf and NaN mute too
    return std::pow(10.0f, db / 20.0f);
}

void apply_all_gains() {
    for (auto& [id, v] : state().voices)
        v->apply_gain();
}

// Fills in the shared state only once the context is current. On failure the state is unchanged
// and the caller still has to close the device.
bool make_context(ALCdevice* device, const ALCint* attrs) {
    State& s = state();
    ALCcontext* ctx = alcCreateContext(device, attrs);
    if (!ctx || !alcMakeContextCurrent(ctx)) {
        if (ctx) alcDestroyContext(ctx);
        return false;
    }
    s.device = device;
    s.context = ctx;
    ++s.generation;
    // The game is flat: no distance fall-off, every source sits on the listener.
    alDistanceModel(AL_NONE);
    ALCint freq = 0;
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &freq);
    s.rate = freq;
    return true;
}

} // namespace

namespace mixer_internal {
bool has_context() {
    return state().context != nullptr;
}
uint64_t generation() {
    return state().generation;
}
void add_voice(Voice* v) {
    state().voices[v->id()] = v;
}
void remove_voice(Voice* v) {
    state().voices.erase(v->id());
}
void add_sample(AudioSample* s) {
    state().samples.insert(s);
}
void remove_sample(AudioSample* s) {
    state().samples.erase(s);
}
uint64_t next_voice_id() {
    return state().next_id++;
}
} // namespace mixer_internal

bool Mixer::init(bool no_device) {
    State& s = state();
    // Starting again drops the earlier device first, which also puts the bus volumes back to 0 dB.
    if (s.device) shutdown();
    if (no_device) return false;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        log_error("audio: no sound device; the game runs silent");
        return false;
    }
    if (!make_context(device, nullptr)) {
        alcCloseDevice(device);
        log_error("audio: the sound device would not start; the game runs silent");
        return false;
    }
    return true;
}

bool Mixer::init_loopback(int rate) {
    State& s = state();
    if (s.device) shutdown();
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        log_error("audio: OpenAL has no loopback device");
        return false;
    }
    // These functions belong to an extension, so they are looked up at run time instead of being
    // linked.
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    auto render =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !supported || !render) return false;
    ALCdevice* device = open(nullptr);
    if (!device) return false;
    if (!supported(device, rate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        alcCloseDevice(device);
        log_error("audio: the loopback device cannot mix stereo float at " + std::to_string(rate) + " Hz");
        return false;
    }
    // Pairs of attribute and value, ended by a 0. The format must match what render() hands out:
    // two floats per frame.
    const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT,
                            ALC_STEREO_SOFT,
                            ALC_FORMAT_TYPE_SOFT,
                            ALC_FLOAT_SOFT,
                            ALC_FREQUENCY,
                            rate,
                            0};
    if (!make_context(device, attrs)) {
        alcCloseDevice(device);
        return false;
    }
    // Set only after the context exists; render() needs both the flag and the function pointer
    // before it mixes.
    s.loopback = true;
    s.render = render;
    s.rate = rate;
    return true;
}

void Mixer::shutdown() {
    State& s = state();
    // The context must still be current and recorded in the state here, because release_buffer()
    // deletes nothing without it.
    if (s.context) {
        // Sources hold buffers, so they go first; then every buffer still alive.
        for (auto& [id, v] : s.voices)
            v->release_device();
        for (AudioSample* sample : s.samples)
            sample->release_buffer();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(s.context);
    }
    if (s.device) alcCloseDevice(s.device);
    s.device = nullptr;
    s.context = nullptr;
    s.loopback = false;
    s.render = nullptr;
    s.rate = 0;
    s.bus_db.fill(0.0f);
    s.unknown_buses_logged.clear();
    // The voices outlive the device, so they are told of the reset bus volumes.
    apply_all_gains();
}

bool Mixer::has_device() {
    return state().context != nullptr;
}

int Mixer::output_rate() {
    return state().rate;
}

void Mixer::render(float* out, int frames) {
    State& s = state();
    if (frames <= 0) return;
    if (!s.loopback || !s.render) {
        // Silence still fills the whole block: 512 frames are 1024 floats, or 4096 bytes.
        std::memset(out, 0, sizeof(float) * 2 * static_cast<size_t>(frames));
        return;
    }
    s.render(s.device, out, frames);
}

// Works in two passes: every voice is serviced before any handler runs. A voice that a handler
// creates is not in the id list and waits for the next update.
void Mixer::update(double dt) {
    State& s = state();
    std::vector<uint64_t> ended;
    // Ids, not pointers: a finished handler may free players, its own or others.
    std::vector<uint64_t> ids;
    ids.reserve(s.voices.size());
    for (auto& [id, v] : s.voices)
        ids.push_back(id);
    for (uint64_t id : ids) {
        auto it = s.voices.find(id);
        if (it != s.voices.end() && it->second->service(dt)) ended.push_back(id);
    }
    for (uint64_t id : ended) {
        // Looked up again because an earlier handler in this loop may have destroyed this voice.
        auto it = s.voices.find(id);
        if (it != s.voices.end() && it->second->on_finished) {
            auto fn = it->second->on_finished; // the handler may replace or destroy it
            fn();
        }
    }
}

int Mixer::bus_count() {
    return static_cast<int>(BUS_NAMES.size());
}

int Mixer::bus_index(std::string_view name) {
    for (size_t i = 0; i < BUS_NAMES.size(); ++i)
        if (name == BUS_NAMES[i]) return static_cast<int>(i);
    return -1;
}

std::string Mixer::bus_name(int index) {
    if (index < 0 || index >= bus_count()) return {};
    return BUS_NAMES[static_cast<size_t>(index)];
}

bool Mixer::set_bus_volume_db(std::string_view bus, float db) {
    int i = bus_index(bus);
    if (i < 0) {
        State& s = state();
        // insert() reports true only for a new name, so a name asked for every frame is logged
        // once until shutdown() clears the set.
        if (s.unknown_buses_logged.insert(std::string(bus)).second)
            log_error("audio: no bus called \"" + std::string(bus) + "\"");
        return false;
    }
    set_bus_volume_db(i, db);
    return true;
}

void Mixer::set_bus_volume_db(int index, float db) {
    if (index < 0 || index >= bus_count()) return;
    state().bus_db[static_cast<size_t>(index)] = db;
    apply_all_gains();
}

float Mixer::bus_volume_db(std::string_view bus) {
    // An unknown name becomes index -1, which the overload below answers with 0 dB.
    return bus_volume_db(bus_index(bus));
}

float Mixer::bus_volume_db(int index) {
    if (index < 0 || index >= bus_count()) return 0.0f;
    return state().bus_db[static_cast<size_t>(index)];
}

float Mixer::gain_for(std::string_view bus, float volume_db) {
    const State& s = state();
    // An unknown bus gives -1, which max() raises to MASTER. A player at 0 dB on Music at -20 dB,
    // with Master at -20 dB, gets 1 × 0.1 × 0.1 = 0.01.
    int i = std::max(bus_index(bus), MASTER);
    float g = db_to_gain(volume_db) * db_to_gain(s.bus_db[MASTER]);
    // Master is already in the product, so a player on it must not be scaled by it twice.
    if (i != MASTER) g *= db_to_gain(s.bus_db[static_cast<size_t>(i)]);
    return g;
}

} // namespace engine
