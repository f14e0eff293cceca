// The module quenlow-printing: the default printer through Qt's print support.
#include "Platform.h"
#include "PrinterAccess.h"

#include <QObject>
#include <QPrinter>
#include <QPrinterInfo>

namespace quenlow {

// Offers PrinterAccess as a Qt plugin under QuenlowPrinterAccessIid, so that a loaded instance can
// be cast to PrinterAccess.
class PrintingModule : public QObject, public PrinterAccess {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QuenlowPrinterAccessIid)
    Q_INTERFACES(quenlow::PrinterAccess)

public:
    bool printerAvailable() override {
        // A system can list printers and still have no default, and print uses only the default.
        return !QPrinterInfo::availablePrinters().isEmpty() &&
               !QPrinterInfo::defaultPrinter().isNull();
    }

    void print(const QTextDocument& document) override {
        const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
        // With no default printer, or one QPrinter cannot open, nothing is printed and nothing is
        // reported.
        if (printerInfo.isNull())
            return;
        QPrinter printer(printerInfo);
        if (!printer.isValid())
            return;
        printDocument(document, printer);
    }
};

} // namespace quenlow

#include "PrintingModule.moc"
