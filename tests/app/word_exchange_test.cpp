// File › Import and File › Export on real list files, with the files picked and the message boxes
// answered by script.

#include "app/main_window.h"
#include "app/progress_window.h"
#include "help/context_help.h"
#include "help/manual.h"
#include "notice/notice_box.h"
#include "store/list_file.h"
#include "store/word_rows.h"
#include "support/list_fixture.h"
#include "support/run_tool.h"
#include "support/test_services.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lexibor::app {
namespace {

using lexibor::testing::addWord;
using lexibor::testing::fileBytes;
using lexibor::testing::writeFile;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The folder of sample KDE documents; it ends with a slash, so a file name appended to it makes a
// full path.
const std::string dataFolder = LEXIBOR_TEST_DATA "/kvtml/";

// Gives a path as the QString that the scripted file picks and the expected messages are compared
// with.
QString q(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// A word as the test compares it: Russian, English, class, then its detail fields by name.
std::string describe(const store::WordRow& word) {
    // Fields join with "|", and only non-empty string details are appended: кошка with GenSing
    // "кошки" gives "кошка|the cat's, female|Noun|GenSing=кошки", while О'Нил with an empty
    // GenSing gives just "О'Нил|O'Neill|Other".
    std::string text = word.russian + "|" + word.english + "|" + word.wordType;
    for (const store::DetailField& field : word.details) {
        // get_if yields null for a value that is not a string, so details of other kinds never
        // appear in the description.
        if (const auto* value = std::get_if<std::string>(&field.value); value && !value->empty()) {
            text += "|" + std::string(field.column->name) + "=" + *value;
        }
    }
    return text;
}

// env_ is declared before window_, so it is built first and window_ can be constructed with
// env_.services.
class WordExchangeTest : public ::testing::Test {
  protected:
    // Opens a new list holding the word кот, with the list editor.
    void openList(const std::string& name = "Words.mdb") {
        // listPath_ is kept so that later checks can read the saved file with the list tool.
        listPath_ = env_.dir / name;
        store::buildNewList(listPath_);
        {
            store::OpenList list(listPath_);
            addWord(list.database(), "кот", "cat", "Noun");
            list.save();
        }
        // The pick is queued before "open" runs, so the file dialog that the command shows is
        // answered with this path.
        env_.files.picks.push_back(q(listPath_));
        window_.runCommand("open");
        ASSERT_TRUE(window_.session().isOpen());
    }

    // Adds a word that stays pending, as an edit in the grid does.
    void changeList() {
        // The word goes straight into the open database, and markChanged records it as pending;
        // tests use this to check that a failed or cancelled import leaves the change pending.
        addWord(window_.session().list().database(), "пёс", "dog", "Noun");
        window_.session().markChanged();
    }

    void importFile(const std::filesystem::path& path) {
        // Each call queues exactly one pick, which the import command's file dialog takes.
        env_.files.picks.push_back(q(path));
        window_.runCommand("import");
    }

    std::vector<std::string> words() {
        std::vector<std::string> found;
        store::forEachWord(window_.session().list().database(),
                           [&](const store::WordRow& word) { found.push_back(describe(word)); });
        return found;
    }

    // Returns -1 when there is no grid, so a missing editor is told apart from an empty one.
    int editorRows() {
        auto* grid = window_.findChild<QTableView*>();
        return grid ? grid->model()->rowCount() : -1;
    }

    lexibor::testing::TestServices env_;
    MainWindow window_{env_.services};
    std::filesystem::path listPath_;
};

TEST_F(WordExchangeTest, ImportsCsvAsPendingChangesTheEditorShows) {
    openList();
    const int rowsBefore = editorRows();
    const auto csv = env_.dir / "words.csv";
    // The CSV uses CRLF line ends, has a quoted field holding a comma and an apostrophe, and ends
    // with an empty GenSing; the expected words have the quotes removed and no GenSing on О'Нил.
    writeFile(csv, "Russian,English,WordType,GenSing\r\n"
                   "кошка,\"the cat's, female\",Noun,кошки\r\n"
                   "О'Нил,O'Neill,Other,\r\n");
    importFile(csv);

    EXPECT_EQ(env_.files.titles.back(), "Import Words");
    EXPECT_EQ(env_.files.starts.back(), q(env_.dir.path()))
        << "the dialog starts in the list's folder";
    EXPECT_THAT(words(), ElementsAre("кот|cat|Noun", "кошка|the cat's, female|Noun|GenSing=кошки",
                                     "О'Нил|O'Neill|Other"));
    EXPECT_TRUE(window_.session().isChanged());
    EXPECT_EQ(editorRows(), rowsBefore + 2) << "the list editor shows the new words";
    notice::NoticeBox* shown = window_.notices().current();
    ASSERT_TRUE(shown);
    // The notice names the list by its file name without the extension: Words.mdb gives "Words".
    EXPECT_EQ(shown->notice().message, "2 words imported from " + q(csv) + " into Words.");

    // The list is saved and closed so that the list tool reads the words from disk, numbered 1 to
    // 3 in entry order.
    window_.runCommand("save");
    ASSERT_TRUE(window_.closeList());
    EXPECT_EQ(lexibor::testing::runListTool({"words", listPath_.string()}).out,
              "1\tкот\tcat\tNoun\n2\tкошка\tthe cat's, female\tNoun\n3\tО'Нил\tO'Neill\tOther\n")
        << "the words were saved with the list";
}

TEST_F(WordExchangeTest, ImportsTheWordsAndFormsOfKdeDocuments) {
    openList();
    const int rowsBefore = editorRows();
    importFile(dataFolder + "cyrillic.kvtml");
    importFile(dataFolder + "inflections.kvtml");
    const std::vector<std::string> imported = words();
    // One word comes from the list itself, 3 from cyrillic.kvtml and 6 from inflections.kvtml, so
    // indices 1 to 3 are the first document's words and index 4 is the first of the second's.
    ASSERT_EQ(imported.size(), 1u + 3u + 6u);
    EXPECT_EQ(imported[1], "дом|house|Other");
    EXPECT_EQ(imported[3], "Быть, «был»|to be (in the past)|Other");
    EXPECT_THAT(imported[4], HasSubstr("книга|"));
    EXPECT_THAT(imported[4], HasSubstr("|Noun|"));
    EXPECT_THAT(imported[4], HasSubstr("|GenSing=книги|"));
    EXPECT_EQ(editorRows(), rowsBefore + 9);
}

TEST_F(WordExchangeTest, AFaultyFileImportsNothingAndNamesTheLineAtFault) {
    struct Case {
        std::string file;
        std::string contents; // empty: a sample document
        const char* line;
        const char* fault;
    };
    // An empty contents value means the file is a sample document read from dataFolder; otherwise
    // the text is written into the test folder under that name.
    const std::vector<Case> cases{
        {dataFolder + "malformed.kvtml", "", "line 19 of", "not well-formed XML"},
        {"short.csv", "Russian,English,WordType\nкошка,cat,Noun\nпёс,dog\n", "line 3 of", "fields"},
        {"unknown.csv", "Russian,English,WordType,Nominative\nкошка,cat,Noun,x\n", "line 1 of",
         "Nominative"},
    };
    openList();
    // The pending word is added once, before any case runs, so every case checks that the list
    // still holds exactly кот and пёс.
    changeList();
    for (const Case& fault : cases) {
        std::filesystem::path path = fault.file;
        if (!fault.contents.empty()) {
            path = env_.dir / fault.file;
            writeFile(path, fault.contents);
        }
        // Readies the scripted message box for a message holding this text; for example, the short
        // CSV's third line, пёс,dog, has two of its three fields.
        env_.questions.expect(fault.line);
        importFile(path);
        // Asserting here keeps back() from being read on an empty list.
        ASSERT_FALSE(env_.questions.asked.empty());
        const MessageRequest& told = env_.questions.asked.back();
        EXPECT_EQ(told.title, "Import Words");
        EXPECT_THAT(told.text.toStdString(), HasSubstr("Nothing was imported"));
        EXPECT_THAT(told.text.toStdString(), HasSubstr(fault.fault)) << fault.file;
        EXPECT_THAT(words(), ElementsAre("кот|cat|Noun", "пёс|dog|Noun")) << fault.file;
        EXPECT_TRUE(window_.session().isChanged()) << "the pending change stays pending";
    }
}

// Presses the progress window's Cancel button once the import has added some of its words.
class CancelWhenUnderWay : public QObject {
  public:
    // A zero-interval timer fires each time the event loop runs, so look keeps checking while the
    // import's progress window is processing events.
    explicit CancelWhenUnderWay(QWidget& frame) : frame_(frame) {
        connect(&timer_, &QTimer::timeout, this, &CancelWhenUnderWay::look);
        timer_.start(0);
    }

    int cancelledAt = 0; // the bar's value when Cancel was pressed
    int maximum = 0;
    int helpContext = 0;

  private:
    void look() {
        auto* window = frame_.findChild<ProgressWindow*>();
        auto* bar = window ? window->findChild<QProgressBar*>() : nullptr;
        // Waits until the bar has moved past 0, and cancelledAt, once set, makes sure Cancel is
        // clicked only once.
        if (!bar || bar->value() <= 0 || cancelledAt != 0) {
            return;
        }
        cancelledAt = bar->value();
        maximum = bar->maximum();
        // The help context is read before the click, while the progress window is still there to
        // be asked.
        helpContext = help::helpContextOf(window);
        QTest::mouseClick(window->findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
    }

    QWidget& frame_;
    QTimer timer_;
};

TEST_F(WordExchangeTest, CancelLeavesTheListAsItWasWithItsPendingChanges) {
    std::string document = "<?xml version=\"1.0\"?>\n<kvtml version=\"2.0\"><identifiers>"
                           "<identifier id=\"0\"><locale>en</locale></identifier>"
                           "<identifier id=\"1\"><locale>ru</locale></identifier>"
                           "</identifiers><entries>\n";
    // 500 entries make the import long enough for the timer to see the bar between 0 and its
    // maximum.
    for (int i = 0; i < 500; ++i) {
        document += "<entry id=\"" + std::to_string(i) + "\"><translation id=\"0\"><text>word " +
                    std::to_string(i) + "</text></translation><translation id=\"1\"><text>слово " +
                    std::to_string(i) + "</text></translation></entry>\n";
    }
    document += "</entries></kvtml>\n";
    const auto path = env_.dir / "many.kvtml";
    writeFile(path, document);
    openList();
    changeList();
    // Opens the list editor so that editorRows finds a grid rather than returning -1.
    window_.runCommand("edit");
    const int rowsBefore = editorRows();

    // The canceller is made before importFile, so its timer is already running when the import
    // starts.
    const CancelWhenUnderWay cancel(window_);
    importFile(path);
    EXPECT_GT(cancel.cancelledAt, 0);
    EXPECT_LT(cancel.cancelledAt, cancel.maximum) << "cancelled in the middle";
    // The topic's URL fragment must equal the topic itself, so the context maps to a topic of the
    // manual.
    EXPECT_EQ(help::topicUrl(help::topicForContext(cancel.helpContext)).fragment(),
              help::topicForContext(cancel.helpContext))
        << "the progress window has a topic of the manual";
    EXPECT_THAT(words(), ElementsAre("кот|cat|Noun", "пёс|dog|Noun"));
    EXPECT_TRUE(window_.session().isChanged());
    EXPECT_EQ(editorRows(), rowsBefore);

    window_.runCommand("save");
    ASSERT_TRUE(window_.closeList());
    EXPECT_EQ(lexibor::testing::runListTool({"words", listPath_.string()}).out,
              "1\tкот\tcat\tNoun\n2\tпёс\tdog\tNoun\n")
        << "the pending change is saved, and nothing of the import";
}

TEST_F(WordExchangeTest, ExportWritesWhatTheToolWritesAndImportsBack) {
    // The list is named First.mdb, so export suggests First.csv in the list's folder.
    openList("First.mdb");
    importFile(dataFolder + "inflections.kvtml");
    changeList();
    const auto exported = env_.dir / "first.csv";
    env_.files.picks.push_back(q(exported));
    window_.runCommand("export");
    EXPECT_EQ(env_.files.titles.back(), "Export Words");
    EXPECT_EQ(env_.files.starts.back(), q(env_.dir / "First.csv"));
    ASSERT_TRUE(window_.notices().current());
    // 8 words: кот, the 6 from inflections.kvtml and пёс from changeList.
    EXPECT_EQ(window_.notices().current()->notice().message,
              "8 words of First exported to " + q(exported) + ".");
    const std::vector<std::string> firstWords = words();

    window_.runCommand("save");
    ASSERT_TRUE(window_.closeList());
    // The exported bytes must match what the list tool writes for the same saved list.
    EXPECT_EQ(fileBytes(exported),
              lexibor::testing::runListTool({"export", (env_.dir / "First.mdb").string()}).out);

    // The exported file is imported into a new, empty list and must give the same described words
    // in the same order.
    store::buildNewList(env_.dir / "Second.mdb");
    env_.files.picks.push_back(q(env_.dir / "Second.mdb"));
    window_.runCommand("open");
    importFile(exported);
    EXPECT_EQ(words(), firstWords);
}

TEST_F(WordExchangeTest, AFailedExportSaysWhyAndLeavesNoFile) {
    openList();
    // The folder "missing" does not exist, so writing the file fails.
    const auto target = env_.dir / "missing" / "words.csv";
    env_.files.picks.push_back(q(target));
    env_.questions.expect("could not be exported");
    window_.runCommand("export");
    ASSERT_EQ(env_.questions.asked.size(), 1u);
    EXPECT_THAT(env_.questions.asked[0].text.toStdString(),
                HasSubstr("Words could not be exported to " + target.string() + ".\n\n"));
    // The failed export must not create the missing folder.
    EXPECT_FALSE(std::filesystem::exists(env_.dir / "missing"));
}

} // namespace
} // namespace lexibor::app
