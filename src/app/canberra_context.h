#pragma once

// A libcanberra context, or none on a machine where libcanberra cannot start (no sound is not an
// error: whatever would play stays silent).

#include <canberra.h>

namespace lexibor::app {

class CanberraContext {
  public:
    CanberraContext() {
        if (ca_context_create(&context_) != CA_SUCCESS) {
            context_ = nullptr;
        }
    }
    CanberraContext(const CanberraContext&) = delete;
    CanberraContext& operator=(const CanberraContext&) = delete;
    ~CanberraContext() {
        if (context_) {
            ca_context_destroy(context_);
        }
    }

    // The context, or nullptr when there is none.
    ca_context* get() const { return context_; }

  private:
    ca_context* context_ = nullptr;
};

} // namespace lexibor::app
