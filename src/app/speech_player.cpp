/*
 * Runs speech on one worker thread that starts with the object. The worker builds the synthesiser,
 * publishes it under the mutex, wakes callers blocked in loadedSynthesiser, and queues
 * announceLoaded to the window thread to answer whenKnown callbacks. speak keeps only the latest
 * text in pending_, so texts given during a synthesis collapse into the newest. Each result is
 * written as a WAV file in a temporary folder and played through libcanberra, cutting off the last
 * one. The destructor sets stopping_ and joins.
 */
#include "app/speech_player.h"

#include "app/canberra_context.h"

#include <QTemporaryDir>

#include <fstream>

namespace lexibor::app {
namespace {

// A single id for every utterance, so cancelling it stops whatever played last.
constexpr std::uint32_t kUtteranceId = 1;

// Cuts the utterance playing short and plays the file instead.
void play(const CanberraContext& playback, const std::string& path) {
    playback.cancel(kUtteranceId);
    playback.play(kUtteranceId, CA_PROP_MEDIA_FILENAME, path.c_str(), CA_PROP_MEDIA_ROLE, "event",
                  CA_PROP_CANBERRA_CACHE_CONTROL, "never");
}

} // namespace

// run starts inside the initialiser and uses the mutex, condition variables, windowThread_ and the
// other fields, so those must be constructed before worker_.
SpeechPlayer::SpeechPlayer() : worker_([this] { run(); }) {}

SpeechPlayer::~SpeechPlayer() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

const speech::Synthesiser& SpeechPlayer::loadedSynthesiser() const {
    std::unique_lock lock(mutex_);
    loaded_.wait(lock, [this] { return synthesiser_ != nullptr; });
    return *synthesiser_;
}

QString SpeechPlayer::unavailableReason() const {
    return QString::fromStdString(loadedSynthesiser().problem());
}

void SpeechPlayer::whenKnown(QObject* context, std::function<void(const QString&)> then) {
    // announced_ and waiting_ are not guarded by the mutex; announceLoaded reaches them through a
    // queued call on windowThread_'s thread.
    if (announced_) {
        then(unavailableReason());
        return;
    }
    waiting_.push_back({context, std::move(then)});
}

void SpeechPlayer::announceLoaded() {
    announced_ = true;
    const QString reason = unavailableReason();
    // waiting_ is emptied before any callback runs, and announced_ is already set, so a callback
    // that calls whenKnown again is answered at once instead of being appended mid-loop.
    for (const Waiting& waiting : std::exchange(waiting_, {})) {
        if (waiting.context) {
            waiting.then(reason);
        }
    }
}

void SpeechPlayer::speak(const QString& text) {
    // Blocks until the worker has loaded the synthesiser, and drops the text when speech cannot
    // work.
    if (!loadedSynthesiser().ready()) {
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        // Overwrites any text the worker has not taken yet.
        pending_ = text.toStdString();
    }
    wake_.notify_one();
}

std::optional<std::string> SpeechPlayer::nextText() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return stopping_ || pending_.has_value(); });
    // Stopping wins over a waiting text, so a text pending at destruction is never spoken.
    if (stopping_) {
        return std::nullopt;
    }
    return std::exchange(pending_, std::nullopt);
}

// Two files take turns, so the one being written is never the one still playing.
void SpeechPlayer::run() {
    auto synthesiser = std::make_unique<speech::Synthesiser>();
    speech::Synthesiser& voice = *synthesiser;
    {
        const std::lock_guard lock(mutex_);
        synthesiser_ = std::move(synthesiser);
    }
    loaded_.notify_all();
    QMetaObject::invokeMethod(
        &windowThread_, [this] { announceLoaded(); }, Qt::QueuedConnection);
    const QTemporaryDir folder;
    std::optional<CanberraContext> playback; // the worker's own, from its first utterance on
    int turn = 0;
    while (std::optional<std::string> text = nextText()) {
        const speech::Audio audio = voice.synthesise(*text);
        // Without a usable temporary folder each text is still synthesised, then skipped.
        if (audio.samples.empty() || !folder.isValid()) {
            continue;
        }
        // turn goes 1, 0, 1 …, naming utterance1.wav, utterance0.wav and so on.
        turn = 1 - turn;
        const std::string path =
            folder.filePath(QString("utterance%1.wav").arg(turn)).toStdString();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << speech::waveFile(audio);
        if (!playback) {
            // The libcanberra context is made on the worker at the first played utterance, not
            // when the thread starts.
            playback.emplace();
        }
        play(*playback, path);
    }
}

} // namespace lexibor::app
