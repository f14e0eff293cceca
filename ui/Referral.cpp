/*
 * Builds and sends a refer-a-friend request. submitReferral checks five fields in a fixed order
 * and stops at the first one that is empty or still holds its translated placeholder, showing that
 * field's error message. Otherwise it opens the referral address. That address appends the five
 * fields, percent-encoded, as taf1 to taf5 after the refer-a-friend page address, followed by the
 * product page address as taf6.
 */
#include "ui/Referral.h"

#include "platform/Platform.h"
#include "ui/WebPages.h"

#include <QCoreApplication>
#include <QUrl>

namespace quenlow {
namespace {

std::string queryValue(const QString& value) {
    // The UTF-8 bytes are percent-encoded, leaving only unreserved characters. For example, "A&B"
    // becomes "A%26B", so a field's text cannot split the query into extra parameters.
    return QUrl::toPercentEncoding(value).toStdString();
}

} // namespace

QString referralText(const char* english) {
    return QCoreApplication::translate("Referral", english);
}

std::string referralAddress(const ReferralRequest& request) {
    return pageAddress(Page::ReferAFriend) + "&taf1=" + queryValue(request.name) +
           "&taf2=" + queryValue(request.email) + "&taf3=" + queryValue(request.message) +
           "&taf4=" + queryValue(request.friendName) + "&taf5=" + queryValue(request.friendEmail) +
           "&taf6=" + productPageAddress();
}

bool submitReferral(Platform& platform, const ReferralRequest& request, QWidget* parent) {
    struct Check {
        // The reference members bind to the request's own strings, so the table is valid only
        // within this call.
        const QString& value;
        const char* placeholder;
        const char* message;
    };
    const Check checks[] = {
        {request.name, Placeholder::Name, ReferralMessage::MissingName},
        {request.email, Placeholder::Email, ReferralMessage::MissingEmail},
        {request.message, Placeholder::Message, ReferralMessage::MissingMessage},
        {request.friendName, Placeholder::FriendName, ReferralMessage::MissingFriendName},
        {request.friendEmail, Placeholder::FriendEmail, ReferralMessage::MissingFriendEmail},
    };
    for (const Check& check : checks) {
        // The placeholder is compared in its translated form, so a field still showing the
        // placeholder in the current language counts as empty. Only one message is shown, for the
        // first failing field in the order name, email, message, friend's name, friend's email.
        if (check.value.isEmpty() || check.value == referralText(check.placeholder)) {
            platform.showMessage(parent, referralText(check.message), MessageIcon::Error,
                                 MessageButtons::Ok);
            return false;
        }
    }
    openAddress(platform, referralAddress(request));
    return true;
}

QString trimSpaces(const QString& text) {
    // Only the plain space is trimmed, not tabs or other blanks, unlike QString::trimmed. Example:
    // "  a b " gives "a b", and text made only of spaces gives "".
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace quenlow
