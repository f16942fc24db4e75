#pragma once
// A shader program plus the parameter values an item draws with. Several items may share one
// material; a material may bind a texture that other materials bind too.
#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

enum class BlendMode { MIX, ADD };

using UniformValue = std::variant<float, Vec2, Color, std::shared_ptr<Texture>>;

class Material {
public:
    /// A material on the program shaders/NAME.glsl.
    explicit Material(const std::string& shader_name);
    /// A material on an already made program (nullptr draws plainly).
    explicit Material(std::shared_ptr<Shader> shader);
    /// Shorthand for std::make_shared<Material>(shader_name).
    static std::shared_ptr<Material> create(const std::string& shader_name);

    /// Sets a float parameter (uniform float).
    void set_uniform(const std::string& name, float value);
    /// Sets a vec2 parameter.
    void set_uniform(const std::string& name, Vec2 value);
    /// Sets a vec4 parameter from a colour.
    void set_uniform(const std::string& name, Color value);
    /// Binds a texture to a sampler2D parameter; the material keeps it alive. nullptr unbinds.
    void set_uniform(const std::string& name, std::shared_ptr<Texture> texture);
    /// The value last set under `name`, or nullptr.
    const UniformValue* uniform(const std::string& name) const;
    /// Every parameter in the order first set.
    const std::vector<std::pair<std::string, UniformValue>>& uniforms() const { return _uniforms; }

    const std::shared_ptr<Shader>& shader() const { return _shader; }
    BlendMode blend = BlendMode::MIX;
    /// Bumped by every set_uniform: the renderer re-sends values only when it changed.
    std::uint64_t revision() const { return _revision; }

private:
    void put(const std::string& name, UniformValue value);

    std::shared_ptr<Shader> _shader;
    std::vector<std::pair<std::string, UniformValue>> _uniforms;
    std::uint64_t _revision = 0;
};

} // namespace engine
