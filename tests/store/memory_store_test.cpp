// The answer history and the memory rows in real list files: the format upgrade of older lists,
// the refusal of newer ones, and how answers and memory are kept, found and removed.

#include "store/answer_log.h"
#include "store/list_file.h"
#include "store/memory_rows.h"
#include "store/schema.h"
#include "support/list_fixture.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace lexibor::store {
namespace {

using lexibor::testing::addWord;
using lexibor::testing::TempDir;
using ::testing::ElementsAre;

// A list as the program wrote it before it kept answers and memory, holding one word.
void writeFormatOneList(const std::filesystem::path& path) {
    // Builds a list in the current format with one saved word, then removes the four tables added
    // since format one.
    buildNewList(path);
    {
        OpenList list(path);
        addWord(list.database(), "лес", "forest", "Noun");
        list.save();
    }
    // Opened directly rather than through OpenList, so the tables can be dropped without the
    // format upgrade running first.
    Database database(path, Database::Mode::ReadWrite, kListKey);
    database.execute("DROP TABLE Answer; DROP TABLE Memory; DROP TABLE FormLabel; "
                     "DROP TABLE SchemaVersion");
}

// Collects every stored answer in the order forEachAnswer yields them.
std::vector<AnswerRecord> allAnswers(const Database& database) {
    std::vector<AnswerRecord> answers;
    forEachAnswer(database, [&](const AnswerRecord& answer) { answers.push_back(answer); });
    return answers;
}

class MemoryStore : public ::testing::Test {
  protected:
    void SetUp() override {
        buildNewList(path_);
        list_.emplace(path_);
    }
    Database& db() { return list_->database(); }

    TempDir dir_;
    std::filesystem::path path_ = dir_ / "Words.mdb";
    std::optional<OpenList> list_;
};

TEST(ListFormat, AnOlderListIsUpgradedWhenOpenedAndANewerOneIsRefusedUntouched) {
    TempDir dir;
    const auto old = dir / "Old.mdb";
    writeFormatOneList(old);
    {
        OpenList list(old);
        EXPECT_EQ(listFormatVersion(list.database()), kSchemaVersion);
        addWord(list.database(), "дом", "house", "Noun");
        // Closing without saving keeps the upgrade, which was committed on its own.
    }
    {
        OpenList list(old);
        // Only лес, saved while writing the list, is there. дом was added after the upgrade but
        // never saved.
        EXPECT_EQ(list.database().queryInteger("SELECT COUNT(*) FROM Master"), 1);
        EXPECT_EQ(listFormatVersion(list.database()), kSchemaVersion);
        // A version above kSchemaVersion makes the file look as if a newer program had written it.
        list.database().execute("UPDATE SchemaVersion SET Version = 99");
        list.save();
    }
    // Snapshot of the file's bytes, to prove the refused opening wrote nothing.
    const std::string before = lexibor::testing::fileBytes(old);
    try {
        OpenList list(old);
        FAIL() << "a newer list was opened";
    } catch (const NewerListError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("newer version of Lexibor"));
    }
    // The refused file is byte for byte as it was.
    EXPECT_EQ(lexibor::testing::fileBytes(old), before);
}

TEST_F(MemoryStore, AnswersKeepEveryFieldAndTheirOrderAndGoWithTheirWord) {
    const std::int64_t dom = addWord(db(), "дом", "house", "Noun");
    const std::int64_t kot = addWord(db(), "кот", "cat", "Noun");
    AnswerLog log(db());
    const std::vector<AnswerRecord> written{
        {dom, "General", Direction::RussianToEnglish, "Noun", true, 2300, 1'000},
        {0, "Cardinal", Direction::NumberToRussian, "Feminine Dative", false, 9100, 1'001},
        {kot, "Noun", Direction::EnglishToRussian, "Genitive Singular", false, 0, 1'002},
        // The same word in the same second is kept a second later.
        {kot, "Review", Direction::RussianToEnglish, "Noun", true, 700, 1'002},
    };
    for (const AnswerRecord& answer : written) {
        log.append(answer);
    }
    std::vector<AnswerRecord> expected = written;
    // The fourth answer is for the same word in the same second as the third, so it is stored at
    // 1'003.
    expected[3].answeredAt = 1'003;
    EXPECT_EQ(allAnswers(db()), expected);
    // A label the list does not accept is refused.
    EXPECT_THROW(log.append({dom, "Chess", Direction::RussianToEnglish, "", true, 0, 5}),
                 StoreError);

    MemoryRows memory(db());
    memory.write({kot, Direction::RussianToEnglish, 3.0, 5.0, 10, 10, 13});
    db().execute("DELETE FROM Master WHERE Word_ID = " + std::to_string(kot));
    forgetAnswers(db(), kot);
    // Four answers were stored and кот had two, so after forgetting them two remain. No memory row
    // is left for кот.
    EXPECT_EQ(allAnswers(db()).size(), 2u);
    EXPECT_FALSE(memory.find(kot, Direction::RussianToEnglish));
}

TEST_F(MemoryStore, DueWordsComeLeastRecalledFirstAndNewWordsAreThoseNeverReviewed) {
    const std::int64_t a = addWord(db(), "дом", "house", "Noun");
    const std::int64_t b = addWord(db(), "кот", "cat", "Noun");
    const std::int64_t c = addWord(db(), "лес", "forest", "Noun");
    const std::int64_t d = addWord(db(), "", "empty", "Noun");
    addWord(db(), "сад", "garden", "Noun");
    MemoryRows memory(db());
    // On day 100: a is 10 days past a stability of 5, b 4 days past 1, c not yet due.
    memory.write({a, Direction::RussianToEnglish, 5.0, 5.0, 90, 90, 95});
    memory.write({b, Direction::EnglishToRussian, 1.0, 5.0, 96, 96, 97});
    memory.write({a, Direction::EnglishToRussian, 40.0, 5.0, 99, 99, 100});
    memory.write({c, Direction::RussianToEnglish, 9.0, 5.0, 100, 100, 109});
    memory.write({d, Direction::RussianToEnglish, 1.0, 5.0, 90, 90, 91}); // no Russian: left out

    std::vector<std::pair<std::int64_t, Direction>> due;
    // Due rows come in order of how far past their stability they are. b is 4 days past 1 (ratio
    // 4), a going from Russian is 10 days past 5 (ratio 2), a going from English is 1 day past 40.
    // c is not due yet. d has no Russian text.
    for (const DueWord& word : dueWords(db(), 100)) {
        due.emplace_back(word.memory.wordId, word.memory.direction);
    }
    EXPECT_THAT(due, ElementsAre(std::pair{b, Direction::EnglishToRussian},
                                 std::pair{a, Direction::RussianToEnglish},
                                 std::pair{a, Direction::EnglishToRussian}));
    EXPECT_EQ(countDue(db(), 100), 3);
    // Only due days after the given day count: from 100 the next is c's 109, and nothing falls
    // after 109.
    EXPECT_EQ(nextDueDay(db(), 100), 109);
    EXPECT_EQ(nextDueDay(db(), 109), std::nullopt);

    std::vector<std::string> fresh;
    // Words with no memory row in this direction: кот has a row only from English, and сад has
    // none. The other words, including d, already have one.
    for (const DueWord& word : newWords(db(), Direction::RussianToEnglish, 5)) {
        fresh.push_back(word.russian);
    }
    EXPECT_THAT(fresh, ElementsAre("кот", "сад"));
    // a and d were both first reviewed from Russian on day 90; c was first reviewed on day 100.
    EXPECT_EQ(countFirstReviews(db(), Direction::RussianToEnglish, 90), 2);
}

TEST(MergeMemory, TheOtherListsAnswersAndMemoryComeUnderTheNewKeys) {
    TempDir dir;
    const auto other = dir / "Other.mdb";
    buildNewList(other);
    {
        OpenList list(other);
        Database& db = list.database();
        // Deleting this word leaves a gap before кот's key in the other list.
        const std::int64_t gone = addWord(db, "gone", "", "Other");
        const std::int64_t kot = addWord(db, "кот", "cat", "Noun");
        db.execute("DELETE FROM Master WHERE Word_ID = " + std::to_string(gone));
        AnswerLog log(db);
        log.append({kot, "General", Direction::RussianToEnglish, "Noun", true, 900, 50});
        log.append({0, "Ordinal", Direction::NumberToRussian, "Plural Dative", false, 100, 60});
        MemoryRows(db).write({kot, Direction::RussianToEnglish, 4.0, 3.0, 7, 7, 11});
        list.save();
    }
    const auto into = dir / "Into.mdb";
    buildNewList(into);
    OpenList list(into);
    Database& db = list.database();
    const std::int64_t dom = addWord(db, "дом", "house", "Noun");
    AnswerLog(db).append(
        {dom, "Noun", Direction::RussianToRussian, "Genitive Singular", true, 500, 40});
    EXPECT_EQ(list.merge(other), 1);

    // Merged words are numbered after the highest key in this list, so кот takes the key after
    // дом.
    const std::int64_t merged = dom + 1;
    std::vector<AnswerRecord> expected{
        {dom, "Noun", Direction::RussianToRussian, "Genitive Singular", true, 500, 40},
        {merged, "General", Direction::RussianToEnglish, "Noun", true, 900, 50},
        {0, "Ordinal", Direction::NumberToRussian, "Plural Dative", false, 100, 60}};
    // The answer for кот follows it to its new key. The number answer keeps word id 0, and the
    // list's own answer stays first.
    EXPECT_EQ(allAnswers(db), expected);
    EXPECT_EQ(MemoryRows(db).find(merged, Direction::RussianToEnglish),
              (MemoryRow{merged, Direction::RussianToEnglish, 4.0, 3.0, 7, 7, 11}));

    // A list written before answers were kept merges its words alone; a newer one is refused.
    const auto old = dir / "Old.mdb";
    writeFormatOneList(old);
    // The old list brings its one word, лес; it has no answers or memory to copy.
    EXPECT_EQ(list.merge(old), 1);
    {
        // Opened directly so the version can be raised without OpenList refusing the file; 3 is
        // enough to count as newer.
        Database newer(other, Database::Mode::ReadWrite, kListKey);
        newer.execute("UPDATE SchemaVersion SET Version = 3");
    }
    EXPECT_THROW(list.merge(other), NewerListError);
    // дом, кот and лес; the refused merge added nothing.
    EXPECT_EQ(db.queryInteger("SELECT COUNT(*) FROM Master"), 3);
}

} // namespace
} // namespace lexibor::store
