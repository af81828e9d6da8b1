/*
 * Builds the quiz settings window out of six tab pages. Each control on them is registered under
 * its option key in one of four maps: radio pairs, check boxes, digit-only line edits and spin
 * boxes. load reads the options from the settings store into the controls, and store writes them
 * back by walking the same key list. confirm ties OK, Apply, Cancel, Enter and Esc to storing and
 * closing. Every Choice, Check, RangeEnd and Count key in optionKeys needs a control, and every
 * Number key needs a spin box, since load and store look them up with map at, which throws for a
 * missing key.
 */
#include "quiz/windows/options_window.h"

#include "app/busy_cursor.h"
#include "app/command_bar.h"
#include "app/fonts.h"
#include "app/frame.h"
#include "app/services.h"
#include "help/manual.h"
#include "notice/notice_box.h"
#include "quiz/quiz_options.h"
#include "quiz/review_options.h"
#include "quiz/windows/stored_options.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>

#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include <array>
#include <optional>
#include <string>

namespace lexibor::quiz {
namespace {

// The title and text of the notice store shows when the numeral range is refused.
const QString rangeTitle = QStringLiteral("Numeral Quiz");
const QString rangeRefusal = QStringLiteral("The Range Settings for Numeral Quiz is not valid!");

// The check boxes that "Long Form" enables: the adjective cases, plural, degrees and nominative.
constexpr std::array<std::string_view, 9> longFormOptions{
    "AdjAcc", "AdjDat", "AdjGen", "AdjPre", "AdjIns", "AdjPlu", "AdjCom", "AdjSup", "AdjNom"};

// Indexes into buttons_ and the values confirm takes, in the order setupButtons creates the
// buttons.
enum Button { Ok, Apply, Cancel };

// The index of a key's control in its control array (optGen, chkGen or txtRange): its position
// among the keys of that array, a pair taking two indexes. The review's numbers have spin boxes of
// their own names.
int controlIndex(std::string_view name) {
    // Three counters, and each key advances only the counter for its kind. Any kind other than
    // Choice or Check, Number included, advances ranges. Example: with keys Choice A, Check B,
    // Choice C, C is pair 1, so it gets index 2 and the buttons optGen2 and optGen3.
    int pairs = 0;
    int checks = 0;
    int ranges = 0;
    for (const OptionKey& key : optionKeys()) {
        int& position = key.kind == OptionKind::Choice  ? pairs
                        : key.kind == OptionKind::Check ? checks
                                                        : ranges;
        if (key.name == name) {
            return key.kind == OptionKind::Choice ? 2 * position : position;
        }
        ++position;
    }
    // -1 for a name that is not among the keys.
    return -1;
}

QString controlName(const char* array, std::string_view key) {
    return array + QString::number(controlIndex(key));
}

// Empty when wholeNumber does not read the text as a whole number.
std::optional<std::int64_t> numberIn(const QLineEdit* box) {
    return wholeNumber(box->text().toStdString());
}

// True only for a single ASCII character from 0 to 9.
bool isDigit(const QString& text) {
    return text.size() == 1 && text[0] >= '0' && text[0] <= '9';
}

// Printable characters other than digits; Backspace and control keys (copy, paste) pass.
bool isRefusedCharacter(const QKeyEvent* key) {
    const QString text = key->text();
    return !text.isEmpty() && text[0].isPrint() && !isDigit(text);
}

// A label whose access key focuses `buddy`.
QLabel* labelFor(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

} // namespace

OptionsWindow::OptionsWindow(app::Frame& frame, QWidget* parent) : QWidget(parent), frame_(frame) {
    setObjectName("frmSettings");
    setWindowTitle("Quiz Settings");
    setProperty("helpContext", help::context::quizSettings);
    // The window is deleted when it closes, so showIn builds and loads a fresh one next time.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    setupTabs();
    layout->addWidget(tabs_);
    setupButtons(layout);
    // A shortcut of the window's own, so that the frame does not take Ctrl+Tab to switch windows.
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this, this, &OptionsWindow::selectNextTab,
                  Qt::WidgetWithChildrenShortcut);
    // Enter and Esc answer the window as OK and Cancel do, as in any settings window.
    for (const auto& [key, button] : {std::pair{Qt::Key_Return, Ok}, std::pair{Qt::Key_Enter, Ok},
                                      std::pair{Qt::Key_Escape, Cancel}}) {
        new QShortcut(
            QKeySequence(key), this, [this, pressed = button] { confirm(pressed); },
            Qt::WidgetWithChildrenShortcut);
    }
    // Runs last, because it fills controls through the maps and needs the Apply button to exist.
    load();
}

// Keeps at most one options window in the frame's child area. An open one is activated and
// returned. Otherwise a new one is wrapped in a sub-window, shown, sized to its contents and
// fitted into the area.
OptionsWindow* OptionsWindow::showIn(app::Frame& frame) {
    QMdiArea& area = frame.childArea();
    if (auto* existing = app::openChildWindow<OptionsWindow>(area)) {
        area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(existing->parentWidget()));
        return existing;
    }
    auto* window = new OptionsWindow(frame);
    QMdiSubWindow* child = app::addChildWindow(area, window);
    child->show();
    child->adjustSize();
    app::fitChildWindow(area, child);
    return window;
}

void OptionsWindow::setupTabs() {
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("tbsOptions");
    tabs_->setUsesScrollButtons(false); // every tab stays in sight
    setupGeneralPage(addPage("General", "Settings for General Quiz"));
    setupAdjectivePage(addPage("Adjectives", "Settings for Adjective Quiz"));
    setupNounPage(addPage("Nouns", "Settings for Noun Declension Quiz"));
    setupNumeralPage(addPage("Numerals", "Settings for Numeral Quiz"));
    setupPronounPage(addPage("Pronouns", "Settings for Pronoun Quiz"));
    setupVerbPage(addPage("Verbs", "Settings for Verb Conjugation Quiz"));
    tabs_->setCurrentIndex(0);
}

QBoxLayout* OptionsWindow::addPage(const QString& caption, const QString& tip) {
    auto* page = new QWidget(tabs_);
    // Named from the tab count before adding, so the pages run picOption0 to picOption5 in the
    // order setupTabs adds them.
    page->setObjectName("picOption" + QString::number(tabs_->count()));
    const int index = tabs_->addTab(page, caption);
    tabs_->setTabToolTip(index, tip);
    auto* layout = new QVBoxLayout(page);
    layout->setAlignment(Qt::AlignTop);
    return layout;
}

// The two buttons take the key's index and that index plus one, which fills the two slots
// controlIndex reserves for each pair. The first button stands for choice 0 in load and store, and
// toggling either one enables Apply.
QGroupBox* OptionsWindow::addPair(std::string_view key, const QString& title, const QString& first,
                                  const QString& second) {
    auto* frame = new QGroupBox(title);
    auto* layout = new QHBoxLayout(frame);
    std::array<QRadioButton*, 2> buttons{new QRadioButton(first), new QRadioButton(second)};
    for (int i = 0; i < 2; ++i) {
        buttons[i]->setObjectName("optGen" + QString::number(controlIndex(key) + i));
        layout->addWidget(buttons[i]);
        connect(buttons[i], &QRadioButton::toggled, this,
                [this] { buttons_[Apply]->setEnabled(true); });
    }
    layout->addStretch();
    pairs_.emplace(std::string(key), buttons);
    return frame;
}

// Returns the box so that callers can add a tool tip or connect to its toggles.
QCheckBox* OptionsWindow::addCheck(QBoxLayout* layout, std::string_view key,
                                   const QString& caption) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(controlName("chkGen", key));
    layout->addWidget(box);
    connect(box, &QCheckBox::toggled, this, [this] { buttons_[Apply]->setEnabled(true); });
    checks_.emplace(std::string(key), box);
    return box;
}

// The box is about ten digits wide and takes only digits through this window's eventFilter.
// Right-clicking it shows the frame's Edit menu in place of the line edit's own menu.
QLineEdit* OptionsWindow::addRange(std::string_view key) {
    auto* box = new QLineEdit;
    box->setObjectName(controlName("txtRange", key));
    box->setFont(app::serifFont());
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance("0000000000"));
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    box->installEventFilter(this);
    connect(box, &QLineEdit::textChanged, this, [this] { buttons_[Apply]->setEnabled(true); });
    connect(box, &QLineEdit::customContextMenuRequested, this, [this, box](const QPoint& at) {
        frame_.commands().editMenu()->popup(box->mapToGlobal(at));
    });
    ranges_.emplace(std::string(key), box);
    return box;
}

// The six case boxes and the plural box of a quiz, keys prefix + "Nom" … prefix + "Plu".
void OptionsWindow::addCaseChecks(QBoxLayout* layout, const std::string& prefix) {
    // The order fixes the order of the boxes in the layout; the ampersands mark the access keys.
    static constexpr std::array<std::pair<const char*, const char*>, 7> cases{{
        {"Nom", "&Nominative"},
        {"Acc", "&Accusative"},
        {"Dat", "&Dative"},
        {"Gen", "&Genitive"},
        {"Pre", "&Prepositional"},
        {"Ins", "&Instrumental"},
        {"Plu", "Pl&ural"},
    }};
    for (const auto& [suffix, caption] : cases) {
        addCheck(layout, prefix + suffix, caption);
    }
}

void OptionsWindow::setupGeneralPage(QBoxLayout* page) {
    page->addWidget(addPair("MasLang", "Direction", "&Russian to English", "English &to Russian"));
    page->addWidget(addPair("MasTest", "Quiz Type", "Fill in the &Blank", "Multiple &Choice"));
    addCheck(page, "MasIncPro", "&Include Pronouns");
    auto* review = new QGroupBox("Review Due Words");
    auto* numbers = new QFormLayout(review);
    // The box is in percent, bounded by kLowestRetentionPercent and kHighestRetentionPercent; load
    // converts desiredRetention to percent for it.
    numbers->addRow("De&sired retention (%):",
                    addNumber("Retention", kLowestRetentionPercent, kHighestRetentionPercent));
    numbers->addRow("New w&ords per day:", addNumber("NewPerDay", 0, kMostNewWordsPerDay));
    page->addWidget(review);
    auto* russian = new QGroupBox("Hearing and Typing Russian");
    auto* russianChecks = new QVBoxLayout(russian);
    addCheck(russianChecks, "SpeakAns", "Spea&k answers")
        ->setToolTip("Say the Russian of each question once it is judged");
    addCheck(russianChecks, "LatinKeys", "Type R&ussian with Latin keys")
        ->setToolTip("Latin keys type Russian letters in Russian boxes (zh gives ж)");
    page->addWidget(russian);
}

// Named spn plus the key rather than by index, and kept in numbers_ so that store writes its value
// under that key.
QSpinBox* OptionsWindow::addNumber(std::string_view key, std::int64_t lowest,
                                   std::int64_t highest) {
    auto* box = new QSpinBox;
    box->setObjectName("spn" + QString::fromUtf8(key.data(), static_cast<int>(key.size())));
    // The limits are narrowed to int for QSpinBox, so they must fit in an int.
    box->setRange(static_cast<int>(lowest), static_cast<int>(highest));
    connect(box, &QSpinBox::valueChanged, this, [this] { buttons_[Apply]->setEnabled(true); });
    numbers_.emplace(std::string(key), box);
    return box;
}

void OptionsWindow::setupAdjectivePage(QBoxLayout* page) {
    page->addWidget(addPair("AdjLang", "P&rompted with:", "Russian", "English"));
    auto* columns = new QHBoxLayout;
    auto* longForms = new QVBoxLayout;
    // Toggling Long Form runs followLongForm. The nine keys it switches are the seven case boxes
    // made with the Adj prefix plus AdjCom and AdjSup, all of them built in the dependent column.
    connect(addCheck(longForms, "AdjLong", "L&ong Form"), &QCheckBox::toggled, this,
            &OptionsWindow::followLongForm);
    // The boxes that need the long form sit indented below it.
    auto* dependent = new QVBoxLayout;
    dependent->setContentsMargins(20, 0, 0, 0);
    addCaseChecks(dependent, "Adj");
    addCheck(dependent, "AdjCom", "&Comparative");
    addCheck(dependent, "AdjSup", "Superla&tive");
    longForms->addLayout(dependent);
    auto* others = new QVBoxLayout;
    others->setAlignment(Qt::AlignTop);
    addCheck(others, "AdjShort", "Short For&m");
    addCheck(others, "AdjUse", "U&sage");
    columns->addLayout(longForms);
    columns->addLayout(others);
    page->addLayout(columns);
}

void OptionsWindow::setupNounPage(QBoxLayout* page) {
    page->addWidget(addPair("NounLang", "P&rompted With:", "Russian", "English"));
    addCaseChecks(page, "Noun");
    addCheck(page, "NounUse", "U&sage");
}

// Nmin and Nmax bound the range and Nques is the question count. rangeIsValid checks all three
// boxes before anything is stored.
void OptionsWindow::setupNumeralPage(QBoxLayout* page) {
    auto* range = new QHBoxLayout;
    QLineEdit* lowest = addRange("Nmin");
    range->addWidget(labelFor("&Range:", lowest));
    range->addWidget(lowest);
    range->addWidget(new QLabel(" --"));
    range->addWidget(addRange("Nmax"));
    range->addStretch();
    page->addLayout(range);
    auto* count = new QHBoxLayout;
    QLineEdit* questions = addRange("Nques");
    count->addWidget(labelFor("&Number of Questions:", questions));
    count->addWidget(questions);
    count->addStretch();
    page->addLayout(count);
    addCheck(page, "Ndecl", "&Decline");
    page->addWidget(addPair("NumType", "Numerals", "&Cardinal", "&Ordinal"));
}

void OptionsWindow::setupPronounPage(QBoxLayout* page) {
    page->addWidget(addPair("ProLang", "&Test in:", "Russian", "English"));
    addCaseChecks(page, "Pro");
}

void OptionsWindow::setupVerbPage(QBoxLayout* page) {
    page->addWidget(addPair("VerbLang", "&Test in:", "Russian", "English"));
    addCheck(page, "VerbNow", "&Present Tense");
    addCheck(page, "VerbPas", "P&ast Tense");
    addCheck(page, "VerbPar", "Pa&rticiples");
    addCheck(page, "VerbAdv", "Verbal A&dverb");
    addCheck(page, "VerbImp", "&Imperatives");
    addCheck(page, "VerbPair", "&Verb Pairs")->setToolTip("Imperfective vs. Perfective");
    addCheck(page, "VerbUse", "U&sage");
}

// Button i is named cmdOk plus i and calls confirm(i), so the captions must stay in the order of
// the Button enum.
void OptionsWindow::setupButtons(QBoxLayout* layout) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    const std::array<QString, 3> captions{"OK", "Appl&y", "Cancel"};
    for (int i = 0; i < 3; ++i) {
        buttons_[i] = new QPushButton(captions[i]);
        buttons_[i]->setObjectName("cmdOk" + QString::number(i));
        connect(buttons_[i], &QPushButton::clicked, this, [this, i] { confirm(i); });
        row->addWidget(buttons_[i]);
    }
    layout->addLayout(row);
}

// Choice keys check the pair button whose index is the stored choice, so that value must be 0 or
// 1. Range and count boxes get the stored text as it is. Number keys are skipped in the loop and
// set after it from desiredRetention and newWordsPerDay. Example: a retention of 0.9 shows as
// lround(90.0) = 90.
void OptionsWindow::load() {
    const app::BusyCursor busy;
    const QuizOptions options = readQuizOptions(frame_.services().settings);
    for (const OptionKey& key : optionKeys()) {
        switch (key.kind) {
        case OptionKind::Choice:
            pairs_.at(std::string(key.name))[options.choice(key.name)]->setChecked(true);
            break;
        case OptionKind::Check:
            checks_.at(std::string(key.name))->setChecked(options.isOn(key.name));
            break;
        case OptionKind::RangeEnd:
        case OptionKind::Count:
            ranges_.at(std::string(key.name))
                ->setText(QString::fromStdString(options.text(key.name)));
            break;
        case OptionKind::Number:
            break;
        }
    }
    numbers_.at("Retention")
        ->setValue(static_cast<int>(std::lround(desiredRetention(options) * 100.0)));
    numbers_.at("NewPerDay")->setValue(static_cast<int>(newWordsPerDay(options)));
    // Called directly because toggled fires only on a change: an AdjLong already in its stored
    // state would otherwise leave the dependent boxes out of step.
    followLongForm();
    // Setting the controls fired their change signals and enabled Apply. Nothing is unsaved yet,
    // so Apply is disabled again.
    buttons_[Apply]->setEnabled(false);
}

// All three boxes must hold whole numbers, and the lowest must be strictly below the highest. For
// example, 1 and 100 pass, while 5 and 5 fail. The question count needs only to be a whole number.
bool OptionsWindow::rangeIsValid() const {
    const auto lowest = numberIn(ranges_.at("Nmin"));
    const auto highest = numberIn(ranges_.at("Nmax"));
    return lowest && highest && numberIn(ranges_.at("Nques")) && *lowest < *highest;
}

// On refusal nothing is written. Otherwise each key is written by kind: a pair as 0 when its first
// button is checked and 1 otherwise, and a check as 1 or 0. A range end keeps its text as typed, a
// count is rewritten from its parsed number, and a number takes its spin box value.
bool OptionsWindow::store() {
    if (!rangeIsValid()) {
        frame_.notices().show(
            notice::Notice{rangeTitle, rangeRefusal, notice::NoticeIcon::Exclamation, "", 0});
        return false;
    }
    app::SettingsStore& settings = frame_.services().settings;
    for (const OptionKey& key : optionKeys()) {
        const std::string name(key.name);
        switch (key.kind) {
        case OptionKind::Choice:
            storeOption(settings, key.name, pairs_.at(name)[0]->isChecked() ? "0" : "1");
            break;
        case OptionKind::Check:
            storeOption(settings, key.name, checks_.at(name)->isChecked() ? "1" : "0");
            break;
        case OptionKind::RangeEnd:
            storeOption(settings, key.name, ranges_.at(name)->text());
            break;
        case OptionKind::Count:
            // Dereferenced without a test, so each Count key's box must hold a whole number by
            // now; rangeIsValid makes sure of that for Nques.
            storeOption(settings, key.name, QString::number(*numberIn(ranges_.at(name))));
            break;
        case OptionKind::Number:
            storeOption(settings, key.name, QString::number(numbers_.at(name)->value()));
            break;
        }
    }
    return true;
}

// Cancel closes without writing anything. OK and Apply both store first, and a refused range stops
// them with the window left open. On success OK closes the window, while Apply only disables
// itself until the next change.
void OptionsWindow::confirm(int index) {
    const app::BusyCursor busy;
    if (index == Cancel) {
        closeWindow();
        return;
    }
    if (!store()) {
        return;
    }
    if (index == Ok) {
        closeWindow();
    } else {
        buttons_[Apply]->setEnabled(false);
    }
}

// Disabled boxes keep their checked state, so store still writes them.
void OptionsWindow::followLongForm() {
    const bool longForm = checks_.at("AdjLong")->isChecked();
    for (const std::string_view key : longFormOptions) {
        checks_.at(std::string(key))->setEnabled(longForm);
    }
}

void OptionsWindow::selectNextTab() {
    // Wraps around: from the last of six tabs, (5+1)%6 = 0 goes back to the first.
    tabs_->setCurrentIndex((tabs_->currentIndex() + 1) % tabs_->count());
}

// Inside the frame, the window lives in a QMdiSubWindow, which must be closed itself; when shown
// on its own, the widget closes.
void OptionsWindow::closeWindow() {
    if (auto* child = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        child->close();
    } else {
        close();
    }
}

// Only the range boxes install this filter, so every key press seen here belongs to one of them,
// and true swallows a refused character. Events that refresh the clipboard commands update the
// frame and still pass on.
bool OptionsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // The range boxes take digits only.
        return isRefusedCharacter(static_cast<QKeyEvent*>(event));
    }
    if (app::refreshesClipboardCommands(*event)) {
        frame_.updateClipboardCommands();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace lexibor::quiz
