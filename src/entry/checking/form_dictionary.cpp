/*
 * Loads the dictionary at most once, either on a low-priority thread started by startLoading or at
 * once by loadNow. Both hand the result to finish on the owning thread. finish stores it, moves
 * the state to Loaded or Unavailable and emits the matching signal; a second finish for the same
 * load is ignored.
 */
#include "entry/checking/form_dictionary.h"

#include <QThread>

namespace lexibor::entry {

FormDictionary::FormDictionary(std::string location, QObject* parent)
    : QObject(parent), location_(std::move(location)) {}

FormDictionary::~FormDictionary() {
    // Waits for a load still running, so the thread cannot write loading_ after this object is
    // gone.
    if (thread_) {
        thread_->wait();
    }
}

FormDictionary& FormDictionary::shared() {
    static FormDictionary program(check::dictionaryLocation());
    return program;
}

void FormDictionary::startLoading() {
    if (state_ != State::NotStarted) {
        return;
    }
    state_ = State::Loading;
    thread_ = QThread::create([this] { loading_ = check::RussianDictionary::load(location_); });
    thread_->setParent(this);
    // finished is handled on this object's thread, where loading_ is taken over; if loadNow
    // already took it, finish ignores the call.
    connect(thread_, &QThread::finished, this, [this] { finish(std::move(loading_)); });
    thread_->start(QThread::LowPriority);
}

void FormDictionary::loadNow() {
    if (state_ == State::Loading) {
        thread_->wait();
        finish(std::move(loading_));
    } else if (state_ == State::NotStarted) {
        // Set to Loading so that finish accepts the result.
        state_ = State::Loading;
        finish(check::RussianDictionary::load(location_));
    }
}

void FormDictionary::finish(std::unique_ptr<check::RussianDictionary> dictionary) {
    if (state_ != State::Loading) {
        return; // loadNow finished it already
    }
    dictionary_ = std::move(dictionary);
    state_ = dictionary_ ? State::Loaded : State::Unavailable;
    if (dictionary_) {
        emit loaded();
    } else {
        emit unavailable();
    }
}

} // namespace lexibor::entry
