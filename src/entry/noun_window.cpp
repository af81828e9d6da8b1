/*
 * Builds the noun entry window. It has a heading with the Russian and English words, then a grid
 * of case rows: the nominative singular is a label, and the eleven other case forms and a usage
 * line are text boxes. A column beside the grid holds the option groups and the AutoGuess button.
 * The gender and singular-only options restrict each other and empty and disable the singular or
 * plural boxes. A record comes in through showRecord and goes back through takeCodes, and
 * completeRecord gives codes to a word that has no noun record yet. AutoGuess passes the chosen
 * options and the current box text to guessNounForms and shows what comes back.
 */
#include "entry/noun_window.h"

#include "app/busy_cursor.h"
#include "entry/morph/noun_declension.h"
#include "entry/option_group.h"
#include "help/manual.h"
#include "text/letters.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace lexibor::entry {
namespace {

using store::NounCode;

// Id of the Plural button in the gender group. Option ids equal the stored gender codes, so this
// also tests a record's code.
constexpr int plural = static_cast<int>(morph::NounGender::Plural);
// Boxes 0-4 hold the singular forms and 5-10 the plural ones, in nounFields order. Box 5, the
// nominative plural, shows a plural-only noun's dictionary form.
constexpr std::size_t firstPluralBox = 5;
// The usage box follows the eleven case boxes. As the exclusive end of the plural range it is
// never locked.
constexpr std::size_t usageBox = 11;

// A case row: its label's index and caption, and its singular and plural boxes (-1: the
// nominative singular, which is a label).
struct CaseRow {
    int labelIndex;
    const char* caption;
    int singularBox;
    int pluralBox;
};

// Each label is named lblNoun plus labelIndex, so these numbers set widget names and not grid
// positions. Rows are placed in array order.
constexpr std::array<CaseRow, 6> caseRows{{
    {11, "Nominative:", -1, 5},
    {3, "Accusative:", 0, 6},
    {4, "Dative:", 1, 7},
    {5, "Genitive:", 2, 8},
    {7, "Prepositional:", 3, 9},
    {8, "Instrumental:", 4, 10},
}};

// The gender a new noun gets from its last letter.
std::int64_t guessedGender(const std::string& russian) {
    // The marks are removed so the test reads the word's own last letter, as the morph rules do.
    const std::string word = text::withoutStressMarks(russian);
    const std::string_view last = text::lastLetter(word);
    // Example: a word ending in я is guessed Feminine, one in ё Neuter and one in ы Plural. Any
    // other last letter falls through to Masculine.
    if (text::isOneOf(last, "аяь")) {
        return static_cast<std::int64_t>(morph::NounGender::Feminine);
    }
    if (text::isOneOf(last, "оеё")) {
        return static_cast<std::int64_t>(morph::NounGender::Neuter);
    }
    if (text::isOneOf(last, "иы")) {
        return static_cast<std::int64_t>(morph::NounGender::Plural);
    }
    return static_cast<std::int64_t>(morph::NounGender::Masculine);
}

} // namespace

NounWindow::NounWindow(app::Frame& frame)
    : EntryWindow(frame, {"Noun", "Noun", store::nounLayout(), false, help::context::nounWindow}) {
    // The option handlers use nominative_ and the case boxes, so setupCases has to create them
    // before setupOptions connects the handlers.
    auto* layout = new QGridLayout(this);
    setupHeading(layout);
    setupCases(layout);
    setupOptions(layout);
    markDoubtfulForms(morph::nounFields);
}

QLabel* NounWindow::addCaption(const QString& name, const QString& caption) {
    auto* label = new QLabel(caption, this);
    label->setObjectName(name);
    return label;
}

void NounWindow::setupHeading(QGridLayout* layout) {
    russian_ = addRussianLabel("lblNoun0", 16);
    english_ = new QLabel(this);
    english_->setObjectName("lblNoun1");
    // Plain text, so the English gloss is never read as rich text.
    english_->setTextFormat(Qt::PlainText);
    layout->addWidget(russian_, 0, 0, 1, 3);
    layout->addWidget(english_, 1, 0, 1, 3);
}

void NounWindow::setupCases(QGridLayout* layout) {
    // Column 0 holds captions, 1 singular forms, 2 plural forms and 3 the options. Row 2 holds the
    // column heads, and the case rows start at row 3.
    layout->addWidget(addCaption("lblNoun10", "Singular"), 2, 1, Qt::AlignHCenter);
    layout->addWidget(addCaption("lblNoun9", "Plural"), 2, 2, Qt::AlignHCenter);
    int row = 3;
    for (const CaseRow& cases : caseRows) {
        layout->addWidget(
            addCaption("lblNoun" + QString::number(cases.labelIndex), tr(cases.caption)), row, 0,
            Qt::AlignRight);
        // The nominative singular is the dictionary form itself, so its row shows a label in place
        // of a box.
        if (cases.singularBox < 0) {
            nominative_ = addRussianLabel("lblNoun2");
            nominative_->setIndent(4); // level with the text in the boxes
            layout->addWidget(nominative_, row, 1);
        } else {
            layout->addWidget(
                addTextBox("txtNoun" + QString::number(cases.singularBox), cases.singularBox), row,
                1);
        }
        layout->addWidget(addTextBox("txtNoun" + QString::number(cases.pluralBox), cases.pluralBox),
                          row, 2);
        ++row;
    }
    // After six case rows, row is 9. The usage box spans both form columns.
    layout->addWidget(addCaption("lblNoun6", "Usage:"), row, 0, Qt::AlignRight);
    layout->addWidget(addTextBox("txtNoun11", usageBox), row, 1, 1, 2);
    layout->setColumnMinimumWidth(1, 170);
    layout->setColumnMinimumWidth(2, 170);
}

void NounWindow::setupOptions(QGridLayout* layout) {
    auto* kinds = new QGroupBox(this);
    kinds->setObjectName("Frame10");
    auto* kindsLayout = new QVBoxLayout(kinds);
    gender_ = addOptionGroup(kinds, kindsLayout, "optGender",
                             {"&Masculine", "Fem&inine", "Ne&uter", "&Plural"});
    singularOnly_ = new QCheckBox("&Singular Only", kinds);
    singularOnly_->setObjectName("chkSingular");
    kindsLayout->addWidget(singularOnly_);

    auto* types = new QGroupBox(this);
    types->setObjectName("Frame11");
    auto* typesLayout = new QVBoxLayout(types);
    animacy_ = addOptionGroup(types, typesLayout, "optType", {"I&nanimate", "Anima&te"});
    typesLayout->addSpacing(8);
    declension_ = addOptionGroup(types, typesLayout, "optDecl",
                                 {"&Declinable", "Inde&clinable", "Ad&jectival Declension"});

    auto* guess = new QPushButton("&AutoGuess", this);
    guess->setObjectName("cmdGuess");

    auto* column = new QVBoxLayout;
    column->addWidget(kinds);
    column->addWidget(types);
    column->addStretch();
    column->addWidget(guess);
    // The options column spans grid rows 0-10 in column 3.
    layout->addLayout(column, 0, 3, 11, 1);

    // idToggled fires for the button being unchecked as well as the one being checked. Acting only
    // on the checked one handles each gender change once.
    connect(gender_, &QButtonGroup::idToggled, this, [this](int index, bool chosen) {
        if (chosen) {
            genderChosen(index);
        }
    });
    connect(singularOnly_, &QCheckBox::toggled, this, &NounWindow::singularOnlyToggled);
    for (QButtonGroup* group : {animacy_, declension_}) {
        connect(group, &QButtonGroup::idToggled, this, [this](int, bool chosen) {
            if (chosen) {
                markChanged();
            }
        });
    }
    connect(guess, &QPushButton::clicked, this, &NounWindow::autoGuess);
}

// A plural-only noun has no singular forms and cannot also be singular-only.
void NounWindow::genderChosen(int index) {
    // If singular-only was ticked, unticking it first runs singularOnlyToggled, which re-enables
    // the Plural option and unlocks the plural boxes. The singular boxes are then locked.
    if (index == plural) {
        singularOnly_->setChecked(false);
        singularOnly_->setEnabled(false);
        setSingularLocked(true);
        nominative_->clear();
    } else {
        singularOnly_->setEnabled(true);
        setSingularLocked(false);
    }
    markChanged();
}

// A singular-only noun has no plural forms and cannot also be plural-only.
void NounWindow::singularOnlyToggled(bool ticked) {
    // Example: ticking disables the Plural gender and empties boxes 5-10. Unticking enables them
    // again but leaves them empty.
    gender_->button(plural)->setEnabled(!ticked);
    setPluralLocked(ticked);
    markChanged();
}

void NounWindow::setSingularLocked(bool locked) {
    lockBoxes(0, firstPluralBox, locked);
}

void NounWindow::setPluralLocked(bool locked) {
    lockBoxes(firstPluralBox, usageBox, locked);
}

// Locking empties the boxes and shows them disabled; unlocking leaves them empty.
void NounWindow::lockBoxes(std::size_t first, std::size_t end, bool locked) {
    // The range excludes end: singular locking covers boxes 0-4 and plural locking covers boxes
    // 5-10.
    for (std::size_t box = first; box < end; ++box) {
        if (locked) {
            textBox(box)->clear();
        }
        textBox(box)->setEnabled(!locked);
    }
}

// A word without a noun record yet gets its gender from its last letter.
bool NounWindow::completeRecord(store::WordRecord& record) {
    // A gender code of 0 counts as no noun record yet. The method returns true only when it filled
    // in the codes.
    if (record.codes[NounCode::Gender]) {
        return false;
    }
    record.codes[NounCode::Gender] = guessedGender(record.russian);
    // Zero codes mean inanimate, not singular-only and Declinable.
    record.codes[NounCode::Animate] = 0;
    record.codes[NounCode::Singular] = 0;
    record.codes[NounCode::Declension] = 0;
    markChanged();
    return true;
}

void NounWindow::showRecord(const store::WordRecord& record) {
    const QString russian = QString::fromStdString(record.russian);
    russian_->setText(russian);
    english_->setText(QString::fromStdString(record.english));
    showTexts(record);
    singularOnly_->setChecked(record.codes[NounCode::Singular] == 1);
    chooseOption(gender_, record.codes[NounCode::Gender]);
    // A plural-only noun's dictionary form is its nominative plural, so it goes into box 5 and the
    // nominative singular label stays empty.
    if (record.codes[NounCode::Gender] == plural) {
        nominative_->clear();
        textBox(firstPluralBox)->setText(russian);
    } else {
        nominative_->setText(russian);
    }
    chooseOption(animacy_, record.codes[NounCode::Animate]);
    chooseOption(declension_, record.codes[NounCode::Declension]);
}

// An array with no option chosen keeps its stored code.
void NounWindow::takeCodes(store::WordRecord& record) const {
    // The singular flag is always written. The option groups are written only when one of their
    // buttons is checked.
    record.codes[NounCode::Singular] = singularOnly_->isChecked() ? 1 : 0;
    const std::array<std::pair<std::size_t, const QButtonGroup*>, 3> arrays{
        {{NounCode::Gender, gender_},
         {NounCode::Animate, animacy_},
         {NounCode::Declension, declension_}}};
    for (const auto& [code, group] : arrays) {
        if (const auto chosen = chosenOption(group)) {
            record.codes[code] = chosen;
        }
    }
}

// No gender chosen declines as neuter and no declension chosen as an adjectival noun, as the
// rules read them; no animacy chosen counts as inanimate.
morph::NounOptions NounWindow::chosenOptions() const {
    // QButtonGroup::checkedId returns -1 when no button is checked. Otherwise the ids are the enum
    // codes and cast straight across; id 1 of the animacy group is Animate.
    const int gender = gender_->checkedId();
    const int declension = declension_->checkedId();
    return {gender == -1 ? morph::NounGender::Neuter : static_cast<morph::NounGender>(gender),
            animacy_->checkedId() == 1, singularOnly_->isChecked(),
            declension == -1 ? morph::NounDeclension::Adjectival
                             : static_cast<morph::NounDeclension>(declension)};
}

std::optional<check::CheckedWord> NounWindow::checkedWord() const {
    // With no record shown there is no word to check.
    if (!record()) {
        return std::nullopt;
    }
    return check::CheckedWord::noun(record()->russian, chosenOptions());
}

void NounWindow::autoGuess() {
    if (!record()) {
        return;
    }
    // The cursor shows busy until this scope ends.
    const app::BusyCursor busy;
    const std::string& word = record()->russian;
    // The boxes' current text goes in, so any box that no rule of the run writes keeps what the
    // learner typed.
    showForms(morph::nounFields,
              morph::guessNounForms(word, chosenOptions(), formsInBoxes(morph::nounFields)));
    // A plural-only noun keeps its nominative singular label empty. Any other gender, including
    // none chosen, shows the dictionary form there.
    if (gender_->checkedId() != plural) {
        nominative_->setText(QString::fromStdString(word));
    }
}

} // namespace lexibor::entry
