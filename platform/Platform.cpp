#include "Platform.h"

#include <QAbstractTextDocumentLayout>
#include <QPrinter>
#include <QTextDocument>

#include <memory>

namespace quenlow {
void printDocument(const QTextDocument& document, QPrinter& printer) {
    // A document with a page size prints as it stands; without one Qt would add page numbers.
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->documentLayout()->setPaintDevice(&printer);
    copy->setPageSize(printer.pageLayout().paintRectPixels(printer.resolution()).size());
    copy->print(&printer);
}

} // namespace quenlow
