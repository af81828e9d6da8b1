#pragma once

// frmLexibor: the multiple-document frame. It owns the shared state and the command bar, and
// turns every command into a call of the part of the program that does the work.

#include "app/command_bar.h"
#include "app/shared_state.h"

#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QEvent;
class QMdiArea;

namespace lexibor::notice {
class Notices;
}

namespace lexibor::app {

// The word in the list editor's current row, which the entry windows work on.
struct CurrentWord {
    std::int64_t id = 0; // 0: no current word
    QString wordType;
};

struct Services;
class ListLifecycle;

// Whether a text box or grid must refresh the clipboard commands after this event: it gained the
// focus, or a key or mouse button was released in it.
bool refreshesClipboardCommands(const QEvent& event);

class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    explicit MainWindow(Services& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Runs a command by its tool name, ignoring letter case, as a click on it does.
    void runCommand(const QString& toolName);

    // Recomputes the enabled state of cut, copy and paste from the focused text box or grid.
    void updateClipboardCommands();

    // Writes what the learner is typing (a grid cell, an entry window's boxes) into the open list,
    // so that a save, a close or a save as takes it too.
    void storePendingEdits();

    // Closes the open list, asking to save changes first. False when the learner cancelled.
    bool closeList();

    SharedState& state() { return state_; }
    Services& services() { return services_; }
    CommandBar& commands() { return *commands_; }
    notice::Notices& notices() { return *notices_; }
    QMdiArea* mdiArea() const { return mdiArea_; }

    CommandState startupCommandState() const { return startupState_; }
    CommandState openCommandState() const { return openState_; }
    void takeOpenCommandState() { openState_ = commands_->snapshot(); }

    CurrentWord currentWord() const { return currentWord_; }
    // The list editor reports its current row here.
    void setCurrentWord(const CurrentWord& word) { currentWord_ = word; }

    // Shows the list editor of the open list (and re-reads it).
    void showListEditor();
    // Unloads the windows that show the open list: the editor (with the entry and find windows)
    // and the results window.
    void closeListWindows();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    struct Branch {
        QString name;
        std::function<void()> run;
    };

    void setupFrame();
    void setupBranches();
    bool askToSaveChanges();
    void saveList();
    void toggleAdvanced();
    // Horizontal tiling stacks the windows one above the other; vertical sets them side by side.
    void tileChildren(Qt::Orientation orientation);
    void arrangeIcons();
    void clipboardCommand(const QString& name);
    void showHelpContents();
    void rememberGeometry();

    Services& services_;
    SharedState state_;
    QMdiArea* mdiArea_ = nullptr;
    CommandBar* commands_ = nullptr;
    std::unique_ptr<notice::Notices> notices_;
    std::unique_ptr<ListLifecycle> lifecycle_;
    std::vector<Branch> branches_;
    CurrentWord currentWord_;
    CommandState startupState_;
    CommandState openState_;
};

} // namespace lexibor::app
