#pragma once

// A libcanberra context, or none on a machine where libcanberra cannot be loaded or cannot start
// (no sound is not an error: whatever would play stays silent). The library is loaded with the
// first context rather than linked, so the program's start does not wait for it and the audio
// libraries it pulls in; the program makes its contexts when it first plays a sound.

#include <canberra.h>

#include <cstdint>

namespace lexibor::app {

struct CanberraLibrary {
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
    decltype(&ca_context_play) play = nullptr;
    decltype(&ca_context_cancel) cancel = nullptr;
};

class CanberraContext {
  public:
    CanberraContext();
    CanberraContext(const CanberraContext&) = delete;
    CanberraContext& operator=(const CanberraContext&) = delete;
    ~CanberraContext();

    // Plays the sound that the libcanberra properties (name, value, name, value…) describe,
    // as sound `id`.
    template <typename... Properties> void play(std::uint32_t id, Properties... properties) const {
        if (context_) {
            library_->play(context_, id, properties..., nullptr);
        }
    }
    // Cuts sound `id` short.
    void cancel(std::uint32_t id) const;

  private:
    const CanberraLibrary* library_ = nullptr;
    ca_context* context_ = nullptr;
};

} // namespace lexibor::app
