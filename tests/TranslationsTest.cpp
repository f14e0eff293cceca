// The German and Spanish translations: every message finished and well formed, the
// astrological prose held to the English's size and form, and the language chosen by the
// locale.
#include "app/Translations.h"
#include "engine/PairTable.h"
#include "engine/SignTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include <map>

namespace quenlow {
namespace {

// One entry of a Qt Linguist .ts file. The context comes from the enclosing context's name
// element, and state holds the translation element's type attribute, such as "unfinished", so the
// finished check needs only an empty string.
struct Message {
    QString context;
    QString source;
    QString translation;
    QString state; // the translation's type: "" when finished
};

// An element's text; Qt Linguist writes a control character as <byte value="xd"/>.
QString readText(QXmlStreamReader& xml) {
    // The caller has just read the element's start, so depth starts at 1. Nested starts raise it
    // and ends lower it, so the loop stops right after the matching end element, and the text of
    // any children is gathered on the way.
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters:
            text += xml.text();
            break;
        case QXmlStreamReader::StartElement:
            ++depth;
            if (xml.name() == QLatin1String("byte")) {
                const QString value = xml.attributes().value(QLatin1String("value")).toString();
                // The attribute reads like "xd". mid(1) drops the letter and the rest is parsed as
                // hex, so "xd" gives 0x0D, a carriage return; text that fails to parse gives 0.
                text += QChar(value.mid(1).toUShort(nullptr, 16));
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return text;
}

// Walks the file as a flat stream of start elements rather than as a tree. A message is appended
// only when its translation element is reached, so its source must already have been read. A file
// that cannot be opened gives an empty list, which fails the size check in everyMessageIsFinished.
QList<Message> readMessages(const QString& path) {
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // A new message keeps the current context but clears the previous message's source,
            // translation and state.
            message = Message{context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = readText(xml);
        } else if (xml.name() == QLatin1String("translation")) {
            message.state = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = readText(xml);
            messages << message;
        }
    }
    // A parse error ends the loop early but is only warned about, so the messages read up to that
    // point are still returned.
    if (xml.hasError())
        qWarning("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// Collects the distinct markers, so "%1 of %2 and %1" gives {"%1", "%2"}. As a set it ignores
// order and repetition, so a translation may reorder the markers. Only one digit is matched, so
// "%10" counts as "%1".
QSet<QString> placeholders(const QString& text) {
    QSet<QString> found;
    static const QRegularExpression pattern(QStringLiteral("%\\d"));
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        found << match.captured();
    return found;
}

// The access keys of a caption: each "&" before a character other than "&".
int accessKeys(const QString& text) {
    int keys = 0;
    // An "&" steps over the character after it, so "&&Save &As" counts 1: the first pair is
    // skipped whole and the "&" before "A" counts. A lone "&" at the end is never counted.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            keys += text[i + 1] != QLatin1Char('&') ? 1 : 0;
            ++i;
        }
    }
    return keys;
}

QString translated(const char* context, std::string_view english) {
    // A string_view need not end in a null, so the text is copied into a std::string to get a C
    // string for translate.
    return QCoreApplication::translate(context, std::string(english).c_str());
}

// A prose text's length in characters within 10% of the English's, and its form: printable
// text, no doubled or outer spaces.
void checkProse(const QString& text, std::string_view english, bool lineBreaksAllowed,
                const QString& what) {
    // Lengths are counted in code points, so a character outside the Basic Multilingual Plane
    // counts once. The check stays in integers: an English length of 100 allows 90 to 110.
    const qsizetype length = text.toUcs4().size();
    const qsizetype englishLength = QString::fromUtf8(english).toUcs4().size();
    QVERIFY2(
        length * 10 >= englishLength * 9 && length * 10 <= englishLength * 11,
        qPrintable(
            what +
            QStringLiteral(": %1 characters for %2 in English").arg(length).arg(englishLength)));
    QVERIFY2(!text.startsWith(QLatin1Char(' ')) && !text.endsWith(QLatin1Char(' ')) &&
                 !text.contains(QLatin1String("  ")),
             qPrintable(what + QStringLiteral(": spaces")));
    for (const char32_t c : text.toUcs4()) {
        const bool lineBreak = c == '\r' || c == '\n';
        // Excludes the C0 controls, DEL and the C1 range 0x80–0x9F.
        const bool printable = c >= 0x20 && c != 0x7F && (c < 0x80 || c >= 0xA0);
        QVERIFY2(printable || (lineBreaksAllowed && lineBreak),
                 qPrintable(what + QStringLiteral(": character U+%1").arg(c, 4, 16)));
    }
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    // The prose and locale tests install German or Spanish, so English is put back when all tests
    // are done.
    void cleanupTestCase() { installTranslations(QLocale(QLocale::English)); }

    // Shared by the data functions of both language tests, so each of them runs once for "de" and
    // once for "es".
    void languages_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("de") << QStringLiteral("de");
        QTest::newRow("es") << QStringLiteral("es");
    }

    // Every message has its translation, with the source's placeholders, access key, line
    // breaks, doubled ampersands, file patterns and outer spaces.
    void everyMessageIsFinished_data() { languages_data(); }
    void everyMessageIsFinished() {
        QFETCH(QString, language);
        const QList<Message> messages = readMessages(
            QStringLiteral(QUENLOW_SOURCE_DIR "/translations/quenlow_%1.ts").arg(language));
        // The bound catches a missing or near-empty file, because readMessages returns an empty
        // list instead of failing.
        QVERIFY2(messages.size() > 300, qPrintable(QString::number(messages.size())));
        // Matches a file filter such as "(*.png)". Only the first one in the source is looked for,
        // verbatim, in the translation.
        static const QRegularExpression filePattern(QStringLiteral("\\(\\*\\.\\w+\\)"));
        for (const Message& m : messages) {
            const QString what = m.context + QStringLiteral(": ") + m.source.left(60);
            QVERIFY2(m.state.isEmpty(), qPrintable(what + QStringLiteral(" is ") + m.state));
            QVERIFY2(!m.translation.trimmed().isEmpty(), qPrintable(what));
            QVERIFY2(placeholders(m.translation) == placeholders(m.source), qPrintable(what));
            QVERIFY2(accessKeys(m.translation) == accessKeys(m.source), qPrintable(what));
            QVERIFY2(m.translation.count(QLatin1String("&&")) ==
                         m.source.count(QLatin1String("&&")),
                     qPrintable(what));
            // Line breaks are counted as "\r\n" pairs, which is what readText builds from the byte
            // elements.
            QVERIFY2(m.translation.count(QLatin1String("\r\n")) ==
                         m.source.count(QLatin1String("\r\n")),
                     qPrintable(what));
            const QRegularExpressionMatch pattern = filePattern.match(m.source);
            QVERIFY2(!pattern.hasMatch() || m.translation.contains(pattern.captured()),
                     qPrintable(what));
            // Only a trailing space is compared here.
            QVERIFY2(m.translation.endsWith(QLatin1Char(' ')) ==
                         m.source.endsWith(QLatin1Char(' ')),
                     qPrintable(what));
        }
    }

    // The profiles and pair texts keep the English's size (and so fit where it fits) and form,
    // the traits speak to the reader, and no long sentence stands in two texts.
    void proseKeepsTheEnglishSizeAndForm_data() { languages_data(); }
    void proseKeepsTheEnglishSizeAndForm() {
        QFETCH(QString, language);
        // Installed so that translated() below answers in the language of the row.
        installTranslations(QLocale(language));
        // Maps each long sentence, as its list of lowercased words, to the first text it was seen
        // in. Punctuation and case therefore do not hide a repeat.
        std::map<QStringList, QString> sentences;
        const auto noSentenceTwice = [&sentences](const QString& text, const QString& what) {
            static const QRegularExpression ends(QStringLiteral("[.!?;:]"));
            static const QRegularExpression spaces(QStringLiteral("[^\\w']+"));
            for (const QString& sentence : text.split(ends)) {
                const QStringList words = sentence.toLower().split(spaces, Qt::SkipEmptyParts);
                // Sentences under eight words are skipped, so short stock phrases may appear in
                // several texts.
                if (words.size() < 8)
                    continue;
                // emplace keeps an existing entry. The check passes only when the sentence is new
                // or the earlier entry is the same text.
                const auto [it, inserted] = sentences.emplace(words, what);
                QVERIFY2(inserted || it->second == what,
                         qPrintable(what + QStringLiteral(" repeats ") + it->second));
            }
        };
        for (const SignProfile& p : SignTable) {
            const QString sign = QString::fromUtf8(p.SignName);
            const struct {
                std::string_view english;
                const char* part;
            } prose[] = {{p.PositiveTraits, " positive"},
                         {p.NegativeTraits, " negative"},
                         {p.TravelProfile, " travel"}};
            for (const auto& [english, part] : prose) {
                const QString text = translated("SignTable", english);
                // Line breaks are allowed only where the English text has a carriage return.
                checkProse(text, english, english.find('\r') != std::string_view::npos,
                           sign + QLatin1String(part));
                QVERIFY2(!text.contains(QLatin1Char('&')), qPrintable(sign));
                noSentenceTwice(text, sign + QLatin1String(part));
            }
            // The traits speak to the reader, as the English's "you" does: German as "Sie",
            // Spanish as "tú".
            const QRegularExpression reader(language == QLatin1String("de")
                                                ? QStringLiteral("\\b(Sie|Ihr|Ihnen|Ihre)\\b")
                                                : QStringLiteral("\\b(tú|tu|tus|te|ti)\\b"),
                                            QRegularExpression::UseUnicodePropertiesOption);
            for (std::string_view traits : {p.PositiveTraits, p.NegativeTraits})
                QVERIFY2(translated("SignTable", traits).contains(reader), qPrintable(sign));
            // Runs for both languages and rules out the formal Spanish "usted" in the positive
            // traits.
            QVERIFY2(!translated("SignTable", p.PositiveTraits)
                          .contains(QRegularExpression(QStringLiteral("\\busted\\b"))),
                     qPrintable(sign));
            // The kind of travel gets no length check; it only has to keep the English's count of
            // line breaks.
            QCOMPARE(translated("SignTable", p.KindOfTravel).count(QLatin1String("\r\n")),
                     QString::fromUtf8(p.KindOfTravel).count(QLatin1String("\r\n")));
        }
        for (const PairRow& row : PairTable) {
            const QString what = QString::fromUtf8(row.Name);
            const QString text = translated("PairTable", row.Text);
            // Pair texts may not contain line breaks at all.
            checkProse(text, row.Text, false, what);
            noSentenceTwice(text, what);
        }
    }

    // The first of the locale's languages that the program speaks, or English.
    void languageFollowsTheLocale_data() {
        QTest::addColumn<QString>("locale");
        // The column holds the expected rendering of the sign name "Taurus" under each locale.
        QTest::addColumn<QString>("taurus");
        QTest::newRow("German") << "de_DE"
                                << "Stier";
        QTest::newRow("Austrian German") << "de_AT"
                                         << "Stier";
        QTest::newRow("Spanish") << "es_ES"
                                 << "Tauro";
        QTest::newRow("Mexican Spanish") << "es_MX"
                                         << "Tauro";
        QTest::newRow("English") << "en_GB"
                                 << "Taurus";
        QTest::newRow("French, which it does not speak") << "fr_FR"
                                                         << "Taurus";
    }
    void languageFollowsTheLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, taurus);
        // Each starts from another language, which it replaces.
        installTranslations(QLocale(locale.startsWith(QLatin1String("de")) ? QStringLiteral("es")
                                                                           : QStringLiteral("de")));
        // For the French and English rows, passing shows that a locale the program does not speak
        // drops the German installed just before, instead of leaving it in place.
        installTranslations(QLocale(locale));
        QCOMPARE(QCoreApplication::translate("SignTable", "Taurus"), taurus);
    }
};

} // namespace quenlow

// QTEST_GUILESS_MAIN creates only a QCoreApplication, which is enough for translate and the file
// reading.
QTEST_GUILESS_MAIN(quenlow::TranslationsTest)
#include "TranslationsTest.moc"
