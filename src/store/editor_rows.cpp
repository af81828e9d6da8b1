#include "store/editor_rows.h"

#include "store/answer_log.h"
#include "store/schema.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <unordered_set>

namespace lexibor::store {
namespace {

constexpr int pageSize = 64;
constexpr std::size_t pagesKept = 16;

constexpr std::array<std::string_view, 3> columnNames{"Russian", "English", "WordType"};
constexpr std::array rowFields{&EditorRow::russian, &EditorRow::english, &EditorRow::wordType};

// Word_ID last, so that words that compare equal keep one order from query to query; the
// indexes of a list end in the key, so each order is read straight from its index.
std::string orderClause(EditorOrder order) {
    switch (order) {
    case EditorOrder::English:
        return " ORDER BY English, Word_ID";
    case EditorOrder::WordType:
        return " ORDER BY WordType, Word_ID";
    case EditorOrder::Russian:
        break;
    }
    return " ORDER BY Russian, English, WordType, Word_ID";
}

std::string columnName(EditorColumn column) {
    return std::string(columnNames[static_cast<std::size_t>(column)]);
}

const TableDefinition& masterTable() {
    return listTables().front();
}

int pageOf(int position) {
    return position / pageSize;
}

// Browsing a long list reads every page of an index again and again (the row count, the
// order, a search). A page cache that holds a list of 100,000 words keeps those passes in memory;
// the engine's default of 2 MB is smaller than one index of such a list.
Database& withBrowsingCache(Database& database) {
    database.execute("PRAGMA cache_size = -16384");
    return database;
}

} // namespace

const std::string& EditorRow::text(EditorColumn column) const {
    return this->*rowFields[static_cast<std::size_t>(column)];
}

std::string& EditorRow::text(EditorColumn column) {
    return this->*rowFields[static_cast<std::size_t>(column)];
}

int maxLength(EditorColumn column) {
    return findColumn(masterTable(), columnNames[static_cast<std::size_t>(column)])->size;
}

EditorRows::EditorRows(Database& database, EditorOrder order)
    : database_(withBrowsingCache(database)), order_(order),
      count_(static_cast<int>(database.queryInteger("SELECT count(*) FROM Master").value_or(0))) {}

int EditorRows::size() const {
    return keys_ ? static_cast<int>(keys_->size()) : count_;
}

const EditorRow& EditorRows::row(int position) {
    const Page& rows = page(pageOf(position));
    return rows.at(static_cast<std::size_t>(position % pageSize));
}

const EditorRows::Page& EditorRows::page(int index) {
    if (const auto found = pages_.find(index); found != pages_.end()) {
        return found->second;
    }
    Page rows = (index == 0 && !keys_) ? readFirstPage() : readPageByKeys(index);
    while (pages_.size() >= pagesKept) {
        const auto farthest = std::max_element(pages_.begin(), pages_.end(), [&](auto& a, auto& b) {
            return std::abs(a.first - index) < std::abs(b.first - index);
        });
        pages_.erase(farthest);
    }
    return pages_.emplace(index, std::move(rows)).first->second;
}

// The first page comes straight from the ordered query, so that a list shows its first screen
// without reading the order of every word.
EditorRows::Page EditorRows::readFirstPage() {
    Statement query = database_.prepare("SELECT Word_ID, Russian, English, WordType FROM Master" +
                                        orderClause(order_) + " LIMIT ?1");
    query.bind(1, std::int64_t{pageSize});
    Page rows;
    while (query.step()) {
        rows.push_back({query.integer(0), query.text(1), query.text(2), query.text(3)});
        firstPageWords_.insert(rows.back().wordId);
    }
    return rows;
}

// After a deletion on the first page, before the order is read: the word that followed the
// page in the snapshot moves up into it. It is the first word of the query that the page has
// never held, as only words the page held have been edited.
void EditorRows::fillFirstPage() {
    Page& rows = pages_.at(0);
    if (static_cast<int>(rows.size()) >= std::min(count_, pageSize)) {
        return;
    }
    Statement query = database_.prepare("SELECT Word_ID, Russian, English, WordType FROM Master" +
                                        orderClause(order_));
    while (query.step()) {
        if (!firstPageWords_.contains(query.integer(0))) {
            rows.push_back({query.integer(0), query.text(1), query.text(2), query.text(3)});
            firstPageWords_.insert(rows.back().wordId);
            return;
        }
    }
}

EditorRows::Page EditorRows::readPageByKeys(int index) {
    readOrder();
    const auto first = static_cast<std::size_t>(index) * pageSize;
    const auto last = std::min(keys_->size(), first + pageSize);
    if (!rowByKey_) {
        rowByKey_ =
            database_.prepare("SELECT Russian, English, WordType FROM Master WHERE Word_ID = ?1");
    }
    Page rows;
    for (std::size_t i = first; i < last; ++i) {
        const std::int64_t key = (*keys_)[i];
        rowByKey_->bind(1, key);
        if (rowByKey_->step()) {
            rows.push_back({key, rowByKey_->text(0), rowByKey_->text(1), rowByKey_->text(2)});
        } else {
            rows.push_back({key, {}, {}, {}});
        }
        rowByKey_->reset();
    }
    return rows;
}

// The first page as it stands (its edited words in their places, its deleted words gone), then
// every other word in the query's order: words the first page never held have not changed.
void EditorRows::readOrder() {
    if (keys_) {
        return;
    }
    std::vector<std::int64_t> keys;
    keys.reserve(static_cast<std::size_t>(count_));
    if (const auto first = pages_.find(0); first != pages_.end()) {
        for (const EditorRow& row : first->second) {
            keys.push_back(row.wordId);
        }
    }
    Statement query = database_.prepare("SELECT Word_ID FROM Master" + orderClause(order_));
    while (query.step()) {
        if (const std::int64_t key = query.integer(0); !firstPageWords_.contains(key)) {
            keys.push_back(key);
        }
    }
    keys_ = std::move(keys);
    firstPageWords_.clear();
}

std::optional<int> EditorRows::positionOf(std::int64_t wordId) {
    readOrder();
    const auto found = std::find(keys_->begin(), keys_->end(), wordId);
    if (found == keys_->end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - keys_->begin());
}

void EditorRows::setText(int position, EditorColumn column, std::string_view text) {
    const std::int64_t key = row(position).wordId;
    database_.prepare("UPDATE Master SET " + columnName(column) + " = ?1 WHERE Word_ID = ?2")
        .bind(1, text)
        .bind(2, key)
        .run();
    if (const auto cached = pages_.find(pageOf(position)); cached != pages_.end()) {
        cached->second.at(static_cast<std::size_t>(position % pageSize)).text(column) = text;
    }
}

int EditorRows::add(EditorColumn column, std::string_view text) {
    readOrder();
    database_.prepare("INSERT INTO Master (" + columnName(column) + ") VALUES (?1)")
        .bind(1, text)
        .run();
    keys_->push_back(database_.lastInsertId());
    const int position = size() - 1;
    forgetPagesAfter(position);
    return position;
}

void EditorRows::remove(int position) {
    const std::int64_t key = row(position).wordId;
    database_.prepare("DELETE FROM Master WHERE Word_ID = ?1").bind(1, key).run();
    forgetAnswers(database_, key); // the memory of the word goes with it by its relation
    if (keys_) {
        keys_->erase(keys_->begin() + position);
        forgetPagesAfter(position);
        return;
    }
    // Only a first-page word is reached without the order.
    Page& first = pages_.at(0);
    first.erase(first.begin() + position);
    --count_;
    fillFirstPage();
}

void EditorRows::forgetPagesAfter(int position) {
    pages_.erase(pages_.lower_bound(pageOf(position)), pages_.end());
}

std::optional<int> EditorRows::findRussian(int from, std::string_view pattern) {
    return firstMatch(from, "Russian LIKE ?1", pattern);
}

std::optional<int> EditorRows::findEnglish(int from, std::string_view pattern) {
    return firstMatch(from, "English LIKE ?1 OR WordType LIKE ?1", pattern);
}

// One pass of the wildcard matcher over the table collects the matching words; the first of
// them at or after `from` in the snapshot's order is the answer. A missing value never matches.
std::optional<int> EditorRows::firstMatch(int from, std::string_view condition,
                                          std::string_view pattern) {
    readOrder();
    std::unordered_set<std::int64_t> matches;
    Statement query =
        database_.prepare("SELECT Word_ID FROM Master WHERE " + std::string(condition));
    query.bind(1, pattern);
    while (query.step()) {
        matches.insert(query.integer(0));
    }
    for (int position = std::max(from, 0); position < size(); ++position) {
        if (matches.contains((*keys_)[static_cast<std::size_t>(position)])) {
            return position;
        }
    }
    return std::nullopt;
}

} // namespace lexibor::store
