/*
 * Implements the test platform's calls that need a body. Message boxes, file dialogs and random
 * draws take the front of their queue through Next, and fall back to a fixed answer once that
 * queue is empty. Each call is also logged into the public lists a test reads afterwards. Printing
 * writes a PDF only when printPdfPath is set, and settings live in an in-memory map under one
 * joined key.
 */
#include "tests/RecordingPlatform.h"

#include <QPrinter>
#include <QTextDocument>

namespace quenlow {
namespace {

// The next queued answer, or the fallback when the queue is empty.
template <typename T> T Next(std::deque<T>& queue, T fallback) {
    if (queue.empty())
        return fallback;
    T answer = std::move(queue.front());
    queue.pop_front();
    return answer;
}

} // namespace

MessageAnswer RecordingPlatform::showMessage(QWidget*, const QString& text, MessageIcon icon,
                                             MessageButtons buttons) {
    messages.append({text, icon, buttons});
    // An Ok-only box takes nothing from the answers queue, so queued answers stay matched to the
    // questions that offer a choice.
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return Next(answers, MessageAnswer::No);
}

QString RecordingPlatform::chooseOpenFile(QWidget*, const QString& title, const QString& filter) {
    fileDialogTitles << title;
    fileDialogFilters << filter;
    return Next(openFileAnswers, QString());
}

QString RecordingPlatform::chooseSaveFile(QWidget*, const QString& title, const QString& filter,
                                          const QString&) {
    fileDialogTitles << title;
    fileDialogFilters << filter;
    return Next(saveFileAnswers, QString());
}

void RecordingPlatform::print(const QTextDocument& document) {
    if (printPdfPath.isEmpty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printPdfPath);
    printDocument(document, printer);
}

bool RecordingPlatform::writeSetting(const QString& application, const QString& section,
                                     const QString& key, const QString& value) {
    if (!settingsWritable)
        return false;
    // The key is built the same way as in readSetting, so writing ("App", "Main", "Size") is read
    // back under "App/Main/Size".
    settings.insert(application + '/' + section + '/' + key, value);
    return true;
}

double RecordingPlatform::random() {
    return Next(draws, 0.0);
}

QStringList RecordingPlatform::messageTexts() const {
    QStringList texts;
    for (const Message& m : messages)
        texts << m.text;
    return texts;
}

} // namespace quenlow
