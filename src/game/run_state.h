#pragma once
// The run-wide state of one playthrough: the relic catalogue, the relics the heroine owns,
// the intro lock that freezes every enemy while a room fades in, and the draw that deals
// the relic cards after a cleared room. Static only: it outlives every reload of the game
// scene and is cleared when a run starts or ends.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Rng;
}

namespace game {

class RunState {
public:
    RunState() = delete;

    static constexpr int TIER_BASIC = 1;
    static constexpr int TIER_ADVANCED = 2;
    static constexpr int TIER_RUNAWAY = 3;
    static constexpr int TIER_MAX = 3;
    static constexpr int MIN_OFFER = 2;

    static constexpr std::string_view TRACK_FORM = "form";   // how paint lands
    static constexpr std::string_view TRACK_REACT = "react"; // how reactions form
    static constexpr std::string_view TRACK_MOVE = "move";   // how the heroine moves
    static constexpr std::string_view TRACK_COLOR = "color"; // how colours are rewritten

    /// One relic kind of the catalogue.
    struct Relic {
        std::string_view kind;
        std::string_view track;
        int tier;
        std::string_view name;
        std::string_view desc;
    };

    /// The nineteen relic kinds in catalogue order (the candidates' order before a draw shuffles them).
    static constexpr std::array<Relic, 19> CATALOGUE = {{
        {"drip", TRACK_FORM, 1, "墨塔拉滴漏", "冲刺时脚下滴落当前颜料"},
        {"tension", TRACK_FORM, 2, "表面张力强化", "投掷的颜料凝成能踢飞的史莱姆水滴"},
        {"overflow", TRACK_FORM, 3, "调色盘溢出", "同时掷出两瓶异色，空中相撞直接成物"},
        {"spray", TRACK_FORM, 2, "扇形喷雾", "一次五股、摊得薄，靠叠涂出产物"},
        {"aerosol", TRACK_FORM, 2, "喷雾器", "按住持续喷出整片锥形颜料"},
        {"roller", TRACK_FORM, 2, "颜料滚筒", "身前一小块灌满浓度并推开敌人"},
        {"crystal", TRACK_FORM, 3, "静置结晶", "浓颜料静置 3 秒凝成一堵墙"},
        {"catalyst", TRACK_REACT, 2, "催化笔刷", "投掷更厚、扩散更快，反应更易成形"},
        {"fuse", TRACK_REACT, 3, "链式引信", "产物锁得更牢、扩得更快"},
        {"purity", TRACK_REACT, 3, "单色纯化", "纯色效果大幅强化，混色产物寿命缩短"},
        {"delay", TRACK_REACT, 3, "延迟反应", "颜色凑齐后先压 2 秒才长出来"},
        {"recoil", TRACK_MOVE, 1, "反冲鞋跟", "投掷把你向后推开"},
        {"trail", TRACK_MOVE, 1, "颜料脚印", "走路常驻留下极淡的当前色"},
        {"dilute", TRACK_COLOR, 2, "稀释剂", "落点冲淡周围已有的颜料"},
        {"cancel", TRACK_COLOR, 3, "两色相消", "每一笔先抹掉落点处的旧颜料"},
        {"funnel", TRACK_FORM, 1, "颜料漏斗", "泼洒圈大一圈"},
        {"hourglass", TRACK_REACT, 2, "厨房沙漏", "焦糖引信读秒拉长一半"},
        {"double_dip", TRACK_REACT, 3, "双蘸", "每笔有 1/4 概率额外蘸上另一个色"},
        {"ember", TRACK_REACT, 3, "余烬", "被红烧死的敌人把颜料泼回原地"},
    }};

    /// The kind ids alone, in catalogue order.
    static constexpr std::array<std::string_view, 19> KINDS = [] {
        std::array<std::string_view, 19> kinds{};
        for (std::size_t i = 0; i < kinds.size(); ++i)
            kinds[i] = CATALOGUE[i].kind;
        return kinds;
    }();

    /// A page power: it has a display name but is no relic kind (never drawn, granted or saved).
    struct PagePower {
        std::string_view id;
        std::string_view name;
    };
    static constexpr std::array<PagePower, 6> PAGE_POWERS = {{
        {"apron", "公爵夫人的围裙"},
        {"bellows", "厨房风箱"},
        {"lantern", "走廊提灯"},
        {"kite", "纸鸢"},
        {"sponge", "吸水海绵"},
        {"umbrella", "油纸伞"},
    }};

    /// Tier labels by tier number; index 0 is no tier.
    static constexpr std::array<std::string_view, 4> TIER_NAMES = {"", "基础", "进阶", "失控"};

    // Catalogue lookups.
    /// The relic's entry, or nullptr for an id outside the catalogue (page powers included).
    static const Relic* find(std::string_view kind);
    /// Whether kind is one of the nineteen relic kinds.
    static bool is_kind(std::string_view kind) { return find(kind) != nullptr; }
    /// Whether id names a page power rather than a relic kind.
    static bool is_page_power(std::string_view id);
    /// The kind's track id, "" outside the catalogue.
    static std::string_view track_of(std::string_view kind);
    /// The kind's tier, 0 outside the catalogue.
    static int tier_of(std::string_view kind);
    /// The display name of a relic kind or a page power, "" for any other id.
    static std::string_view name_of(std::string_view id);
    /// The one-line effect text of a relic kind, "" for any other id.
    static std::string_view desc_of(std::string_view kind);
    /// The label of a tier, "" outside 1..3.
    static std::string_view tier_name(int tier);
    /// The highest tier offered in a chapter: 1 in chapter 1, 2 in chapter 2, 3 from chapter 3 on.
    static int max_tier_for_chapter(int chapter);

    // Owned relics.
    /// The owned kinds in grant order, each once. Grows only while a game scene runs.
    static const std::vector<std::string>& owned() { return _owned; }
    static bool has(std::string_view kind);
    /// Adds a catalogue kind not yet owned; false with no change for "", a page power, an unknown id or
    /// a kind already owned.
    static bool grant(std::string_view kind);
    /// Empties the owned list and grants each saved kind in order (the save file's load).
    static void restore_owned(const std::vector<std::string>& kinds);

    // Intro lock: while the count is above 0 every enemy stands still.
    static int intro_lock_count() { return _intro_lock_count; }
    /// One holder begins its hold.
    static void hold_intro_lock() { ++_intro_lock_count; }
    /// One holder ends its hold; the count never falls below 0.
    static void release_intro_lock();
    /// Drops every hold (the game scene's start).
    static void clear_intro_lock() { _intro_lock_count = 0; }

    /// Up to n distinct unowned kinds in card order. `rng` may be null (the draw's own generator,
    /// seeded once per process, is used); `max_tier` caps the tier, widened when too few remain.
    static std::vector<std::string> draw(int n, engine::Rng* rng = nullptr, int max_tier = TIER_MAX);

    /// Empties the owned list and clears the intro lock (a new run, the title screen, tests).
    static void reset();

private:
    static inline std::vector<std::string> _owned;
    static inline int _intro_lock_count = 0;
};

} // namespace game
