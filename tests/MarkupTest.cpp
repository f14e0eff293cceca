// Text that looks like markup or like a link stays text: names and values holding HTML show
// literally on every label and field and never become links, a press on a link that is no web
// address opens nothing, and the refer-a-friend entries reach the address encoded.
#include "app/Program.h"
#include "tests/GuiTestBase.h"
#include "tests/RecordingPlatform.h"
#include "ui/ExitWindow.h"
#include "ui/InputWindow.h"
#include "ui/Referral.h"
#include "ui/ReportWindow.h"
#include "ui/ResultWindow.h"
#include "ui/Text.h"
#include "ui/WebPages.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

using namespace quenlow;

namespace {

const QStringList MarkupTexts = {QStringLiteral("<b>x</b>"),
                                 QStringLiteral("<a href=\"file:///etc/passwd\">x</a>"),
                                 QStringLiteral("<img src=x>")};

// Every label of every window of the program that is up.
QList<QLabel*> AllLabels() {
    QList<QLabel*> labels;
    for (QWidget* window : QApplication::topLevelWidgets())
        labels += window->findChildren<QLabel*>();
    return labels;
}

// A plain text label shows its text literally, links and all.
bool ShowsLiterally(QLabel* label) {
    return label->textFormat() == Qt::PlainText;
}

} // namespace

class MarkupTest : public GuiTestBase {
    Q_OBJECT

    ResultWindow* read(const QString& name, const QString& name2) {
        program().start();
        InputWindow* input = program().inputWindow();
        QTest::keyClicks(find<QLineEdit>(input, "txtName"), name);
        QTest::keyClicks(find<QLineEdit>(input, "txtName2"), name2);
        QTest::mouseClick(find<QPushButton>(input, "cmdProceed"), Qt::LeftButton);
        return program().resultWindow();
    }

    // Clicks every label; none may open anything or report a link.
    void clickEveryLabel() {
        for (QLabel* label : AllLabels()) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            QSignalSpy links(label, &QLabel::linkActivated);
            const int opened = static_cast<int>(m_platform.openedAddresses.size());
            QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(4, label->height() / 2));
            QVERIFY2(links.isEmpty(), qPrintable(label->objectName()));
            // Link labels open their own fixed page, never anything taken from their text.
            for (qsizetype i = opened; i < m_platform.openedAddresses.size(); ++i)
                QVERIFY(m_platform.openedAddresses[i].startsWith(fromUtf8(PublisherBaseAddress)));
        }
    }

private slots:
    // Names and every value the result window shows, markup all of them: each label of the
    // result and exit windows shows its text literally.
    void markupShowsLiterallyOnEveryLabel_data() {
        QTest::addColumn<QString>("markup");
        for (const QString& markup : MarkupTexts)
            QTest::newRow(qPrintable(markup)) << markup;
    }
    void markupShowsLiterallyOnEveryLabel() {
        QFETCH(QString, markup);
        ResultWindow* result = read(markup, markup);
        QVERIFY(result);
        QCOMPARE(QString::fromStdString(program().reading().person1.name), markup);

        const std::string value = markup.toStdString();
        const std::string_view v = value;
        const SignProfile profile{v, v, v, v, v, v, v, v, v, v, v, v, v, v};
        Reading shown = program().reading();
        shown.sign1 = "Aries";
        shown.sign2 = "Taurus";
        shown.profile1 = shown.profile2 = profile;
        shown.pair = {value, value};
        result->showReading(shown);
        program().showExitWindow();

        int showingMarkup = 0;
        for (QLabel* label : AllLabels()) {
            QVERIFY2(ShowsLiterally(label) || !Qt::mightBeRichText(label->text()),
                     qPrintable(label->objectName() + QStringLiteral(": ") + label->text()));
            if (label->text().contains(markup))
                ++showingMarkup;
        }
        // Eleven labels of each profile page, the pair text and its heading.
        QCOMPARE(showingMarkup, 24);
        QCOMPARE(find<QLabel>(result, "lblCaption_26")->text(),
                 QStringLiteral("Travel Compatibility of ") + markup);
        QCOMPARE(find<QLabel>(result, "lblTravelCompatibility")->text(), markup);
        clickEveryLabel();
    }

    // The exit screen's fields keep markup as typed; the address carries it encoded, each
    // entry in its own field.
    void referralEntriesReachTheAddressEncoded() {
        program().showExitWindow();
        ExitWindow* exit = program().exitWindow();
        QVERIFY(exit);
        const QString name = MarkupTexts[1];
        const QString message = QStringLiteral("<img src=x>\r\nline two & =#");
        find<QLineEdit>(exit, "txtName")->setText(name);
        find<QLineEdit>(exit, "txtEmail")->setText(QStringLiteral("a@b.c\"><b>"));
        find<QPlainTextEdit>(exit, "txtMessage")->setPlainText(message);
        find<QLineEdit>(exit, "txtFriendName")->setText(MarkupTexts[0]);
        find<QLineEdit>(exit, "txtFriendEmail")->setText(QStringLiteral("f@g.h"));
        QTest::mouseClick(find<QPushButton>(exit, "cmdSubmit"), Qt::LeftButton);
        QCOMPARE(find<QLineEdit>(exit, "txtName")->text(), name);

        QCOMPARE(m_platform.openedAddresses.size(), 1);
        const QString address = m_platform.openedAddresses[0];
        for (const QChar c : {u'<', u'>', u'"', u' ', u'\r', u'\n'})
            QVERIFY2(!address.contains(c), qPrintable(address));
        const QUrl url(address, QUrl::StrictMode);
        QVERIFY(url.isValid());
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        const QUrlQuery query(url);
        QCOMPARE(query.queryItemValue("taf1", QUrl::FullyDecoded), name);
        QCOMPARE(query.queryItemValue("taf2", QUrl::FullyDecoded), QStringLiteral("a@b.c\"><b>"));
        QCOMPARE(query.queryItemValue("taf3", QUrl::FullyDecoded), message);
        QCOMPARE(query.queryItemValue("taf4", QUrl::FullyDecoded), MarkupTexts[0]);
    }

    // Only web addresses are ever handed to the browser.
    void onlyWebAddressesOpen_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("opened");
        QTest::newRow("https") << "https://www.quenlow.example/x"
                               << "https://www.quenlow.example/x";
        QTest::newRow("capitals") << "HTTP://A.B"
                                  << "HTTP://A.B";
        QTest::newRow("www gains http") << "www.a.b"
                                        << "http://www.a.b";
        for (const char* address :
             {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.c", "ftp://a.b/c",
              "data:text/html,<b>x</b>", "/etc/passwd", " http://a.b", "wwwa.b", "http:/a.b", ""})
            QTest::newRow(address) << address << QString();
    }
    void onlyWebAddressesOpen() {
        QFETCH(QString, address);
        QFETCH(QString, opened);
        openAddress(m_platform, address.toStdString());
        QCOMPARE(m_platform.openedAddresses,
                 opened.isEmpty() ? QStringList{} : QStringList{opened});
    }

    // A link in the report area whose target is no web address: a left press on it opens
    // nothing.
    void pressOnANonWebLinkOpensNothing() {
        ResultWindow* result = read(QStringLiteral("Ann"), QStringLiteral("Bob"));
        QVERIFY(result);
        QTest::mouseClick(find<QPushButton>(result, "cmdPrint"), Qt::LeftButton);
        ReportWindow* report = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* r = qobject_cast<ReportWindow*>(w); r && r->isVisible())
                report = r;
        }
        QVERIFY(report);
        auto* area = find<ReportArea>(report, "RTB");
        QTextCursor cursor(area->document());
        cursor.movePosition(QTextCursor::Start);
        QTextCharFormat link;
        link.setAnchor(true);
        link.setAnchorHref(QStringLiteral("file:///etc/passwd"));
        cursor.insertText(QStringLiteral("file:///etc/passwd"), link);
        cursor.setPosition(5);
        area->setTextCursor(cursor);
        area->ensureCursorVisible();
        QCOMPARE(area->anchorAt(area->cursorRect(cursor).center()),
                 QStringLiteral("file:///etc/passwd"));
        QSignalSpy pressed(area, &ReportArea::linkPressed);
        QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, area->cursorRect(cursor).center());
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(m_platform.openedAddresses, QStringList{});
        QCOMPARE(m_platform.messageTexts(), QStringList{});
    }
};

QTEST_MAIN(MarkupTest)
#include "MarkupTest.moc"
