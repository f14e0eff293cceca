// The report's web address detection on any text: the spans lie inside the text, in ascending
// order without overlap; each begins with "http://", "https://" or "www." in any letter case
// after a non-word character, holds more than that beginning, and holds no blank, control
// character, quote or angle bracket; it ends where the address ends, less trailing
// punctuation.
#include "fuzz/FuzzCheck.h"
#include "ui/LinkDetection.h"

#include <QString>
#include <QStringView>

#include <cstdint>

using namespace quenlow;

namespace {

qsizetype PrefixLength(QStringView span) {
    for (const QLatin1String prefix :
         {QLatin1String("http://"), QLatin1String("https://"), QLatin1String("www.")}) {
        if (span.startsWith(prefix, Qt::CaseInsensitive))
            return prefix.size();
    }
    return 0;
}

bool EndsAnAddress(QChar c) {
    return c.isSpace() || c.category() == QChar::Other_Control || c == u'"' || c == u'<' ||
           c == u'>';
}

bool IsTrailingPunctuation(QChar c) {
    return QStringView(u".,;:!?)]}'").contains(c);
}

} // namespace

// Input: the first byte chooses how the rest becomes text: as UTF-8, or as raw UTF-16 units
// (lone surrogates included).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const char* rest = reinterpret_cast<const char*>(data + 1);
    const auto restSize = static_cast<qsizetype>(size - 1);
    const QString text = data[0] & 1 ? QString(reinterpret_cast<const QChar*>(rest), restSize / 2)
                                     : QString::fromUtf8(rest, restSize);

    qsizetype previousEnd = 0;
    for (const WebAddressSpan& span : findWebAddresses(text)) {
        FUZZ_CHECK(span.start >= previousEnd);
        FUZZ_CHECK(span.length > 0 && span.start + span.length <= text.size());
        previousEnd = span.start + span.length;
        const QStringView address = QStringView(text).mid(span.start, span.length);
        const qsizetype prefix = PrefixLength(address);
        FUZZ_CHECK(prefix > 0 && address.size() > prefix);
        FUZZ_CHECK(span.start == 0 ||
                   !(text[span.start - 1].isLetterOrNumber() || text[span.start - 1] == u'_'));
        for (const QChar c : address)
            FUZZ_CHECK(!EndsAnAddress(c) && c != QChar::LineSeparator &&
                       c != QChar::ParagraphSeparator);
        FUZZ_CHECK(!IsTrailingPunctuation(address.back()));
        // Nothing but trailing punctuation lies between the span and the end of the address.
        qsizetype after = previousEnd;
        while (after < text.size() && IsTrailingPunctuation(text[after]))
            ++after;
        FUZZ_CHECK(after == text.size() || EndsAnAddress(text[after]));
    }
    return 0;
}
