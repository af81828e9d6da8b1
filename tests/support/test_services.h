#pragma once

// Services for widget tests: questions answered from a script, files picked from a queue,
// settings in a temporary file, sounds and speech recorded, pauses skipped, random draws fixed,
// and a desktop that records what it was asked to open or start.

#include "app/services.h"
#include "app/settings_store.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <deque>
#include <string>
#include <vector>

namespace lexibor::testing {

// Message boxes answered from a script. A test says which boxes it expects, in order, and the
// answer to each; a box it did not expect fails the test, and so does an expected box that never
// came, so an error box can never pass unnoticed.
class ScriptedQuestions : public app::Questions {
  public:
    ScriptedQuestions() = default;
    ScriptedQuestions(const ScriptedQuestions&) = delete;
    ScriptedQuestions& operator=(const ScriptedQuestions&) = delete;
    ~ScriptedQuestions() override {
        for (const Expected& box : expected_) {
            ADD_FAILURE() << "expected a message box that never came: " << box.text.toStdString();
        }
    }

    // The next box must carry `text` in its title or its text; it is answered with `answer`.
    void expect(const QString& text, QMessageBox::StandardButton answer = QMessageBox::Ok) {
        expected_.push_back({text, answer});
    }

    QMessageBox::StandardButton ask(QWidget*, const app::MessageRequest& request) override {
        asked.push_back(request);
        const std::string shown = (request.title + ": " + request.text).toStdString();
        if (expected_.empty()) {
            ADD_FAILURE() << "unexpected message box " << shown;
            return request.buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel
                                                                 : QMessageBox::NoButton;
        }
        const Expected box = expected_.front();
        expected_.pop_front();
        EXPECT_TRUE(request.title.contains(box.text) || request.text.contains(box.text))
            << "expected a message box with \"" << box.text.toStdString() << "\", got " << shown;
        return box.answer;
    }

    std::vector<app::MessageRequest> asked; // every box shown, in order

  private:
    struct Expected {
        QString text;
        QMessageBox::StandardButton answer;
    };
    std::deque<Expected> expected_;
};

class QueuedFiles : public app::FileChooser {
  public:
    QString chooseExisting(QWidget*, const QString& title, const QString& start) override {
        return next(title, start);
    }
    QString chooseNew(QWidget*, const QString& title, const QString& start) override {
        return next(title, start);
    }
    QString chooseImage(QWidget*, const QString& title, const QString& start) override {
        return next(title, start);
    }
    QString chooseWordSource(QWidget*, const QString& title, const QString& start) override {
        return next(title, start);
    }
    QString chooseCsv(QWidget*, const QString& title, const QString& start) override {
        return next(title, start);
    }

    std::deque<QString> picks; // next chosen paths; empty text cancels
    QStringList titles;        // every dialog title shown
    QStringList starts;        // the name or folder each dialog started with

  private:
    QString next(const QString& title, const QString& start) {
        titles << title;
        starts << start;
        if (picks.empty()) {
            return {};
        }
        QString pick = picks.front();
        picks.pop_front();
        return pick;
    }
};

class RecordedSounds : public app::Sounds {
  public:
    void play(std::string_view eventName) override { played.emplace_back(eventName); }
    std::vector<std::string> played;
};

// Records what it was asked to say; `unavailable` plays a machine without a Russian voice.
class RecordedSpeech : public app::Speech {
  public:
    QString unavailableReason() const override { return unavailable; }
    void whenKnown(QObject*, std::function<void(const QString&)> then) override {
        then(unavailable);
    }
    void speak(const QString& text) override { spoken << text; }
    QString unavailable;
    QStringList spoken;
};

class SkippedPauses : public app::Pauses {
  public:
    void pause(std::chrono::milliseconds duration) override { pauses.push_back(duration); }
    std::vector<std::chrono::milliseconds> pauses;
};

class FixedRandom : public app::RandomSource {
  public:
    double next() override {
        if (values.empty()) {
            return 0.0;
        }
        const double value = values.front();
        values.pop_front();
        return value;
    }
    std::deque<double> values; // next draws; 0 when empty
};

class RecordingDesktop : public app::Desktop {
  public:
    bool openUrl(const QUrl& address) override {
        opened << address.toString();
        return browserWorks;
    }
    QString findProgram(const QString& name) override {
        return installedPrograms.contains(name) ? "/usr/bin/" + name : QString();
    }
    bool startProgram(const QString& path) override {
        started << path;
        return programsStart;
    }

    bool browserWorks = true;
    bool programsStart = true;
    QStringList installedPrograms;
    QStringList opened;
    QStringList started;
};

// Everything together, with the settings and the backups in a temporary folder of their own.
struct TestServices {
    TempDir dir;
    ScriptedQuestions questions;
    QueuedFiles files;
    app::SettingsStore settings{QString::fromStdString((dir / "settings.ini").string())};
    RecordedSounds sounds;
    RecordedSpeech speech;
    SkippedPauses pauses;
    FixedRandom random;
    RecordingDesktop desktop;
    app::Services services{questions, files, settings, sounds, speech, pauses, random, desktop};

    // The backups of lists go to the temporary folder too.
    TestServices() {
        settings.write("Backups", "Folder", QString::fromStdString((dir / "backups").string()));
    }
};

} // namespace lexibor::testing
