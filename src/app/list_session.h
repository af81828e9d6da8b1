#pragma once

// The list session: the one open list, its name, whether it holds changes not yet saved (announced
// by changedStateChanged), the word the list editor's current row shows, and the quiz options.
// The frame owns it; windows reach it through app::Frame.

#include "quiz/quiz_options.h"
#include "store/list_file.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

namespace lexibor::app {

class SettingsStore;

// The word in the list editor's current row, which the entry windows work on.
struct CurrentWord {
    std::int64_t id = 0; // 0: no current word
    QString wordType;
};

class ListSession : public QObject {
    Q_OBJECT

  public:
    explicit ListSession(const SettingsStore& settings, QObject* parent = nullptr);
    ~ListSession() override;

    bool isOpen() const { return list_ != nullptr; }
    // The open list; only while isOpen().
    store::OpenList& list() const { return *list_; }
    // The list's name as the title bar shows it ("Words" for …/Words.mdb); empty while none is
    // open.
    const QString& name() const { return name_; }
    // A file named `name` in the open list's folder, where the file dialogs of files made from
    // the list start; only while isOpen().
    QString pathBeside(const QString& name) const;

    // Makes `list` the open list, with no changes yet.
    void open(std::unique_ptr<store::OpenList> list, const QString& name);
    // Lets the open list go; changes not saved are discarded. Windows that show the list hear
    // aboutToClose first.
    void close();

    // Commits the open list's changes; the session then holds none. Throws store::StoreError when
    // the engine refuses: the session stays changed while the engine kept the changes pending,
    // and holds none when the engine undid them (store::SaveError::changesKept()).
    void save();
    bool isChanged() const { return changed_; }
    // After a write the list refused: true when the engine undid every change since the last
    // save with it; the session then holds none, and changes are pending again from here on.
    bool changesUndone();
    // A window wrote into the list.
    void markChanged() { setChanged(true); }
    // The list's changes were committed by other means (a quiz round, a merge).
    void markSaved() { setChanged(false); }

    const CurrentWord& currentWord() const { return currentWord_; }
    void setCurrentWord(const CurrentWord& word) { currentWord_ = word; }

    // The quiz options as the settings store holds them now.
    quiz::QuizOptions quizOptions() const;

    // A quiz round on the open list is over (run to its end or stopped): its answers are kept.
    void announceQuizEnded() { emit quizEnded(); }

  signals:
    void changedStateChanged(bool changed);
    void aboutToClose();
    void quizEnded();

  private:
    void setChanged(bool changed);

    const SettingsStore& settings_;
    std::unique_ptr<store::OpenList> list_;
    QString name_;
    bool changed_ = false;
    CurrentWord currentWord_;
};

} // namespace lexibor::app
