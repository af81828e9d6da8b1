#pragma once

// Russian speech from espeak-ng, synthesised into memory. espeak-ng keeps one state per process,
// which it cannot shut down and start again, so every Synthesiser shares it behind one lock and
// leaves it loaded; a program keeps one Synthesiser for its life and calls it from a worker
// thread, as synthesis takes long enough to be felt in a window.

#include "speech/audio.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace lexibor::speech {

struct EspeakLibrary;

class Synthesiser {
  public:
    // Loads espeak-ng's library, its data from `dataFolder` (the installed data when empty) and
    // its Russian voice. When that fails the synthesiser is not ready and says what to install.
    explicit Synthesiser(const std::filesystem::path& dataFolder = {});
    Synthesiser(const Synthesiser&) = delete;
    Synthesiser& operator=(const Synthesiser&) = delete;

    bool ready() const { return problem_.empty(); }
    // Why speech is not available and what to install; empty when ready.
    const std::string& problem() const { return problem_; }

    // The text spoken in Russian, stress marks (U+0301) honoured. No audio for a text without
    // anything to say, or when not ready.
    Audio synthesise(std::string_view text);

    // The phonemes spoken for the text, in espeak-ng's notation (' before a stressed vowel).
    std::string spokenPhonemes(std::string_view text);

  private:
    const EspeakLibrary* engine_ = nullptr; // espeak-ng's functions, once loaded
    std::string problem_;
};

} // namespace lexibor::speech
