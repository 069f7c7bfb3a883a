/*
 * Walks the objects loaded now and reopens each that has a name, with flags that load nothing new
 * but forbid unloading.
 */
#include "harness/LoadedLibraries.h"

#include <dlfcn.h>
#include <link.h>

#include <cstddef>

namespace lumidor {

void keepLoadedLibrariesToTheEnd() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

} // namespace lumidor
