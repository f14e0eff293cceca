#pragma once

#include <QtPlugin>

class QTextDocument;

namespace quenlow {

// The printer side of QtPlatform. It is built as a module of its own (quenlow-printing) and
// loaded on the first use, so that Qt's print support is not loaded while nothing is printed.
class PrinterAccess {
public:
    virtual ~PrinterAccess() = default;
    // As Platform::printerAvailable and Platform::print.
    virtual bool printerAvailable() = 0;
    virtual void print(const QTextDocument& document) = 0;
};

} // namespace quenlow

#define QuenlowPrinterAccessIid "example.quenlow.PrinterAccess/1"
Q_DECLARE_INTERFACE(quenlow::PrinterAccess, QuenlowPrinterAccessIid)
