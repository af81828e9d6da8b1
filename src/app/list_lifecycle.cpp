#include "app/list_lifecycle.h"

#include "app/busy_cursor.h"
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

const QString createTitle = QStringLiteral("Create a Vocabulary List");
const QString loadTitle = QStringLiteral("Load a Vocabulary List");
const QString repairTitle = QStringLiteral("Repair a Vocabulary List");
const QString saveAsTitle = QStringLiteral("Save Vocabulary List As...");
constexpr int invalidFileHelp = 250;

std::filesystem::path toPath(const QString& path) {
    return path.toStdString();
}

QString errorText(const std::exception& error) {
    return QString::fromUtf8(error.what());
}

} // namespace

ListLifecycle::ListLifecycle(MainWindow& window) : window_(window) {}

QString ListLifecycle::pickFile(const QString& title) {
    dialogTitle_ = title;
    FileChooser& files = window_.services().files;
    const bool saving = title.startsWith('C') || title.startsWith('S');
    fileName_ = saving ? files.chooseNew(&window_, title, fileName_)
                       : files.chooseExisting(&window_, title, fileName_);
    return fileName_;
}

QString ListLifecycle::chooseListFile(const QString& title) {
    const QString path = pickFile(title);
    return path.isEmpty() ? QString() : acceptChosenFile(title, path);
}

QString ListLifecycle::acceptChosenFile(const QString& title, const QString& path) {
    const bool saving = title.startsWith('C') || title.startsWith('S');
    if (saving && QFileInfo::exists(path) && !confirmOverwrite(path)) {
        fileName_.clear();
        return {};
    }
    if (title.startsWith('C') && !buildList(path)) {
        fileName_.clear();
        return {};
    }
    if (title != saveAsTitle && !verifyList(title, path)) {
        fileName_.clear();
        return {};
    }
    return path;
}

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
        reportFailure(createTitle, path + " could not be created: " + errorText(error));
        return false;
    }
    return true;
}

bool ListLifecycle::verifyList(const QString& title, const QString& path) {
    const BusyCursor busy;
    checked_.reset();
    store::CheckedListFile check(toPath(path));
    switch (check.verdict()) {
    case store::FileCheck::Valid:
        checked_.emplace(std::move(check));
        return true;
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
    case store::FileCheck::NotAList:
        break;
    }
    window_.notices().show(Notice{title, path + " is not a valid vocabulary list.",
                                  NoticeIcon::Exclamation, "valid", invalidFileHelp});
    return false;
}

store::CheckedListFile ListLifecycle::takeCheck(const QString& path) {
    std::optional<store::CheckedListFile> kept = std::exchange(checked_, std::nullopt);
    if (kept && kept->path() == toPath(path)) {
        return std::move(*kept);
    }
    return store::CheckedListFile(toPath(path));
}

bool ListLifecycle::listOpened(const QString& path, bool hideEditor) {
    ListSession& session = window_.session();
    try {
        session.open(std::make_unique<store::OpenList>(takeCheck(path)), listNameOf(path));
    } catch (const std::exception& error) {
        reportFailure(loadTitle, path + " could not be opened: " + errorText(error));
        return false;
    }
    rememberOpenedList(window_.services().settings, path);
    refreshRecentFiles();
    window_.setWindowTitle("Lexibor's Vocabulary Builder - " + session.name());
    setOpenCommands();
    window_.takeOpenCommandState();
    if (!hideEditor) {
        window_.showListEditor();
    }
    return true;
}

void ListLifecycle::setOpenCommands() {
    CommandBar& commands = window_.commands();
    for (const char* name : {"new", "open", "repair", "mru1", "mru2", "mru3", "mru4"}) {
        commands.setEnabled(name, false);
    }
    for (const char* name :
         {"save", "close", "General", "Adjective", "Noun", "Numeral", "feed", "edit", "Preposition",
          "Pronoun", "Verb", "Review", "merge", "saveas"}) {
        commands.setEnabled(name, true);
    }
}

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
    dialogTitle_ = loadTitle;
    fileName_ = path;
    if (!acceptChosenFile(loadTitle, path).isEmpty()) {
        listOpened(path, false);
    }
}

void ListLifecycle::saveAs() {
    ListSession& session = window_.session();
    const QString target = chooseListFile(saveAsTitle);
    if (target.isEmpty()) {
        return;
    }
    const QString source = QString::fromStdString(session.list().path().string());
    window_.storePendingEdits();
    try {
        session.save();
    } catch (const std::exception&) {
        // A failed commit leaves the changes pending; the copy takes what is saved.
    }
    window_.closeListWindows();
    session.close();
    try {
        const BusyCursor busy;
        store::compactList(toPath(source), toPath(target));
    } catch (const std::exception& error) {
        reportFailure(saveAsTitle, target + " could not be written: " + errorText(error));
        listOpened(source, false);
        return;
    }
    listOpened(target, false);
}

void ListLifecycle::repair() {
    const QString path = chooseListFile(repairTitle);
    checked_.reset(); // the repair replaces the file the check read
    if (path.isEmpty()) {
        return;
    }
    try {
        const BusyCursor busy;
        store::repairList(toPath(path));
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
                                session.list().merge(takeCheck(path), progress);
                            });
    } catch (const std::exception& error) {
        reportFailure(title, path + " could not be merged: " + errorText(error));
        return;
    }
    window_.showListEditor();
    session.markSaved(); // the merge committed the list's changes with the merged words
    window_.notices().show(Notice{title, path + " has been merged into " + session.name() + ".",
                                  NoticeIcon::Information, "merge", 0});
}

void ListLifecycle::openRecentFile(int index) {
    const BusyCursor busy;
    fileName_ = recentList(window_.services().settings, index);
    if (!QFileInfo::exists(fileName_)) {
        window_.notices().show(Notice{loadTitle, fileName_ + " no longer exists.",
                                      NoticeIcon::Exclamation, "gone", 0});
        return;
    }
    if (verifyList(dialogTitle_, fileName_)) {
        listOpened(fileName_, false);
    }
}

void ListLifecycle::refreshRecentFiles() {
    const QStringList entries = recentLists(window_.services().settings);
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

void ListLifecycle::reportFailure(const QString& title, const QString& reason) {
    window_.services().questions.ask(&window_, MessageRequest{title, reason, QMessageBox::Critical,
                                                              QMessageBox::Ok, QMessageBox::Ok});
}

} // namespace lexibor::app
