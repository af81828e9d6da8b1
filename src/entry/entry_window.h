#pragma once

// What the four entry windows share. Each works on the list editor's current word when it is of
// the window's class: it loads the word each time it becomes the active child window and stores
// it each time it stops being active and when it closes. Its own changed flag, once set, makes
// every store mark the open list as changed. Its boxes take at most as many letters as their
// columns hold, show Russian in a serif face, recompute the clipboard commands on focus, key-up
// and mouse-up, and pop up the Edit menu on a right click. Keys reach the command bar's
// shortcuts first, except (in most windows) V.

#include "app/says_russian.h"
#include "entry/check/candidates.h"
#include "entry/checking/form_box_marks.h"
#include "entry/checking/form_dictionary.h"
#include "entry/morph/word_pieces.h"
#include "store/word_records.h"

#include <QWidget>

#include <array>
#include <cstddef>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;

namespace lexibor::app {
class Frame;
}

namespace lexibor::store {
class OpenList;
}

namespace lexibor::entry {

// How a window differs from the others before any of its own behaviour.
struct EntryKind {
    QString caption;  // Noun
    QString wordType; // the class of the words it works on
    const store::RecordLayout& layout;
    bool offersV;    // whether the V key is offered to the command bar
    int helpContext; // the manual's topic of the window, opened by F1
};

// A row of a page of forms: its label's name and caption, its box's column and tool tip.
struct FormRow {
    const char* labelName;
    const char* caption;
    std::size_t box;
    const char* toolTip = "";
};

// A box's text as UTF-8, and UTF-8 text into a box.
std::string boxText(const QLineEdit* box);
void setBoxText(QLineEdit* box, const std::string& text);

class EntryWindow : public QWidget, public app::SaysRussian {
    Q_OBJECT

  public:
    const EntryKind& kind() const { return kind_; }
    // The word loaded by the last activation, until it is stored.
    const std::optional<store::WordRecord>& record() const { return record_; }
    // Writes the boxes into the list now and keeps the word loaded, so that a save or a close
    // takes what the learner has typed so far.
    void storeEdits();
    // The word loaded, for Speak when no form box has the focus.
    QString russianToSay() const override;

  protected:
    EntryWindow(app::Frame& frame, const EntryKind& kind);

    // Completes a word just read; true when its codes must be written at once.
    virtual bool completeRecord(store::WordRecord& record) = 0;
    // Shows the word in the labels, boxes and options.
    virtual void showRecord(const store::WordRecord& record) = 0;
    // Sets the codes of the word from the options before it is written.
    virtual void takeCodes(store::WordRecord& record) const = 0;
    // The loaded word as the form checker sees it, with the options as they are chosen now;
    // nullopt without a word or for a class without forms.
    virtual std::optional<check::CheckedWord> checkedWord() const { return std::nullopt; }

    // Marks the boxes of these forms whose text the Russian dictionary doubts, and offers its
    // suggestions in their context menus.
    template <typename Record, std::size_t N>
    void markDoubtfulForms(const std::array<morph::Field<Record>, N>& fields);

    // A box for the layout's text column `column`, limited to the column's length.
    QLineEdit* addTextBox(const QString& name, std::size_t column);
    // Makes an existing line edit the box of a text column (an editable combo box's line).
    void adoptTextBox(QLineEdit* box, std::size_t column);
    QLineEdit* textBox(std::size_t column) const { return boxes_.at(column); }
    // A label in the Russian face, named `name`.
    QLabel* addRussianLabel(const QString& name, int pointSize = 12);
    // A page of labelled boxes named `boxName` with the box's column appended, one row each;
    // Russian captions are shown in the Russian face.
    QWidget* addFormPage(const QString& pageName, const QString& boxName,
                         std::span<const FormRow> rows, bool russianCaptions = false);
    // Every box gets its column's text.
    void showTexts(const store::WordRecord& record);
    void markChanged() { changed_ = true; }
    store::Database& database() const;

    // The generated forms in and out of the boxes of the columns of the same names.
    template <typename Record, std::size_t N>
    Record formsInBoxes(const std::array<morph::Field<Record>, N>& fields) const;
    template <typename Record, std::size_t N>
    void showForms(const std::array<morph::Field<Record>, N>& fields, const Record& forms);

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Reads the current word into the window when it is of the window's class (activation).
    void load();
    void keepFocusInside();
    // Writes the window's boxes and options into the loaded word and lets it go (deactivation).
    void store();
    void writeRecord(store::WordRecord record);
    void reportTooLong(const QStringList& forms);
    void followActivation();
    void setActive(bool active);
    bool keptFromCommandBar(const QKeyEvent& key) const;
    bool isLoadedList() const;
    std::size_t columnOf(std::string_view name) const;
    void reportFailure(const QString& what, const std::exception& error);
    void popUpEditMenu(QLineEdit* box, const QPoint& at);

    app::Frame& frame_;
    EntryKind kind_;
    std::vector<QLineEdit*> boxes_;
    std::optional<store::WordRecord> record_;
    const store::OpenList* recordList_ = nullptr; // the list the record was read from
    bool changed_ = false;
    bool active_ = false;
    FormBoxMarks* formMarks_ = nullptr;
};

template <typename Record, std::size_t N>
void EntryWindow::markDoubtfulForms(const std::array<morph::Field<Record>, N>& fields) {
    std::vector<FormBox> boxes;
    for (const morph::Field<Record>& field : fields) {
        boxes.push_back({textBox(columnOf(field.name)), field.name});
    }
    formMarks_ = new FormBoxMarks(
        FormDictionary::shared(), std::move(boxes), [this] { return checkedWord(); }, this);
}

template <typename Record, std::size_t N>
Record EntryWindow::formsInBoxes(const std::array<morph::Field<Record>, N>& fields) const {
    Record forms;
    for (const morph::Field<Record>& field : fields) {
        forms.*field.member = boxText(textBox(columnOf(field.name)));
    }
    return forms;
}

template <typename Record, std::size_t N>
void EntryWindow::showForms(const std::array<morph::Field<Record>, N>& fields,
                            const Record& forms) {
    for (const morph::Field<Record>& field : fields) {
        setBoxText(textBox(columnOf(field.name)), forms.*field.member);
    }
}

} // namespace lexibor::entry
