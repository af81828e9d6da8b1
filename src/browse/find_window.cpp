#include "browse/find_window.h"

#include "app/busy_cursor.h"
#include "app/command_bar.h"
#include "app/fonts.h"
#include "app/frame.h"
#include "app/list_session.h"
#include "browse/list_editor.h"
#include "browse/word_table_model.h"
#include "help/manual.h"
#include "notice/notice_box.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>

namespace lexibor::browse {
namespace {

const QString failedTitle = QStringLiteral("Search Failed");

} // namespace

FindWindow::FindWindow(app::Frame& frame)
    : QDialog(&frame.widget(), Qt::Tool | Qt::WindowStaysOnTopHint), frame_(frame) {
    const app::BusyCursor busy;
    setObjectName("frmFind");
    setWindowTitle("Find Word");
    setProperty("helpContext", help::context::findWord);
    setAttribute(Qt::WA_DeleteOnClose);
    setupControls();
    move(312, 123);
    resize(312, 123);
    if (const std::int64_t current = frame_.session().currentWord().id; current != 0) {
        startWord_ = current;
    }
}

void FindWindow::setupControls() {
    auto* label = new QLabel("F&ind:", this);
    label->setObjectName("Label1");
    text1_ = new QLineEdit(this);
    text1_->setObjectName("Text1");
    text1_->setFont(app::serifFont(12));
    label->setBuddy(text1_);
    auto* frame = new QGroupBox("Language", this);
    frame->setObjectName("Frame1");
    russian_ = new QRadioButton("&Russian", frame);
    russian_->setObjectName("optLang0");
    russian_->setChecked(true);
    english_ = new QRadioButton("En&glish", frame);
    english_->setObjectName("optLang1");
    auto* languages = new QHBoxLayout(frame);
    languages->addWidget(russian_);
    languages->addWidget(english_);
    findButton_ = new QPushButton("&Find", this);
    findButton_->setObjectName("cmdFind");
    findButton_->setDefault(true);
    cancelButton_ = new QPushButton("&Cancel", this);
    cancelButton_->setObjectName("CmdCancel");

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(label, 0, 0);
    layout->addWidget(text1_, 0, 1);
    layout->addWidget(findButton_, 0, 2);
    layout->addWidget(frame, 1, 0, 1, 2);
    layout->addWidget(cancelButton_, 1, 2, Qt::AlignBottom);

    connect(findButton_, &QPushButton::clicked, this, &FindWindow::find);
    connect(cancelButton_, &QPushButton::clicked, this, &QWidget::close);
    connect(text1_, &QLineEdit::textChanged, this, [this] { continues_ = false; });
    text1_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(text1_, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        frame_.commands().editMenu()->popup(text1_->mapToGlobal(position));
    });
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &FindWindow::followActivation);
}

void FindWindow::showFor(app::Frame& frame) {
    if (!ListEditor::of(frame)) {
        return;
    }
    FindWindow* find = of(frame);
    if (!find) {
        find = new FindWindow(frame);
    }
    find->show();
    find->raise();
    find->activateWindow();
}

FindWindow* FindWindow::of(app::Frame& frame) {
    for (auto* find : frame.widget().findChildren<FindWindow*>(Qt::FindDirectChildrenOnly)) {
        if (!find->isHidden()) {
            return find;
        }
    }
    return nullptr;
}

void FindWindow::find() {
    const app::BusyCursor busy;
    const QString pattern = text1_->text().trimmed();
    ListEditor* editor = ListEditor::of(frame_);
    if (pattern.isEmpty() || !editor) {
        return;
    }
    const int from = continues_ ? editor->currentRow() + 1 : 0;
    std::optional<int> found;
    try {
        found = russian_->isChecked() ? editor->model().findRussian(from, pattern)
                                      : editor->model().findEnglish(from, pattern);
    } catch (const std::exception&) {
        // A list that cannot be read has nothing to find.
    }
    if (found) {
        editor->setCurrentRow(*found);
        continues_ = true;
        return;
    }
    reportNoMatch(pattern);
}

void FindWindow::reportNoMatch(const QString& pattern) {
    using notice::Notice;
    using notice::NoticeIcon;
    if (continues_) {
        frame_.notices().show(Notice{failedTitle,
                                     "There are no more occurrences of " + pattern + ".",
                                     NoticeIcon::Question, "Find", 0});
        continues_ = false;
        return;
    }
    frame_.notices().show(Notice{failedTitle, "Sorry, " + pattern + " was not found.",
                                 NoticeIcon::Question, "Find", 0});
    ListEditor* editor = ListEditor::of(frame_);
    if (const auto start = startWord_ ? editor->model().rowOf(*startWord_) : std::nullopt) {
        editor->setCurrentRow(*start);
    }
}

// Every key but V and F1 goes first to the command bar; a key it has a command for runs that
// command and goes no further.
bool FindWindow::offerToCommandBar(const QKeyEvent& key) {
    if (key.key() == Qt::Key_V || key.key() == Qt::Key_F1) {
        return false;
    }
    const QKeySequence pressed(key.keyCombination());
    for (QAction* command : frame_.widget().findChildren<QAction*>()) {
        if (command->isEnabled() && command->shortcuts().contains(pressed)) {
            command->trigger();
            return true;
        }
    }
    return false;
}

// The control an access key of this window's own stands for: a button, or a label's buddy.
QWidget* FindWindow::accessKeyTarget(const QKeyEvent& key) const {
    if (key.modifiers() != Qt::AltModifier) {
        return nullptr;
    }
    const QKeySequence pressed(key.keyCombination());
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        if (button->isEnabled() && QKeySequence::mnemonic(button->text()) == pressed) {
            return button;
        }
    }
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label->buddy() && QKeySequence::mnemonic(label->text()) == pressed) {
            return label->buddy();
        }
    }
    return nullptr;
}

// A tool window shares the main window's activation, so the main window's menu bar would take
// Alt+F (File) from the Find button: the window claims the access keys of its own controls
// before any shortcut sees them and presses the control itself, leaving the focus in the box.
bool FindWindow::takeAccessKey(QEvent& event) {
    if (event.type() != QEvent::ShortcutOverride && event.type() != QEvent::KeyPress) {
        return false;
    }
    QWidget* target = accessKeyTarget(static_cast<const QKeyEvent&>(event));
    if (!target) {
        return false;
    }
    if (event.type() == QEvent::ShortcutOverride) {
        event.accept();
    } else if (auto* button = qobject_cast<QAbstractButton*>(target)) {
        button->click();
    } else {
        target->setFocus(Qt::ShortcutFocusReason);
    }
    return true;
}

bool FindWindow::eventFilter(QObject* watched, QEvent* event) {
    if (takeAccessKey(*event)) {
        return true;
    }
    if (event->type() == QEvent::KeyPress && offerToCommandBar(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
    if (watched == text1_ && app::refreshesClipboardCommands(*event)) {
        frame_.updateClipboardCommands();
    }
    return QDialog::eventFilter(watched, event);
}

// A tool window shares the activation of the main window, so Qt sends it no activation events
// of its own: whether it is the active window is read from the window that has the focus.
void FindWindow::followActivation(QWindow* focusWindow) {
    setActive(focusWindow && focusWindow == windowHandle());
}

void FindWindow::setActive(bool active) {
    if (active_ == active) {
        return;
    }
    active_ = active;
    if (ListEditor* editor = ListEditor::of(frame_)) {
        editor->updateListTools();
    }
}

// Esc closes the window as Cancel and the title bar do, so that every way out runs closeEvent.
void FindWindow::reject() {
    close();
}

void FindWindow::closeEvent(QCloseEvent* event) {
    disconnect(qApp, nullptr, this, nullptr);
    setActive(false);
    event->accept();
}

} // namespace lexibor::browse
