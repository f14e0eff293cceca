#pragma once

#include <QList>
#include <QString>

namespace quenlow {

struct WebAddressSpan {
    qsizetype start;
    qsizetype length;
    bool operator==(const WebAddressSpan&) const = default;
};

// The web addresses in a text: runs that begin with "http://", "https://" or "www." (any
// letter case) after a non-word character, up to the next blank, control character, quote or
// angle bracket, less trailing punctuation. No other scheme is ever an address.
QList<WebAddressSpan> findWebAddresses(const QString& text);

} // namespace quenlow
