#include "platform/LibrarySearch.h"

// Plain C++ and the Windows API, no Qt: it runs before Qt loads anything.
#ifdef _WIN32
#include <windows.h>
#endif

namespace quenlow {

void limitLibrarySearch() {
#ifdef _WIN32
    // In every Windows that Qt 6 supports. Failure leaves Windows' own search order (which also
    // puts the program's folder first), so there is nothing better to do than go on.
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
#endif
}

} // namespace quenlow
