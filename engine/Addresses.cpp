/*
 * Builds the publisher's page addresses from fixed parts, and screens texts before they reach the
 * browser with a prefix test that ignores letter case.
 */
#include "engine/Addresses.h"

#include <algorithm>
#include <cctype>

namespace quenlow {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

std::string productPageAddress() {
    return std::string(PublisherBaseAddress) + std::string(ProductPath);
}

std::string pageAddress(std::string_view pageName) {
    // The page name is appended exactly as given, so "donate" gives the product page address
    // followed by "ssd.php?page=donate".
    return productPageAddress() + "ssd.php?page=" + std::string(pageName);
}

std::string openableAddress(std::string_view address) {
    if (startsWithNoCase(address, "http://") || startsWithNoCase(address, "https://"))
        return std::string(address);
    if (startsWithNoCase(address, "www."))
        return "http://" + std::string(address);
    return {};
}

} // namespace quenlow
