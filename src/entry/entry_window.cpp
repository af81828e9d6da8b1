#include "entry/entry_window.h"

#include "app/busy_cursor.h"
#include "app/command_bar.h"
#include "app/failure_message.h"
#include "app/fonts.h"
#include "app/frame.h"
#include "app/list_session.h"
#include "app/russian_box.h"
#include "app/services.h"
#include "app/utf8.h"
#include "entry/entry_windows.h"
#include "store/list_file.h"
#include "store/schema.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include <algorithm>
#include <utility>

namespace lexibor::entry {
namespace {

// The box property that holds the most letters the learner may type into it.
const char* const columnWidthProperty = "columnWidth";

// The most letters a text column holds.
int columnLength(const store::RecordLayout& layout, std::size_t column) {
    const store::TableDefinition* table = store::detailTableFor(layout.table);
    const store::Column* definition =
        table ? store::findColumn(*table, layout.texts[column]) : nullptr;
    return definition ? definition->size : 0;
}

} // namespace

std::string boxText(const QLineEdit* box) {
    return app::utf8(box->text());
}

// A box limits what the learner types to the column's width, but a longer form from the list or
// from AutoGuess is shown whole, so that storing it back never cuts it.
void setBoxText(QLineEdit* box, const std::string& text) {
    const QString whole = app::qtext(text);
    const int columnWidth = box->property(columnWidthProperty).toInt();
    box->setMaxLength(std::max(columnWidth, static_cast<int>(whole.size())));
    box->setText(whole);
}

EntryWindow::EntryWindow(app::Frame& frame, const EntryKind& kind)
    : frame_(frame), kind_(kind), boxes_(kind.layout.texts.size(), nullptr) {
    setObjectName(entryWindowName(kind.wordType));
    setWindowTitle(kind.caption);
    setProperty("helpContext", kind.helpContext);
    followActivation();
}

// Loads and stores once per real change of the active child window. A null window only means
// that the frame itself lost the focus, which leaves the same child active.
void EntryWindow::followActivation() {
    connect(&frame_.childArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* child) {
        if (child) {
            setActive(child->widget() == this);
        }
    });
}

void EntryWindow::setActive(bool active) {
    if (active == active_) {
        return;
    }
    active_ = active;
    if (active) {
        load();
        keepFocusInside();
    } else {
        store();
    }
}

// A load may lock the box that held the focus, and Qt then passes the focus on along the chain,
// possibly into another window; it goes instead to the first control of this window that takes
// it, so that Tab and the access keys stay here.
void EntryWindow::keepFocusInside() {
    const QWidget* focus = QApplication::focusWidget();
    if (focus && isAncestorOf(focus) && focus->isEnabled()) {
        return;
    }
    for (QWidget* control = nextInFocusChain(); control != this;
         control = control->nextInFocusChain()) {
        if (isAncestorOf(control) && control->isEnabled() && control->isVisibleTo(this) &&
            (control->focusPolicy() & Qt::TabFocus) != 0) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

bool EntryWindow::isLoadedList() const {
    const app::ListSession& session = frame_.session();
    return record_ && session.isOpen() && &session.list() == recordList_;
}

store::Database& EntryWindow::database() const {
    return frame_.session().list().database();
}

void EntryWindow::load() {
    const app::BusyCursor busy;
    record_.reset();
    const app::CurrentWord word = frame_.session().currentWord();
    if (!frame_.session().isOpen() || word.id == 0 ||
        word.wordType.compare(kind_.wordType, Qt::CaseInsensitive) != 0) {
        return;
    }
    try {
        std::optional<store::WordRecord> record =
            store::readWordRecord(database(), kind_.layout, word.id);
        if (!record) {
            return;
        }
        changed_ = false;
        if (completeRecord(*record)) {
            store::writeRecordCodes(database(), kind_.layout, *record);
        }
        // What the load completed is new to the list; showing the record in the boxes is not.
        const bool completed = changed_;
        record_ = std::move(record);
        recordList_ = &frame_.session().list();
        showRecord(*record_);
        changed_ = completed;
        if (formMarks_) {
            formMarks_->recheckAll();
        }
    } catch (const std::exception& error) {
        record_.reset();
        reportFailure(tr("read from"), error);
    }
}

void EntryWindow::store() {
    if (!isLoadedList()) {
        record_.reset();
        return;
    }
    store::WordRecord record = std::move(*record_);
    record_.reset();
    writeRecord(std::move(record));
}

void EntryWindow::storeEdits() {
    if (isLoadedList()) {
        writeRecord(*record_);
    }
}

void EntryWindow::writeRecord(store::WordRecord record) {
    const app::BusyCursor busy;
    QStringList tooLong;
    for (std::size_t column = 0; column < boxes_.size(); ++column) {
        const QString text = boxes_[column]->text().trimmed();
        if (text.size() > columnLength(kind_.layout, column)) {
            tooLong << text; // the list keeps what it held
            continue;
        }
        record.texts[column] = app::utf8(text);
    }
    takeCodes(record);
    try {
        store::writeWordRecord(database(), kind_.layout, record);
    } catch (const std::exception& error) {
        reportFailure(tr("stored in"), error);
        return;
    }
    // Once stored, the change is the list's to keep or undo; the boxes hold nothing newer.
    if (std::exchange(changed_, false)) {
        frame_.session().markChanged();
    }
    if (!tooLong.isEmpty()) {
        reportTooLong(tooLong);
    }
}

// A list holds at most 50 letters in a form; a longer one is named, never cut.
void EntryWindow::reportTooLong(const QStringList& forms) {
    const app::MessageRequest message{
        kind_.caption,
        tr("A form can hold at most 50 letters, so this was not stored:\n%1").arg(forms.join('\n')),
        QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok};
    frame_.services().questions.ask(this, message);
}

// A failure the learner must know of: the boxes keep their text, so nothing typed is lost from
// sight.
void EntryWindow::reportFailure(const QString& what, const std::exception& error) {
    app::reportListFailure(frame_, this, kind_.caption,
                           tr("The word could not be %1 %2.").arg(what, frame_.session().name()),
                           QString::fromUtf8(error.what()));
}

QString EntryWindow::russianToSay() const {
    return record_ ? QString::fromStdString(record_->russian) : QString();
}

QLineEdit* EntryWindow::addTextBox(const QString& name, std::size_t column) {
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    box->setFont(app::serifFont(12));
    adoptTextBox(box, column);
    return box;
}

void EntryWindow::adoptTextBox(QLineEdit* box, std::size_t column) {
    box->setProperty(columnWidthProperty, columnLength(kind_.layout, column));
    box->setMaxLength(columnLength(kind_.layout, column));
    app::RussianBox::adopt(box, frame_.services().settings);
    box->installEventFilter(this);
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box, &QWidget::customContextMenuRequested, this,
            [this, box](const QPoint& at) { popUpEditMenu(box, at); });
    connect(box, &QLineEdit::textChanged, this, [this] { markChanged(); });
    boxes_.at(column) = box;
}

// The Edit menu, with the Russian dictionary's suggestions above it for a doubtful form.
void EntryWindow::popUpEditMenu(QLineEdit* box, const QPoint& at) {
    QMenu* edit = frame_.commands().editMenu();
    if (!formMarks_ || !formMarks_->isDoubtful(box)) {
        edit->popup(box->mapToGlobal(at));
        return;
    }
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions(edit->actions());
    formMarks_->addSuggestions(*menu, box);
    menu->popup(box->mapToGlobal(at));
}

QLabel* EntryWindow::addRussianLabel(const QString& name, int pointSize) {
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setFont(app::serifFont(pointSize));
    label->setTextFormat(Qt::PlainText);
    return label;
}

QWidget* EntryWindow::addFormPage(const QString& pageName, const QString& boxName,
                                  std::span<const FormRow> rows, bool russianCaptions) {
    auto* page = new QWidget(this);
    page->setObjectName(pageName);
    auto* grid = new QGridLayout(page);
    int line = 0;
    for (const FormRow& row : rows) {
        auto* label = new QLabel(tr(row.caption), page);
        label->setObjectName(row.labelName);
        if (russianCaptions) {
            label->setFont(app::serifFont(12));
        }
        QLineEdit* box = addTextBox(boxName + QString::number(row.box), row.box);
        box->setToolTip(tr(row.toolTip));
        box->setMinimumWidth(200);
        grid->addWidget(label, line, 0, Qt::AlignRight);
        grid->addWidget(box, line, 1);
        ++line;
    }
    grid->setRowStretch(line, 1);
    grid->setColumnStretch(1, 1);
    return page;
}

void EntryWindow::showTexts(const store::WordRecord& record) {
    for (std::size_t column = 0; column < boxes_.size(); ++column) {
        setBoxText(boxes_[column], record.texts[column]);
    }
}

std::size_t EntryWindow::columnOf(std::string_view name) const {
    const auto& texts = kind_.layout.texts;
    return static_cast<std::size_t>(std::find(texts.begin(), texts.end(), name) - texts.begin());
}

bool EntryWindow::eventFilter(QObject* watched, QEvent* event) {
    if (app::refreshesClipboardCommands(*event)) {
        frame_.updateClipboardCommands();
    }
    return QWidget::eventFilter(watched, event);
}

bool EntryWindow::keptFromCommandBar(const QKeyEvent& key) const {
    return key.key() == Qt::Key_V && !kind_.offersV;
}

// A key the window keeps from the command bar arrives as an ordinary key press instead of
// running a command.
bool EntryWindow::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        keptFromCommandBar(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void EntryWindow::closeEvent(QCloseEvent* event) {
    store();
    event->accept();
}

} // namespace lexibor::entry
