#include "platform/Platform.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

#include <memory>

namespace quenlow {

void printDocument(const QTextDocument& document, QPagedPaintDevice& device) {
    // A document with a page size prints as it stands; without one Qt would add page numbers.
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->documentLayout()->setPaintDevice(&device);
    copy->setPageSize(device.pageLayout().paintRectPixels(device.logicalDpiX()).size());
    copy->print(&device);
}

QString writePdf(const QTextDocument& document, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("Quenlow"));
        printDocument(document, writer);
    }
    // As with saved readings: a failed final flush (a full disk) is only seen here.
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    return file.commit() ? QString() : file.errorString();
}

QString qtTranslationsFolder() {
#ifdef Q_OS_WIN
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

} // namespace quenlow
