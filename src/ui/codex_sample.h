#pragma once
// A codex entry's thumbnail: a small looping picture on a dark card, a few coloured shapes that
// show what the entry does (two colours merging and bursting for caramel, a vine growing, tea
// fog rising, three colours spiralling into a void, ...). Built with the entry's id; every
// update moves its loop on, and it ignores the pointer. Entries without a picture of their
// own, and unknown ids, show the bare card.
#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "engine/ui/widget.h"

#include <array>
#include <string>
#include <vector>

namespace game {

class CodexSample : public engine::Widget {
public:
    static constexpr double PERIOD = 1.2;
    static constexpr engine::Vec2 MIN_SIZE{58.0f, 46.0f};
    static constexpr engine::Vec2 C{29.0f, 23.0f};
    static constexpr engine::Color CARD{0.13f, 0.11f, 0.15f, 1.0f};
    static constexpr engine::Color CARD_BORDER{0.42f, 0.39f, 0.44f, 0.6f};
    static constexpr float CARD_RADIUS = 7.0f;
    static constexpr engine::Color RED{0.86f, 0.22f, 0.18f, 1.0f};
    static constexpr engine::Color YELLOW{0.94f, 0.76f, 0.2f, 1.0f};
    static constexpr engine::Color BLUE{0.28f, 0.5f, 0.84f, 1.0f};
    static constexpr engine::Color PURPLE{0.58f, 0.36f, 0.72f, 1.0f};
    static constexpr engine::Color GREEN{0.3f, 0.64f, 0.34f, 1.0f};
    static constexpr engine::Color INK{0.1f, 0.09f, 0.12f, 1.0f};
    static constexpr engine::Color GHOST{0.55f, 0.52f, 0.58f, 1.0f};
    static constexpr engine::Color CARAMEL_MIX{0.9f, 0.49f, 0.19f, 1.0f};
    static constexpr engine::Color SHARD_YELLOW{0.952f, 0.808f, 0.36f, 1.0f};
    static constexpr float DOT_R = 7.0f;
    static constexpr float RING_D = 32.0f;
    static constexpr float RING_W = 3.0f;
    static constexpr engine::Vec2 PUDDLE_SIZE{26.0f, 12.0f};
    static constexpr float PUDDLE_RADIUS = 8.0f;
    static constexpr float STEM_W = 4.0f;
    static constexpr float BAR_HALF = 9.0f;
    static constexpr float BAR_W = 3.0f;

    enum class Kind { DOT, RING, PUDDLE, STEM, BAR };
    struct Shape {
        std::string name;
        Kind kind = Kind::DOT;
        engine::Color color;
        engine::Vec2 center; ///< in the thumbnail's pixels
        engine::Vec2 scale{1.0f, 1.0f};
        float rotation = 0.0f;
        float opacity = 1.0f;
        float radius = DOT_R;           ///< dots
        std::array<engine::Vec2, 4> points{}; ///< stems, in the thumbnail's pixels
    };

    explicit CodexSample(std::string id);

    const std::string& id() const { return _id; }
    double clock() const { return _t; }
    /// The shape called `name`, or nullptr.
    const Shape* shape(const std::string& name) const;
    const std::vector<Shape>& shapes() const { return _shapes; }
    /// Applies the id's animation at loop position k (0..1) without moving the clock.
    void apply(float k);

    engine::Vec2 content_min_size() const override { return MIN_SIZE; }
    void update(double dt) override;
    void draw(engine::Canvas& canvas) override;

private:
    Shape& add(std::string name, Kind kind, engine::Color color, engine::Vec2 offset, float opacity = 1.0f);
    Shape& get(const char* name);

    std::string _id;
    double _t = 0.0;
    std::vector<Shape> _shapes;
};

} // namespace game
