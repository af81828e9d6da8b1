#pragma once

// Russian boxes: the text boxes that hold Russian. In every one, Ctrl+' (Ctrl+Э on the Russian
// layout) puts a stress mark on the vowel before the cursor, or takes it off again; a full box
// refuses the mark with a tip, as the list counts the mark as a letter. While the option "Type
// Russian with Latin keys" is on, Latin keys type Russian letters by the phonetic transliteration.
// English boxes are never made Russian boxes, so they are never converted.

#include <QObject>

class QLineEdit;
class QWidget;

namespace lexibor::app {

class SettingsStore;

class RussianBox : public QObject {
    Q_OBJECT

  public:
    // Makes the box a Russian box for its whole life; the settings say whether Latin keys are
    // converted, read at every key.
    static void adopt(QLineEdit* box, const SettingsStore& settings);
    // Whether the widget is a Russian box.
    static bool isRussianBox(const QWidget* widget);
    // For a box that holds Russian only at times (the answer box of a quiz asking in both
    // directions): whether it is a Russian box now.
    static void setRussian(QLineEdit* box, bool russian);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    RussianBox(QLineEdit* box, const SettingsStore& settings);

    static void typeStressMark(QLineEdit& box);

    const SettingsStore& settings_;
};

// Whether Latin keys type Russian letters (the option "Type Russian with Latin keys").
bool typesRussianWithLatinKeys(const SettingsStore& settings);
void setTypesRussianWithLatinKeys(SettingsStore& settings, bool on);

} // namespace lexibor::app
