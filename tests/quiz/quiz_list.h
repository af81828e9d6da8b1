#pragma once

// A real list file in a temporary folder, open as the program holds it, with helpers to add words
// with their forms and to read the question set back.

#include "store/list_file.h"
#include "support/list_fixture.h"
#include "support/temp_dir.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lexibor::testing {

// Detail columns of a word and their values; numbers are given as text.
using Forms = std::vector<std::pair<std::string_view, std::string_view>>;

class QuizList {
  public:
    QuizList() {
        store::buildNewList(path());
        list_.emplace(path());
    }

    std::filesystem::path path() const { return dir_ / "quiz.mdb"; }
    store::OpenList& list() { return *list_; }
    store::Database& db() { return list_->database(); }

    // Adds a word and, when forms are given, its row in the detail table named by its class.
    std::int64_t word(std::string_view russian, std::string_view english, std::string_view wordType,
                      const Forms& forms = {}) {
        const std::int64_t id = addWord(db(), russian, english, wordType);
        if (forms.empty()) {
            return id;
        }
        std::string columns = "Word_ID";
        std::string values = "?1";
        for (std::size_t i = 0; i < forms.size(); ++i) {
            columns += ", " + std::string(forms[i].first);
            values += ", ?" + std::to_string(i + 2);
        }
        store::Statement insert = db().prepare("INSERT INTO " + std::string(wordType) + " (" +
                                               columns + ") VALUES (" + values + ")");
        insert.bind(1, id);
        for (std::size_t i = 0; i < forms.size(); ++i) {
            insert.bind(static_cast<int>(i + 2), forms[i].second);
        }
        insert.run();
        return id;
    }

    // Every row of a query, its columns joined by "|".
    std::vector<std::string> rows(std::string_view sql) {
        std::vector<std::string> result;
        store::Statement query = db().prepare(sql);
        while (query.step()) {
            std::string row;
            for (int column = 0; column < query.columnCount(); ++column) {
                row += (column == 0 ? "" : "|") + query.text(column);
            }
            result.push_back(row);
        }
        return result;
    }

    // The question set in table order, as "Question|Answer|label" (and "|Mul" for prepositions).
    std::vector<std::string> questions() {
        std::vector<std::string> result;
        store::Statement query = db().prepare("SELECT * FROM Test1 ORDER BY rowid");
        while (query.step()) {
            std::string row;
            for (int column = 0; column < query.columnCount(); ++column) {
                if (query.columnName(column) != "Word_ID" &&
                    query.columnName(column) != "Direction") {
                    row += (column == 0 ? "" : "|") + query.text(column);
                }
            }
            result.push_back(row);
        }
        return result;
    }

    // The labels of the question set in the order they first occur.
    std::vector<std::string> labelsInOrder() {
        std::vector<std::string> labels;
        store::Statement query = db().prepare("SELECT * FROM Test1 ORDER BY rowid");
        while (query.step()) {
            if (std::find(labels.begin(), labels.end(), query.text(2)) == labels.end()) {
                labels.push_back(query.text(2));
            }
        }
        return labels;
    }

    // Saves and releases the list, so that another program may open it.
    void close() {
        list_->save();
        list_.reset();
    }

    bool hasTable(std::string_view name) {
        return db()
            .prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1")
            .bind(1, name)
            .step();
    }

  private:
    TempDir dir_;
    std::optional<store::OpenList> list_;
};

} // namespace lexibor::testing
