/*
 * Opens espeak-ng's shared library with dlopen on the first call and looks up each function the
 * program uses into one table. The outcome is kept in a function-local static, either the table or
 * an error text. Every later call, from any thread, gets that same result without loading again.
 */
#include "speech/espeak_library.h"

#include <dlfcn.h>

namespace lexibor::speech {
namespace {

// The library of the ABI that the declarations in espeak-ng's headers describe.
constexpr const char* kLibraryName = "libespeak-ng.so.1";
constexpr const char* kPackage = "libespeak-ng1";

struct LoadedLibrary {
    EspeakLibrary functions;
    std::string problem; // empty once every function is found
};

template <typename Function> bool find(void* handle, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

// The && chain stops at the first missing symbol and leaves the later pointers null. The table is
// then never handed out, because a problem is recorded.
bool findAll(void* handle, EspeakLibrary& f) {
    return find(handle, "espeak_ng_InitializePath", f.initializePath) &&
           find(handle, "espeak_ng_Initialize", f.initialize) &&
           find(handle, "espeak_ng_ClearErrorContext", f.clearErrorContext) &&
           find(handle, "espeak_ng_GetStatusCodeMessage", f.statusCodeMessage) &&
           find(handle, "espeak_ng_InitializeOutput", f.initializeOutput) &&
           find(handle, "espeak_ng_SetVoiceByName", f.setVoiceByName) &&
           find(handle, "espeak_ng_SetParameter", f.setParameter) &&
           find(handle, "espeak_ng_GetSampleRate", f.sampleRate) &&
           find(handle, "espeak_ng_Synthesize", f.synthesize) &&
           find(handle, "espeak_SetSynthCallback", f.setSynthCallback) &&
           find(handle, "espeak_SetPhonemeTrace", f.setPhonemeTrace) &&
           find(handle, "espeak_TextToPhonemes", f.textToPhonemes);
}

// The handle stays open for the life of the process: espeak-ng cannot be shut down.
LoadedLibrary load() {
    LoadedLibrary loaded;
    void* handle = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!handle || !findAll(handle, loaded.functions)) {
        // dlerror reports the last dlopen or dlsym failure; when it returns null the message names
        // the library instead.
        const char* reason = dlerror();
        loaded.problem = "Speech needs the espeak-ng library (" +
                         std::string(reason ? reason : kLibraryName) + "). Install the package " +
                         kPackage + ".";
    }
    return loaded;
}

} // namespace

const EspeakLibrary* espeakLibrary(std::string& problem) {
    // Loading is tried only once: a failure is kept for the life of the process and not retried.
    static const LoadedLibrary loaded = load();
    problem = loaded.problem;
    return loaded.problem.empty() ? &loaded.functions : nullptr;
}

} // namespace lexibor::speech
