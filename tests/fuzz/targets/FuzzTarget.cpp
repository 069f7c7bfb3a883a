// One fuzz target: libFuzzer's inputs fed to the entry of the kind that the build names.
#include "entry/FuzzEntries.h"
#include "entry/FuzzGame.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const lumidor::fuzz::FuzzKind* const kind = lumidor::fuzz::fuzzKind(LUMIDOR_FUZZ_KIND);
    if (!kind) std::abort();
    const std::string problem = kind->feed({reinterpret_cast<const char*>(data), size});
    if (!problem.empty()) {
        std::fprintf(stderr, "%s: %s\n", LUMIDOR_FUZZ_KIND, problem.c_str());
        std::abort();
    }
    lumidor::fuzz::letPicturesFinish();
    return 0;
}
