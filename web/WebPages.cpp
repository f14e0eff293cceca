/*
 * Builds product page addresses from PublisherBaseAddress and ProductPath and hands them to the
 * platform to open. OpenWebPage forms the ssd.php address for a page name and passes it to
 * OpenAddress, which opens only what OpenableAddress accepts.
 */
#include "WebPages.h"

#include "Platform.h"

#include <algorithm>
#include <cctype>

namespace quenlow {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // The size check comes first so std::equal never reads past the end of text.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

std::string ProductPageAddress() {
    return std::string(PublisherBaseAddress) + std::string(ProductPath);
}

std::string PageAddress(std::string_view pageName) {
    return ProductPageAddress() + "ssd.php?page=" + std::string(pageName);
}

std::string OpenableAddress(std::string_view address) {
    if (StartsWithNoCase(address, "http://") || StartsWithNoCase(address, "https://"))
        return std::string(address);
    if (StartsWithNoCase(address, "www."))
        return "http://" + std::string(address);
    return {};
}

void OpenAddress(std::string_view address) {
    const std::string openable = OpenableAddress(address);
    // An empty result means the address was rejected, so nothing is opened.
    if (!openable.empty())
        platform().openAddress(QString::fromStdString(openable));
}

void OpenWebPage(std::string_view pageName) {
    OpenAddress(PageAddress(pageName));
}

} // namespace quenlow
