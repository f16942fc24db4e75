#pragma once
// A GLSL program by name, built from shaders/NAME.glsl on the shared prelude (shaders/prelude.glsl).
// Compiled on first use in a GL context; a program that fails logs its error once and the
// renderer draws its items with the plain program instead.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine {

enum class ShaderDialect { DESKTOP_330, ES_300 };
enum class ShaderStage { VERTEX, FRAGMENT };

class Shader {
public:
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    /// The program shaders/NAME.glsl (cached by name); a missing file logs once and gives a program that never compiles.
    static std::shared_ptr<Shader> load(const std::string& name);
    /// A program from source text (same file convention); not cached.
    static std::shared_ptr<Shader> from_source(const std::string& name, const std::string& source);
    /// The folder load() reads from; default: "shaders" next to the executable.
    static void set_directory(const std::string& dir);
    static std::string directory();
    /// Forgets cached programs (tests; a new GL context recompiles them anyway).
    static void clear_cache();

    /// The full text of one stage as the GPU sees it (prelude, program, main).
    static std::string stage_source(const std::string& program_source, ShaderStage stage, ShaderDialect dialect);
    /// Compiles and links `source` in the current context without keeping it; the error log, or empty when it builds.
    static std::string check(const std::string& source, ShaderDialect dialect);

    const std::string& name() const { return _name; }
    const std::string& source() const { return _source; }
    /// Compiles on first call in a context; false when it fails (the error is in error()).
    bool ensure_compiled();
    /// True once compiled and linked in the current context.
    bool is_compiled() const;
    /// True once a compile was tried and failed (in this context).
    bool has_failed() const { return _failed; }
    const std::string& error() const { return _error; }

    /// GL program name (0 when not compiled). For the renderer.
    unsigned int gl_program() const { return _program; }
    /// Uniform location by name, -1 when the program has none (cached).
    int uniform_location(const std::string& name);
    /// Logs "unknown parameter" once per name for this program; true the first time.
    bool report_unknown(const std::string& parameter);
    /// Texture unit of a sampler uniform set by a material (1, 2, ... in order of first use). For the renderer.
    int sampler_unit(const std::string& name);

private:
    Shader() = default;
    void release();

    std::string _name;
    std::string _source;
    bool _missing = false;
    unsigned int _program = 0;
    std::uint64_t _gen = 0;
    bool _failed = false;
    std::string _error;
    std::unordered_map<std::string, int> _locations;
    std::unordered_map<std::string, int> _units;
    std::unordered_set<std::string> _reported;
};

} // namespace engine
