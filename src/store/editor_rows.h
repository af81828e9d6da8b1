#pragma once

// The words of the open list as the list editor shows them: one ordered snapshot of the Master
// rows, read lazily. Opening costs a row count and the first page of the ordered query; the
// order of every row is read only when something needs it (scrolling past the first page, an
// added word, a search). The snapshot keeps its order, as a form over a query does: an edited
// word stays where it is, an added word comes last, a deleted word leaves its place. Words of
// the first page are edited and deleted without reading the order: the order read later puts
// the first page as it stands before the words the query returns after it.

#include "store/sqlite.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace lexibor::store {

// The editor's columns, in the order it shows them.
enum class EditorColumn { Russian, English, WordType };

// The orders the editor shows the words in. Russian orders by Russian, English and WordType.
enum class EditorOrder { Russian, English, WordType };

struct EditorRow {
    std::int64_t wordId = 0;
    std::string russian;
    std::string english;
    std::string wordType;

    const std::string& text(EditorColumn column) const;
    std::string& text(EditorColumn column);
};

// The longest text the column takes, in letters.
int maxLength(EditorColumn column);

class EditorRows {
  public:
    EditorRows(Database& database, EditorOrder order);

    int size() const;
    // The row at a position in [0, size()).
    const EditorRow& row(int position);
    // The position of a word in the snapshot, if it is there.
    std::optional<int> positionOf(std::int64_t wordId);

    // Writes one column of the word at `position`.
    void setText(int position, EditorColumn column, std::string_view text);
    // Adds a word with one column filled; it comes last. Returns its position.
    int add(EditorColumn column, std::string_view text);
    // Deletes the word at `position` (its detail row goes with it).
    void remove(int position);

    // The first position at or after `from` whose Russian matches the wildcard pattern, or
    // whose English or WordType does; nullopt when there is none.
    std::optional<int> findRussian(int from, std::string_view pattern);
    std::optional<int> findEnglish(int from, std::string_view pattern);

  private:
    using Page = std::vector<EditorRow>;

    const Page& page(int index);
    Page readFirstPage();
    Page readPageByKeys(int index);
    void readOrder();
    void fillFirstPage();
    std::optional<int> firstMatch(int from, std::string_view condition, std::string_view pattern);
    void forgetPagesAfter(int position);

    Database& database_;
    EditorOrder order_;
    int count_ = 0;
    std::optional<std::vector<std::int64_t>> keys_; // every Word_ID in order, once read
    std::map<int, Page> pages_;                     // a few pages near the rows last shown
    std::optional<Statement> rowByKey_;             // prepared once rows are read by key
    // Every word the first page has held since it was read, until the order is read.
    std::unordered_set<std::int64_t> firstPageWords_;
};

} // namespace lexibor::store
