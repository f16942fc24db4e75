#pragma once
// The process-wide mixer: one OpenAL device, the buses every player plays on, and the
// per-frame work that keeps streams fed. With no device every call still works and plays nothing.
#include <string>
#include <string_view>

namespace engine {

class Mixer {
public:
    Mixer() = delete;

    static constexpr int MASTER = 0;           ///< index of the bus every other bus feeds
    static constexpr float SILENT_DB = -80.0f; ///< at or below this a bus or player is muted

    /// Opens the default output device; with `no_device` (headless runs), or when no device opens
    /// (one log line), runs silent. Returns true when sound will be heard. Call once at start-up.
    static bool init(bool no_device = false);
    /// Opens OpenAL Soft's loopback device mixing stereo float at `rate` Hz, pulled by render()
    /// instead of a sound card (tests). False, and silent, when the extension is missing.
    static bool init_loopback(int rate = 44100);
    /// Closes the device; players keep working silently and their buffers are released first.
    /// Bus volumes return to 0 dB.
    static void shutdown();
    /// True while a device (real or loopback) mixes.
    static bool has_device();
    /// The device's output rate in Hz, 0 with none.
    static int output_rate();

    /// Mixes the next `frames` stereo frames (two floats each) into `out` on the loopback device;
    /// writes silence on any other.
    static void render(float* out, int frames);
    /// Feeds streaming players and reports players that reached their end (their `finished`
    /// signals are emitted from here). Called once per frame by the app, paused or not; `dt` in
    /// seconds advances the silent players that stand in for sound when there is no device.
    static void update(double dt);

    /// The number of buses: "Master", "Music", "SFX".
    static int bus_count();
    /// Index of the bus called `name`, -1 when there is none.
    static int bus_index(std::string_view name);
    /// Name of bus `index`; empty when out of range.
    static std::string bus_name(int index);
    /// Sets a bus's volume in dB (-inf mutes it); false, and one log line, for an unknown name.
    static bool set_bus_volume_db(std::string_view bus, float db);
    /// Sets the volume of bus `index` in dB; an index out of range does nothing.
    static void set_bus_volume_db(int index, float db);
    /// The bus's volume in dB; 0 for an unknown bus.
    static float bus_volume_db(std::string_view bus);
    /// The volume of bus `index` in dB; 0 when out of range.
    static float bus_volume_db(int index);

    /// Linear gain for a player at `volume_db` on `bus` (its bus times the master bus).
    static float gain_for(std::string_view bus, float volume_db);
};

} // namespace engine
