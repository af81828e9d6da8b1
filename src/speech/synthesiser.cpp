#include "speech/synthesiser.h"

#include "speech/stress_phonemes.h"
#include "text/letters.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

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

std::mutex& engineLock() {
    static std::mutex lock;
    return lock;
}

std::string statusText(espeak_ng_STATUS status) {
    std::array<char, 256> buffer{};
    espeak_ng_GetStatusCodeMessage(status, buffer.data(), buffer.size());
    return buffer.data();
}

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
std::string enginePhonemes(const std::string& word) {
    const void* input = word.c_str();
    const char* phonemes = espeak_TextToPhonemes(&input, espeakCHARS_UTF8, '|' << 8);
    return phonemes ? std::string(text::trim(phonemes)) : std::string();
}

struct EngineInput {
    std::string text;
    bool hasPhonemes = false;
};

// What the engine is given: words without their marks, except that a word whose mark moves the
// stress away from the engine's own is given as phonemes. Brackets, which would start phonemes,
// are never passed on from the learner's text.
EngineInput engineInput(std::string_view text) {
    EngineInput input;
    for (const TextRun& run : splitIntoWords(text)) {
        std::string plain = text::withoutStressMarks(run.text);
        if (!run.isWord) {
            for (char& c : plain) {
                c = (c == '[' || c == ']') ? ' ' : c;
            }
        } else if (text::hasStressMark(run.text)) {
            if (auto phonemes = phonemesStressedAsMarked(run.text, enginePhonemes(plain))) {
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

void speak(const EngineInput& input, Audio* audio) {
    const unsigned flags = espeakCHARS_UTF8 | (input.hasPhonemes ? espeakPHONEMES : 0);
    espeak_ng_Synthesize(input.text.c_str(), input.text.size() + 1, 0, POS_CHARACTER, 0, flags,
                         nullptr, audio);
}

} // namespace

Synthesiser::Synthesiser(const std::filesystem::path& dataFolder) {
    const std::lock_guard lock(engineLock());
    const std::string folder = dataFolder.string();
    espeak_ng_InitializePath(folder.empty() ? nullptr : folder.c_str());
    espeak_ng_ERROR_CONTEXT context = nullptr;
    espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    espeak_ng_ClearErrorContext(&context);
    if (status != ENS_OK) {
        problem_ = "Speech needs the espeak-ng data (" + statusText(status) +
                   "). Install the package " + std::string(kPackage) + ".";
        return;
    }
    status = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
    if (status == ENS_OK) {
        status = espeak_ng_SetVoiceByName("ru");
    }
    if (status != ENS_OK) {
        problem_ = "Speech needs espeak-ng's Russian voice (" + statusText(status) +
                   "). Install the package " + std::string(kPackage) + ".";
        return;
    }
    espeak_SetSynthCallback(collectSamples);
    espeak_ng_SetParameter(espeakRATE, kWordsPerMinute, 0);
}

Audio Synthesiser::synthesise(std::string_view text) {
    if (!ready() || !hasSomethingToSay(text)) {
        return {};
    }
    const std::lock_guard lock(engineLock());
    Audio audio;
    audio.sampleRate = espeak_ng_GetSampleRate();
    speak(engineInput(text), &audio);
    return audio;
}

std::string Synthesiser::spokenPhonemes(std::string_view text) {
    if (!ready()) {
        return {};
    }
    const std::lock_guard lock(engineLock());
    char* buffer = nullptr;
    std::size_t size = 0;
    FILE* trace = open_memstream(&buffer, &size);
    if (!trace) {
        return {};
    }
    espeak_SetPhonemeTrace(espeakPHONEMES_SHOW, trace);
    speak(engineInput(text), nullptr);
    espeak_SetPhonemeTrace(0, nullptr);
    std::fclose(trace);
    const std::unique_ptr<char, decltype(&std::free)> owned(buffer, &std::free);
    return std::string(text::trim(std::string_view(buffer, size)));
}

} // namespace lexibor::speech
