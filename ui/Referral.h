#pragma once

#include <QString>

#include <string>
#include <string_view>

class QWidget;

namespace quenlow {

class Platform;

// The refer-a-friend form's placeholders and messages, in English; referralText gives them in
// the user's language. Each field shows its placeholder until the user types.
namespace Placeholder {
inline constexpr const char* Name = QT_TRANSLATE_NOOP("Referral", "Your Name");
inline constexpr const char* Email = QT_TRANSLATE_NOOP("Referral", "Your Email Address");
inline constexpr const char* Message = QT_TRANSLATE_NOOP("Referral", "Your Message");
inline constexpr const char* FriendName = QT_TRANSLATE_NOOP("Referral", "Friend's Name");
inline constexpr const char* FriendEmail = QT_TRANSLATE_NOOP("Referral", "Friend's Email Address");
} // namespace Placeholder

namespace ReferralMessage {
inline constexpr const char* DistinctEmails =
    QT_TRANSLATE_NOOP("Referral", "Please Enter Distinct Email Addresses");
inline constexpr const char* ProperEmail =
    QT_TRANSLATE_NOOP("Referral", "Please Enter Proper Email Address");
inline constexpr const char* MissingName = QT_TRANSLATE_NOOP("Referral", "Please Enter Your Name");
inline constexpr const char* MissingEmail =
    QT_TRANSLATE_NOOP("Referral", "Please Enter Your Email");
inline constexpr const char* MissingMessage =
    QT_TRANSLATE_NOOP("Referral", "Please Enter Your Message");
inline constexpr const char* MissingFriendName =
    QT_TRANSLATE_NOOP("Referral", "Please Enter Your Friend's Name");
inline constexpr const char* MissingFriendEmail =
    QT_TRANSLATE_NOOP("Referral", "Please Enter Your Friend's Email");
inline constexpr const char* SpaceInEmail =
    QT_TRANSLATE_NOOP("Referral", "Email Address Cannot Contain Space");
} // namespace ReferralMessage

QString referralText(const char* english);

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
