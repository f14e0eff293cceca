#pragma once

#include <QString>

#include <string>
#include <string_view>

class QWidget;

namespace quenlow {

class Platform;

// The refer-a-friend form's placeholders: each field shows its own until the user types.
namespace Placeholder {
inline constexpr std::string_view Name = "Your Name";
inline constexpr std::string_view Email = "Your Email Address";
inline constexpr std::string_view Message = "Your Message";
inline constexpr std::string_view FriendName = "Friend's Name";
inline constexpr std::string_view FriendEmail = "Friend's Email Address";
} // namespace Placeholder

namespace ReferralMessage {
inline constexpr std::string_view DistinctEmails = "Please Enter Distinct Email Addresses";
inline constexpr std::string_view ProperEmail = "Please Enter Proper Email Address";
inline constexpr std::string_view MissingName = "Please Enter Your Name";
inline constexpr std::string_view MissingEmail = "Please Enter Your Email";
inline constexpr std::string_view MissingMessage = "Please Enter Your Message";
inline constexpr std::string_view MissingFriendName = "Please Enter Your Friend's Name";
inline constexpr std::string_view MissingFriendEmail = "Please Enter Your Friend's Email";
inline constexpr std::string_view SpaceInEmail = "Email Address Cannot Contain Space";
} // namespace ReferralMessage

// The last refer-a-friend entries, line breaks as CR LF.
struct ReferralRequest {
    QString name;
    QString email;
    QString message;
    QString friendName;
    QString friendEmail;
};

// The refer-a-friend page address with the five entries as the query fields taf1 to taf5 and
// the product page as taf6. Each entry is percent-encoded as a query value, so no typed text
// can add, remove or change a field.
std::string referralAddress(const ReferralRequest& request);

// Rejects the first entry of the request that is empty or still its placeholder, with its
// message; otherwise opens the referral address. Returns whether it was opened.
bool submitReferral(Platform& platform, const ReferralRequest& request, QWidget* parent = nullptr);

// The text without its leading and trailing spaces; other white space stays.
QString trimSpaces(const QString& text);

} // namespace quenlow
