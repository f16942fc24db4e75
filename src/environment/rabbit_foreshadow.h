#pragma once
// The White Rabbit's one dash across a chapter's first room, left to right, a glimpse of the
// guide the escape run will bring. It keeps, for the life of the program, the record of the
// chapters whose dash has been shown, so each chapter shows it at most once.
#include <set>

#include "engine/core/handle.h"
#include "engine/render/placed_node.h"

namespace game {

class WhiteRabbit;

class RabbitForeshadow : public engine::PlacedNode {
public:
    static constexpr int FIRST_CHAPTER = 2;
    static constexpr int LAST_CHAPTER = 5;
    static constexpr double CROSS_TIME = 2.2;
    static constexpr float Y_LOW = 160.0f;
    static constexpr float Y_HIGH = 420.0f;
    static constexpr float START_X = -70.0f;
    static constexpr float END_X = 1220.0f;
    /// The rabbit runs this far ahead of the node.
    static constexpr float RABBIT_AHEAD = 40.0f;
    static constexpr float RABBIT_TOP_SPEED = 9999.0f;

    RabbitForeshadow();
    ~RabbitForeshadow() override;

    /// The chapter of this dash; set before it enters the scene.
    int chapter = 1;

    /// True for chapters 2 to 5 whose dash has not been shown yet.
    static bool should_run(int chapter);
    /// Notes that the chapter's dash has been shown.
    static void mark_shown(int chapter);
    /// Whether the chapter's dash has been shown.
    static bool was_shown(int chapter) { return _shown.count(chapter) > 0; }
    /// Forgets every dash shown (the escape start).
    static void reset_all() { _shown.clear(); }

    /// The height the dash crosses at in a chapter.
    static float cross_y(int chapter);
    /// The node's x after `elapsed` s of its dash (sine ease-in).
    static float x_at(double elapsed);

    WhiteRabbit* rabbit() const;
    double elapsed() const { return _elapsed; }

    void on_enter() override;
    void update(double dt) override;

private:
    engine::Handle<WhiteRabbit> _rabbit;
    double _elapsed = 0.0;
    bool _started = false;

    static inline std::set<int> _shown;
};

} // namespace game
