/*
 * Lays out the adjective entry window: a heading with the word, two tabbed pages of form boxes,
 * the form-type options with AutoGuess, and a usage box. The chosen form type decides which page
 * can be reached and which boxes are emptied. On each load, completeRecord and showRecord settle
 * the type from whether the Russian ends in -й, and takeCodes writes the chosen option back.
 * AutoGuess fills the boxes from the Russian, the chosen type and the forms already typed.
 */
#include "entry/adjective_window.h"

#include "app/busy_cursor.h"
#include "entry/morph/adjective_forms.h"
#include "entry/option_group.h"
#include "entry/tab_pages.h"
#include "help/manual.h"
#include "text/letters.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace lexibor::entry {
namespace {

using store::AdjectiveCode;
using Type = morph::AdjectiveFormType;

constexpr int comparativePage = 0;
constexpr int shortFormPage = 1;
constexpr std::size_t usageBox = 6;

constexpr std::array<FormRow, 2> comparativeRows{{
    {"lblAdj7", "Simple Comparative:", 0},
    {"lblAdj6", "Simple Superlative:", 1},
}};

constexpr std::array<FormRow, 4> shortFormRows{{
    {"lblAdj2", "Masculine:", 2, "Masculine Short Form"},
    {"lblAdj3", "Feminine:", 3, "Feminine Short Form"},
    {"lblAdj4", "Neuter:", 4, "Neuter Short Form"},
    {"lblAdj5", "Plural:", 5, "Plural Short Form"},
}};

// A form type's value serves both as the id of its option button and as the code stored in the
// record.
constexpr int code(Type type) {
    return static_cast<int>(type);
}

// A long-form adjective ends in -й; any other word is a short form.
bool isLongForm(const std::string& russian) {
    // Case is ignored: "новый" counts as long form, "нов" as short form.
    return text::endsWithIgnoringCase(russian, "й");
}

} // namespace

AdjectiveWindow::AdjectiveWindow(app::Frame& frame)
    : EntryWindow(frame, {"Adjective", "Adjective", store::adjectiveLayout(), false,
                          help::context::adjectiveWindow}) {
    auto* layout = new QVBoxLayout(this);
    setupHeading(layout);
    setupPages(layout);
    setupUsage(layout);
    markDoubtfulForms(morph::adjectiveFields);
}

void AdjectiveWindow::setupHeading(QVBoxLayout* layout) {
    russian_ = addRussianLabel("lblAdj0", 16);
    english_ = new QLabel(this);
    english_->setObjectName("lblAdj1");
    english_->setTextFormat(Qt::PlainText);
    layout->addWidget(russian_);
    layout->addWidget(english_);
}

void AdjectiveWindow::setupPages(QVBoxLayout* layout) {
    tabs_ = new TabPages("tbsOptions", this);
    tabs_->addPage("&Comparative && Superlative", "ComSup",
                   addFormPage("picOptions0", "txtAdj", comparativeRows));
    tabs_->addPage("Short Fo&rm", "Short", addFormPage("picOptions1", "txtAdj", shortFormRows));
    auto* row = new QHBoxLayout;
    row->addWidget(tabs_, 1);
    layout->addLayout(row);
    auto* column = new QVBoxLayout;
    row->addLayout(column);
    setupOptions(column);
}

void AdjectiveWindow::setupOptions(QVBoxLayout* layout) {
    auto* frame = new QGroupBox(this);
    auto* options = new QVBoxLayout(frame);
    type_ = addOptionGroup(frame, options, "optType",
                           {"&Both Long and Short Form", "Lon&g Form Only", "&Short Form Only"});
    auto* guess = new QPushButton("&AutoGuess", this);
    guess->setObjectName("cmdGuess");
    layout->addWidget(frame);
    layout->addStretch();
    layout->addWidget(guess);
    // idToggled fires for the button left as well as the one chosen; reacting only to the chosen
    // one runs typeChosen once per switch.
    connect(type_, &QButtonGroup::idToggled, this, [this](int index, bool chosen) {
        if (chosen) {
            typeChosen(index);
        }
    });
    connect(guess, &QPushButton::clicked, this, &AdjectiveWindow::autoGuess);
}

void AdjectiveWindow::setupUsage(QVBoxLayout* layout) {
    auto* label = new QLabel("Usage:", this);
    label->setObjectName("lblAdj8");
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(addTextBox("txtAdj6", usageBox), 1);
    layout->addLayout(row);
}

// A long-form-only adjective has no short forms, a short-form-only one no comparative; their
// boxes are emptied and the other page cannot be reached.
void AdjectiveWindow::typeChosen(int index) {
    // The window is marked changed first, so even a switch to Both, which clears no box, counts as
    // an edit.
    markChanged();
    switch (static_cast<Type>(index)) {
    case Type::Both:
        // Both lets the learner switch pages again after a lock.
        tabs_->setAvailable(true);
        break;
    case Type::LongOnly:
        lockPage(comparativePage);
        for (const FormRow& row : shortFormRows) {
            textBox(row.box)->clear();
        }
        break;
    case Type::ShortOnly:
        lockPage(shortFormPage);
        for (const FormRow& row : comparativeRows) {
            textBox(row.box)->clear();
        }
        break;
    }
}

void AdjectiveWindow::lockPage(int page) {
    // The page is selected before switching is turned off, so the locked page is the one left on
    // show.
    tabs_->select(page);
    tabs_->setAvailable(false);
}

// Every load writes the type: a first one for a new adjective, and the short form's type for a
// word that does not end in -й.
bool AdjectiveWindow::completeRecord(store::WordRecord& record) {
    auto& type = record.codes[AdjectiveCode::Type];
    if (!type) {
        // A record with no type loads as Both and counts as a change.
        type = code(Type::Both);
        markChanged();
    }
    if (!isLongForm(record.russian)) {
        // This runs after the default, so a word not ending in -й loads as ShortOnly whatever was
        // stored: "нов" stored as Both loads as ShortOnly.
        type = code(Type::ShortOnly);
    }
    return true;
}

void AdjectiveWindow::showRecord(const store::WordRecord& record) {
    russian_->setText(QString::fromStdString(record.russian));
    english_->setText(QString::fromStdString(record.english));
    const bool longForm = isLongForm(record.russian);
    // A long-form word may be Both or LongOnly, and a short-form word only ShortOnly, matching the
    // rule in completeRecord.
    type_->button(code(Type::Both))->setEnabled(longForm);
    type_->button(code(Type::LongOnly))->setEnabled(longForm);
    type_->button(code(Type::ShortOnly))->setEnabled(!longForm);
    showTexts(record);
    const auto type = record.codes[AdjectiveCode::Type];
    chooseOption(type_, type);
    // Only a LongOnly or ShortOnly type locks a page here, after the texts are already shown.
    if (type == code(Type::LongOnly)) {
        lockPage(comparativePage);
    } else if (type == code(Type::ShortOnly)) {
        lockPage(shortFormPage);
    }
}

void AdjectiveWindow::takeCodes(store::WordRecord& record) const {
    // With no option chosen, the record keeps the type code it had.
    if (const auto chosen = chosenOption(type_)) {
        record.codes[AdjectiveCode::Type] = chosen;
    }
}

// No type chosen runs both steps, as the rules read it.
std::optional<check::CheckedWord> AdjectiveWindow::checkedWord() const {
    if (!record()) {
        return std::nullopt;
    }
    return check::CheckedWord::adjective(record()->russian);
}

void AdjectiveWindow::autoGuess() {
    if (!record()) {
        return;
    }
    const app::BusyCursor busy;
    // checkedId is -1 while no option is chosen; the guess is then made as for Both.
    const int type = type_->checkedId();
    // The forms already in the boxes go to the guesser along with the word and the type, and its
    // result is shown in the same fields.
    showForms(morph::adjectiveFields,
              morph::guessAdjectiveForms(record()->russian,
                                         type == -1 ? Type::Both : static_cast<Type>(type),
                                         formsInBoxes(morph::adjectiveFields)));
}

} // namespace lexibor::entry
