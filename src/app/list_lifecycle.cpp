/*
 * Carries out whole-list operations for the main window. A command picks a file through pickFile
 * and vets it in acceptChosenFile (name fit, overwrite question, build, verification), then
 * listOpened opens the session and updates the recent files, the title and the commands.
 * verifyList keeps a successful CheckedListFile in checked_, and takeCheck uses it up, so the
 * open, repair or merge that follows reuses that check rather than reading the file anew. Failures
 * go to message boxes through the questions service; refusals and outcomes go to notices.
 * dialogTitle_ and fileName_ carry the last dialog's title and file into the next dialog.
 */
#include "app/list_lifecycle.h"

#include "app/backup_picker.h"
#include "app/backup_plan.h"
#include "app/busy_cursor.h"
#include "app/failure_message.h"
#include "app/main_window.h"
#include "app/progress_window.h"
#include "app/recent_files.h"
#include "app/services.h"
#include "notice/notice_box.h"
#include "store/file_access.h"

#include <QAction>
#include <QFileInfo>

#include <utility>

namespace lexibor::app {
namespace {

using notice::Notice;
using notice::NoticeIcon;

// Besides naming dialogs, titles decide behaviour: one starting with C or S (create, save as, save
// the backup as) asks for a new file, and the repair title lets verifyList accept a damaged list.
const QString createTitle = QStringLiteral("Create a Vocabulary List");
const QString loadTitle = QStringLiteral("Load a Vocabulary List");
const QString repairTitle = QStringLiteral("Repair a Vocabulary List");
const QString saveAsTitle = QStringLiteral("Save Vocabulary List As...");
const QString restoreTitle = QStringLiteral("Restore Backup");
const QString restoreAsTitle = QStringLiteral("Save the Backup As...");
// Help number given with the refusal notices of verifyList.
constexpr int invalidFileHelp = 250;

// toStdString gives the UTF-8 bytes of the text.
std::filesystem::path toPath(const QString& path) {
    return path.toStdString();
}

QString errorText(const std::exception& error) {
    return QString::fromUtf8(error.what());
}

} // namespace

ListLifecycle::ListLifecycle(MainWindow& window) : window_(window) {}

// The title is kept for openRecentFile, and the dialog starts from the previous name. Whatever the
// chooser returns, empty or not, replaces fileName_.
QString ListLifecycle::pickFile(const QString& title) {
    dialogTitle_ = title;
    FileChooser& files = window_.services().files;
    // Create a Vocabulary List, Save Vocabulary List As... and Save the Backup As... ask for a new
    // name. Load, Repair and the merge title ask for an existing file.
    const bool saving = title.startsWith('C') || title.startsWith('S');
    fileName_ = saving ? files.chooseNew(&window_, title, fileName_)
                       : files.chooseExisting(&window_, title, fileName_);
    return fileName_;
}

QString ListLifecycle::chooseListFile(const QString& title) {
    const QString path = pickFile(title);
    return path.isEmpty() ? QString() : acceptChosenFile(title, path);
}

// Steps run in order and each refusal clears fileName_, so the next dialog does not start from a
// rejected name.
QString ListLifecycle::acceptChosenFile(const QString& title, const QString& path) {
    const bool saving = title.startsWith('C') || title.startsWith('S');
    if (saving && !nameFits(title, path)) {
        fileName_.clear();
        return {};
    }
    if (saving && QFileInfo::exists(path) && !confirmOverwrite(path)) {
        fileName_.clear();
        return {};
    }
    // A created list then passes through verification below like an opened one, since only titles
    // starting with S skip it.
    if (title.startsWith('C') && !buildList(path)) {
        fileName_.clear();
        return {};
    }
    // Targets of save as and of restoring a backup are not verified: they are files still to be
    // written.
    if (!title.startsWith('S') && !verifyList(title, path)) {
        fileName_.clear();
        return {};
    }
    return path;
}

bool ListLifecycle::nameFits(const QString& title, const QString& path) {
    // An empty optional means the name is usable; otherwise its text completes the message.
    const auto problem = store::nameProblem(toPath(path));
    if (problem) {
        reportFailure(title,
                      path + " cannot hold a list: " + QString::fromStdString(*problem) + ".");
    }
    return !problem;
}

// The path is not used: the question is the same for every file. No is the default answer, so
// Enter keeps the old list.
bool ListLifecycle::confirmOverwrite(const QString&) {
    const MessageRequest question{
        "Lexibor",
        "Warning: that filename is already being used.\r\nDo you want to overwrite the old list.",
        QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
    return window_.services().questions.ask(&window_, question) == QMessageBox::Yes;
}

bool ListLifecycle::buildList(const QString& path) {
    try {
        // The new list is built beside the old file and replaces it only when complete.
        ProgressWindow::run(
            ProgressWindow::Work::Build, &window_,
            [&](const store::Progress& progress) { store::buildNewList(toPath(path), progress); });
    } catch (const std::exception& error) {
        // Reported under the create title, since only creating builds.
        reportFailure(createTitle, path + " could not be created: " + errorText(error));
        return false;
    }
    return true;
}

bool ListLifecycle::verifyList(const QString& title, const QString& path) {
    // The busy cursor lasts for the whole check.
    const BusyCursor busy;
    // Emptied first, so a refused file never leaves an older check behind for takeCheck.
    checked_.reset();
    store::CheckedListFile check(toPath(path));
    // Repair takes a list damaged past opening as well.
    if (check.verdict() == store::FileCheck::Valid ||
        (title == repairTitle && check.repairable())) {
        checked_.emplace(std::move(check));
        return true;
    }
    // Valid never gets here, since it returned above. It is listed with NotAList so the switch
    // names every verdict; both end in the generic invalid-list notice.
    switch (check.verdict()) {
    case store::FileCheck::InUse:
        window_.notices().show(Notice{title, path + " is in use by another program.",
                                      NoticeIcon::Exclamation, "inuse", invalidFileHelp});
        return false;
    case store::FileCheck::Unreadable:
        window_.notices().show(
            Notice{title,
                   path + " cannot be opened: " +
                       QString::fromStdString(store::readProblem(toPath(path)).value_or("")) + ".",
                   NoticeIcon::Exclamation, "valid", invalidFileHelp});
        return false;
    case store::FileCheck::Valid:
    case store::FileCheck::NotAList:
        break;
    }
    window_.notices().show(Notice{title, path + " is not a valid vocabulary list.",
                                  NoticeIcon::Exclamation, "valid", invalidFileHelp});
    return false;
}

// std::exchange empties checked_ in every case, so a kept check serves one caller at most. A check
// of another path is dropped, and the file is checked afresh without a verdict test.
store::CheckedListFile ListLifecycle::takeCheck(const QString& path) {
    std::optional<store::CheckedListFile> kept = std::exchange(checked_, std::nullopt);
    if (kept && kept->path() == toPath(path)) {
        return std::move(*kept);
    }
    return store::CheckedListFile(toPath(path));
}

// The session opens first. Only once that succeeds are the recent lists, the title and the
// commands touched, so a failed open leaves them as they were.
bool ListLifecycle::listOpened(const QString& path, bool hideEditor) {
    ListSession& session = window_.session();
    try {
        // The new OpenList takes the kept check and the backup plan read from the settings.
        session.open(std::make_unique<store::OpenList>(takeCheck(path),
                                                       backupPlan(window_.services().settings)),
                     listNameOf(path));
    } catch (const std::exception& error) {
        reportFailure(loadTitle, path + " could not be opened: " + errorText(error));
        return false;
    }
    rememberOpenedList(window_.services().settings, path);
    refreshRecentFiles();
    const bool writable = session.list().writable();
    window_.setWindowTitle("Lexibor's Vocabulary Builder - " + session.name() +
                           (writable ? "" : " [read-only]"));
    // Commands reach their final opened state, read-only limits included, before
    // takeOpenCommandState is called.
    setOpenCommands();
    if (!writable) {
        setReadOnlyCommands();
    }
    window_.takeOpenCommandState();
    if (!hideEditor) {
        window_.showListEditor();
    }
    if (!writable) {
        window_.notices().show(
            Notice{loadTitle,
                   session.name() + " is open for reading only: " +
                       QString::fromStdString(session.list().readOnlyReason()) +
                       ".\nTo change it, keep a copy of it elsewhere with Save As.",
                   NoticeIcon::Exclamation, "readonly", 0});
    }
    return true;
}

void ListLifecycle::setOpenCommands() {
    window_.commands().setEnabled(Enabling::WithoutList, false);
    window_.commands().setEnabled(Enabling::WithList, true);
}

void ListLifecycle::setReadOnlyCommands() {
    window_.commands().disableListChanges();
}

// When the path comes back, acceptChosenFile has already built and verified the new file, so only
// opening remains.
void ListLifecycle::newList() {
    const QString path = chooseListFile(createTitle);
    if (!path.isEmpty()) {
        listOpened(path, false);
    }
}

void ListLifecycle::openList() {
    const QString path = chooseListFile(loadTitle);
    if (!path.isEmpty()) {
        listOpened(path, false);
    }
}

void ListLifecycle::openGivenList(const QString& path) {
    // Set as pickFile would, so the next dialog starts from this file.
    dialogTitle_ = loadTitle;
    fileName_ = path;
    // A name that leads nowhere is told as such, not as a file that is no list.
    if (!isThere(path, path + " does not exist.")) {
        return;
    }
    // Under the load title this is verification only: no name check, overwrite question or build.
    if (!acceptChosenFile(loadTitle, path).isEmpty()) {
        listOpened(path, false);
    }
}

bool ListLifecycle::save() {
    // Text still being typed is stored first, so it is part of the save.
    window_.storePendingEdits();
    try {
        window_.session().save();
    } catch (const std::exception& error) {
        reportSaveFailure(error);
        return false;
    }
    // Backup problems are looked at only after a successful save.
    reportBackupProblem();
    return true;
}

bool ListLifecycle::settleChanges() {
    ListSession& session = window_.session();
    const MessageRequest question{
        "Lexibor", "Do you want to save the changes made to " + session.name() + "?",
        QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
        QMessageBox::Yes};
    const auto answer = window_.services().questions.ask(&window_, question);
    // Cancel gives false, No gives true without saving, and Yes (the default) goes on to save.
    // Unlike save, no pending edits are stored first.
    if (answer != QMessageBox::Yes) {
        return answer == QMessageBox::No;
    }
    try {
        session.save();
    } catch (const std::exception& error) {
        // After the failure, isChanged tells the two cases apart: false means the engine undid the
        // changes along with the save.
        if (!session.isChanged()) {
            reportSaveFailure(error); // the engine undid them: nothing is left to keep
            return true;
        }
        return rescueChanges(error);
    }
    reportBackupProblem();
    return true;
}

// The Save button is relabelled Save As and is the default. Discard lets the list close without
// its changes; Cancel or any other answer keeps it open.
bool ListLifecycle::rescueChanges(const std::exception& error) {
    const MessageRequest question{
        "Lexibor",
        window_.session().name() + " could not be saved.\n\n" + errorText(error) +
            "\n\nKeep your changes in another list with Save As, discard them, or cancel and "
            "go back to the list?",
        QMessageBox::Critical,
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
        QMessageBox::Save,
        {{QMessageBox::Save, "Save &As..."}}};
    switch (window_.services().questions.ask(&window_, question)) {
    case QMessageBox::Save:
        // Closing goes on only if the copy was made and opened.
        return saveAs();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

// A save the engine refused. While the engine keeps the changes they stay pending; when it
// undid them, the windows show the list as it was last saved.
void ListLifecycle::reportSaveFailure(const std::exception& error) {
    ListSession& session = window_.session();
    if (session.isChanged()) {
        app::reportFailure(window_.services().questions, &window_, "Save List",
                           session.name() +
                               " could not be saved. Your changes are still here: save again "
                               "later, or keep them in another list with Save As.",
                           error);
        return;
    }
    app::reportFailure(window_.services().questions, &window_, "Save List",
                       session.name() +
                           " could not be saved, and the changes made since it was last saved "
                           "were lost.",
                       error);
    window_.showListEditor();
}

void ListLifecycle::reportBackupProblem() {
    ListSession& session = window_.session();
    // Nothing is shown when takeBackupProblem returns no problem.
    if (const auto problem = session.list().takeBackupProblem()) {
        window_.notices().show(Notice{"Save List",
                                      session.name() +
                                          " was saved, but the backup taken before its first "
                                          "save could not be made: " +
                                          QString::fromStdString(*problem),
                                      NoticeIcon::Exclamation, "backup", 0});
    }
}

bool ListLifecycle::saveAs() {
    ListSession& session = window_.session();
    const QString target = chooseListFile(saveAsTitle);
    if (target.isEmpty()) {
        return false;
    }
    std::error_code ignored;
    // With an error code, equivalent does not throw; on error it returns false and the copy goes
    // ahead. Choosing the open file itself is an ordinary save.
    if (std::filesystem::equivalent(toPath(target), session.list().path(), ignored)) {
        return save();
    }
    window_.storePendingEdits();
    const bool changed = session.isChanged();
    try {
        session.save(); // as the old list always did; the copy carries what stays pending
    } catch (const std::exception& error) {
        // A failed save is reported only when it undid changes. While they are still pending, the
        // copy below carries them and the failure is not shown.
        if (changed && !session.isChanged()) {
            reportSaveFailure(error);
        }
    }
    try {
        const BusyCursor busy;
        session.list().copyTo(toPath(target));
    } catch (const std::exception& error) {
        app::reportFailure(window_.services().questions, &window_, saveAsTitle,
                           session.name() + " could not be saved as " + target + ".", error);
        return false;
    }
    // The old list's windows and session are closed only after the copy succeeded; the copy then
    // becomes the open list.
    window_.closeListWindows();
    session.close();
    return listOpened(target, false);
}

void ListLifecycle::restoreBackup() {
    ListSession& session = window_.session();
    const QString name = session.name();
    std::vector<store::Backup> backups;
    {
        // The busy cursor lasts only while the backups are listed, not while the picker is open.
        const BusyCursor busy;
        backups =
            store::listBackups(backupPlan(window_.services().settings), session.list().path());
    }
    if (backups.empty()) {
        window_.notices().show(Notice{restoreTitle,
                                      name + " has no backups yet: one is kept before the first "
                                             "save of every session.",
                                      NoticeIcon::Information, "nobackup", 0});
        return;
    }
    const std::optional<store::Backup> backup =
        BackupPicker::choose(name, std::move(backups), &window_);
    // An empty result from the picker ends the restore.
    if (!backup) {
        return;
    }
    // restoreAsTitle starts with S, so the target gets the name check and the overwrite question
    // but no verification.
    const QString target = chooseListFile(restoreAsTitle);
    if (target.isEmpty()) {
        return;
    }
    std::error_code ignored;
    // Writing the backup over the open list's own file is refused.
    if (std::filesystem::equivalent(toPath(target), session.list().path(), ignored)) {
        reportFailure(restoreTitle,
                      target + " is the open list. Choose a new name for the restored list.");
        return;
    }
    try {
        const BusyCursor busy;
        store::compactList(backup->file, toPath(target));
    } catch (const std::exception& error) {
        app::reportFailure(window_.services().questions, &window_, restoreTitle,
                           "The backup of " + name + " taken " +
                               QString::fromStdString(backup->takenAt) +
                               " could not be restored as " + target + ".",
                           error);
        return;
    }
    // When closeList returns false, the restored file stays written at target but is not opened.
    if (window_.closeList()) {
        listOpened(target, false);
    }
}

void ListLifecycle::repair() {
    // Under the repair title verifyList keeps a damaged but repairable check, which takeCheck then
    // hands to repairList. The repaired list is not opened.
    const QString path = chooseListFile(repairTitle);
    if (path.isEmpty()) {
        return;
    }
    try {
        const BusyCursor busy;
        store::repairList(takeCheck(path)); // the repair replaces the file the check read
    } catch (const std::exception& error) {
        reportFailure(repairTitle, path + " could not be repaired: " + errorText(error));
        return;
    }
    window_.notices().show(
        Notice{repairTitle, path + " has been repaired.", NoticeIcon::Information, "repair", 0});
}

void ListLifecycle::merge() {
    ListSession& session = window_.session();
    const QString title = "Merge " + session.name() + " With Another Vocabulary List";
    // Only pickFile: the title starts with M, so there is no name check or overwrite question. The
    // self-merge test comes before verification, and a damaged file is refused because this is not
    // the repair title.
    const QString path = pickFile(title);
    if (path.isEmpty()) {
        return;
    }
    std::error_code ignored;
    if (std::filesystem::equivalent(toPath(path), session.list().path(), ignored)) {
        reportFailure(title, "A list cannot be merged into itself.");
        return;
    }
    if (!verifyList(title, path)) {
        return;
    }
    try {
        ProgressWindow::run(ProgressWindow::Work::Merge, &window_,
                            [&](const store::Progress& progress) {
                                // takeCheck runs inside the progress work and takes the check
                                // verifyList just kept.
                                session.list().merge(takeCheck(path), progress);
                            });
    } catch (const std::exception& error) {
        // reportListFailure tells whether the engine's undo lost the open list's unsaved changes,
        // and if so shows the list as last saved.
        app::reportListFailure(window_, &window_, title,
                               path + " could not be merged into " + session.name() + ".",
                               errorText(error));
        return;
    }
    // Showing the editor re-reads the list, so the merged words appear.
    window_.showListEditor();
    session.markSaved(); // the merge committed the list's changes with the merged words
    window_.notices().show(Notice{title, path + " has been merged into " + session.name() + ".",
                                  NoticeIcon::Information, "merge", 0});
}

void ListLifecycle::openRecentFile(int index) {
    // The busy cursor lasts through the existence test and the check.
    const BusyCursor busy;
    fileName_ = recentList(window_.services().settings, index);
    // Tested first, so a missing file gets its own notice rather than an invalid-list one.
    if (!isThere(fileName_, fileName_ + " no longer exists.")) {
        return;
    }
    // Verified under whatever title the last dialog had; acceptChosenFile is not used, so there is
    // only this check.
    if (verifyList(dialogTitle_, fileName_)) {
        listOpened(fileName_, false);
    }
}

// The notice always carries the load title, whichever command asked.
bool ListLifecycle::isThere(const QString& path, const QString& whenGone) {
    if (QFileInfo::exists(path)) {
        return true;
    }
    window_.notices().show(Notice{loadTitle, whenGone, NoticeIcon::Exclamation, "gone", 0});
    return false;
}

void ListLifecycle::refreshRecentFiles() {
    const QStringList entries = recentLists(window_.services().settings);
    // Exactly mru1 to mru4 are rewritten; entries beyond four are ignored. With two entries, mru1
    // and mru2 show "&1 name" and "&2 name", the ampersand making the digit the access key, and
    // mru3 and mru4 are hidden.
    for (int i = 1; i <= 4; ++i) {
        QAction* entry = window_.commands().action("mru" + QString::number(i));
        const bool shown = i <= entries.size();
        if (shown) {
            entry->setText("&" + QString::number(i) + " " + listNameOf(entries[i - 1]));
            entry->setToolTip(entries[i - 1]);
            entry->setStatusTip(entries[i - 1]);
        }
        entry->setVisible(shown);
    }
}

// Unlike app::reportFailure, this takes a finished reason and adds no exception text.
void ListLifecycle::reportFailure(const QString& title, const QString& reason) {
    window_.services().questions.ask(&window_, MessageRequest{title, reason, QMessageBox::Critical,
                                                              QMessageBox::Ok, QMessageBox::Ok});
}

} // namespace lexibor::app
