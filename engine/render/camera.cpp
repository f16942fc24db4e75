#include "engine/render/camera.h"

#include "engine/core/scene_tree.h"
#include "engine/render/viewport.h"

namespace engine {

Camera::Camera(std::string name) : PlacedNode(std::move(name)) {}

void Camera::activate() {
    if (tree()) tree()->service<Viewport>().set_current_camera(this);
}

bool Camera::is_current() const { return tree() && tree()->service<Viewport>().current_camera() == this; }

void Camera::on_enter() {
    // The first camera in a tree takes over without being asked.
    if (!tree()->service<Viewport>().current_camera()) activate();
}

void Camera::on_exit() {
    if (is_current()) tree()->service<Viewport>().set_current_camera(nullptr);
}

} // namespace engine
