#pragma once

#include <QDate>
#include <QString>

class QWidget;
class QPagedPaintDevice;
class QTextDocument;

namespace quenlow {

enum class MessageIcon { Error, Information };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// Everything that reaches outside the process. The program runs on QtPlatform; tests hand a
// recording implementation to Program instead. It forwards and holds no program logic.
class Platform {
public:
    virtual ~Platform() = default;

    // A modal message box captioned "Quenlow".
    virtual MessageAnswer showMessage(QWidget* parent, const QString& text, MessageIcon icon,
                                      MessageButtons buttons) = 0;
    // Hands an address to the default browser; failures are not reported.
    virtual void openAddress(const QString& address) = 0;
    // File dialogs; an empty path means the user cancelled.
    // The open dialog takes a typed name as it stands; the save dialog adds the default suffix
    // to a name without one and asks before replacing a file.
    virtual QString chooseOpenFile(QWidget* parent, const QString& title,
                                   const QString& filter) = 0;
    virtual QString chooseSaveFile(QWidget* parent, const QString& title, const QString& filter,
                                   const QString& defaultSuffix) = 0;
    // True when a printer is set up and one of them is the default.
    virtual bool printerAvailable() = 0;
    // Prints a document on the default printer without a dialog; failures are not reported.
    virtual void print(const QTextDocument& document) = 0;
    // Writes a document as a PDF file, replacing the file whole or not at all; returns the
    // reason when it could not be written, else "".
    virtual QString printToPdf(const QTextDocument& document, const QString& path) = 0;
    // Empties the clipboard when what it holds came from this program; what another program put
    // there stays.
    virtual void clearOwnClipboard() = 0;
    // The per-user settings store: an absent value reads as "".
    virtual QString readSetting(const QString& application, const QString& section,
                                const QString& key) = 0;
    // Returns false when the store refused the write.
    virtual bool writeSetting(const QString& application, const QString& section,
                              const QString& key, const QString& value) = 0;
    virtual QDate today() = 0;
    virtual void seedRandom() = 0;
    // Uniform in [0, 1).
    virtual double random() = 0;
    // True when another copy runs for this user on this display. The first call claims the
    // place for this copy.
    virtual bool anotherCopyRunning() = 0;
    // Ends the process's event loop.
    virtual void quit() = 0;
};

// Prints a document as it is laid out, paginated to the device's page, with no page number or
// other decoration added.
void printDocument(const QTextDocument& document, QPagedPaintDevice& device);
// The PDF file of printToPdf, through a QSaveFile.
QString writePdf(const QTextDocument& document, const QString& path);
// The folder of Qt's own translations (qtbase_<language>.qm): Qt's installed folder on Linux,
// the "translations" folder beside the program on Windows.
QString qtTranslationsFolder();

} // namespace quenlow
