/*
 * Keeps a material's parameters as a flat list of name and value pairs: each set_uniform()
 * overload funnels into put(), which overwrites an entry in place or appends a new one, and
 * uniform() searches the same list linearly.
 */
#include "engine/render/material.h"

namespace engine {

Material::Material(const std::string& shader_name) : _shader(Shader::load(shader_name)) {}
Material::Material(std::shared_ptr<Shader> shader) : _shader(std::move(shader)) {}

std::shared_ptr<Material> Material::create(const std::string& shader_name) {
    return std::make_shared<Material>(shader_name);
}

void Material::put(const std::string& name, UniformValue value) {
    // Counts calls, not differences: setting an equal value again still raises the revision.
    ++_revision;
    for (auto& [n, v] : _uniforms) {
        if (n == name) {
            v = std::move(value);
            return;
        }
    }
    _uniforms.emplace_back(name, std::move(value));
}

void Material::set_uniform(const std::string& name, float value) { put(name, value); }
void Material::set_uniform(const std::string& name, Vec2 value) { put(name, value); }
void Material::set_uniform(const std::string& name, Color value) { put(name, value); }
void Material::set_uniform(const std::string& name, std::shared_ptr<Texture> texture) { put(name, std::move(texture)); }

const UniformValue* Material::uniform(const std::string& name) const {
    for (auto& [n, v] : _uniforms)
        if (n == name) return &v;
    // A found pointer aims into the vector, so a later put() that appends a name may invalidate
    // it.
    return nullptr;
}

} // namespace engine
