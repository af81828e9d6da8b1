#pragma once

// The program's speech: espeak-ng synthesises on a worker thread of its own, and the audio plays
// through libcanberra, like the program's other sounds, from a WAVE file in a temporary folder.
// Nothing waits for either, so speaking never holds up a window; a machine without sound simply
// stays silent. The worker also loads espeak-ng and its voices and makes the folder, and then
// announces whether speech works to those waiting (`whenKnown`), so the program's start never
// waits for them.

#include "app/services.h"
#include "speech/synthesiser.h"

#include <QObject>
#include <QPointer>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace lexibor::app {

class SpeechPlayer : public Speech {
  public:
    SpeechPlayer();
    SpeechPlayer(const SpeechPlayer&) = delete;
    SpeechPlayer& operator=(const SpeechPlayer&) = delete;
    ~SpeechPlayer() override;

    QString unavailableReason() const override;
    void whenKnown(QObject* context, std::function<void(const QString&)> then) override;
    void speak(const QString& text) override;

  private:
    // Tells those waiting that the synthesiser is loaded; on the window thread.
    void announceLoaded();
    void run();
    std::optional<std::string> nextText();
    // The synthesiser, once the worker has loaded it.
    const speech::Synthesiser& loadedSynthesiser() const;

    // The window thread's side: who waits to learn whether speech works, and whether it is known.
    struct Waiting {
        QPointer<QObject> context;
        std::function<void(const QString&)> then;
    };
    QObject windowThread_; // the worker's announcement runs on its thread
    std::vector<Waiting> waiting_;
    bool announced_ = false;

    std::unique_ptr<speech::Synthesiser> synthesiser_; // made by the worker
    mutable std::mutex mutex_;
    mutable std::condition_variable loaded_;
    std::condition_variable wake_;
    std::optional<std::string> pending_; // only the latest text waits
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace lexibor::app
