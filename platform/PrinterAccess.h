#pragma once

#include <QtPlugin>

class QTextDocument;

namespace quenlow {

// The printer side of QtPlatform. It is built as a module of its own (quenlow-printing) and
// loaded on the first use, so that Qt's print support is not loaded while nothing is printed.
class PrinterAccess {
public:
    virtual ~PrinterAccess() = default;
    // True when a printer is set up and one of them is the default.
    virtual bool printerAvailable() = 0;
    // Prints a document on the default printer without a dialog; failures are not reported.
    virtual void print(const QTextDocument& document) = 0;
};

} // namespace quenlow

#define QuenlowPrinterAccessIid "example.quenlow.PrinterAccess/1"
Q_DECLARE_INTERFACE(quenlow::PrinterAccess, QuenlowPrinterAccessIid)
