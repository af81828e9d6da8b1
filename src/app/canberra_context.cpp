#include "app/canberra_context.h"

#include <QLibrary>

#include <optional>

namespace lexibor::app {
namespace {

template <typename Function> bool find(QLibrary& library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

// The library's functions, or nothing when it cannot be loaded. A QLibrary leaves its library
// loaded when it goes, so the functions stay valid for the process's life.
std::optional<CanberraLibrary> loadLibrary() {
    QLibrary library("canberra", 0);
    CanberraLibrary functions;
    if (find(library, "ca_context_create", functions.create) &&
        find(library, "ca_context_destroy", functions.destroy) &&
        find(library, "ca_context_play", functions.play) &&
        find(library, "ca_context_cancel", functions.cancel)) {
        return functions;
    }
    return std::nullopt;
}

const CanberraLibrary* canberraLibrary() {
    static const std::optional<CanberraLibrary> library = loadLibrary();
    return library ? &*library : nullptr;
}

} // namespace

CanberraContext::CanberraContext() : library_(canberraLibrary()) {
    if (library_ && library_->create(&context_) != CA_SUCCESS) {
        context_ = nullptr;
    }
}

CanberraContext::~CanberraContext() {
    if (context_) {
        library_->destroy(context_);
    }
}

void CanberraContext::cancel(std::uint32_t id) const {
    if (context_) {
        library_->cancel(context_, id);
    }
}

} // namespace lexibor::app
