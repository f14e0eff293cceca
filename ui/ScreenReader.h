#pragma once

class QAccessibleInterface;
class QLineEdit;
class QObject;
class QString;
class QWidget;

namespace quenlow {

// A line edit reached with Tab takes the focus in the order a screen reader needs: Qt selects
// its text (and a filter installed earlier may change it) before it tells screen readers of the
// focus, and Orca 43, hearing of a selection and a caret in a field it did not know had the
// focus, moves its own focus there silently and then finds nothing new to say about the focus.
// Install it after the field's other event filters.
void announceFocusFirst(QLineEdit* field);

// A window that screen readers meet as a dialog: as it opens they read out its text that
// labels no control (Orca reads a dialog's such labels; a plain window's it does not).
void readAsDialog(QWidget* window);

// The accessible interface of a window marked by readAsDialog (installAccessibleFactories).
QAccessibleInterface* dialogAccessible(const QString& className, QObject* object);

} // namespace quenlow
