#pragma once

// frmVerb: the seventeen forms, usage note, aspect, motion and aspect partner of the current
// verb. The aspect code combines the aspect options, the motion box and the direction options;
// the partner box offers the other verbs of the list with the same meaning.

#include "entry/entry_window.h"

#include <string>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QVBoxLayout;

namespace lexibor::entry {

class TabPages;

class VerbWindow : public EntryWindow {
    Q_OBJECT

  public:
    explicit VerbWindow(app::Frame& frame);

  protected:
    bool completeRecord(store::WordRecord& record) override;
    void showRecord(const store::WordRecord& record) override;
    void takeCodes(store::WordRecord& record) const override;
    std::optional<check::CheckedWord> checkedWord() const override;

  private:
    void setupHeading(QVBoxLayout* layout);
    void setupPages(QVBoxLayout* layout);
    QWidget* addParticiplePage();
    void setupUsage(QVBoxLayout* layout);
    void setupAspect(QVBoxLayout* layout);
    void setupPartner(QVBoxLayout* layout);

    void aspectChosen(int index);
    void showAspectCode(std::int64_t code);
    // Enables the direction options and names the partner after the aspect and motion.
    void updateAspectLabel();
    void autoGuess();
    morph::Aspect chosenAspect() const;

    QLabel* russian_ = nullptr;
    QLabel* english_ = nullptr;
    TabPages* tabs_ = nullptr;
    QButtonGroup* aspect_ = nullptr;
    QButtonGroup* direction_ = nullptr;
    QCheckBox* motion_ = nullptr;
    QLabel* partnerLabel_ = nullptr;
    QComboBox* partner_ = nullptr;
    bool loaded_ = false; // false while a load fills the window
};

} // namespace lexibor::entry
