#include "core/Translate.h"

#include <atomic>

namespace Texts {

namespace {
std::atomic<TextLookup> installedLookup{nullptr};
}

void SetTextLookup(TextLookup lookup) { installedLookup.store(lookup, std::memory_order_release); }

const char* Tr(const char* source) {
    const TextLookup lookup = installedLookup.load(std::memory_order_acquire);
    return lookup ? lookup("Texts", source) : source;
}

}  // namespace Texts
