/*
 * Keeps the one open list and its unsaved-changes flag in step. open and close reset the flag.
 * save and changesUndone clear it once the store reports the changes committed or undone.
 * setChanged emits changedStateChanged only when the flag actually flips. close emits aboutToClose
 * before releasing the list, and only when one was open.
 */
#include "app/list_session.h"

#include "quiz/windows/stored_options.h"

#include <QDir>

namespace lexibor::app {

ListSession::ListSession(const SettingsStore& settings, QObject* parent)
    : QObject(parent), settings_(settings) {}

ListSession::~ListSession() = default;

void ListSession::open(std::unique_ptr<store::OpenList> list, const QString& name) {
    list_ = std::move(list);
    name_ = name;
    setChanged(false);
}

void ListSession::close() {
    if (list_) {
        emit aboutToClose();
    }
    list_.reset();
    name_.clear();
    currentWord_ = {};
    setChanged(false);
}

void ListSession::save() {
    try {
        list_->save();
    } catch (const store::SaveError& error) {
        // When the engine kept the changes pending, the session stays changed; in both cases the
        // error still reaches the caller through the rethrow.
        if (!error.changesKept()) {
            setChanged(false);
        }
        throw;
    }
    setChanged(false);
}

bool ListSession::changesUndone() {
    if (!list_ || !list_->restartIfUndone()) {
        return false;
    }
    setChanged(false);
    return true;
}

void ListSession::setChanged(bool changed) {
    if (changed != changed_) {
        changed_ = changed;
        emit changedStateChanged(changed);
    }
}

quiz::QuizOptions ListSession::quizOptions() const {
    return quiz::readQuizOptions(settings_);
}

QString ListSession::pathBeside(const QString& name) const {
    return QDir(QString::fromStdString(list_->path().parent_path().string())).filePath(name);
}

} // namespace lexibor::app
