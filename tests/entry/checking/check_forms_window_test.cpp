/*
 * Builds the check-forms window over a small list and reads back its table and summary. The list
 * holds a verb with one wrong stored form and a noun whose stored form is right. Each table row is
 * expected to hold the word, the field name, the stored form and the first suggestion. With a
 * dictionary path that does not exist, the window shows no rows and says the forms cannot be
 * checked.
 */
#include "entry/checking/check_forms_window.h"
#include "entry/checking/form_dictionary.h"

#include "store/list_file.h"
#include "support/list_fixture.h"
#include "support/temp_dir.h"

#include <QTableWidget>

#include <gtest/gtest.h>

namespace lexibor::entry {
namespace {

using lexibor::testing::addWord;
using lexibor::testing::TempDir;

// A list with a verb holding one doubtful form and a noun whose forms are all right.
class CheckFormsWindowTest : public ::testing::Test {
  protected:
    // dir_ is declared before list_, so the directory exists when the comma expression first
    // builds the list file and then hands the same path to OpenList.
    CheckFormsWindowTest() : list_((store::buildNewList(dir_ / "list.mdb"), dir_ / "list.mdb")) {
        store::Database& database = list_.database();
        const auto verb = addWord(database, "видеть", "see", "Verb");
        // Ya holds the wrong видею and Oni the right видят, so exactly one verb form should be
        // doubted.
        database.prepare("INSERT INTO Verb (Word_ID, Perfect, Ya, Oni) VALUES (?1, 1, ?2, ?3)")
            .bind(1, verb)
            .bind(2, std::string_view("видею"))
            .bind(3, std::string_view("видят"))
            .run();
        const auto noun = addWord(database, "книга", "book", "Noun");
        // Only GenSing is filled, and книги is right, so the noun adds no row.
        database.prepare("INSERT INTO Noun (Word_ID, Gender, GenSing) VALUES (?1, 1, ?2)")
            .bind(1, noun)
            .bind(2, std::string_view("книги"))
            .run();
    }

    TempDir dir_;
    store::OpenList list_;
};

TEST_F(CheckFormsWindowTest, ListsEveryDoubtfulStoredFormWithItsSuggestions) {
    // No loadNow call comes before the window is built, yet rows are expected, so building the
    // window gets the dictionary loaded.
    FormDictionary dictionary(check::dictionaryLocation());
    const CheckFormsWindow window(list_.database(), dictionary);
    EXPECT_EQ(window.objectName(), "frmCheckForms");
    const QTableWidget& table = window.table();
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.item(0, 0)->text(), QString::fromUtf8("видеть"));
    EXPECT_EQ(table.item(0, 1)->text(), "Ya");
    EXPECT_EQ(table.item(0, 2)->text(), QString::fromUtf8("видею"));
    EXPECT_EQ(table.item(0, 3)->text(), QString::fromUtf8("вижу"));
    // The summary counts the doubtful stored forms, which here is the single verb row.
    EXPECT_EQ(window.summary(), "The Russian dictionary doubts 1 stored form(s).");
}

TEST_F(CheckFormsWindowTest, SaysSoWithoutTheDictionary) {
    FormDictionary missing("/nonexistent/ru_RU");
    const CheckFormsWindow window(list_.database(), missing);
    EXPECT_EQ(window.table().rowCount(), 0);
    EXPECT_EQ(window.summary(),
              "The Russian dictionary is not available, so the forms cannot be checked.");
}

} // namespace
} // namespace lexibor::entry
