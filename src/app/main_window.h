#pragma once

// frmLexibor: the multiple-document frame. It owns the list session and the command bar, knows
// every window, and turns every command into a call of the part of the program that does the work.

#include "app/command_bar.h"
#include "app/command_table.h"
#include "app/frame.h"
#include "app/list_session.h"

#include <QMainWindow>

#include <memory>
#include <span>

class QLabel;
class QMdiArea;

namespace lexibor::notice {
class Notices;
}

namespace lexibor::app {

struct Services;
class ListLifecycle;

class MainWindow : public QMainWindow, public Frame {
    Q_OBJECT

  public:
    explicit MainWindow(Services& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Runs a command by its tool name, ignoring letter case, as a click on it does.
    void runCommand(const QString& toolName);

    void updateClipboardCommands() override;

    // Writes what the learner is typing (a grid cell, an entry window's boxes) into the open list,
    // so that a save, a close or a save as takes it too.
    void storePendingEdits();

    // Opens the list named on the command line as the open command opens a chosen one.
    void openListFile(const QString& path);

    // Closes the open list, asking to save changes first. False when the learner cancelled.
    bool closeList();

    ListSession& session() override { return *session_; }
    Services& services() override { return services_; }
    CommandBar& commands() override { return *commands_; }
    notice::Notices& notices() override { return *notices_; }
    QWidget& widget() override { return *this; }
    QMdiArea& childArea() override { return *mdiArea_; }

    // Keeps the commands' state of an open list, for restoreOpenCommands.
    void takeOpenCommandState() { openState_ = commands_->snapshot(); }
    void restoreOpenCommands() override;

    void showListEditor() override;
    void showResults() override;
    void closeListWindows() override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // A command: its row and the handler that runs it, given the frame and the tool name.
    struct Command {
        CommandEntry entry;
        void (*run)(MainWindow& frame, const QString& name);
    };
    static std::span<const Command> commandRegistry();

    void setupFrame();
    void toggleAdvanced();
    void setupSpeech();
    void speakRussian();
    void followLatinKeysOption();
    void toggleLatinKeys();
    // Horizontal tiling stacks the windows one above the other; vertical sets them side by side.
    void tileChildren(Qt::Orientation orientation);
    void arrangeIcons();
    void clipboardCommand(const QString& name);
    void showHelpContents();
    void showCheckForms();
    // File › Import, with what is being typed stored first and the due words counted afterwards.
    void importWords();
    void rememberGeometry();
    void showDueWords();

    Services& services_;
    ListSession* session_ = nullptr;
    QMdiArea* mdiArea_ = nullptr;
    CommandBar* commands_ = nullptr;
    QLabel* dueWords_ = nullptr; // lblDue on the status bar
    std::unique_ptr<notice::Notices> notices_;
    std::unique_ptr<ListLifecycle> lifecycle_;
    CommandState startupState_;
    CommandState openState_;
};

} // namespace lexibor::app
