#pragma once
// The cutscenes of the run as constant data: the prologue's story and the five boss scenes keyed
// by chapter (0 to 5), and the five victory scenes (1 to 5). Each is a run of storybook pages and
// a finale page; a boss scene may name a puppet play and carry its speech lines, a victory scene
// carries the farewell of its boss. Read by the cutscene player.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vec2.h"
#include "src/visual/storybook_panel.h"

namespace game {

/// The farewell of a beaten boss: its puppet's picture, height, bubble lift and lines.
struct Epilogue {
    std::string art{};
    float h = 60.0f;
    float lift = 80.0f;
    std::map<std::string, std::string> lines{}; ///< "boss", and for some chapters "roduv"
};

/// One cutscene.
struct CutsceneEntry {
    std::string id{};                           ///< seen-list id (boss scenes only)
    engine::Vec2 focus{0.5f, 0.5f};             ///< room fractions the camera leans toward in the play
    std::map<std::string, std::string> lines{}; ///< the play's speech lines by key
    std::vector<StoryPage> panels{};
    StoryPage finale{};
    std::string demo{};                 ///< "cheshire", "queen", "chess" or "" for none
    std::optional<Epilogue> epilogue{}; ///< victory scenes only
};

/// Boss scenes by chapter, 0 (the prologue's story) to 5.
extern const std::map<int, CutsceneEntry> SCENES;
/// Victory scenes by chapter, 1 to 5.
extern const std::map<int, CutsceneEntry> VICTORIES;

/// Whether the puppet picture at `art` draws its figure looking left, so that a puppet made from
/// it must mirror its facing (the card guard and the phantom).
bool story_art_faces_left(std::string_view art);

} // namespace game
