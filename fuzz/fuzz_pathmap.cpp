// Arbitrary bytes as this machine's path map (paths-<machine>.ini, in a folder a sync tool may
// share) and as paths to map: what is read writes back as bytes that read the same changes; a
// change applies only to paths that begin with its folder, and never yields an empty path.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/PathMap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const PathMap map = PathMap::FromBytes(bytes);
    if (!(PathMap::FromBytes(map.ToBytes()).changes() == map.changes())) __builtin_trap();

    // The bytes cut in two as an old and a new path of a pointed program; the change found, if
    // any, applied to the old path gives a path in its `to` folder.
    const std::size_t half = size / 2;
    const std::string_view oldPath = bytes.substr(0, half);
    const std::string_view newPath = bytes.substr(half);
    for (const PathStyle style : {PathStyle::Posix, PathStyle::Windows}) {
        if (const auto change = ChangeFromPointedProgram(oldPath, newPath, style)) {
            if (change->from.empty() || change->to.empty()) __builtin_trap();
            const auto mapped = ApplyChange(*change, oldPath, style);
            if (!mapped || mapped->compare(0, change->to.size(), change->to) != 0) __builtin_trap();
        }
    }
    return 0;
}
