/*
 * Provides the concrete, desktop-backed implementations of the program's service interfaces:
 * message boxes, file dialogs, theme sounds through libcanberra, blocking pauses, a seeded random
 * source and desktop launching. PlatformServices owns one of each inside a single Parts object. It
 * then builds a Services value that holds references into those parts, so the parts must live as
 * long as that Services value, and both are owned here. Everything else in the program reaches
 * these implementations only through Services.
 */
#include "app/platform_services.h"

#include "app/busy_cursor.h"
#include "app/canberra_context.h"
#include "app/speech_player.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

#include <array>
#include <optional>
#include <random>
#include <thread>
#include <utility>

namespace lexibor::app {
namespace {

const QString listFilter = QStringLiteral("Vocabulary Lists (*.mdb)");

class MessageBoxQuestions : public Questions {
  public:
    // A normal pointer replaces any busy cursor while the learner decides. Entries in buttonTexts
    // relabel the standard buttons that were asked for. exec() returns the clicked standard
    // button's value, which is cast back.
    QMessageBox::StandardButton ask(QWidget* parent, const MessageRequest& request) override {
        const NormalCursor pointer;
        QMessageBox box(request.icon, request.title, request.text, request.buttons, parent);
        box.setDefaultButton(request.defaultButton);
        for (const auto& [button, text] : request.buttonTexts) {
            box.button(button)->setText(text);
        }
        return static_cast<QMessageBox::StandardButton>(box.exec());
    }
};

class DialogFileChooser : public FileChooser {
  public:
    // Both list choosers share listFile; they differ only in opening an existing file or naming a
    // new one.
    QString chooseExisting(QWidget* parent, const QString& title,
                           const QString& startName) override {
        return choose(parent, title, startName, QFileDialog::AcceptOpen, listFile);
    }
    QString chooseNew(QWidget* parent, const QString& title, const QString& startName) override {
        return choose(parent, title, startName, QFileDialog::AcceptSave, listFile);
    }
    QString chooseImage(QWidget* parent, const QString& title, const QString& startName) override {
        return choose(parent, title, startName, QFileDialog::AcceptSave, imageFile);
    }
    QString chooseWordSource(QWidget* parent, const QString& title,
                             const QString& startName) override {
        return choose(parent, title, startName, QFileDialog::AcceptOpen, wordSourceFile);
    }
    QString chooseCsv(QWidget* parent, const QString& title, const QString& startName) override {
        return choose(parent, title, startName, QFileDialog::AcceptSave, csvFile);
    }

  private:
    // Describes one kind of file a dialog offers: its name filters, the suffix added when the
    // typed name has none, and whether the dialog itself asks before replacing a file.
    struct FileKind {
        QString filter;
        QString suffix; // given to a name typed without one
        bool confirmOverwrite;
    };
    // The program asks its own overwrite question for lists, so the dialog does not.
    static inline const FileKind listFile{listFilter, "mdb", false};
    static inline const FileKind imageFile{"PNG Image (*.png);;SVG Image (*.svg)", "png", true};
    // The suffix is empty because a word source may be CSV or KVTML, so a typed name is kept
    // exactly as typed.
    static inline const FileKind wordSourceFile{
        "Word Files (*.csv *.kvtml);;CSV Files (*.csv);;KDE Vocabulary Documents (*.kvtml);;"
        "All Files (*)",
        "", false};
    static inline const FileKind csvFile{"CSV Files (*.csv)", "csv", true};

    // Returns an empty string when the learner cancels or selects nothing. Open mode accepts only
    // an existing file, while save mode accepts any name. DontConfirmOverwrite is set to the
    // opposite of confirmOverwrite, so CSV and image files get the dialog's own question but lists
    // do not.
    static QString choose(QWidget* parent, const QString& title, const QString& startName,
                          QFileDialog::AcceptMode mode, const FileKind& kind) {
        const NormalCursor pointer;
        QFileDialog dialog(parent, title, startName, kind.filter);
        dialog.setAcceptMode(mode);
        dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                           : QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !kind.confirmOverwrite);
        dialog.setDefaultSuffix(kind.suffix);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return {};
        }
        return dialog.selectedFiles().constFirst();
    }
};

// Plays through the desktop's sound theme; a machine without sound simply stays silent. The
// context is made for the first sound.
class CanberraSounds : public Sounds {
  public:
    // The context is created on the first play and then reused for every later sound.
    void play(std::string_view eventName) override {
        if (!context_) {
            context_.emplace();
        }
        // The program's event name is translated to a sound-theme name before playing; for
        // example, "SystemQuestion" becomes "dialog-question".
        context_->play(0, CA_PROP_EVENT_ID, freedesktopSoundName(eventName));
    }

  private:
    std::optional<CanberraContext> context_;
};

class SleepingPauses : public Pauses {
  public:
    // Blocks the calling thread for the whole duration; on the GUI thread the window does not
    // repaint meanwhile.
    void pause(std::chrono::milliseconds duration) override {
        std::this_thread::sleep_for(duration);
    }
};

class ClockSeededRandom : public RandomSource {
  public:
    // Each call returns a double drawn uniformly from the half-open range [0.0, 1.0).
    double next() override { return distribution_(engine_); }

  private:
    // Seeded once, from std::random_device, when the object is made.
    std::mt19937_64 engine_{std::random_device{}()};
    std::uniform_real_distribution<double> distribution_{0.0, 1.0};
};

class QtDesktop : public Desktop {
  public:
    bool openUrl(const QUrl& address) override { return QDesktopServices::openUrl(address); }
    QString findProgram(const QString& name) override {
        return QStandardPaths::findExecutable(name);
    }
    // Starts the program detached with no arguments; the result is true only when the process
    // could be started.
    bool startProgram(const QString& path) override { return QProcess::startDetached(path, {}); }
};

} // namespace

// A linear search over seven pairs. Any name not in the table, for example "Beep", falls back to
// "bell", so a sound is always requested.
const char* freedesktopSoundName(std::string_view eventName) {
    static constexpr std::array<std::pair<std::string_view, const char*>, 7> names{{
        {"MenuCommand", "menu-click"},
        {"MenuPopup", "menu-popup"},
        {"SystemHand", "dialog-error"},
        {"SystemQuestion", "dialog-question"},
        {"SystemExclamation", "dialog-warning"},
        {"SystemAsterisk", "dialog-information"},
        {"SystemDefault", "bell"},
    }};
    for (const auto& [event, name] : names) {
        if (event == eventName) {
            return name;
        }
    }
    return "bell";
}

struct PlatformServices::Parts {
    MessageBoxQuestions questions;
    DialogFileChooser files;
    SettingsStore settings;
    CanberraSounds sounds;
    SpeechPlayer speech;
    SleepingPauses pauses;
    ClockSeededRandom random;
    QtDesktop desktop;
};

PlatformServices::PlatformServices()
    : parts_(std::make_unique<Parts>()),
      services_(std::make_unique<Services>(
          Services{parts_->questions, parts_->files, parts_->settings, parts_->sounds,
                   parts_->speech, parts_->pauses, parts_->random, parts_->desktop})) {}

PlatformServices::~PlatformServices() = default;

} // namespace lexibor::app
