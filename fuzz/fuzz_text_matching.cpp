// Feeds arbitrary bytes to the normal forms and the counters and stops at
// the first property they break.
#include "text_invariants.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (const auto broken =
            tavrilo::fuzz::broken_text_invariant(tavrilo::fuzz::split_text_input(input))) {
        std::fprintf(stderr, "broken invariant: %s\n", broken->c_str());
        __builtin_trap();
    }
    return 0;
}
