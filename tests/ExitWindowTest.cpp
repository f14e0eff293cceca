// The farewell screen: its drawn text, the visit box, the refer-a-friend form and its address.

#include "ui/ExitWindow.h"
#include "tests/GuiTestBase.h"
#include "ui/Referral.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>

using namespace quenlow;

namespace {

// Every address the window opens starts with this prefix and ends with the page name, as in Base +
// "home-page" for the visit box or Base + "veltrano" for the download link.
const QString Base = QStringLiteral("https://www.quenlow.example/quenlow/ssd.php?page=");
// Several submission rows expect this message: one for an address that lacks "@" or ".", and one
// for a form left with its placeholders.
const QString ProperEmail = QStringLiteral("Please Enter Proper Email Address");

} // namespace

// The exit screen is the program's own, as its exit flow shows it.
class ExitWindowTest : public GuiTestBase {
    Q_OBJECT

private slots:
    // Each row queues a single draw r in [0, 1). Each of the four texts is tested at the low edge
    // of its quarter, and the first and last also just below the next edge. For example, 0.2499
    // must still give the first text and 0.25 the second, so a shifted boundary would fail.
    void loadShowsCaptionsAndOneOfFourTexts_data() {
        QTest::addColumn<double>("r");
        QTest::addColumn<QString>("phrase");
        QTest::newRow("k=0") << 0.0 << "only with the support of their users";
        QTest::newRow("k=0, top") << 0.2499 << "only with the support of their users";
        QTest::newRow("k=1") << 0.25 << "support it by taking part";
        QTest::newRow("k=2") << 0.5 << "free online discussion forum";
        QTest::newRow("k=3") << 0.75 << "needs your help";
        QTest::newRow("k=3, top") << 0.9999 << "needs your help";
    }

    void loadShowsCaptionsAndOneOfFourTexts() {
        QFETCH(double, r);
        QFETCH(QString, phrase);
        // Exactly one value is queued. The empty queue and the one seed checked after open() show
        // that loading seeds once and draws exactly once.
        m_platform.draws = {r};
        open();
        QCOMPARE(m_platform.seeds, 1);
        QVERIFY(m_platform.draws.empty());
        const QString text = m_window->findChild<QLabel*>("Label2")->text();
        QVERIFY2(text.contains(phrase), qPrintable(text));
        QVERIFY(text.contains("www.quenlow.example"));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Quenlow v1.10"));
        QCOMPARE(m_window->findChild<QLabel*>("lblExitTitle")->text(),
                 QStringLiteral("Quenlow v1.10"));
        QCOMPARE(m_window->findChild<QCheckBox*>("Check1")->text(),
                 QStringLiteral("Click Here To Visit www.quenlow.example Now"));
        QCOMPARE(m_window->findChild<QGroupBox*>("Frame2")->title(),
                 QStringLiteral("Refer A Friend"));
        QCOMPARE(m_window->findChild<QGroupBox*>("Frame6")->title(),
                 QStringLiteral("Download Veltrano"));
        // The window is kept above the others and opens at a fixed 740 by 315 size.
        QVERIFY(m_window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(m_window->size(), QSize(740, 315));
    }

    void visitBoxOpensHomePageAndNeverStaysChecked() {
        open();
        auto* check = m_window->findChild<QCheckBox*>("Check1");
        // A click opens the home page and leaves the box unchecked, so a second click opens it
        // again. The recorded list shows two identical addresses.
        QTest::mouseClick(check, Qt::LeftButton);
        QVERIFY(!check->isChecked());
        QTest::mouseClick(check, Qt::LeftButton);
        QVERIFY(!check->isChecked());
        QCOMPARE(m_platform.openedAddresses, QStringList({Base + "home-page", Base + "home-page"}));
    }

    void veltranoLinkOpensItsPage() {
        open();
        QTest::mouseClick(m_window->findChild<QLabel*>("lblGoToHome"), Qt::LeftButton);
        QCOMPARE(m_platform.openedAddresses, QStringList{Base + "veltrano"});
    }

    void tabOrderStartsAtExitAndReachesTheHiddenMessageThenTheLink() {
        open();
        // Once activated, the window's focus starts on the Exit button.
        QCOMPARE(QApplication::focusWidget(), m_window->findChild<QWidget*>("cmdClose"));
        QStringList order;
        // Nine Tab presses go once round the whole chain: eight other stops, then back to
        // cmdClose. The last entry proves that the chain wraps.
        for (int i = 0; i < 9; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        // The link follows the form.
        QCOMPARE(order, QStringList({"Check1", "txtName", "cmdSubmit", "txtEmail", "txtFriendEmail",
                                     "txtFriendName", "txtMessage", "lblGoToHome", "cmdClose"}));
        // The message field lies outside the form's visible area.
        auto* message = m_window->findChild<QWidget*>("txtMessage");
        QVERIFY(!m_window->findChild<QWidget*>("Frame2")->rect().intersects(message->geometry()));
    }

    // In these rows only spaces are trimmed when matching a placeholder, and the match is
    // case-sensitive. "friend's name" is therefore kept as typed, and "Your Message\n" is not
    // taken for the placeholder because of its line break. On focus-out a field left empty or with
    // only spaces gets its placeholder back, but a lone "\n" counts as content and stays.
    void placeholdersOnFocusInAndOut_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("afterFocusIn");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("afterFocusOut");
        QTest::newRow("name placeholder") << "txtName"
                                          << "Your Name"
                                          << ""
                                          << ""
                                          << "Your Name";
        QTest::newRow("placeholder in spaces, only spaces left") << "txtEmail"
                                                                 << "  Your Email Address "
                                                                 << ""
                                                                 << "   "
                                                                 << "Your Email Address";
        QTest::newRow("other case is typed text") << "txtFriendName"
                                                  << "friend's name"
                                                  << "friend's name"
                                                  << "Bob"
                                                  << "Bob";
        QTest::newRow("typed address kept") << "txtFriendEmail"
                                            << "Friend's Email Address"
                                            << ""
                                            << "b@y.net"
                                            << "b@y.net";
        QTest::newRow("message placeholder") << "txtMessage"
                                             << "Your Message"
                                             << ""
                                             << "  "
                                             << "Your Message";
        QTest::newRow("a line break is no space") << "txtMessage"
                                                  << "Your Message\n"
                                                  << "Your Message\n"
                                                  << "\n"
                                                  << "\n";
    }

    void placeholdersOnFocusInAndOut() {
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(QString, afterFocusIn);
        QFETCH(QString, left);
        QFETCH(QString, afterFocusOut);
        open();
        QWidget* edit = m_window->findChild<QWidget*>(field);
        // The text is set before focusing, so the focus-in handling sees the row's starting value.
        setText(edit, before);
        edit->setFocus(Qt::TabFocusReason);
        // A line edit reached with Tab takes it a moment after the focus (screen readers hear
        // of the focus first).
        QTRY_COMPARE(text(edit), afterFocusIn);
        setText(edit, left);
        // Moving the focus to the Exit button makes the field lose focus, which triggers the
        // refill.
        m_window->findChild<QWidget*>("cmdClose")->setFocus(Qt::TabFocusReason);
        // A plain comparison is used here, unlike the polled check after focus-in: the refill must
        // already be done when the focus has moved.
        QCOMPARE(text(edit), afterFocusOut);
    }

    void formStartsWithPlaceholders() {
        open();
        // The message field's placeholder ends with a line break, unlike the four line-edit
        // placeholders.
        const QStringList expected = {"Your Name", "Your Email Address", "Friend's Name",
                                      "Friend's Email Address", "Your Message\n"};
        QStringList shown;
        for (const char* name :
             {"txtName", "txtEmail", "txtFriendName", "txtFriendEmail", "txtMessage"})
            shown << text(m_window->findChild<QWidget*>(name));
        QCOMPARE(shown, expected);
    }

    void spaceRefusedInEmailFields_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("refusals");
        QTest::newRow("e-mail") << "txtEmail"
                                << "ab@c.d" << 2;
        QTest::newRow("friend's e-mail") << "txtFriendEmail"
                                         << "ab@c.d" << 2;
        QTest::newRow("name takes spaces") << "txtName"
                                           << "a b@c. d" << 0;
    }

    void spaceRefusedInEmailFields() {
        QFETCH(QString, field);
        QFETCH(QString, shown);
        QFETCH(int, refusals);
        open();
        auto* edit = m_window->findChild<QLineEdit*>(field);
        edit->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(edit, "a b@c. d");
        // The expected text carries no placeholder, so the field must already be empty when the
        // first key arrives.
        QCOMPARE(edit->text(), shown);
        QCOMPARE(m_platform.messages.size(), refusals);
        for (const RecordingPlatform::Message& m : m_platform.messages) {
            QCOMPARE(m.text, QStringLiteral("Email Address Cannot Contain Space"));
            QCOMPARE(m.icon, MessageIcon::Error);
            QCOMPARE(m.buttons, MessageButtons::Ok);
        }
        // The refusal messages do not take the focus away from the field being typed in.
        QCOMPARE(QApplication::focusWidget(), edit);
    }

    // Each row fills the form and presses the submit button; the first failing check speaks.
    void submitChecksInOrder_data() {
        QTest::addColumn<QStringList>("fields"); // name, e-mail, friend's name, friend's e-mail
        QTest::addColumn<QString>("message");    // the hidden message field; empty: untouched
        QTest::addColumn<QString>("expected");   // empty: submitted
        // Each row either lists four fields or takes this valid set, with with(i, value) replacing
        // entry i.
        const QStringList valid = {"Ann", "ann@x.org", "Bob", "bob@y.net"};
        const auto with = [&valid](int i, const QString& value) {
            QStringList fields = valid;
            fields[i] = value;
            return fields;
        };
        // With placeholders in every field, the two addresses still differ. The first failure is
        // then the missing "@", so the e-mail error appears even though the name is also unfilled.
        QTest::newRow("untouched") << QStringList{"Your Name", "Your Email Address",
                                                  "Friend's Name", "Friend's Email Address"}
                                   << QString() << ProperEmail;
        QTest::newRow("same e-mail, spaces around")
            << with(3, "  ann@x.org ") << QString() << "Please Enter Distinct Email Addresses";
        // "annx" lacks both "@" and ".", yet the distinct-address error is shown. The sameness
        // check therefore runs before the format checks.
        QTest::newRow("same e-mail comes first")
            << QStringList{"Ann", "annx", "Bob", "annx"} << QString()
            << "Please Enter Distinct Email Addresses";
        // A valid address needs both an "@" and a "."; each of these four rows removes one of them
        // from one of the two addresses.
        QTest::newRow("e-mail without @") << with(1, "ann.x.org") << QString() << ProperEmail;
        QTest::newRow("friend's e-mail without @")
            << with(3, "bob.y.net") << QString() << ProperEmail;
        QTest::newRow("e-mail without .") << with(1, "ann@xorg") << QString() << ProperEmail;
        QTest::newRow("friend's e-mail without .")
            << with(3, "bob@ynet") << QString() << ProperEmail;
        QTest::newRow("name left as placeholder")
            << with(0, "Your Name") << QString() << "Please Enter Your Name";
        // A name made only of spaces fails like the name placeholder.
        QTest::newRow("name of spaces") << with(0, "   ") << QString() << "Please Enter Your Name";
        QTest::newRow("message emptied")
            << valid << QStringLiteral("   ") << "Please Enter Your Message";
        // The placeholder with spaces around it is refused, as the message of spaces is.
        QTest::newRow("message is the placeholder")
            << valid << QStringLiteral(" Your Message ") << "Please Enter Your Message";
        QTest::newRow("friend's name left as placeholder")
            << with(2, "Friend's Name") << QString() << "Please Enter Your Friend's Name";
        QTest::newRow("addresses differing in case pass")
            << with(3, "ANN@x.org") << QString() << QString();
        QTest::newRow("all valid") << valid << QString() << QString();
    }

    void submitChecksInOrder() {
        QFETCH(QStringList, fields);
        QFETCH(QString, message);
        QFETCH(QString, expected);
        open();
        const char* names[] = {"txtName", "txtEmail", "txtFriendName", "txtFriendEmail"};
        for (int i = 0; i < 4; ++i)
            m_window->findChild<QLineEdit*>(names[i])->setText(fields[i]);
        // A null QString means the message field is left as loaded. "   " is empty after trimming
        // but not null, so it is still written to the field.
        if (!message.isNull())
            m_window->findChild<QPlainTextEdit*>("txtMessage")->setPlainText(message);
        QTest::mouseClick(m_window->findChild<QPushButton*>("cmdSubmit"), Qt::LeftButton);
        // An empty expectation means the form went through: no message, and exactly one opened
        // address that begins with the page and the trimmed name.
        if (expected.isEmpty()) {
            QVERIFY(m_platform.messages.isEmpty());
            QCOMPARE(m_platform.openedAddresses.size(), 1);
            QVERIFY(
                m_platform.openedAddresses[0].startsWith(Base + "qnvx-refer-a-friend&taf1=Ann&"));
        } else {
            QCOMPARE(m_platform.messageTexts(), QStringList{expected});
            QCOMPARE(m_platform.messages[0].icon, MessageIcon::Error);
            QVERIFY(m_platform.openedAddresses.isEmpty());
        }
        // The entries are kept, trimmed of spaces, whatever the outcome.
        QCOMPARE(program().exitWindow()->referral().email, fields[1].trimmed());
        QCOMPARE(program().exitWindow()->referral().friendEmail, fields[3].trimmed());
    }

    void referralAddressKeepsEveryEntryInItsField() {
        open();
        // The name is sent trimmed and percent-encoded, so "&" becomes %26 and spaces become %20.
        // The field itself keeps its surrounding spaces, as the check after the second press
        // shows.
        m_window->findChild<QLineEdit*>("txtName")->setText("  Ann Lee & Co  ");
        m_window->findChild<QLineEdit*>("txtEmail")->setText("ann@x.org&taf6=evil");
        m_window->findChild<QLineEdit*>("txtFriendName")->setText("Bob #1 +=?");
        m_window->findChild<QLineEdit*>("txtFriendEmail")->setText("bob@y.net");
        auto* submit = m_window->findChild<QPushButton*>("cmdSubmit");
        QTest::mouseClick(submit, Qt::LeftButton);
        // The e-mail's "&taf6=evil" stays inside taf2 as %26taf6%3Devil. The untouched message
        // placeholder "Your Message\n" goes out as taf3, with its line break encoded as %0D%0A.
        // Only taf6 carries a fixed, unencoded address.
        const QString address = Base + "qnvx-refer-a-friend&taf1=Ann%20Lee%20%26%20Co"
                                       "&taf2=ann%40x.org%26taf6%3Devil&taf3=Your%20Message%0D%0A"
                                       "&taf4=Bob%20%231%20%2B%3D%3F&taf5=bob%40y.net"
                                       "&taf6=https://www.quenlow.example/quenlow/";
        QCOMPARE(m_platform.openedAddresses, QStringList{address});

        // A second press submits again; the window stays open with the texts as they were.
        QTest::mouseClick(submit, Qt::LeftButton);
        QCOMPARE(m_platform.openedAddresses, QStringList({address, address}));
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_window->findChild<QLineEdit*>("txtName")->text(),
                 QStringLiteral("  Ann Lee & Co  "));
    }

    // Whatever the entries hold, the address carries exactly the page and the six fields.
    void referralAddressCannotBeReshaped() {
        // The fields are, in order: name, e-mail, message, friend's name, friend's e-mail. They
        // carry line breaks, "&", "=", "?", "#" and an already-encoded "%20", each of which could
        // split or end the query if sent raw.
        ReferralRequest request{"Ann\r\nLee & Co", "a@b.c&page=x", "Hi\r\nthere #top", "Bob=Rob?",
                                "b@c.d%20"};
        const QString address = QString::fromStdString(referralAddress(request));
        QVERIFY(address.startsWith(
            Base + "qnvx-refer-a-friend&taf1=Ann%0D%0ALee%20%26%20Co&taf2=a%40b.c%26page%3Dx&"));
        // Strict parsing would refuse characters that should have been percent-encoded, so a valid
        // URL here shows that every entry was encoded.
        const QUrl url(address, QUrl::StrictMode);
        QVERIFY(url.isValid());
        QCOMPARE(url.host(), QStringLiteral("www.quenlow.example"));
        QCOMPARE(url.path(), QStringLiteral("/quenlow/ssd.php"));
        // The "#" in the message is encoded, so it starts no fragment.
        QCOMPARE(url.fragment(), QString());
        const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
        const QList<std::pair<QString, QString>> expected = {
            {"page", "qnvx-refer-a-friend"},
            {"taf1", request.name},
            {"taf2", request.email},
            {"taf3", request.message},
            {"taf4", request.friendName},
            {"taf5", request.friendEmail},
            {"taf6", "https://www.quenlow.example/quenlow/"}};
        QCOMPARE(items, expected);
    }

    // From the window the two e-mail checks of the submission never fail; called alone they do.
    void submitReferralRejectsEachEntry_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("name") << 0 << "Your Name"
                              << "Please Enter Your Name";
        QTest::newRow("e-mail empty") << 1 << ""
                                      << "Please Enter Your Email";
        QTest::newRow("e-mail placeholder") << 1 << "Your Email Address"
                                            << "Please Enter Your Email";
        QTest::newRow("message") << 2 << "Your Message"
                                 << "Please Enter Your Message";
        QTest::newRow("friend's name") << 3 << ""
                                       << "Please Enter Your Friend's Name";
        QTest::newRow("friend's e-mail placeholder") << 4 << "Friend's Email Address"
                                                     << "Please Enter Your Friend's Email";
        QTest::newRow("friend's e-mail empty") << 4 << ""
                                               << "Please Enter Your Friend's Email";
    }

    // This calls submitReferral directly, without the window's own checks. The entry index picks
    // the request field that the row overrides.
    void submitReferralRejectsEachEntry() {
        QFETCH(int, entry);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        ReferralRequest request = {"Ann", "a@b.c", "Hi", "Bob", "b@c.d"};
        QString* entries[] = {&request.name, &request.email, &request.message, &request.friendName,
                              &request.friendEmail};
        *entries[entry] = value;
        // A refused entry makes the call return false, show only its own message and open no
        // address.
        QVERIFY(!submitReferral(m_platform, request));
        QCOMPARE(m_platform.messageTexts(), QStringList{expected});
        QVERIFY(m_platform.openedAddresses.isEmpty());
    }

    void closingEndsTheProgram_data() {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("Exit button") << true;
        QTest::newRow("close box") << false;
    }

    // Both the Exit button and the window's close box end the program: one quit request is
    // recorded, and the window is destroyed.
    void closingEndsTheProgram() {
        QFETCH(bool, byButton);
        open();
        QPointer<ExitWindow> window = m_window;
        if (byButton)
            QTest::mouseClick(m_window->findChild<QPushButton*>("cmdClose"), Qt::LeftButton);
        else
            m_window->close();
        QCOMPARE(m_platform.quits, 1);
        QVERIFY(program().ended());
        // QTRY_VERIFY lets pending events run until the guarded pointer sees the window destroyed.
        QTRY_VERIFY(window.isNull());
    }

private:
    void open() {
        // The window is reached the way the program's exit flow shows it, not built directly, so
        // program().exitWindow() refers to the same object.
        program().showExitWindow();
        m_window = program().exitWindow();
        QVERIFY(m_window);
        QVERIFY(activate(m_window));
    }

    // Precondition: the widget is a QLineEdit or a QPlainTextEdit. Anything that is not a line
    // edit is cast to QPlainTextEdit unchecked.
    static QString text(QWidget* edit) {
        if (auto* line = qobject_cast<QLineEdit*>(edit))
            return line->text();
        return static_cast<QPlainTextEdit*>(edit)->toPlainText();
    }

    // The same precondition holds here: the widget must be a QLineEdit or a QPlainTextEdit.
    static void setText(QWidget* edit, const QString& value) {
        if (auto* line = qobject_cast<QLineEdit*>(edit))
            line->setText(value);
        else
            static_cast<QPlainTextEdit*>(edit)->setPlainText(value);
    }

    // The guarded pointer becomes null when the exit window is destroyed, which
    // closingEndsTheProgram relies on.
    QPointer<ExitWindow> m_window;
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Closing the exit window must not stop Qt's event loop while further test functions still
    // need it.
    QApplication::setQuitOnLastWindowClosed(false);
    ExitWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ExitWindowTest.moc"
