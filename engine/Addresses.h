#pragma once

#include <string>
#include <string_view>

namespace quenlow {

// The publisher's site root: scheme and host, no trailing "/".
inline constexpr std::string_view PublisherBaseAddress = "https://www.quenlow.example";
inline constexpr std::string_view ProductPath = "/quenlow/";

// Page names, each opened by the controls that name it.
namespace Page {
inline constexpr std::string_view Home = "home-page";
inline constexpr std::string_view Help = "help-web-page";
inline constexpr std::string_view Download = "download-web-page";
inline constexpr std::string_view Donate = "donate";
inline constexpr std::string_view CoBrand = "co-brand";
inline constexpr std::string_view FullyBranded = "fully-branded";
inline constexpr std::string_view Veltrano = "veltrano";
inline constexpr std::string_view ReferAFriend = "qnvx-refer-a-friend";
} // namespace Page

// PublisherBaseAddress + "/quenlow/".
std::string productPageAddress();
// PublisherBaseAddress + "/quenlow/ssd.php?page=" + name.
std::string pageAddress(std::string_view pageName);

// The address that may be handed to the browser for a text, or "" when it must not be opened:
// only http:// and https:// addresses pass, and a "www." address gains "http://".
std::string openableAddress(std::string_view address);

} // namespace quenlow
