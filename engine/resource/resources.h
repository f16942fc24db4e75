#pragma once
// Loads the game's data by path relative to the data root (next to the executable, or the folder
// given with --data): pictures, sounds, music, shader programs, fonts and text. Every result is
// cached by path. A missing or broken file gives nullptr and one log line naming the path and the
// reason, never a crash, so the caller can fall back (no picture, silence, the plain program).
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioSample;
class Font;
class MusicStream;
class Shader;
class Texture;

class Resources {
public:
    /// Resources reading from `data_root`; empty means the folder of the running executable.
    explicit Resources(std::string data_root = {});
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    /// The process-wide instance the game loads through; the app sets its root and headless flag.
    static Resources& global();

    /// Changes the data root and forgets everything cached.
    void set_data_root(std::string dir);
    /// The data root, without a trailing '/'.
    const std::string& data_root() const { return _root; }
    /// Where `path` lies on disk: relative paths under the data root, absolute ones as they are.
    std::string full_path(std::string_view path) const;

    /// Headless runs load pictures for their size only: nothing is uploaded or scaled.
    void set_headless(bool headless) { _headless = headless; }
    bool is_headless() const { return _headless; }

    /// A picture (PNG, JPEG) as a texture, scaled down to fit `max_size` on its longer side when
    /// non-zero; the decoded pixels are freed after upload. Cached by path and max size.
    std::shared_ptr<Texture> load_texture(const std::string& path, int max_size = 0);
    /// A sound file (WAV, Ogg Vorbis, MP3) decoded whole: short effects. Cached by path.
    std::shared_ptr<AudioSample> load_audio(const std::string& path);
    /// A sound file streamed while it plays: music. Cached by path (each player streams on its own).
    std::shared_ptr<MusicStream> load_music(const std::string& path);
    /// The shader program "shaders/NAME.glsl" (compiled on first draw). Cached by name.
    std::shared_ptr<Shader> load_shader(const std::string& name);
    /// A font file (TTF, OTF, TTC); sizes are chosen per draw. Cached by path.
    std::shared_ptr<Font> load_font(const std::string& path);
    /// The whole text of a file (scene descriptions); nullopt, logged once per path, when missing.
    std::optional<std::string> read_text(const std::string& path);

    /// True when `path` names a file or folder under the data root.
    bool exists(const std::string& path) const;
    /// Names of the entries of a folder (files and folders, hidden ones too), sorted; empty when
    /// the folder is missing.
    std::vector<std::string> list_dir(const std::string& path) const;

    /// Forgets every cached result (and every remembered failure).
    void clear();

private:
    // Logs the failure once per path and remembers it so later calls stay quiet.
    void fail(const std::string& key, const std::string& path, const std::string& reason);
    bool failed_before(const std::string& key) const { return _failed.count(key) != 0; }

    std::string _root;
    bool _headless = false;
    bool _is_global = false;
    std::map<std::string, std::shared_ptr<Texture>> _textures;
    std::map<std::string, std::shared_ptr<AudioSample>> _samples;
    std::map<std::string, std::shared_ptr<MusicStream>> _music;
    std::map<std::string, std::shared_ptr<Shader>> _shaders;
    std::map<std::string, std::shared_ptr<Font>> _fonts;
    std::set<std::string> _failed;
};

} // namespace engine
