/*
 * Keeps one shared referral form, checks its five fields, and opens the referral page with them in
 * the query string.
 */
#include "Referral.h"

#include "Platform.h"
#include "WebPages.h"

#include <QUrl>

namespace quenlow {
namespace {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string QueryValue(const QString& value) {
    return QUrl::toPercentEncoding(value).toStdString();
}

} // namespace

// A single form, created on first use and shared by every caller for the program's lifetime.
ReferralRequest& CurrentReferral() {
    static ReferralRequest request;
    return request;
}

std::string ReferralAddress(const ReferralRequest& request) {
    // Each form value is percent-encoded, so text like "Ann & Bo" becomes "Ann%20%26%20Bo" and
    // cannot break the query.
    return PageAddress(Page::ReferAFriend) + "&taf1=" + QueryValue(request.name) +
           "&taf2=" + QueryValue(request.email) + "&taf3=" + QueryValue(request.message) +
           "&taf4=" + QueryValue(request.friendName) + "&taf5=" + QueryValue(request.friendEmail) +
           "&taf6=" + ProductPageAddress();
}

bool SubmitReferral(QWidget* parent) {
    const ReferralRequest& request = CurrentReferral();
    struct Check {
        const QString& value;
        std::string_view placeholder;
        std::string_view message;
    };
    // The order sets which field is complained about; only the first field that fails is reported.
    const Check checks[] = {
        {request.name, Placeholder::Name, ReferralMessage::MissingName},
        {request.email, Placeholder::Email, ReferralMessage::MissingEmail},
        {request.message, Placeholder::Message, ReferralMessage::MissingMessage},
        {request.friendName, Placeholder::FriendName, ReferralMessage::MissingFriendName},
        {request.friendEmail, Placeholder::FriendEmail, ReferralMessage::MissingFriendEmail},
    };
    for (const Check& check : checks) {
        // A field still showing its placeholder text counts as empty.
        if (check.value.isEmpty() || check.value == ToQString(check.placeholder)) {
            platform().showMessage(parent, ToQString(check.message), MessageIcon::Error,
                                   MessageButtons::Ok);
            return false;
        }
    }
    // Reached only when all five fields passed.
    OpenAddress(ReferralAddress(request));
    return true;
}

QString TrimSpaces(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Only ASCII spaces are removed, not tabs or newlines. For "  ab ", begin stops at 2 and end
    // at 4, giving "ab"; an all-space text gives an empty string.
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace quenlow
