#pragma once

// Services for widget tests: questions answered from a script, files picked from a queue,
// settings in a temporary file, sounds recorded, pauses skipped, random draws fixed, and a
// desktop that records what it was asked to open or start.

#include "app/services.h"
#include "app/settings_store.h"
#include "support/temp_dir.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <deque>
#include <string>
#include <vector>

namespace lexibor::testing {

class ScriptedQuestions : public app::Questions {
  public:
    QMessageBox::StandardButton ask(QWidget*, const app::MessageRequest& request) override {
        asked.push_back(request);
        if (answers.empty()) {
            return request.defaultButton != QMessageBox::NoButton ? request.defaultButton
                                                                  : QMessageBox::Ok;
        }
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<QMessageBox::StandardButton> answers; // next answers; the default when empty
    std::vector<app::MessageRequest> asked;
};

class QueuedFiles : public app::FileChooser {
  public:
    QString chooseExisting(QWidget*, const QString& title, const QString&) override {
        return next(title);
    }
    QString chooseNew(QWidget*, const QString& title, const QString&) override {
        return next(title);
    }

    std::deque<QString> picks; // next chosen paths; empty text cancels
    QStringList titles;        // every dialog title shown

  private:
    QString next(const QString& title) {
        titles << title;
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

// Everything together, with the settings in a temporary folder of its own.
struct TestServices {
    TempDir dir;
    ScriptedQuestions questions;
    QueuedFiles files;
    app::SettingsStore settings{QString::fromStdString((dir / "settings.ini").string())};
    RecordedSounds sounds;
    SkippedPauses pauses;
    FixedRandom random;
    RecordingDesktop desktop;
    app::Services services{questions, files, settings, sounds, pauses, random, desktop};
};

} // namespace lexibor::testing
