/*
 * Turns program text into GL programs: the source is split at marker lines, each stage is
 * assembled from prelude and program parts, then both are compiled and linked. load() and
 * from_source() make no GL calls; that work waits for ensure_compiled(), so shaders can be created
 * before a context exists. Each object remembers the context generation its program belongs to,
 * and a different generation makes ensure_compiled() drop the old name and build again. Sampler
 * units are kept across contexts and written into the program after each successful link.
 */
#include "engine/render/shader.h"

#include "engine/core/log.h"
#include "engine/render/gpu_context.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace engine {
namespace {

#include "engine/render/builtin_shaders.inc" // PRELUDE_GLSL, generated from shaders/prelude.glsl

std::string& shader_dir() {
    static std::string dir;
    return dir;
}

std::unordered_map<std::string, std::shared_ptr<Shader>>& cache() {
    static std::unordered_map<std::string, std::shared_ptr<Shader>> c;
    return c;
}

std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Splits a program into its parts at "// @name" marker lines. Each part keeps the line number
// of its first line, so compile errors point into the file.
struct Part {
    std::string text;
    int first_line = 1;
};

// Text before the first marker goes to "common", which therefore always exists. The rest of a
// marker line is the key, inner spaces included: "// @vertex main" gives "vertex main". With
// bare_is_fragment, a source without any marker is taken whole as the fragment part.
std::map<std::string, Part> split(const std::string& source, bool bare_is_fragment) {
    std::map<std::string, Part> parts;
    std::istringstream in(source);
    std::string line, current = "common";
    bool any_marker = false;
    int n = 0;
    parts[current].first_line = 1;
    while (std::getline(in, line)) {
        ++n;
        std::string t = trim(line);
        if (t.rfind("// @", 0) == 0) {
            current = trim(t.substr(4));
            any_marker = true;
            parts[current].first_line = n + 1;
            continue;
        }
        parts[current].text += line;
        parts[current].text += '\n';
    }
    if (!any_marker && bare_is_fragment) {
        parts["fragment"] = parts["common"];
        parts["common"] = Part{};
    }
    return parts;
}

// True when `source` has a line "uniform <type> name..." (before any comment on the line).
bool declares_uniform(const std::string& source, const std::string& name) {
    std::istringstream in(source);
    std::string line;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find("//"));
        // Cutting at the semicolon, bracket or equals sign leaves the name as the last word:
        // "uniform float weights[4];" becomes "uniform float weights".
        line = line.substr(0, line.find_first_of(";[="));
        std::istringstream words(line);
        std::string w, last;
        if (!(words >> w) || w != "uniform") continue;
        while (words >> w) last = w; // qualifiers and the type come first; the name is last
        if (last == name) return true;
    }
    return false;
}

// In GLSL 3.30 and ES 3.00 the line after the directive gets the given number, so first_line is
// passed unchanged.
std::string line_directive(int line) { return "#line " + std::to_string(line) + "\n"; }

// Returns the shader name, or 0 after appending the log to `error`; appending lets one string
// collect the messages of both stages.
GLuint compile_stage(GLenum type, const std::string& text, std::string& error) {
    GLuint s = glCreateShader(type);
    const char* src = text.c_str();
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        std::string log(static_cast<std::size_t>(len > 0 ? len : 1), '\0');
        glGetShaderInfoLog(s, len, nullptr, log.data());
        error += (type == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + std::string(log.c_str());
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Builds a linked program, or 0 with the reasons in `error`.
GLuint build_program(const std::string& source, ShaderDialect dialect, std::string& error) {
    // Both stages compile before either result is tested, so one attempt reports the errors of
    // both.
    GLuint vs = compile_stage(GL_VERTEX_SHADER, Shader::stage_source(source, ShaderStage::VERTEX, dialect), error);
    GLuint fs = compile_stage(GL_FRAGMENT_SHADER, Shader::stage_source(source, ShaderStage::FRAGMENT, dialect), error);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    // Attribute locations take effect only at link time, so these calls must come before
    // glLinkProgram.
    glBindAttribLocation(p, 0, "a_position");
    glBindAttribLocation(p, 1, "a_uv");
    glBindAttribLocation(p, 2, "a_color");
    glLinkProgram(p);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
        std::string log(static_cast<std::size_t>(len > 0 ? len : 1), '\0');
        glGetProgramInfoLog(p, len, nullptr, log.data());
        error += "link: " + std::string(log.c_str());
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

} // namespace

Shader::~Shader() { release(); }

void Shader::release() {
    // A name from an earlier context may belong to a different program in the current one, so it
    // is forgotten without deleting.
    if (_program != 0 && GpuContext::owns(_gen)) glDeleteProgram(_program);
    _program = 0;
}

void Shader::set_directory(const std::string& dir) { shader_dir() = dir; }

std::string Shader::directory() {
    // Resolved on first need and then kept. SDL_GetBasePath can return null, in which case the
    // folder is relative to the working directory; SDL_free accepts null.
    if (shader_dir().empty()) {
        char* base = SDL_GetBasePath();
        shader_dir() = std::string(base ? base : "./") + "shaders";
        SDL_free(base);
    }
    return shader_dir();
}

void Shader::clear_cache() { cache().clear(); }

std::shared_ptr<Shader> Shader::from_source(const std::string& name, const std::string& source) {
    std::shared_ptr<Shader> s(new Shader());
    s->_name = name;
    s->_source = source;
    return s;
}

// The cache is asked before the folder, so changing the directory leaves already loaded names as
// they are until clear_cache().
std::shared_ptr<Shader> Shader::load(const std::string& name) {
    auto it = cache().find(name);
    if (it != cache().end()) return it->second;
    std::string path = directory() + "/" + name + ".glsl";
    std::ifstream f(path, std::ios::binary);
    std::shared_ptr<Shader> s;
    if (!f) {
        log_error("shader: cannot read " + path + "; drawing with the plain program");
        s = from_source(name, "");
        s->_missing = true;
        s->_failed = true;
        s->_error = "missing file " + path;
    } else {
        std::stringstream ss;
        ss << f.rdbuf();
        s = from_source(name, ss.str());
    }
    // Missing files are cached too, so later loads neither touch the disk nor log again.
    cache()[name] = s;
    return s;
}

// The version line must come first; then follow the prelude's common and stage parts, the
// program's common and stage parts, and last the prelude's main part. A stage the program leaves
// out gets a default body, so vertex() or fragment() is still defined.
std::string Shader::stage_source(const std::string& program_source, ShaderStage stage, ShaderDialect dialect) {
    static const std::map<std::string, Part> prelude = split(PRELUDE_GLSL, false);
    auto user = split(program_source, true);
    auto pre = [&](const char* key) {
        auto it = prelude.find(key);
        return it == prelude.end() ? std::string() : line_directive(it->second.first_line) + it->second.text;
    };
    std::string out = dialect == ShaderDialect::ES_300
                          ? "#version 300 es\nprecision highp float;\nprecision highp int;\n#define VERSION_ES 1\n"
                          : "#version 330 core\n";
    out += stage == ShaderStage::VERTEX ? "#define VERTEX_STAGE 1\n" : "#define FRAGMENT_STAGE 1\n";
    out += pre("common");
    const char* key = stage == ShaderStage::VERTEX ? "vertex" : "fragment";
    out += pre(key);
    out += line_directive(user["common"].first_line) + user["common"].text;
    auto own = user.find(key);
    if (own != user.end() && !trim(own->second.text).empty()) {
        out += line_directive(own->second.first_line) + own->second.text;
    } else if (stage == ShaderStage::VERTEX) {
        out += "void vertex() {}\n";
    } else {
        out += "vec4 fragment() { return texture(TEXTURE, UV) * COLOR; }\n";
    }
    out += pre(stage == ShaderStage::VERTEX ? "vertex main" : "fragment main");
    return out;
}

std::string Shader::check(const std::string& source, ShaderDialect dialect) {
    if (!GpuContext::is_ready()) return "no GL context";
    std::string error;
    GLuint p = build_program(source, dialect, error);
    if (p) glDeleteProgram(p);
    // An empty result means success, so a failure without a log still has to return some text.
    return p ? std::string() : (error.empty() ? std::string("unknown error") : error);
}

bool Shader::is_compiled() const { return _program != 0 && GpuContext::owns(_gen); }

bool Shader::ensure_compiled() {
    if (!GpuContext::is_ready()) return false;
    if (_gen != GpuContext::generation()) {
        // A new context: names from the old one are meaningless, so start over.
        _program = 0;
        _locations.clear();
        // A compile failure gets another try in the new context; a missing file stays failed, as
        // there is nothing to build.
        _failed = _missing;
        _gen = GpuContext::generation();
    }
    if (_program) return true;
    if (_failed) return false;
    std::string error;
    _program = build_program(_source, ShaderDialect::DESKTOP_330, error);
    if (!_program) {
        _failed = true;
        _error = error;
        log_error("shader " + _name + " does not compile; drawing with the plain program:\n" + error);
        return false;
    }
    // glUniform1i writes to the program in use, so this one is bound first, and it stays bound on
    // return.
    glUseProgram(_program);
    // The drawing's own texture is always unit 0; samplers a material sets take units 1, 2, ...
    GLint tex = glGetUniformLocation(_program, "TEXTURE");
    if (tex >= 0) glUniform1i(tex, 0);
    // Units handed out before this link, perhaps in an earlier context, are set again because a
    // newly linked program starts with its samplers at 0.
    for (auto& [n, unit] : _units) {
        GLint loc = glGetUniformLocation(_program, n.c_str());
        if (loc >= 0) glUniform1i(loc, unit);
    }
    return true;
}

int Shader::uniform_location(const std::string& name) {
    if (!is_compiled()) return -1;
    auto it = _locations.find(name);
    if (it != _locations.end()) return it->second;
    int loc = glGetUniformLocation(_program, name.c_str());
    _locations[name] = loc;
    return loc;
}

bool Shader::report_unknown(const std::string& parameter) {
    // A parameter the program declares but does not use is compiled away, yet it is not a typo.
    if (declares_uniform(_source, parameter)) return false;
    if (!_reported.insert(parameter).second) return false;
    log_error("shader " + _name + ": unknown parameter \"" + parameter + "\"");
    return true;
}

int Shader::sampler_unit(const std::string& name) {
    auto it = _units.find(name);
    if (it != _units.end()) return it->second;
    // Counting from the map's size plus one leaves unit 0 to TEXTURE: the first name gets 1, the
    // second 2, and a name keeps its unit for the shader's lifetime.
    int unit = static_cast<int>(_units.size()) + 1;
    _units[name] = unit;
    // Before compiling, only the number is recorded; ensure_compiled() sets the uniform later.
    if (is_compiled()) {
        GLint loc = uniform_location(name);
        if (loc >= 0) {
            glUseProgram(_program);
            glUniform1i(loc, unit);
        }
    }
    return unit;
}

} // namespace engine
