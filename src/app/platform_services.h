#pragma once

// The real services: message boxes, file dialogs, libcanberra sounds, espeak-ng speech played
// through libcanberra, real pauses, a clock-seeded random source and the desktop's browser and
// programs.

#include "app/services.h"
#include "app/settings_store.h"

#include <memory>

namespace lexibor::app {

class PlatformServices {
  public:
    PlatformServices();
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;
    ~PlatformServices();

    Services& services() { return *services_; }

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
    std::unique_ptr<Services> services_;
};

// The freedesktop sound name of a named system event ("MenuCommand" → "menu-click").
const char* freedesktopSoundName(std::string_view eventName);

} // namespace lexibor::app
