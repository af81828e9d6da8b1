/*
 * Builds the verb window: the Russian and English labels, four tab pages of form boxes, the aspect
 * and motion options with the aspect partner beside them, and a usage line. The stored aspect code
 * packs three controls: 0 and 1 come from the aspect group, 2 and 3 from the direction group, and
 * 4 marks a perfective verb of motion. showAspectCode unpacks it and takeCodes packs it back.
 * loaded_ stays false while showRecord fills the controls, so the signal handlers skip their work;
 * updateAspectLabel then runs once at the end to set the direction options and the partner
 * caption.
 */
#include "entry/verb_window.h"

#include "app/busy_cursor.h"
#include "app/fonts.h"
#include "entry/morph/verb_conjugation.h"
#include "entry/option_group.h"
#include "entry/tab_pages.h"
#include "help/manual.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace lexibor::entry {
namespace {

using store::VerbCode;

// The aspect codes and the option indexes they are made of.
constexpr int perfective = 0;
constexpr int imperfective = 1;
// The direction group's ids start here, so its two buttons carry the codes 2 and 3 directly.
constexpr int multidirectional = 2;
constexpr int unidirectional = 3;
// Has no option of its own: takeCodes stores it when perfective is chosen with the motion box
// ticked.
constexpr int perfectiveOfMotion = 4;

// Box indexes of the usage note and of the partner combo's line edit.
constexpr std::size_t usageBox = 14;
constexpr std::size_t partnerBox = 18;

const QString presentTense = QStringLiteral("P&resent Tense");
const QString futureTense = QStringLiteral("Futu&re Tense");

// The third member of each row is its box index: present forms are boxes 0 to 5, past forms 6 to
// 9, imperatives 16 and 17.
constexpr std::array<FormRow, 6> presentRows{{
    {"", "Я:", 0},
    {"", "Ты:", 1},
    {"", "Он:", 2},
    {"", "Мы:", 3},
    {"", "Вы:", 4},
    {"", "Они:", 5},
}};

constexpr std::array<FormRow, 4> pastRows{{
    {"", "Он:", 6},
    {"", "Она:", 7},
    {"", "Оно:", 8},
    {"", "Они:", 9},
}};

constexpr std::array<FormRow, 2> imperativeRows{{
    {"", "Singular:", 16},
    {"", "Plural:", 17},
}};

} // namespace

VerbWindow::VerbWindow(app::Frame& frame)
    : EntryWindow(frame, {"Verb", "Verb", store::verbLayout(), false, help::context::verbWindow}) {
    auto* layout = new QVBoxLayout(this);
    setupHeading(layout);
    setupPages(layout);
    setupUsage(layout);
    // Runs last, once the setup calls have added every box.
    markDoubtfulForms(morph::verbFields);
}

void VerbWindow::setupHeading(QVBoxLayout* layout) {
    russian_ = addRussianLabel("lblVerb0", 16);
    english_ = new QLabel(this);
    english_->setObjectName("lblVerb1");
    english_->setTextFormat(Qt::PlainText);
    layout->addWidget(russian_);
    layout->addWidget(english_);
}

void VerbWindow::setupPages(QVBoxLayout* layout) {
    tabs_ = new TabPages("tbsOptions", this);
    // Tab 0's caption switches between presentTense and futureTense with the aspect; both keep the
    // access key R.
    tabs_->addPage(presentTense, "", addFormPage("picOption0", "txtVerb", presentRows, true));
    tabs_->addPage("Past &Tense", "", addFormPage("picOption1", "txtVerb", pastRows, true));
    tabs_->addPage("Imperative&s", "", addFormPage("picOption2", "txtVerb", imperativeRows));
    tabs_->addPage("Parti&ciples && Verbal Adverbs", "", addParticiplePage());
    auto* row = new QHBoxLayout;
    row->addWidget(tabs_, 1);
    auto* column = new QVBoxLayout;
    setupAspect(column);
    setupPartner(column);
    row->addLayout(column);
    layout->addLayout(row);
}

// Active and passive participles, present and past, then the verbal adverb.
QWidget* VerbWindow::addParticiplePage() {
    auto* page = new QWidget(this);
    page->setObjectName("picOption3");
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel("Active", page), 0, 1, Qt::AlignHCenter);
    grid->addWidget(new QLabel("Passive", page), 0, 2, Qt::AlignHCenter);
    grid->addWidget(new QLabel("Present:", page), 1, 0, Qt::AlignRight);
    // The box indexes follow the stored order, not the grid: row 1 holds 11 and 13, row 2 holds 12
    // and 15, and the verbal adverb is 10.
    grid->addWidget(addTextBox("txtVerb11", 11), 1, 1);
    grid->addWidget(addTextBox("txtVerb13", 13), 1, 2);
    grid->addWidget(new QLabel("Past:", page), 2, 0, Qt::AlignRight);
    grid->addWidget(addTextBox("txtVerb12", 12), 2, 1);
    grid->addWidget(addTextBox("txtVerb15", 15), 2, 2);
    grid->addWidget(new QLabel("Verbal Adverb:", page), 3, 0, Qt::AlignRight);
    grid->addWidget(addTextBox("txtVerb10", 10), 3, 1);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    return page;
}

void VerbWindow::setupUsage(QVBoxLayout* layout) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("Usage:", this));
    row->addWidget(addTextBox("txtVerb14", usageBox), 1);
    layout->addLayout(row);
}

void VerbWindow::setupAspect(QVBoxLayout* layout) {
    auto* aspects = new QGroupBox(this);
    auto* aspectLayout = new QVBoxLayout(aspects);
    aspect_ = addOptionGroup(aspects, aspectLayout, "optPerf", {"&Perfective", "&Imperfective"});
    layout->addWidget(aspects);

    auto* motion = new QGroupBox(this);
    motion->setObjectName("Frame1");
    auto* motionLayout = new QVBoxLayout(motion);
    motion_ = new QCheckBox("&Verb of Motion", motion);
    motion_->setObjectName("chkMotion");
    motionLayout->addWidget(motion_);
    // Starting at multidirectional gives the two buttons the ids 2 and 3, the very codes takeCodes
    // stores.
    direction_ = addOptionGroup(motion, motionLayout, "optPerf",
                                {"&Multidirectional", "&Unidirectional"}, multidirectional);
    layout->addWidget(motion);

    // Only the newly chosen button is handled; the toggle-off of the one it replaces is ignored.
    connect(aspect_, &QButtonGroup::idToggled, this, [this](int index, bool chosen) {
        if (chosen) {
            aspectChosen(index);
        }
    });
    connect(direction_, &QButtonGroup::idToggled, this, [this](int, bool chosen) {
        if (chosen && loaded_) {
            updateAspectLabel();
        }
    });
    connect(motion_, &QCheckBox::toggled, this, [this] {
        if (loaded_) {
            updateAspectLabel();
        }
    });
}

void VerbWindow::setupPartner(QVBoxLayout* layout) {
    partnerLabel_ = new QLabel(this);
    partnerLabel_->setObjectName("lblVerb19");
    partner_ = new QComboBox(this);
    partner_->setObjectName("Combo1");
    partner_->setEditable(true);
    // NoInsert keeps typed text out of the candidate list; the line edit is then adopted as text
    // box 18.
    partner_->setInsertPolicy(QComboBox::NoInsert);
    partner_->setFont(app::serifFont(12));
    partner_->setMinimumContentsLength(16);
    adoptTextBox(partner_->lineEdit(), partnerBox);
    auto* guess = new QPushButton("&AutoGuess", this);
    guess->setObjectName("cmdGuess");
    layout->addWidget(partnerLabel_);
    layout->addWidget(partner_);
    layout->addStretch();
    layout->addWidget(guess);
    connect(guess, &QPushButton::clicked, this, &VerbWindow::autoGuess);
}

// The present tense of a perfective verb is its future.
void VerbWindow::aspectChosen(int index) {
    if (loaded_) {
        updateAspectLabel();
    }
    // The caption is set on every choice, a load's included, because it does not wait for loaded_.
    tabs_->setCaption(0, index == perfective ? futureTense : presentTense);
}

void VerbWindow::updateAspectLabel() {
    if (loaded_) {
        markChanged();
    }
    // No aspect chosen counts as not perfective.
    const bool isPerfective = aspect_->checkedId() == perfective;
    QAbstractButton* multi = direction_->button(multidirectional);
    QAbstractButton* uni = direction_->button(unidirectional);
    // Directions apply only to an imperfective verb of motion; its partner is the unidirectional
    // verb when multidirectional is chosen, and otherwise the perfective one.
    if (motion_->isChecked() && !isPerfective) {
        multi->setEnabled(true);
        uni->setEnabled(true);
        partnerLabel_->setText(multi->isChecked() ? "Unidirectional:" : "Perfective:");
        return;
    }
    // Otherwise any chosen direction is dropped and both options are disabled, so takeCodes falls
    // back to the aspect group.
    chooseNoOption(direction_);
    multi->setEnabled(false);
    uni->setEnabled(false);
    if (motion_->isChecked()) {
        partnerLabel_->setText("Multidirectional:");
    } else {
        partnerLabel_->setText(isPerfective ? "Imperfective:" : "Perfective:");
    }
}

// Every load derives the reflexive code from the dictionary form, and a new verb is
// imperfective.
bool VerbWindow::completeRecord(store::WordRecord& record) {
    // Set on every load from the dictionary form, whatever code the record held.
    record.codes[VerbCode::Reflex] = static_cast<std::int64_t>(morph::reflexOf(record.russian));
    // Only a record with no aspect code is set to imperfective and marked changed; a stored 0,
    // perfective, is kept.
    if (!record.codes[VerbCode::Perfect]) {
        record.codes[VerbCode::Perfect] = imperfective;
        markChanged();
    }
    return true;
}

void VerbWindow::showRecord(const store::WordRecord& record) {
    loaded_ = false;
    russian_->setText(QString::fromStdString(record.russian));
    english_->setText(QString::fromStdString(record.english));
    // A record with no code shows as imperfective.
    showAspectCode(record.codes[VerbCode::Perfect].value_or(imperfective));
    partner_->clear();
    for (const std::string& candidate : store::partnerCandidates(database(), record)) {
        partner_->addItem(QString::fromStdString(candidate));
    }
    showTexts(record);
    // Runs with loaded_ still false, so it sets the labels without marking the record changed.
    updateAspectLabel();
    loaded_ = true;
}

void VerbWindow::showAspectCode(std::int64_t code) {
    // Codes 2, 3 and 4 all tick the motion box.
    motion_->setChecked(code > imperfective);
    // Example: code 4 shows as perfective with motion ticked; code 3 as imperfective with motion
    // and unidirectional.
    if (code == perfectiveOfMotion) {
        chooseOption(aspect_, perfective);
    } else if (code == multidirectional || code == unidirectional) {
        chooseOption(aspect_, imperfective);
        chooseOption(direction_, code);
    } else if (code == perfective || code == imperfective) {
        chooseOption(aspect_, code);
    }
    if (code == perfective) {
        tabs_->setCaption(0, futureTense);
    }
}

// A direction chosen gives its own code; a perfective verb of motion has a code of its own.
void VerbWindow::takeCodes(store::WordRecord& record) const {
    // Example: imperfective with unidirectional gives 3; perfective with motion ticked gives 4;
    // perfective alone gives 0. With no option chosen in either group, the stored code is left as
    // it was.
    std::optional<std::int64_t> chosen = chosenOption(direction_);
    if (!chosen) {
        chosen = chosenOption(aspect_);
    }
    if (chosen == perfective && motion_->isChecked()) {
        chosen = perfectiveOfMotion;
    }
    if (chosen) {
        record.codes[VerbCode::Perfect] = chosen;
    }
}

// No aspect chosen conjugates as imperfective.
morph::Aspect VerbWindow::chosenAspect() const {
    return aspect_->checkedId() == perfective ? morph::Aspect::Perfective
                                              : morph::Aspect::Imperfective;
}

std::optional<check::CheckedWord> VerbWindow::checkedWord() const {
    if (!record()) {
        return std::nullopt;
    }
    return check::CheckedWord::verb(record()->russian, chosenAspect());
}

void VerbWindow::autoGuess() {
    if (!record()) {
        return;
    }
    const app::BusyCursor busy;
    const std::string& word = record()->russian;
    const morph::VerbGuess guess = morph::guessVerbForms(
        word, morph::reflexOf(word), chosenAspect(), formsInBoxes(morph::verbFields));
    showForms(morph::verbFields, guess.forms);
}

} // namespace lexibor::entry
