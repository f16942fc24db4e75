#pragma once
// The emergence codex: the twelve things a player can discover (four colour reactions and
// eight mutations) and the run-wide record of which have been seen. A discovery is recorded
// once and queued as fresh for the discovery flourish; one flag remembers the first time a
// reaction product showed one of its variants. Static only: it survives scene changes.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class Codex {
public:
    Codex() = delete;

    enum class Kind { REACTION, MUTATION };

    struct Entry {
        std::string_view id;
        Kind kind;
        std::string_view name;
        std::string_view desc;
        std::string_view hint; // reactions only
    };

    /// The twelve entries in display order.
    static constexpr std::array<Entry, 12> ENTRIES = {{
        {"caramel", Kind::REACTION, "爆破焦糖（红 + 黄）",
         "高粘度。把重单位卡死在原地、护甲崩解，3 秒后过热引爆。",
         "听说同一种焦糖下锅的手法不同，炸出来的脾气也不同。"},
        {"vine", Kind::REACTION, "暴食魔藤（蓝 + 黄）",
         "吸收水分长成实体墙。遇火按 0.2 秒/节 烧过去，一路泼红，能点着下一株。",
         "同一株藤并不总长一个样——有人说它记着浇下去的东西。"},
        {"tea", Kind::REACTION, "致幻茶雾（红 + 蓝）",
         "雾里重力反转、强制内斗：轻的飘起来，所有人改扑最近的同类。",
         "这锅雾不止一个配方——有的闻起来发烫，有的闻起来更醉人。"},
        {"void", Kind::REACTION, "柴郡猫的虚无（三色齐聚）",
         "三色齐聚、每种都泼浓才撕得开。吸干周围一切，留下再也染不上色的永久死区。",
         "洞也分深浅——有的只是个坑，有的能把整页的颜色吸干净。"},
        {"truck", Kind::MUTATION, "自爆卡车",
         "柴火小猪红透了就锁定目标直冲，接触即引爆，把绯红带到半个房间外。", ""},
        {"soak", Kind::MUTATION, "稻草吸水", "小猪染蓝后原地被压垮，还顺手把自己脚下的火浇灭——蓝是拆弹手段。",
         ""},
        {"jam", Kind::MUTATION, "齿轮卡死",
         "胡桃夹子踩上焦糖：齿轮粘死、护甲崩解并转为易伤。重甲的唯一软肋。", ""},
        {"shard", Kind::MUTATION, "碎片风暴",
         "茶杯被明黄震碎，九片瓷片四处飞溅；碎片还会被风口送到半个房间外。", ""},
        {"deadfall", Kind::MUTATION, "绝对死区",
         "虚无塌缩留下永久坑洞：既是障碍，也让坑两侧的色带永远接不上。", ""},
        // The blank between "是" and "你的" belongs to the text.
        {"sneeze", Kind::MUTATION, "胡椒喷嚏",
         "胡椒雾把雾里的一切呛得打喷嚏：轻单位被吹走，你被推离原地。风是它的，也可以是 你的。", ""},
        {"ice", Kind::MUTATION, "纸上冰面",
         "湿纸鸟染蓝把水面冻住——那一带暂时不再稀释颜色。冰会化，路要重铺。", ""},
        {"dyke", Kind::MUTATION, "泪痕堤坝", "焦糖或魔藤把涌来的潮水顶住——水推不动它，它替你挡住整片汪洋。",
         ""},
    }};

    static constexpr std::string_view MUTATION_HINT = "还没见过——让敌人和颜色自己打交道。";
    static constexpr std::string_view REACTION_HINT = "还没见过——换个颜色组合，让它自己发生。";

    /// The entry of id, or nullptr for an id outside the twelve.
    static const Entry* find(std::string_view id);

    /// Records a discovery and queues it as fresh; true only the first time for one of the twelve ids.
    static bool mark(std::string_view id);
    static bool has(std::string_view id);
    /// The number of entries seen.
    static int count() { return static_cast<int>(_seen.size()); }
    /// The number of entries (12).
    static int total() { return static_cast<int>(ENTRIES.size()); }
    /// The entry's name, "" for an unknown id.
    static std::string_view name_of(std::string_view id);
    /// The entry's description, "" for an unknown id.
    static std::string_view desc_of(std::string_view id);
    /// What the codex window shows for an entry not yet seen.
    static std::string_view hint_for(std::string_view id);

    /// Records the first facet; true only the first time.
    static bool mark_facet();
    /// True once after mark_facet has returned true.
    static bool take_facet_pending();
    /// The ids marked since the last call, in marking order; the queue is emptied.
    static std::vector<std::string> take_fresh();

    /// The seen ids in order of discovery (written to the save file).
    static const std::vector<std::string>& seen() { return _seen; }
    /// Whether a product variant has ever been seen (written to the save file).
    static bool facet_seen() { return _facet_seen; }
    /// Replaces the record from a save file: seen becomes the known ids of `ids` in order, each once;
    /// unknown ids are dropped and nothing is queued as fresh.
    static void restore(const std::vector<std::string>& ids, bool facet);

    /// Starts a new record: seen, the fresh queue and the pending facet are cleared; facet_seen stays.
    static void reset();

private:
    static inline std::vector<std::string> _seen;
    static inline std::vector<std::string> _fresh;
    static inline bool _facet_seen = false;
    static inline bool _facet_pending = false;
};

} // namespace game
