/*
 * Builds the preposition window as six case rows, each a check box paired with the meaning box of
 * the same index, and maps the record onto them. showRecord fills the boxes from the record's
 * texts with loaded_ cleared, so the toggles it sets off leave those texts alone. After that, a
 * tick by the learner enables its box and seeds it with the English meaning, and an untick empties
 * and disables it. takeCodes derives only the several-cases code from the ticks.
 */
#include "entry/preposition_window.h"

#include "help/manual.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace lexibor::entry {
namespace {

using store::PrepositionCode;

constexpr std::array<const char*, 6> caseCaptions{"&Nominative", "&Accusative",    "&Dative",
                                                  "&Genitive",   "&Prepositional", "&Instrumental"};

} // namespace

PrepositionWindow::PrepositionWindow(app::Frame& frame)
    : EntryWindow(frame, {"Preposition", "Preposition", store::prepositionLayout(), true,
                          help::context::prepositionWindow}) {
    auto* layout = new QGridLayout(this);
    russian_ = addRussianLabel("lblNoun0", 16);
    english_ = new QLabel(this);
    english_->setObjectName("lblNoun1");
    english_->setTextFormat(Qt::PlainText);
    auto* heading = new QLabel("English Meaning", this);
    heading->setObjectName("Label1");
    layout->addWidget(russian_, 0, 0, 1, 2);
    layout->addWidget(english_, 1, 0, 1, 2);
    layout->addWidget(heading, 2, 1);
    // Rows start at 3, below the Russian label, the English label and the heading; each text box
    // index is its case index, so record.texts[index] belongs to caseCaptions[index].
    for (std::size_t index = 0; index < cases_.size(); ++index) {
        const QString number = QString::number(index);
        cases_[index] = new QCheckBox(tr(caseCaptions[index]), this);
        cases_[index]->setObjectName("chkCase" + number);
        QLineEdit* box = addTextBox("txtCase" + number, index);
        box->setMinimumWidth(220);
        box->setEnabled(false);
        layout->addWidget(cases_[index], static_cast<int>(index) + 3, 0);
        layout->addWidget(box, static_cast<int>(index) + 3, 1);
        connect(cases_[index], &QCheckBox::toggled, this,
                [this, index](bool ticked) { caseToggled(index, ticked); });
    }
    layout->setRowStretch(static_cast<int>(cases_.size()) + 3, 1);
    layout->setColumnStretch(1, 1);
}

// Ticks made by a load keep the loaded meanings.
void PrepositionWindow::caseToggled(std::size_t index, bool ticked) {
    // Runs on every toggle, a load's included; only the box update waits for loaded_.
    markChanged();
    if (!loaded_) {
        return;
    }
    QLineEdit* box = textBox(index);
    box->setEnabled(ticked);
    box->setText(ticked ? english_->text() : QString());
}

bool PrepositionWindow::completeRecord(store::WordRecord&) {
    return false;
}

// A case is governed when its meaning is not empty.
void PrepositionWindow::showRecord(const store::WordRecord& record) {
    russian_->setText(QString::fromStdString(record.russian));
    english_->setText(QString::fromStdString(record.english));
    loaded_ = false;
    // Every row is cleared before any is ticked, so a case of the previous word never carries over
    // into the next one.
    for (std::size_t index = 0; index < cases_.size(); ++index) {
        textBox(index)->setEnabled(false);
        textBox(index)->clear();
        cases_[index]->setChecked(false);
    }
    for (std::size_t index = 0; index < cases_.size(); ++index) {
        if (!record.texts[index].empty()) {
            textBox(index)->setEnabled(true);
            setBoxText(textBox(index), record.texts[index]);
            cases_[index]->setChecked(true);
        }
    }
    loaded_ = true;
}

// More than one ticked case makes a preposition of several cases, whatever the boxes hold.
void PrepositionWindow::takeCodes(store::WordRecord& record) const {
    // Example: ticks on Accusative and Prepositional count 2, giving Mul 1; a single tick or none
    // gives 0.
    const auto ticked = std::count_if(cases_.begin(), cases_.end(),
                                      [](const QCheckBox* box) { return box->isChecked(); });
    record.codes[PrepositionCode::Mul] = ticked > 1 ? 1 : 0;
}

} // namespace lexibor::entry
