#include "app/russian_box.h"

#include "app/settings_store.h"
#include "quiz/quiz_options.h"
#include "text/letters.h"
#include "text/russian_typing.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace lexibor::app {
namespace {

const char* const russianBoxProperty = "russianBox";
constexpr std::string_view latinKeysOption = "LatinKeys";

QString sectionName() {
    return QString::fromUtf8(quiz::optionsSection.data(),
                             static_cast<qsizetype>(quiz::optionsSection.size()));
}

bool isStressMarkKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_Apostrophe &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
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

// Replaces the letters before the cursor that the edit takes away with its text.
void applyEdit(QLineEdit& box, const text::TypedEdit& edit) {
    const std::string before = box.text().left(box.cursorPosition()).toStdString();
    const auto erased = QString::fromStdString(std::string(text::lastLetters(before, edit.erase)));
    box.cursorBackward(true, static_cast<int>(erased.size()));
    box.insert(QString::fromStdString(edit.insert));
}

std::string textBeforeCursor(const QLineEdit& box) {
    return box.text().left(box.cursorPosition()).toStdString();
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
        } else if (const auto edit = text::stressMarkEdit(textBeforeCursor(*box))) {
            applyEdit(*box, *edit);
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
