#include "RecordingPlatform.h"

#include <QPrinter>
#include <QTextDocument>

namespace quenlow {

MessageAnswer RecordingPlatform::showMessage(QWidget*, const QString& text, MessageIcon icon,
                                             MessageButtons buttons) {
    messages.append({text, icon, buttons});
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    if (answers.empty())
        return MessageAnswer::No;
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

QString RecordingPlatform::chooseOpenFile(QWidget*, const QString& title, const QString& filter,
                                          const QString&) {
    fileDialogTitles << title;
    fileDialogFilters << filter;
    if (openFileAnswers.empty())
        return {};
    const QString path = openFileAnswers.front();
    openFileAnswers.pop_front();
    return path;
}

QString RecordingPlatform::chooseSaveFile(QWidget*, const QString& title, const QString& filter,
                                          const QString&) {
    fileDialogTitles << title;
    fileDialogFilters << filter;
    if (saveFileAnswers.empty())
        return {};
    const QString path = saveFileAnswers.front();
    saveFileAnswers.pop_front();
    return path;
}

void RecordingPlatform::print(const QTextDocument& document) {
    if (printPdfPath.isEmpty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printPdfPath);
    PrintDocument(document, printer);
}

bool RecordingPlatform::writeSetting(const QString& application, const QString& section,
                                     const QString& key, const QString& value) {
    if (!settingsWritable)
        return false;
    settings.insert(application + '/' + section + '/' + key, value);
    return true;
}

double RecordingPlatform::random() {
    if (draws.empty())
        return 0.0;
    const double r = draws.front();
    draws.pop_front();
    return r;
}

QStringList RecordingPlatform::messageTexts() const {
    QStringList texts;
    for (const Message& m : messages)
        texts << m.text;
    return texts;
}

} // namespace quenlow
