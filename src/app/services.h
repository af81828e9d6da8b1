#pragma once

// The program's contacts with the learner and the platform, each behind a small interface so that
// tests can answer questions, pick files, skip pauses and fix random draws. The program uses the
// platform implementations of platform_services.h.

#include <QMessageBox>
#include <QString>

#include <chrono>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

class QUrl;
class QWidget;

namespace lexibor::app {

class SettingsStore;

// A question or message shown in a message box.
struct MessageRequest {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // Captions that replace a standard button's own ("Save &As..." on the Save button).
    std::vector<std::pair<QMessageBox::StandardButton, QString>> buttonTexts = {};
};

class Questions {
  public:
    virtual ~Questions() = default;
    // Shows the message and returns the button chosen.
    virtual QMessageBox::StandardButton ask(QWidget* parent, const MessageRequest& request) = 0;
};

class FileChooser {
  public:
    virtual ~FileChooser() = default;
    // The chosen path, or empty text when the learner cancels.
    virtual QString chooseExisting(QWidget* parent, const QString& title,
                                   const QString& startName) = 0;
    virtual QString chooseNew(QWidget* parent, const QString& title, const QString& startName) = 0;
    // A new PNG or SVG picture; the dialog itself asks before a file is replaced.
    virtual QString chooseImage(QWidget* parent, const QString& title,
                                const QString& startName) = 0;
    // A CSV file or a KDE vocabulary document to import words from.
    virtual QString chooseWordSource(QWidget* parent, const QString& title,
                                     const QString& startName) = 0;
    // A new CSV file; the dialog itself asks before a file is replaced.
    virtual QString chooseCsv(QWidget* parent, const QString& title, const QString& startName) = 0;
};

// Named system sound events ("MenuCommand", "SystemHand" …), played asynchronously.
class Sounds {
  public:
    virtual ~Sounds() = default;
    virtual void play(std::string_view eventName) = 0;
};

// Russian speech, synthesised away from the window and played without waiting for it.
class Speech {
  public:
    virtual ~Speech() = default;
    // Empty when speech works; otherwise why not, naming what to install. Waits until that is
    // known.
    virtual QString unavailableReason() const = 0;
    // Calls `then` with the reason above on the window thread as soon as it is known, without
    // waiting for it (at once when it is known already); not after `context` is gone.
    virtual void whenKnown(QObject* context, std::function<void(const QString&)> then) = 0;
    // Starts speaking the Russian text and returns at once; a new text cuts the last one short.
    virtual void speak(const QString& text) = 0;
};

// The fixed pauses of the quizzes.
class Pauses {
  public:
    virtual ~Pauses() = default;
    virtual void pause(std::chrono::milliseconds duration) = 0;
};

// Uniform random values in [0, 1).
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

// The desktop: opening a web address in the default browser and starting programs.
class Desktop {
  public:
    virtual ~Desktop() = default;
    virtual bool openUrl(const QUrl& address) = 0;
    // The full path of a program found on the PATH, or empty text.
    virtual QString findProgram(const QString& name) = 0;
    virtual bool startProgram(const QString& path) = 0;
};

// Everything a window may need from outside, handed down from the main window.
struct Services {
    Questions& questions;
    FileChooser& files;
    SettingsStore& settings;
    Sounds& sounds;
    Speech& speech;
    Pauses& pauses;
    RandomSource& random;
    Desktop& desktop;
};

} // namespace lexibor::app
