#include "app/main_window.h"

#include "app/busy_cursor.h"
#include "app/dictionary_notice.h"
#include "app/list_lifecycle.h"
#include "app/russian_box.h"
#include "app/says_russian.h"
#include "app/services.h"
#include "app/settings_store.h"
#include "app/word_exchange.h"
#include "browse/find_window.h"
#include "browse/list_editor.h"
#include "entry/checking/check_forms_window.h"
#include "entry/checking/form_dictionary.h"
#include "entry/entry_window.h"
#include "help/context_help.h"
#include "help/help_window.h"
#include "memory/clock.h"
#include "notice/notice_box.h"
#include "quiz/windows/results_window.h"
#include "store/memory_rows.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>

namespace lexibor::app {
namespace {

const QString frameTitle = QStringLiteral("Lexibor's Vocabulary Builder");

bool clipboardHasText() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasText() && !data->text().isEmpty();
}

} // namespace

MainWindow::MainWindow(Services& services, QWidget* parent)
    : QMainWindow(parent), services_(services), session_(new ListSession(services.settings, this)),
      notices_(std::make_unique<notice::Notices>(services.settings, services.sounds)),
      lifecycle_(std::make_unique<ListLifecycle>(*this)) {
    const BusyCursor busy;
    setupFrame();
    tellWhenMissing(entry::FormDictionary::shared(), *notices_, *this);
    startupState_ = commands_->snapshot();
    lifecycle_->refreshRecentFiles();
}

// The child windows go first, while the frame they report to is still whole.
MainWindow::~MainWindow() {
    disconnect(mdiArea_, nullptr, nullptr, nullptr);
    mdiArea_->closeAllSubWindows();
}

void MainWindow::setupFrame() {
    setObjectName("frmLexibor");
    setWindowTitle(frameTitle);
    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName("mdiArea");
    new help::ContextHelp(mdiArea_); // F1 anywhere opens the topic of the active window
    setCentralWidget(mdiArea_);
    std::vector<CommandEntry> entries;
    for (const Command& command : commandRegistry()) {
        entries.push_back(command.entry);
    }
    commands_ = new CommandBar(
        *this, entries, [this](const QString& name) { runCommand(name); },
        [this] {
            services_.sounds.play("MenuPopup");
            followLatinKeysOption();
        });
    statusBar()->setObjectName("StatusBar");
    dueWords_ = new QLabel(statusBar());
    dueWords_->setObjectName("lblDue");
    statusBar()->addPermanentWidget(dueWords_);
    // Whatever changed the list (a quiz, an edit, opening or closing it) ends with a change of
    // the active child window, so the count follows the list.
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, &MainWindow::showDueWords);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            &MainWindow::updateClipboardCommands);
    const QByteArray geometry =
        QByteArray::fromBase64(services_.settings.read("Window", "geometry").toLatin1());
    if (geometry.isEmpty() || !restoreGeometry(geometry)) {
        // The first size, no larger than the screen leaves room for (a small or scaled screen).
        const QSize room = screen()->availableGeometry().size() * 9 / 10;
        resize(QSize(960, 680).boundedTo(room));
    }
    setupSpeech();
}

// Without a voice it turns off and its tool tip says what to install, once the speech worker
// knows; the window does not wait for it.
void MainWindow::setupSpeech() {
    services_.speech.whenKnown(this, [this](const QString& unavailable) {
        if (!unavailable.isEmpty()) {
            QAction* speak = commands_->action("speak");
            speak->setEnabled(false);
            speak->setToolTip(unavailable);
        }
    });
    followLatinKeysOption();
}

void MainWindow::speakRussian() {
    const QString russian = russianToSay(*mdiArea_);
    if (!russian.trimmed().isEmpty() && commands_->action("speak")->isEnabled()) {
        services_.speech.speak(russian);
    }
}

// The tick follows the option, which the quiz options window sets too.
void MainWindow::followLatinKeysOption() {
    commands_->action("latin")->setChecked(typesRussianWithLatinKeys(services_.settings));
}

void MainWindow::toggleLatinKeys() {
    setTypesRussianWithLatinKeys(services_.settings,
                                 !typesRussianWithLatinKeys(services_.settings));
    followLatinKeysOption();
}

// "12 words due" while a list is open; nothing otherwise.
void MainWindow::showDueWords() {
    if (!session().isOpen()) {
        dueWords_->clear();
        return;
    }
    try {
        const std::int64_t due =
            store::countDue(session().list().database(), memory::dayOf(memory::systemClock()()));
        dueWords_->setText(due == 1 ? "1 word due" : QString::number(due) + " words due");
    } catch (const store::StoreError&) {
        dueWords_->clear(); // a list that cannot be read says so where it is used
    }
}

void MainWindow::runCommand(const QString& toolName) {
    services_.sounds.play("MenuCommand");
    const BusyCursor busy;
    for (const Command& command : commandRegistry()) {
        const QString name = QString::fromLatin1(command.entry.name);
        if (name.compare(toolName, Qt::CaseInsensitive) == 0) {
            command.run(*this, name);
            return;
        }
    }
}

void MainWindow::storePendingEdits() {
    // A grid cell's box hands its text to the list and closes when it loses the focus, which
    // then goes to its grid; any other box gets the focus back afterwards.
    QPointer<QWidget> focus = QApplication::focusWidget();
    QPointer<QAbstractItemView> grid = qobject_cast<QAbstractItemView*>(
        focus && focus->parentWidget() ? focus->parentWidget()->parentWidget() : nullptr);
    if (focus) {
        focus->clearFocus();
    }
    for (QMdiSubWindow* child : mdiArea_->subWindowList()) {
        if (auto* entry = qobject_cast<entry::EntryWindow*>(child->widget())) {
            entry->storeEdits();
        }
    }
    if (grid) {
        grid->setFocus();
    } else if (focus) {
        focus->setFocus();
    }
}

void MainWindow::openListFile(const QString& path) {
    lifecycle_->openGivenList(path);
}

bool MainWindow::closeList() {
    if (!session_->isOpen()) {
        return true;
    }
    storePendingEdits();
    const bool prompted = session_->isChanged();
    if (prompted && !lifecycle_->settleChanges()) {
        return false;
    }
    closeListWindows();
    setWindowTitle(prompted ? frameTitle : QStringLiteral("Lexibor's Vocabulary"));
    commands_->restore(startupState_);
    // Qt reads a hidden command as disabled, so the snapshot holds the recent-file entries as
    // disabled: the commands that need no list are enabled again by their rule.
    commands_->setEnabled(Enabling::WithoutList, true);
    lifecycle_->refreshRecentFiles();
    session_->close(); // closing without a save discards the pending changes
    showDueWords();
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    const BusyCursor busy;
    if (session_->isOpen()) {
        storePendingEdits();
    }
    if (session_->isOpen() && session_->isChanged() && !lifecycle_->settleChanges()) {
        event->ignore();
        return;
    }
    closeListWindows();
    session_->close();
    rememberGeometry();
    event->accept();
}

void MainWindow::rememberGeometry() {
    services_.settings.write("Window", "geometry", QString::fromLatin1(saveGeometry().toBase64()));
}

void MainWindow::showListEditor() {
    browse::ListEditor::showFor(*this);
}

void MainWindow::showCheckForms() {
    storePendingEdits();
    entry::CheckFormsWindow(session_->list().database(), entry::FormDictionary::shared(), this)
        .exec();
}

void MainWindow::importWords() {
    storePendingEdits();
    if (app::importWords(*this)) {
        showDueWords();
    }
}

void MainWindow::showResults() {
    quiz::ResultsWindow::showFor(*this);
}

void MainWindow::restoreOpenCommands() {
    commands_->restore(openState_);
}

void MainWindow::closeListWindows() {
    browse::ListEditor::unloadFrom(*this);
    quiz::ResultsWindow::unloadFrom(*this);
}

void MainWindow::toggleAdvanced() {
    QAction* advanced = commands_->action("advanced");
    advanced->setChecked(!advanced->isChecked());
    if (!advanced->isChecked()) {
        browse::ListEditor::closeEntryWindows(*this);
    } else if (browse::ListEditor* editor = browse::ListEditor::of(*this)) {
        editor->advanced();
    }
}

void MainWindow::tileChildren(Qt::Orientation orientation) {
    const QList<QMdiSubWindow*> children = mdiArea_->subWindowList();
    QList<QMdiSubWindow*> shown;
    for (QMdiSubWindow* child : children) {
        if (child->isVisible() && !child->isMinimized()) {
            shown << child;
        }
    }
    if (shown.isEmpty()) {
        return;
    }
    const QRect area = mdiArea_->viewport()->rect();
    const int count = static_cast<int>(shown.size());
    for (int i = 0; i < count; ++i) {
        shown[i]->showNormal();
        if (orientation == Qt::Horizontal) {
            const int height = area.height() / count;
            shown[i]->setGeometry(0, i * height, area.width(), height);
        } else {
            const int width = area.width() / count;
            shown[i]->setGeometry(i * width, 0, width, area.height());
        }
    }
}

void MainWindow::arrangeIcons() {
    int left = 0;
    const int bottom = mdiArea_->viewport()->height();
    for (QMdiSubWindow* child : mdiArea_->subWindowList()) {
        if (child->isMinimized()) {
            child->move(left, bottom - child->height());
            left += child->width();
        }
    }
}

void MainWindow::showHelpContents() {
    help::HelpWindow::showTopic(this, help::contentsTopic);
}

static const browse::FindWindow* activeFindWindow(Frame& frame) {
    const browse::FindWindow* find = browse::FindWindow::of(frame);
    return find && find->isActive() ? find : nullptr;
}

// The control that the clipboard commands work on: the Find window's focused control while it
// is active, otherwise the focused control of the active child window (a grid cell being edited
// included).
static QWidget* clipboardControl(QMdiArea* area, const browse::FindWindow* find) {
    if (find) {
        return find->focusWidget();
    }
    QWidget* focus = QApplication::focusWidget();
    QMdiSubWindow* child = area->activeSubWindow();
    return focus && child && child->isAncestorOf(focus) ? focus : nullptr;
}

// A grid takes a paste into its current cell: the cell's box opens and receives the text.
static QLineEdit* openCellEditor(QWidget* control) {
    auto* grid = qobject_cast<QAbstractItemView*>(control);
    if (!grid || !grid->currentIndex().isValid()) {
        return nullptr;
    }
    grid->edit(grid->currentIndex());
    for (QLineEdit* box : grid->viewport()->findChildren<QLineEdit*>()) {
        if (box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

void MainWindow::clipboardCommand(const QString& name) {
    QWidget* control = clipboardControl(mdiArea_, activeFindWindow(*this));
    auto* target = qobject_cast<QLineEdit*>(control);
    if (name == "paste") {
        if (!target) {
            target = openCellEditor(control);
        }
        if (target) {
            target->paste();
        }
        return;
    }
    QApplication::clipboard()->clear();
    if (target) {
        name == "cut" ? target->cut() : target->copy();
    }
    commands_->setEnabled("paste", true);
}

void MainWindow::updateClipboardCommands() {
    const BusyCursor busy;
    const browse::FindWindow* find = activeFindWindow(*this);
    QWidget* control = clipboardControl(mdiArea_, find);
    const auto* box = qobject_cast<QLineEdit*>(control);
    const bool editable = box || (!find && qobject_cast<QAbstractItemView*>(control));
    const bool selection = box && box->selectedText().size() > 0;
    commands_->setEnabled("paste", editable && clipboardHasText());
    commands_->setEnabled("cut", selection);
    commands_->setEnabled("copy", selection);
}

} // namespace lexibor::app
