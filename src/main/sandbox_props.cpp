/*
 * Reads prop, vent and medium entries from a JSON description, then builds them as child nodes of
 * a host. Reading and building are separate steps: from_json fills a plain plan and drops bad
 * entries one by one, and place later hands that plan to the shared content maker. Nodes made from
 * the plan pass through one callback that marks, attaches and counts them. A small key node, added
 * last, swaps room media while the sandbox runs.
 */
#include "src/main/sandbox_props.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "src/environment/room_content_maker.h"
#include "src/main/main.h"

namespace game {

using engine::Vec2;
using nlohmann::json;

namespace {

void skip(const std::string& where, const char* why) {
    engine::log_error("sandbox: " + where + " skipped: " + why);
}

// Writes out only once both numbers have passed, so a failed read leaves the caller's value as it
// was.
bool read_vec(const json& j, Vec2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    const double x = j[0].get<double>(), y = j[1].get<double>();
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    out = {static_cast<float>(x), static_cast<float>(y)};
    return true;
}

// A number under `key` of `obj`; `out` keeps its default when the key is absent.
bool read_number(const json& obj, const char* key, float& out) {
    // Absence counts as success, so a caller for whom the key is required has to test contains
    // itself, as the radius and angle readers do.
    if (!obj.contains(key)) return true;
    const json& j = obj[key];
    if (!j.is_number() || !std::isfinite(j.get<double>())) return false;
    out = j.get<float>();
    return true;
}

// Hands each element of an optional list to take, which returns nullptr when it accepted the
// element or the reason when it did not. A bad element does not stop the rest: a wrong third cup
// logs "cups[2] skipped" and the fourth is still read.
template <class F> void each_entry(const json& fields, const char* key, F&& take) {
    if (!fields.contains(key)) return;
    const json& list = fields[key];
    if (!list.is_array()) {
        skip(key, "wants a list");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i)
        if (const char* why = take(list[i])) skip(std::string(key) + "[" + std::to_string(i) + "]", why);
}

void read_points(const json& fields, const char* key, std::vector<Vec2>& out) {
    each_entry(fields, key, [&out](const json& e) -> const char* {
        Vec2 p;
        if (!read_vec(e, p)) return "wants [x, y]";
        out.push_back(p);
        return nullptr;
    });
}

void read_rounds(const json& fields, const char* key, std::vector<RoundEntry>& out) {
    each_entry(fields, key, [&out](const json& e) -> const char* {
        RoundEntry r;
        if (!e.is_object() || !e.contains("pos") || !read_vec(e["pos"], r.pos))
            return "wants {\"pos\": [x, y], \"radius\": r}";
        // The contains test makes the radius mandatory, and zero is refused along with negative
        // values.
        if (!e.contains("radius") || !read_number(e, "radius", r.radius) || r.radius <= 0.0f)
            return "wants a positive radius";
        out.push_back(r);
        return nullptr;
    });
}

// Shift+F7 lays the next room medium over the sandbox's room, in place of the one before.
class MediumKey : public engine::Node {
public:
    MediumKey(engine::Node& host, Vec2 room) : engine::Node("SandboxMediumKey"), _host(&host), _room(room) {}

    void on_unhandled_input(const engine::InputEvent& event) override {
        if (!event.is_key_press(engine::Key::F7) || !tree()) return;
        const engine::Input& in = tree()->service<engine::Input>();
        // Returning before consume_input leaves a plain F7 to the other handlers, where it lays
        // paint.
        if (!in.is_key_held(engine::Key::LEFT_SHIFT) && !in.is_key_held(engine::Key::RIGHT_SHIFT)) return;
        tree()->consume_input();
        // Only a medium laid by this key is replaced; those placed from the description are not
        // tracked in _current and stay.
        if (engine::Node* old = _current.get()) old->free_later();
        // There is one step more than there are kinds, the extra one meaning no medium. With 6
        // kinds the modulus is 7: after oven (5) comes 6, which is none, and then 0, rain again.
        _next = (_next + 1) % (KINDS.size() + 1);
        if (_next == KINDS.size()) {
            engine::log_line("[沙盒] 房间介质: 无");
            return;
        }
        std::unique_ptr<engine::PlacedNode> m =
            RoomContentMaker::make_medium({std::string(KINDS[_next]), MEDIUM_AT}, {}, _room);
        m->meta_set(SandboxProps::PLACED, true);
        _current = _host->add_child(std::move(m));
        engine::log_line("[沙盒] 房间介质: " + std::string(KINDS[_next]));
    }

private:
    static constexpr std::array<std::string_view, 6> KINDS{"rain",   "wax",   "mirror",
                                                           "pepper", "flood", "oven"};
    static constexpr Vec2 MEDIUM_AT{576.0f, 480.0f};
    engine::Node* _host; // the sandbox, which owns this node
    Vec2 _room;
    engine::Handle<engine::Node> _current;
    // Starts on the "none" step, so the first press moves on to index 0, rain.
    std::size_t _next = KINDS.size();
};

} // namespace

// Each reader appends to its own list in s, so one malformed key costs only its own entries;
// fields that are no object give empty lists.
SandboxProps SandboxProps::from_json(const json& fields) {
    SandboxProps s;
    if (!fields.is_object()) return s;
    RoomPlan& p = s.plan;
    read_points(fields, "cups", p.cups);
    read_rounds(fields, "puddles", p.puddles);
    read_points(fields, "roses", p.roses);
    each_entry(fields, "barriers", [&p](const json& e) -> const char* {
        BarrierEntry b;
        if (!e.is_object() || !e.contains("pos") || !read_vec(e["pos"], b.pos))
            return "wants {\"pos\": [x, y], \"rot\": radians}";
        // The rotation may be left out and then keeps the entry's default; only a value that is
        // present and not a finite number rejects the barrier.
        if (!read_number(e, "rot", b.rot)) return "wants a numeric rot";
        p.barriers.push_back(b);
        return nullptr;
    });
    read_points(fields, "bushes", p.bushes);
    read_points(fields, "trees", p.trees);
    each_entry(fields, "mirrors", [&p](const json& e) -> const char* {
        MirrorEntry m;
        if (!e.is_object() || !e.contains("pos") || !read_vec(e["pos"], m.pos))
            return "wants {\"pos\": [x, y], \"angle\": radians}";
        if (!e.contains("angle") || !read_number(e, "angle", m.angle)) return "wants a numeric angle";
        p.mirrors.push_back(m);
        return nullptr;
    });
    read_rounds(fields, "corrosion", p.corrosion);
    each_entry(fields, "media", [&p](const json& e) -> const char* {
        MediumEntry m;
        if (!e.is_object() || !e.contains("kind") || !e["kind"].is_string()) return "wants {\"kind\": name}";
        m.kind = e["kind"].get<std::string>();
        // Unknown kinds are turned away here, while the entry's index is still at hand for the
        // log.
        if (!RoomContentMaker::is_medium_kind(m.kind))
            return "is no medium (rain, wax, mirror, pepper, flood, oven)";
        // The position is optional, but a malformed one rejects the whole medium and does not fall
        // back to the default.
        if (e.contains("pos")) {
            Vec2 at;
            if (!read_vec(e["pos"], at)) return "wants a \"pos\" of [x, y]";
            m.pos = at;
        }
        p.media.push_back(m);
        return nullptr;
    });
    each_entry(fields, "vents", [&s](const json& e) -> const char* {
        SandboxVent v;
        if (!e.is_object() || !e.contains("pos") || !read_vec(e["pos"], v.pos))
            return "wants {\"pos\": [x, y], \"dir\": [x, y], \"force\": px/s}";
        // A zero direction is refused because it points nowhere; without the key the vent blows
        // along (1, 0).
        if (e.contains("dir") && (!read_vec(e["dir"], v.dir) || v.dir.length_squared() <= 0.0f))
            return "wants a non-zero \"dir\" of [x, y]";
        if (!read_number(e, "force", v.force)) return "wants a numeric force";
        s.vents.push_back(v);
        return nullptr;
    });
    return s;
}

int SandboxProps::place(engine::Node& host, Vec2 room, const std::vector<engine::Rect>& walls) const {
    int made = 0;
    // Both callbacks capture by reference, so they are valid only during this call.
    const RoomContentMaker::Resolve resolve = [&walls](Vec2 p, float r) {
        return Main::resolve_spawn(walls, p, r);
    };
    const RoomContentMaker::Take take = [&host, &made](std::unique_ptr<engine::PlacedNode> n) {
        // The mark is set before the node joins the host, so it is already there when the node
        // enters the tree.
        n->meta_set(PLACED, true);
        host.add_child(std::move(n));
        ++made;
    };
    for (PropList list : {PropList::CUPS, PropList::PUDDLES, PropList::ROSES, PropList::BARRIERS,
                          PropList::BUSHES, PropList::TREES, PropList::MIRRORS, PropList::CORROSION})
        RoomContentMaker::make_props(list, plan, {}, resolve, take);
    for (const SandboxVent& v : vents)
        take(RoomContentMaker::make_vent(v.pos, v.dir, v.force, engine::Rect{{}, room}));
    // The maker may return null for a medium, and such an entry is neither attached nor counted.
    for (const MediumEntry& m : plan.media)
        if (std::unique_ptr<engine::PlacedNode> medium = RoomContentMaker::make_medium(m, {}, room))
            take(std::move(medium));
    // Added directly and not through take: the key node carries no PLACED mark and is not in the
    // returned count, so an empty plan returns 0 yet still gains the key.
    host.add_child(std::make_unique<MediumKey>(host, room));
    return made;
}

} // namespace game
