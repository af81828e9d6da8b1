/*
 * Turns Russian text into speech samples or into the engine's phoneme trace through the
 * dynamically loaded espeak-ng. The constructor loads the library and points it at its data. It
 * then sets synchronous output, the Russian voice, the sample callback and the rate, and records
 * in problem_ the first step that fails. synthesise splits the text into word and non-word runs
 * and gives marked words whose stress differs from the engine's as phonemes. The callback appends
 * each sample block to the Audio passed as user data. Every engine call is made under one
 * process-wide mutex.
 */
#include "speech/synthesiser.h"

#include "speech/espeak_library.h"
#include "speech/stress_phonemes.h"
#include "text/letters.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>

// ICU's UTF-8 macros cast in the C style; the warning is about them, not about this file.
#pragma GCC diagnostic ignored "-Wold-style-cast"

namespace lexibor::speech {
namespace {

constexpr std::string_view kPackage = "espeak-ng-data";
// A little slower than the engine's 175 words a minute: the listener is learning the language.
constexpr int kWordsPerMinute = 140;

// One mutex for every Synthesiser, so calls from different objects on different threads are
// serialised too.
std::mutex& engineLock() {
    static std::mutex lock;
    return lock;
}

std::string statusText(const EspeakLibrary& engine, espeak_ng_STATUS status) {
    std::array<char, 256> buffer{};
    engine.statusCodeMessage(status, buffer.data(), buffer.size());
    return buffer.data();
}

// The engine calls this during synthesize with the user data given there. spokenPhonemes passes
// none, so its samples are dropped.
int collectSamples(short* samples, int count, espeak_EVENT* events) {
    if (samples && count > 0 && events && events->user_data) {
        auto* audio = static_cast<Audio*>(events->user_data);
        audio->samples.insert(audio->samples.end(), samples, samples + count);
    }
    return 0; // go on
}

// Runs of letters and digits (with their stress marks) and of everything else, in order.
struct TextRun {
    std::string_view text;
    bool isWord;
};

std::vector<TextRun> splitIntoWords(std::string_view text) {
    std::vector<TextRun> runs;
    int32_t index = 0;
    const auto length = static_cast<int32_t>(text.size());
    while (index < length) {
        const int32_t start = index;
        UChar32 codePoint = 0;
        U8_NEXT(text.data(), index, length, codePoint);
        const bool isWord = u_isalnum(codePoint) != 0;
        // A stress mark is not alphanumeric, so this keeps it in the word before it: "да́, нет"
        // gives да́, ", " and нет. Runs are adjacent, so a run grows by moving its end.
        if (!runs.empty() && (runs.back().isWord == isWord ||
                              (runs.back().isWord && text::isStressMark(codePoint)))) {
            const char* begin = runs.back().text.data();
            runs.back().text = std::string_view(begin, text.data() + index - begin);
        } else {
            runs.push_back({text.substr(static_cast<std::size_t>(start),
                                        static_cast<std::size_t>(index - start)),
                            isWord});
        }
    }
    return runs;
}

// The engine's phonemes for one unmarked word, separated by '|'.
std::string enginePhonemes(const EspeakLibrary& engine, const std::string& word) {
    const void* input = word.c_str();
    // '|' << 8 asks for '|' between phoneme names; a null result gives empty text.
    const char* phonemes = engine.textToPhonemes(&input, espeakCHARS_UTF8, '|' << 8);
    return phonemes ? std::string(text::trim(phonemes)) : std::string();
}

struct EngineInput {
    std::string text;
    bool hasPhonemes = false;
};

// What the engine is given: words without their marks, except that a word whose mark moves the
// stress away from the engine's own is given as phonemes. Brackets, which would start phonemes,
// are never passed on from the learner's text.
EngineInput engineInput(const EspeakLibrary& engine, std::string_view text) {
    EngineInput input;
    for (const TextRun& run : splitIntoWords(text)) {
        std::string plain = text::withoutStressMarks(run.text);
        if (!run.isWord) {
            for (char& c : plain) {
                c = (c == '[' || c == ']') ? ' ' : c;
            }
        } else if (text::hasStressMark(run.text)) {
            // Without a result the word goes in without its marks and the engine stresses it its
            // own way. With engine phonemes z|a|m|'o|k, за́мок becomes [[z'am@k]].
            if (auto phonemes = phonemesStressedAsMarked(run.text, enginePhonemes(engine, plain))) {
                plain = "[[" + *phonemes + "]]";
                input.hasPhonemes = true;
            }
        }
        input.text += plain;
    }
    return input;
}

bool hasSomethingToSay(std::string_view text) {
    const std::vector<TextRun> runs = splitIntoWords(text);
    return std::any_of(runs.begin(), runs.end(), [](const TextRun& run) { return run.isWord; });
}

void speak(const EspeakLibrary& engine, std::string_view text, Audio* audio) {
    const EngineInput input = engineInput(engine, text);
    // espeakPHONEMES is set only when a [[...]] block was written, so the engine reads that block
    // as phonemes.
    const unsigned flags = espeakCHARS_UTF8 | (input.hasPhonemes ? espeakPHONEMES : 0);
    // The size counts the terminating NUL, and audio reaches collectSamples as the user data.
    engine.synthesize(input.text.c_str(), input.text.size() + 1, 0, POS_CHARACTER, 0, flags,
                      nullptr, audio);
}

} // namespace

Synthesiser::Synthesiser(const std::filesystem::path& dataFolder) {
    const std::lock_guard lock(engineLock());
    engine_ = espeakLibrary(problem_);
    if (!engine_) {
        return;
    }
    const std::string folder = dataFolder.string();
    // An empty data folder passes null, leaving the engine to its own default path.
    engine_->initializePath(folder.empty() ? nullptr : folder.c_str());
    espeak_ng_ERROR_CONTEXT context = nullptr;
    espeak_ng_STATUS status = engine_->initialize(&context);
    engine_->clearErrorContext(&context);
    if (status != ENS_OK) {
        problem_ = "Speech needs the espeak-ng data (" + statusText(*engine_, status) +
                   "). Install the package " + std::string(kPackage) + ".";
        return;
    }
    // With synchronous output the samples reach the callback while synthesize runs, so they are
    // all in the Audio when speak returns. The voice is set only if this step succeeded.
    status = engine_->initializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
    if (status == ENS_OK) {
        status = engine_->setVoiceByName("ru");
    }
    if (status != ENS_OK) {
        problem_ = "Speech needs espeak-ng's Russian voice (" + statusText(*engine_, status) +
                   "). Install the package " + std::string(kPackage) + ".";
        return;
    }
    engine_->setSynthCallback(collectSamples);
    engine_->setParameter(espeakRATE, kWordsPerMinute, 0);
}

Audio Synthesiser::synthesise(std::string_view text) {
    // Text with no letters or digits gives empty audio before the lock is taken or the engine
    // called.
    if (!ready() || !hasSomethingToSay(text)) {
        return {};
    }
    const std::lock_guard lock(engineLock());
    Audio audio;
    audio.sampleRate = engine_->sampleRate();
    speak(*engine_, text, &audio);
    return audio;
}

std::string Synthesiser::spokenPhonemes(std::string_view text) {
    if (!ready()) {
        return {};
    }
    const std::lock_guard lock(engineLock());
    char* buffer = nullptr;
    std::size_t size = 0;
    // open_memstream grows buffer as the trace is written. buffer and size are final only after
    // fclose, so they are read after it and freed with free.
    FILE* trace = open_memstream(&buffer, &size);
    if (!trace) {
        return {};
    }
    // The trace is on for this one call only and is switched off before the stream is closed.
    engine_->setPhonemeTrace(espeakPHONEMES_SHOW, trace);
    speak(*engine_, text, nullptr);
    engine_->setPhonemeTrace(0, nullptr);
    std::fclose(trace);
    const std::unique_ptr<char, decltype(&std::free)> owned(buffer, &std::free);
    return std::string(text::trim(std::string_view(buffer, size)));
}

} // namespace lexibor::speech
