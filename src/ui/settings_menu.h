#pragma once
// The settings: the two volume rows (sound and music, each a label, a slider from -60 to 0 dB in
// 1-dB steps and the level as "%d dB"), the frame-rate row ("－", the cap, "＋") and the button
// back to the pause menu. The owner wires the rows to the services and the buttons to its actions.
#include "engine/ui/slider.h"
#include "src/ui/menu_layer.h"

#include <array>
#include <string>

namespace game {

class MenuButton;

/// A volume slider: a soft groove, its filled part and a small upright grabber.
class VolumeSlider : public engine::Slider {
public:
    static constexpr engine::Vec2 SIZE{200.0f, 26.0f};
    static constexpr engine::Color GROOVE{0.2f, 0.17f, 0.21f, 0.55f};
    static constexpr engine::Color FILLED{0.72f, 0.68f, 0.64f, 0.85f};
    static constexpr engine::Color GRABBER{0.26f, 0.23f, 0.28f, 1.0f};
    static constexpr engine::Color FOCUS{0.96f, 0.95f, 0.93f, 0.9f};

    VolumeSlider();
    engine::Vec2 content_min_size() const override { return SIZE; }
    void draw(engine::Canvas& canvas) override;
};

class SettingsMenu : public MenuLayer {
public:
    static constexpr engine::Color DIM{0.1f, 0.08f, 0.12f, 0.92f};
    static constexpr engine::Color TEXT{0.9f, 0.88f, 0.92f, 1.0f};
    static constexpr float GAP = 12.0f;
    static constexpr float VOL_MIN_DB = -60.0f;
    static constexpr float VOL_MAX_DB = 0.0f;
    enum Row { SOUND, MUSIC, ROW_COUNT };

    SettingsMenu();

    VolumeSlider* slider(Row row) const { return _sliders[static_cast<size_t>(row)]; }
    engine::Label* value_label(Row row) const { return _values[static_cast<size_t>(row)]; }
    engine::Label* fps_label() const { return _fps; }
    MenuButton* fps_down() const { return _down; }
    MenuButton* fps_up() const { return _up; }
    MenuButton* back() const { return _back; }

    /// "%d dB" of a level cut to a whole number toward 0.
    static std::string db_text(float db);

private:
    std::array<VolumeSlider*, ROW_COUNT> _sliders{};
    std::array<engine::Label*, ROW_COUNT> _values{};
    engine::Label* _fps = nullptr;
    MenuButton* _down = nullptr;
    MenuButton* _up = nullptr;
    MenuButton* _back = nullptr;
};

} // namespace game
