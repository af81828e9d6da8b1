#pragma once

// frmAdjective: the simple comparative and superlative, the four short forms, a usage note and
// the form type of the current adjective. A word that does not end in -й was entered in its
// short form and can only be a short-form adjective.

#include "entry/entry_window.h"

class QButtonGroup;
class QVBoxLayout;

namespace lexibor::entry {

class TabPages;

class AdjectiveWindow : public EntryWindow {
    Q_OBJECT

  public:
    explicit AdjectiveWindow(app::Frame& frame);

  protected:
    bool completeRecord(store::WordRecord& record) override;
    void showRecord(const store::WordRecord& record) override;
    void takeCodes(store::WordRecord& record) const override;
    std::optional<check::CheckedWord> checkedWord() const override;

  private:
    void setupHeading(QVBoxLayout* layout);
    void setupPages(QVBoxLayout* layout);
    QWidget* addPage(const QString& name, const QStringList& captions, std::size_t firstBox);
    void setupOptions(QVBoxLayout* layout);
    void setupUsage(QVBoxLayout* layout);

    void typeChosen(int index);
    // Shows one page and keeps the learner from switching.
    void lockPage(int page);
    void autoGuess();

    QLabel* russian_ = nullptr;
    QLabel* english_ = nullptr;
    TabPages* tabs_ = nullptr;
    QButtonGroup* type_ = nullptr;
};

} // namespace lexibor::entry
