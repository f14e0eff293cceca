/*
 * Opens engine addresses in the browser through the platform, dropping any that openableAddress
 * returns as empty.
 */
#include "ui/WebPages.h"

#include "platform/Platform.h"

namespace quenlow {

void openAddress(Platform& platform, std::string_view address) {
    const std::string openable = openableAddress(address);
    if (!openable.empty())
        platform.openAddress(QString::fromStdString(openable));
}

void openWebPage(Platform& platform, std::string_view pageName) {
    openAddress(platform, pageAddress(pageName));
}

} // namespace quenlow
