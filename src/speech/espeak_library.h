#pragma once

// espeak-ng's functions, loaded from its shared library the first time speech is started rather
// than linked: the library and the audio libraries it pulls in take long to load, and the program
// starts speech on a worker thread, so its start does not wait for them.

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <string>

namespace lexibor::speech {

struct EspeakLibrary {
    decltype(&espeak_ng_InitializePath) initializePath = nullptr;
    decltype(&espeak_ng_Initialize) initialize = nullptr;
    decltype(&espeak_ng_ClearErrorContext) clearErrorContext = nullptr;
    decltype(&espeak_ng_GetStatusCodeMessage) statusCodeMessage = nullptr;
    decltype(&espeak_ng_InitializeOutput) initializeOutput = nullptr;
    decltype(&espeak_ng_SetVoiceByName) setVoiceByName = nullptr;
    decltype(&espeak_ng_SetParameter) setParameter = nullptr;
    decltype(&espeak_ng_GetSampleRate) sampleRate = nullptr;
    decltype(&espeak_ng_Synthesize) synthesize = nullptr;
    decltype(&espeak_SetSynthCallback) setSynthCallback = nullptr;
    decltype(&espeak_SetPhonemeTrace) setPhonemeTrace = nullptr;
    decltype(&espeak_TextToPhonemes) textToPhonemes = nullptr;
};

// The library's functions, loaded once for the process and kept; nullptr when the library or
// one of its functions cannot be loaded, with the reason in `problem`.
const EspeakLibrary* espeakLibrary(std::string& problem);

} // namespace lexibor::speech
