#pragma once

// frmNoun: the eleven case forms, usage note, gender, animacy, declension type and singular-only
// mark of the current noun. The nominative singular is the dictionary form itself, shown as a
// label; a plural-only noun shows it as its nominative plural instead.

#include "entry/entry_window.h"

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QPushButton;

namespace lexibor::entry {

class NounWindow : public EntryWindow {
    Q_OBJECT

  public:
    explicit NounWindow(app::Frame& frame);

  protected:
    bool completeRecord(store::WordRecord& record) override;
    void showRecord(const store::WordRecord& record) override;
    void takeCodes(store::WordRecord& record) const override;
    std::optional<check::CheckedWord> checkedWord() const override;

  private:
    void setupHeading(QGridLayout* layout);
    void setupCases(QGridLayout* layout);
    void setupOptions(QGridLayout* layout);
    QLabel* addCaption(const QString& name, const QString& caption);

    void genderChosen(int index);
    void singularOnlyToggled(bool ticked);
    void setSingularLocked(bool locked);
    void setPluralLocked(bool locked);
    void lockBoxes(std::size_t first, std::size_t end, bool locked);
    void autoGuess();
    // The options as AutoGuess reads them.
    morph::NounOptions chosenOptions() const;

    QLabel* russian_ = nullptr;
    QLabel* english_ = nullptr;
    QLabel* nominative_ = nullptr;
    QButtonGroup* gender_ = nullptr;
    QButtonGroup* animacy_ = nullptr;
    QButtonGroup* declension_ = nullptr;
    QCheckBox* singularOnly_ = nullptr;
};

} // namespace lexibor::entry
