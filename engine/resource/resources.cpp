/*
 * Turns paths into shared textures, sounds, music, shaders and fonts. The loaders follow one path:
 * look in the cache, stop quietly if the same key failed before, then load, and either store the
 * result or record the failure. Failures of all kinds share one set, while each kind has its own
 * cache map. The data root and the headless flag are not part of the cache keys: changing the root
 * clears everything, but the headless flag is read only on a cache miss, so it belongs before the
 * first texture load.
 */
#include "engine/resource/resources.h"

#include "engine/audio/audio_sample.h"
#include "engine/audio/music_stream.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {

std::string executable_dir() {
    std::error_code ec;
    // On Linux this link points to the running binary, so the result does not depend on the
    // working directory; if it cannot be read, the working directory is used.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return ".";
    return exe.parent_path().string();
}

std::string without_trailing_slash(std::string dir) {
    // Stops at one character so that the root folder "/" survives, while "/data//" becomes
    // "/data".
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    return dir;
}

// Reads a whole file; false with a reason when it is missing or unreadable.
bool read_all(const std::string& full, std::string& out, std::string& reason) {
    std::error_code ec;
    if (!fs::exists(full, ec)) {
        reason = "no such file";
        return false;
    }
    // Tested separately because Linux lets a folder be opened for reading and fails only at the
    // read, which would give a less useful reason.
    if (fs::is_directory(full, ec)) {
        reason = "is a folder";
        return false;
    }
    std::ifstream f(full, std::ios::binary);
    if (!f) {
        reason = "cannot be opened";
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    if (f.bad()) {
        reason = "read error";
        return false;
    }
    return true;
}

// The size Image::resized_to_fit would give, without touching pixels.
void fitted_size(int w, int h, int max_size, int& out_w, int& out_h) {
    out_w = w;
    out_h = h;
    if (max_size <= 0 || (w <= max_size && h <= max_size)) return;
    const float k = static_cast<float>(max_size) / static_cast<float>(std::max(w, h));
    out_w = std::min(max_size, std::max(1, static_cast<int>(std::lround(w * k))));
    out_h = std::min(max_size, std::max(1, static_cast<int>(std::lround(h * k))));
}

} // namespace

Resources::Resources(std::string data_root) {
    set_data_root(std::move(data_root));
}

Resources::~Resources() = default;

Resources& Resources::global() {
    // Never destroyed: textures and buffers must not outlive their device at exit.
    static Resources* r = [] {
        auto* g = new Resources();
        g->_is_global = true;
        // The constructor ran set_data_root() while _is_global was still false, so the shader
        // folder has to be set here once by hand.
        Shader::set_directory(g->_root + "/shaders");
        return g;
    }();
    return *r;
}

void Resources::set_data_root(std::string dir) {
    _root = without_trailing_slash(dir.empty() ? executable_dir() : std::move(dir));
    // Keys hold the path as the caller gave it, so the same key could name another file under the
    // new root.
    clear();
    if (_is_global) Shader::set_directory(_root + "/shaders");
}

std::string Resources::full_path(std::string_view path) const {
    if (!path.empty() && path.front() == '/') return std::string(path);
    return _root + "/" + std::string(path);
}

void Resources::fail(const std::string& key, const std::string& path, const std::string& reason) {
    // insert() reports true only for a new key, so repeated failures do not fill the log.
    if (_failed.insert(key).second) log_error("resources: cannot load " + path + ": " + reason);
}

std::shared_ptr<Texture> Resources::load_texture(const std::string& path, int max_size) {
    // Each size limit is an entry of its own, and negative limits share the unlimited one: "a.png"
    // with -1 or 0 becomes "a.png@0", with 512 "a.png@512".
    const std::string key = path + "@" + std::to_string(std::max(max_size, 0));
    if (auto it = _textures.find(key); it != _textures.end()) return it->second;
    if (failed_before(key)) return nullptr;
    std::string bytes, reason;
    if (!read_all(full_path(path), bytes, reason)) {
        fail(key, path, reason);
        return nullptr;
    }
    Image image = Image::load_memory(bytes.data(), bytes.size());
    // Drops the encoded file before the texture is made, so it does not sit in memory beside the
    // scaled copy.
    bytes = {};
    if (image.empty()) {
        // May be null, which must not reach the string concatenation below.
        const char* why = stbi_failure_reason();
        fail(key, path, std::string("not a picture it can read (") + (why ? why : "unknown") + ")");
        return nullptr;
    }
    std::shared_ptr<Texture> tex;
    if (_headless) {
        int w = 0, h = 0;
        // The picture was still decoded in full, so broken files fail in headless runs too; only
        // scaling and upload are left out.
        fitted_size(image.width(), image.height(), max_size, w, h);
        tex = Texture::create_headless(w, h);
    } else {
        tex = Texture::create(image.resized_to_fit(max_size));
    }
    if (!tex) {
        fail(key, path, "the texture could not be made");
        return nullptr;
    }
    _textures[key] = tex;
    return tex;
}

std::shared_ptr<AudioSample> Resources::load_audio(const std::string& path) {
    // The prefix is for the shared failure set: a path that failed as a sound may still be tried
    // as music. The cache map holds one kind and uses the bare path.
    const std::string key = "audio:" + path;
    if (auto it = _samples.find(path); it != _samples.end()) return it->second;
    if (failed_before(key)) return nullptr;
    std::string reason;
    auto sample = AudioSample::load_file(full_path(path), &reason);
    if (!sample) {
        fail(key, path, reason);
        return nullptr;
    }
    _samples[path] = sample;
    return sample;
}

std::shared_ptr<MusicStream> Resources::load_music(const std::string& path) {
    const std::string key = "music:" + path;
    if (auto it = _music.find(path); it != _music.end()) return it->second;
    if (failed_before(key)) return nullptr;
    std::string reason;
    auto music = MusicStream::open(full_path(path), &reason);
    if (!music) {
        fail(key, path, reason);
        return nullptr;
    }
    _music[path] = music;
    return music;
}

std::shared_ptr<Shader> Resources::load_shader(const std::string& name) {
    const std::string key = "shader:" + name;
    if (auto it = _shaders.find(name); it != _shaders.end()) return it->second;
    if (failed_before(key)) return nullptr;
    const std::string path = "shaders/" + name + ".glsl";
    std::string source, reason;
    // For the global instance this read only checks the file and supplies a reason, since
    // Shader::load() is given just the name; other instances build from the text read here, under
    // their own root.
    if (!read_all(full_path(path), source, reason)) {
        fail(key, path, reason);
        return nullptr;
    }
    // The process-wide instance shares the program cache that materials use by name.
    std::shared_ptr<Shader> shader = _is_global ? Shader::load(name) : Shader::from_source(name, source);
    if (!shader) {
        fail(key, path, "the program could not be made");
        return nullptr;
    }
    _shaders[name] = shader;
    return shader;
}

std::shared_ptr<Font> Resources::load_font(const std::string& path) {
    const std::string key = "font:" + path;
    if (auto it = _fonts.find(path); it != _fonts.end()) return it->second;
    if (failed_before(key)) return nullptr;
    std::error_code ec;
    const std::string full = full_path(path);
    // Checked here: given a name that is not a file, the font loader would ask fontconfig for a
    // look-alike instead of failing.
    if (!fs::is_regular_file(full, ec)) {
        fail(key, path, fs::exists(full, ec) ? "is a folder" : "no such file");
        return nullptr;
    }
    auto font = Font::load(full);
    if (!font) {
        // Entered directly instead of through fail(), which would log the same failure a second
        // time.
        _failed.insert(key); // the font loader has logged the path and the reason
        return nullptr;
    }
    _fonts[path] = font;
    return font;
}

std::optional<std::string> Resources::read_text(const std::string& path) {
    std::string text, reason;
    if (!read_all(full_path(path), text, reason)) {
        // Only the logging is limited to once. Text is not cached and earlier failures are not
        // consulted, so each call reads the disk again and a file that appears later is found.
        fail("text:" + path, path, reason);
        return std::nullopt;
    }
    return text;
}

bool Resources::exists(const std::string& path) const {
    std::error_code ec;
    // An empty path would resolve to the data root itself and count as existing.
    return !path.empty() && fs::exists(full_path(path), ec);
}

std::vector<std::string> Resources::list_dir(const std::string& path) const {
    std::vector<std::string> names;
    std::error_code ec;
    // The error_code forms do not throw: a missing folder ends the loop before its first step, and
    // an error midway keeps the names gathered so far.
    for (fs::directory_iterator it(full_path(path), ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    // The file system's own order differs between machines; sorted, the last of two files
    // sharing a base name is the same everywhere.
    std::sort(names.begin(), names.end());
    return names;
}

void Resources::clear() {
    // Releases only the cache's own references; objects still held elsewhere live on, and a later
    // load makes a separate new one.
    _textures.clear();
    _samples.clear();
    _music.clear();
    _shaders.clear();
    _fonts.clear();
    // Paths that failed are tried again, and logged again if they still fail.
    _failed.clear();
}

} // namespace engine
