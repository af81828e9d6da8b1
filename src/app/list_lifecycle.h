#pragma once

// Everything that happens to a list file as a whole: choosing and checking a file, creating,
// opening, saving as, repairing and merging lists, and the recent-files entries.

#include "store/list_file.h"

#include <QString>

#include <exception>
#include <memory>
#include <optional>

namespace lexibor::app {

class MainWindow;

class ListLifecycle {
  public:
    explicit ListLifecycle(MainWindow& window);

    void newList();
    void openList();
    // Opens a list named on the command line as if it had been chosen in the open dialog: the
    // same checks and notices.
    void openGivenList(const QString& path);
    // Saves the open list, with what is being typed; a save the engine refuses is reported.
    // True when saved.
    bool save();
    // Before the open list closes: asks whether to save its changes and, when the save fails,
    // offers to keep them with Save As, to discard them or to cancel. True when the list may
    // close.
    bool settleChanges();
    // Writes the open list with its pending changes into another file, which becomes the open
    // list. True when it did.
    bool saveAs();
    // Saves a backup of the open list, chosen from a list of them, as a new list that then
    // becomes the open list.
    void restoreBackup();
    void repair();
    void merge();
    void openRecentFile(int index);
    // Rewrites the captions and visibility of mru1 … mru4 from the settings store.
    void refreshRecentFiles();

  private:
    // Shows the dialog for the title and, except when saving as, checks the chosen file.
    // Creating builds the new list. Returns the usable path, or empty text.
    QString chooseListFile(const QString& title);
    QString pickFile(const QString& title);
    // What follows the dialog: the overwrite question when saving, the build when creating, the
    // check of every file but a save-as target. Returns the path, or empty text when refused.
    QString acceptChosenFile(const QString& title, const QString& path);
    // Whether the name leaves room for the journal beside a list; says why not.
    bool nameFits(const QString& title, const QString& path);
    bool confirmOverwrite(const QString& path);
    bool buildList(const QString& path);
    // Whether the file is a list that is free to use; shows the refusal notice otherwise.
    // A list's check is kept for the open or merge that follows it.
    bool verifyList(const QString& title, const QString& path);
    // Whether `path` is there; if not, a notice tells the learner `whenGone`.
    bool isThere(const QString& path, const QString& whenGone);
    // The kept check of the file at `path`, or a fresh one; the kept check is used up either way.
    store::CheckedListFile takeCheck(const QString& path);
    // Makes the file the open list; false (with a message) when it cannot be opened.
    bool listOpened(const QString& path, bool hideEditor);
    void reportFailure(const QString& title, const QString& reason);
    void reportSaveFailure(const std::exception& error);
    void reportBackupProblem();
    // After a save failed on closing; true when the list may close.
    bool rescueChanges(const std::exception& error);

    void setOpenCommands();
    // Turns off every command that would change the list.
    void setReadOnlyCommands();

    MainWindow& window_;
    // The file dialog's last title and the file name chosen there (empty when cancelled), which
    // the next dialog starts from.
    QString dialogTitle_;
    QString fileName_;
    // The last check that found a list, holding the connection it read the file through.
    std::optional<store::CheckedListFile> checked_;
};

} // namespace lexibor::app
