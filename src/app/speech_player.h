#pragma once

// The program's speech: espeak-ng synthesises on a worker thread of its own, and the audio plays
// through libcanberra, like the program's other sounds, from a WAVE file in a temporary folder.
// Nothing waits for either, so speaking never holds up a window; a machine without sound simply
// stays silent. The worker also loads espeak-ng's voices and makes the folder, so the program's
// start does not wait for them until it asks whether speech is available.

#include "app/services.h"
#include "speech/synthesiser.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace lexibor::app {

class SpeechPlayer : public Speech {
  public:
    SpeechPlayer();
    SpeechPlayer(const SpeechPlayer&) = delete;
    SpeechPlayer& operator=(const SpeechPlayer&) = delete;
    ~SpeechPlayer() override;

    QString unavailableReason() const override;
    void speak(const QString& text) override;

  private:
    void run();
    std::optional<std::string> nextText();
    // The synthesiser, once the worker has loaded it.
    const speech::Synthesiser& loadedSynthesiser() const;

    std::unique_ptr<speech::Synthesiser> synthesiser_; // made by the worker
    mutable std::mutex mutex_;
    mutable std::condition_variable loaded_;
    std::condition_variable wake_;
    std::optional<std::string> pending_; // only the latest text waits
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace lexibor::app
