/*
 * Scans a text once, left to right, for web-address runs. At each position that follows a non-word
 * character it tests the three prefixes, extends the run up to the first stopping character, then
 * trims trailing punctuation. It returns the spans in text order as start and length, and they
 * never overlap.
 */
#include "ui/LinkDetection.h"

namespace quenlow {
namespace {

// Returns the length of the first prefix that matches at `at`, ignoring letter case. Near the end
// of the text the view is shorter than the prefix and so does not compare equal.
qsizetype prefixLength(const QString& text, qsizetype at) {
    for (const QLatin1String prefix :
         {QLatin1String("http://"), QLatin1String("https://"), QLatin1String("www.")}) {
        if (QStringView(text).mid(at, prefix.size()).compare(prefix, Qt::CaseInsensitive) == 0)
            return prefix.size();
    }
    return 0;
}

bool endsAddress(QChar c) {
    return c.isSpace() || c.category() == QChar::Other_Control || c == QLatin1Char('"') ||
           c == QLatin1Char('<') || c == QLatin1Char('>') || c == QChar::ParagraphSeparator ||
           c == QChar::LineSeparator;
}

bool isTrailingPunctuation(QChar c) {
    return QStringView(u".,;:!?)]}'").contains(c);
}

} // namespace

QList<WebAddressSpan> findWebAddresses(const QString& text) {
    QList<WebAddressSpan> spans;
    qsizetype i = 0;
    while (i < text.size()) {
        const bool boundary =
            i == 0 || !(text[i - 1].isLetterOrNumber() || text[i - 1] == QLatin1Char('_'));
        const qsizetype prefix = boundary ? prefixLength(text, i) : 0;
        if (prefix == 0) {
            ++i;
            continue;
        }
        qsizetype end = i + prefix;
        while (end < text.size() && !endsAddress(text[end]))
            ++end;
        qsizetype trimmed = end;
        while (trimmed > i + prefix && isTrailingPunctuation(text[trimmed - 1]))
            --trimmed;
        if (trimmed > i + prefix)
            spans.append({i, trimmed - i});
        // Resumes at the untrimmed end, so neither the address body nor its trimmed punctuation is
        // scanned again for a second prefix.
        i = end;
    }
    return spans;
}

} // namespace quenlow
