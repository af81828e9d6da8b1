#pragma once

// The Russian dictionary as the windows use it: loaded once, on a thread of its own, so that
// neither start-up nor the first entry window waits for it. Until it is loaded, and for good when
// it cannot be, there is no dictionary and the windows work as they do without one.

#include "entry/check/russian_dictionary.h"

#include <QObject>

#include <memory>
#include <string>

class QThread;

namespace lexibor::entry {

class FormDictionary : public QObject {
    Q_OBJECT

  public:
    enum class State { NotStarted, Loading, Loaded, Unavailable };

    explicit FormDictionary(std::string location, QObject* parent = nullptr);
    ~FormDictionary() override;

    // The program's dictionary, at check::dictionaryLocation().
    static FormDictionary& shared();

    // Starts loading in the background; does nothing after the first call.
    void startLoading();
    // Loads at once on this thread, for a caller that must have the answer now.
    void loadNow();

    State state() const { return state_; }
    // The dictionary once loaded, else nullptr.
    const check::RussianDictionary* dictionary() const { return dictionary_.get(); }

  signals:
    void loaded();
    // The dictionary cannot be loaded; sent once.
    void unavailable();

  private:
    void finish(std::unique_ptr<check::RussianDictionary> dictionary);

    std::string location_;
    State state_ = State::NotStarted;
    std::unique_ptr<check::RussianDictionary> dictionary_;
    std::unique_ptr<check::RussianDictionary> loading_; // written by the loading thread
    QThread* thread_ = nullptr;
};

} // namespace lexibor::entry
