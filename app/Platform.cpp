/*
 * Holds the process-wide Platform; platform() falls back to a static QtPlatform until setPlatform
 * supplies another.
 */
#include "Platform.h"

#include "QtPlatform.h"

namespace quenlow {
namespace {
Platform* current = nullptr;
}

Platform& platform() {
    if (!current) {
        static QtPlatform fallback;
        current = &fallback;
    }
    return *current;
}

void setPlatform(Platform* implementation) {
    current = implementation;
}

} // namespace quenlow
