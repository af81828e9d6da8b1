#include "store/answer_stats.h"

#include "store/answer_log.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace lexibor::store {
namespace {

std::string kindText(std::int64_t code) {
    const auto kinds = answerKinds();
    return code >= 0 && code < static_cast<std::int64_t>(kinds.size())
               ? std::string(kinds[static_cast<std::size_t>(code)])
               : std::string();
}

std::int64_t kindCode(std::string_view kind) {
    const auto kinds = answerKinds();
    return std::ranges::find(kinds, kind) - kinds.begin();
}

struct GroupKey {
    std::int64_t day;
    std::int64_t kind;
    std::int64_t label;

    bool operator==(const GroupKey&) const = default;
};

// The tallies of the answer groups while the history is read, in one array with open
// addressing: a long history looks a group up for every answer, and a table of separately
// allocated nodes spends most of that read waiting for them to come from memory.
class GroupTallies {
  public:
    Tally& operator[](const GroupKey& key) {
        if ((used_ + 1) * 2 > slots_.size()) {
            grow();
        }
        Slot& slot = slots_[slotOf(key)];
        if (!slot.used) {
            slot = {key, {}, true};
            ++used_;
        }
        return slot.tally;
    }

    template <typename Use> void forEach(Use use) const {
        for (const Slot& slot : slots_) {
            if (slot.used) {
                use(slot.key, slot.tally);
            }
        }
    }

  private:
    struct Slot {
        GroupKey key{};
        Tally tally;
        bool used = false;
    };

    // The key's slot, or the free slot where it goes; the table is never more than half full.
    std::size_t slotOf(const GroupKey& key) const {
        const std::size_t mask = slots_.size() - 1;
        std::size_t index = spread(key) & mask;
        while (slots_[index].used && !(slots_[index].key == key)) {
            index = (index + 1) & mask;
        }
        return index;
    }

    // Mixes every bit of the key into the low bits the mask keeps.
    static std::size_t spread(const GroupKey& key) {
        std::uint64_t bits = static_cast<std::uint64_t>(key.day) * 0x9e3779b97f4a7c15ull ^
                             static_cast<std::uint64_t>(key.kind) * 0xc2b2ae3d27d4eb4full ^
                             static_cast<std::uint64_t>(key.label) * 0x165667b19e3779f9ull;
        bits ^= bits >> 29;
        bits *= 0xbf58476d1ce4e5b9ull;
        return static_cast<std::size_t>(bits ^ (bits >> 32));
    }

    void grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        for (const Slot& slot : old) {
            if (slot.used) {
                slots_[slotOf(slot.key)] = slot;
            }
        }
    }

    std::vector<Slot> slots_ = std::vector<Slot>(1024);
    std::size_t used_ = 0;
};

std::unordered_map<std::int64_t, std::string> labelTexts(const Database& database) {
    std::unordered_map<std::int64_t, std::string> texts;
    Statement rows = database.prepare("SELECT Code, Label FROM FormLabel");
    while (rows.step()) {
        texts.emplace(rows.integer(0), rows.text(1));
    }
    return texts;
}

} // namespace

std::vector<AnswerGroup> answerGroups(const Database& database) {
    // GROUP BY would have the engine sort every answer of the history first; one pass in key order
    // into a table of the few groups takes a fraction of that on a long history.
    GroupTallies tallies;
    Statement rows =
        database.prepare("SELECT AnsweredAt / 86400, Kind, Label, Correct FROM Answer");
    while (rows.step()) {
        Tally& tally = tallies[{rows.integer(0), rows.integer(1), rows.integer(2)}];
        ++tally.answers;
        tally.right += rows.integer(3);
    }
    const std::unordered_map<std::int64_t, std::string> labels = labelTexts(database);
    std::vector<std::pair<GroupKey, AnswerGroup>> keyed;
    tallies.forEach([&](const GroupKey& key, const Tally& tally) {
        const auto label = labels.find(key.label);
        keyed.push_back({key,
                         {key.day, kindText(key.kind),
                          label == labels.end() ? std::string() : label->second, tally}});
    });
    std::ranges::sort(keyed, [](const auto& a, const auto& b) {
        return std::tie(a.first.day, a.first.kind, a.second.label) <
               std::tie(b.first.day, b.first.kind, b.second.label);
    });
    std::vector<AnswerGroup> groups;
    groups.reserve(keyed.size());
    for (auto& [key, group] : keyed) {
        groups.push_back(std::move(group));
    }
    return groups;
}

std::vector<MissedWord> mostMissed(const Database& database, std::string_view kind,
                                   std::string_view label, int limit) {
    Statement rows = database.prepare(
        "SELECT Missed.Word_ID, Master.Russian, Misses FROM (SELECT Word_ID, COUNT(*) AS Misses "
        "FROM Answer WHERE Correct = 0 AND Kind = ?1 AND Label = (SELECT Code FROM FormLabel "
        "WHERE Label = ?2) GROUP BY Word_ID) AS Missed INNER JOIN Master ON Master.Word_ID = "
        "Missed.Word_ID ORDER BY Misses DESC, Missed.Word_ID LIMIT ?3");
    rows.bind(1, kindCode(kind)).bind(2, label).bind(3, std::int64_t{limit});
    std::vector<MissedWord> words;
    while (rows.step()) {
        words.push_back({rows.integer(0), rows.text(1), rows.integer(2)});
    }
    return words;
}

std::vector<DueOnDay> dueForecast(const Database& database, std::int64_t today, int days) {
    Statement rows =
        database.prepare("SELECT MAX(Due, ?1) AS Day, COUNT(*) FROM Memory WHERE Due < ?1 + ?2 "
                         "GROUP BY Day ORDER BY Day");
    rows.bind(1, today).bind(2, std::int64_t{days});
    std::vector<DueOnDay> forecast;
    for (int offset = 0; offset < days; ++offset) {
        forecast.push_back({today + offset, 0});
    }
    while (rows.step()) {
        forecast[static_cast<std::size_t>(rows.integer(0) - today)].words = rows.integer(1);
    }
    return forecast;
}

std::int64_t countWords(const Database& database) {
    return database.queryInteger("SELECT COUNT(*) FROM Master").value_or(0);
}

std::int64_t countWordsReviewed(const Database& database) {
    return database.queryInteger("SELECT COUNT(DISTINCT Word_ID) FROM Memory").value_or(0);
}

} // namespace lexibor::store
