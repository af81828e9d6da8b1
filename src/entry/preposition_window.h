#pragma once

// frmPrep: the cases the current preposition governs, each with the English meaning it has with
// that case. A ticked case starts with the word's own meaning; an unticked one has none.

#include "entry/entry_window.h"

#include <array>

class QCheckBox;

namespace lexibor::entry {

class PrepositionWindow : public EntryWindow {
    Q_OBJECT

  public:
    explicit PrepositionWindow(app::Frame& frame);

  protected:
    bool completeRecord(store::WordRecord& record) override;
    void showRecord(const store::WordRecord& record) override;
    void takeCodes(store::WordRecord& record) const override;

  private:
    void caseToggled(std::size_t index, bool ticked);

    QLabel* russian_ = nullptr;
    QLabel* english_ = nullptr;
    std::array<QCheckBox*, 6> cases_{};
    bool loaded_ = false; // false while a load fills the window
};

} // namespace lexibor::entry
