#include "core/Translate.h"

#include <atomic>
#include <limits>
#include <string_view>

namespace Texts {

namespace {
std::atomic<TextLookup> installedLookup{nullptr};
std::atomic<CountedTextLookup> installedCountedLookup{nullptr};

// A count as a lookup takes it: one past its range stands for one with the same last nine digits,
// which is all any language's plural rule looks at beyond the first few numbers.
int CountForLookup(std::uint64_t count) {
    if (count <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(count);
    return 1'000'000'000 + static_cast<int>(count % 1'000'000'000);
}
}  // namespace

void SetTextLookup(TextLookup lookup) { installedLookup.store(lookup, std::memory_order_release); }

const char* Tr(const char* source) {
    const TextLookup lookup = installedLookup.load(std::memory_order_acquire);
    return lookup ? lookup("Texts", source) : source;
}

void SetCountedTextLookup(CountedTextLookup lookup) { installedCountedLookup.store(lookup, std::memory_order_release); }

std::string TrCount(const char* source, std::uint64_t count) {
    const CountedTextLookup counted = installedCountedLookup.load(std::memory_order_acquire);
    const std::string form = counted ? counted("Texts", source, CountForLookup(count)) : std::string(Tr(source));
    const std::string digits = std::to_string(count);
    std::string out;
    out.reserve(form.size() + digits.size());
    for (std::size_t i = 0; i < form.size(); ++i) {
        const std::string_view rest = std::string_view(form).substr(i);
        if (rest.starts_with("%n") || rest.starts_with("%Ln")) {
            out += digits;
            i += rest[1] == 'n' ? 1 : 2;
        } else {
            out += form[i];
        }
    }
    return out;
}

}  // namespace Texts
