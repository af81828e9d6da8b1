#include "app/russian_box.h"

#include "app/settings_store.h"
#include "quiz/quiz_options.h"
#include "text/letters.h"
#include "text/russian_typing.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>

namespace lexibor::app {
namespace {

const char* const russianBoxProperty = "russianBox";
constexpr std::string_view latinKeysOption = "LatinKeys";

QString sectionName() {
    return QString::fromUtf8(quiz::optionsSection.data(),
                             static_cast<qsizetype>(quiz::optionsSection.size()));
}

// Ctrl and the apostrophe key. On the Russian layout that key gives Э, and with Russian as the
// only layout the window system reports Ctrl+Э, so both are taken. A key event may carry the
// keypad or the layout-group modifier besides Ctrl; neither changes which key was pressed.
bool isStressMarkKey(const QKeyEvent& key) {
    constexpr auto cyrillicCapitalE = static_cast<int>(U'\u042D');
    const bool apostropheKey = key.key() == Qt::Key_Apostrophe || key.key() == cyrillicCapitalE;
    const auto held = key.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    return apostropheKey && held == Qt::ControlModifier;
}

// A printable Latin key typed without Ctrl, Alt or Meta.
std::optional<char32_t> latinKeyOf(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return std::nullopt;
    }
    const QString typed = key.text();
    if (typed.size() != 1 || typed[0].unicode() < 0x21 || typed[0].unicode() > 0x7E) {
        return std::nullopt;
    }
    return typed[0].unicode();
}

std::string textBeforeCursor(const QLineEdit& box) {
    return box.text().left(box.cursorPosition()).toStdString();
}

// The letters before the cursor that the edit takes away.
QString erasedBy(const QLineEdit& box, const text::TypedEdit& edit) {
    const std::string before = textBeforeCursor(box);
    return QString::fromStdString(std::string(text::lastLetters(before, edit.erase)));
}

// Replaces the letters before the cursor that the edit takes away with its text. The letters are
// selected by their characters, not by cursor steps: a step would take a stressed vowel together
// with its mark.
void applyEdit(QLineEdit& box, const text::TypedEdit& edit) {
    const auto erased = static_cast<int>(erasedBy(box, edit).size());
    box.setSelection(box.cursorPosition() - erased, erased);
    box.insert(QString::fromStdString(edit.insert));
}

// Whether the box's text still fits its most letters after the edit.
bool fitsAfter(const QLineEdit& box, const text::TypedEdit& edit) {
    const qsizetype grown = QString::fromStdString(edit.insert).size() - erasedBy(box, edit).size();
    return box.text().size() + grown <= box.maxLength();
}

} // namespace

bool typesRussianWithLatinKeys(const SettingsStore& settings) {
    const quiz::OptionKey* key = quiz::findOptionKey(latinKeysOption);
    const QString fallback =
        QString::fromUtf8(key->defaultText.data(), static_cast<qsizetype>(key->defaultText.size()));
    return settings.read(sectionName(), QString::fromUtf8(latinKeysOption.data()), fallback) == "1";
}

void setTypesRussianWithLatinKeys(SettingsStore& settings, bool on) {
    settings.write(sectionName(), QString::fromUtf8(latinKeysOption.data()), on ? "1" : "0");
}

RussianBox::RussianBox(QLineEdit* box, const SettingsStore& settings)
    : QObject(box), settings_(settings) {
    box->setProperty(russianBoxProperty, true);
    box->installEventFilter(this);
}

void RussianBox::adopt(QLineEdit* box, const SettingsStore& settings) {
    new RussianBox(box, settings);
}

bool RussianBox::isRussianBox(const QWidget* widget) {
    return widget && widget->property(russianBoxProperty).toBool();
}

void RussianBox::setRussian(QLineEdit* box, bool russian) {
    box->setProperty(russianBoxProperty, russian);
}

// Adds or takes off the stress mark before the cursor, unselecting rather than replacing a
// selection. The list counts a mark as a letter, so a full box takes no mark, and the tip beside
// it says why instead of the mark going missing.
void RussianBox::typeStressMark(QLineEdit& box) {
    const auto edit = text::stressMarkEdit(textBeforeCursor(box));
    if (!edit) {
        return;
    }
    if (!fitsAfter(box, *edit)) {
        QToolTip::showText(box.mapToGlobal(QPoint(0, box.height())),
                           tr("There is no room for a stress mark: this box holds at most %1 "
                              "letters, and a stress mark counts as one.")
                               .arg(box.maxLength()),
                           &box);
        return;
    }
    applyEdit(box, *edit);
}

bool RussianBox::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box || box->isReadOnly() || !isRussianBox(box) ||
        (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)) {
        return QObject::eventFilter(watched, event);
    }
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (isStressMarkKey(key)) {
        // The key is the box's own: no command shortcut takes it.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
        } else {
            typeStressMark(*box);
        }
        return true;
    }
    const auto latin = latinKeyOf(key);
    if (event->type() != QEvent::KeyPress || !latin || !typesRussianWithLatinKeys(settings_)) {
        return QObject::eventFilter(watched, event);
    }
    if (box->hasSelectedText()) {
        box->del();
    }
    const auto edit = text::latinKeyEdit(textBeforeCursor(*box), *latin);
    if (!edit) {
        return false; // typed as it is
    }
    applyEdit(*box, *edit);
    return true;
}

} // namespace lexibor::app
