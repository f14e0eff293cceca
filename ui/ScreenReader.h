#pragma once

#include <QWidget>

class QAccessibleInterface;
class QLabel;
class QLineEdit;
class QObject;
class QString;
class QTabBar;

namespace quenlow {

// A line edit reached with Tab takes the focus in the order a screen reader needs: Qt selects
// its text (and a filter installed earlier may change it) before it tells screen readers of the
// focus, and Orca 43, hearing of a selection and a caret in a field it did not know had the
// focus, moves its own focus there silently and then finds nothing new to say about the focus.
// Install it after the field's other event filters.
void announceFocusFirst(QLineEdit* field);

// Tells screen readers which page tab is now current after a shortcut switched it while the
// focus stays elsewhere (on a button, say). Qt 6.8 tells them itself (the tab list's selection
// changed, which Orca reads out by moving its focus to the tab); Qt 6.4 only marks the tab
// selected, which Orca 43 ignores for a tab without the focus, so the page would change in
// silence. There the tab is reported as the focus, which Orca 43 reads out the same way; the
// keyboard focus does not move.
void announceCurrentTab(QTabBar* tabs);

// A window that screen readers meet as a dialog: as it opens they read out its text that
// labels no control (Orca reads a dialog's such labels; a plain window's it does not). Mark the
// window before it is given its title: Qt keeps the accessible interface it makes for the first
// change.
void readAsDialog(QWidget* window);

// A text of such a window that stands in a titled group and is read out with the window's other
// texts as it opens. Qt marks every child of a titled group as labelled by the group, and Orca
// reads out only the texts that label nothing and are labelled by nothing. Mark the label before
// it is given its text: Qt keeps the accessible interface it makes for the first change.
void readWithWindow(QLabel* text);

// A link inside a text whose own walk marks its links while the text keeps the keyboard focus
// (the report's Tab walk): for screen readers an object over the link, with the role of a link,
// the address as its name and its place in the text as its description. Qt tells screen readers
// only that the text's selection moved (Orca 43 reads the selected address, Orca 48 nothing),
// never that a link is reached. It takes no input and draws nothing.
class TextLink : public QWidget {
    Q_OBJECT
public:
    // Over the text's viewport, which moves it along as the text scrolls.
    explicit TextLink(QWidget* viewport);

    void setLink(const QString& address, const QString& place, const QRect& area);
    QString address() const { return m_address; }
    QString place() const { return m_place; }
    // Tells screen readers that the walk now stands on this link.
    void announce();
    bool isCurrent() const { return m_current; }

private:
    QString m_address;
    QString m_place;
    bool m_current = false;
};

// The accessible interface of a window marked by readAsDialog, of a text marked by
// readWithWindow, or of a TextLink (installAccessibleFactories).
QAccessibleInterface* screenReaderAccessible(const QString& className, QObject* object);

} // namespace quenlow
