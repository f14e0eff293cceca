#pragma once

#include "platform/Platform.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

#include <deque>

namespace quenlow {

// The platform for tests: answers dialogs from queues, records messages and opened addresses,
// fixes the date and the random draws, keeps settings in memory and prints into a PDF file.
class RecordingPlatform : public Platform {
public:
    struct Message {
        QString text;
        MessageIcon icon;
        MessageButtons buttons;
    };

    // What the next dialogs answer; an empty queue answers No / cancels.
    std::deque<MessageAnswer> answers;
    std::deque<QString> openFileAnswers;
    std::deque<QString> saveFileAnswers;
    std::deque<double> draws; // an empty queue draws 0.0

    QList<Message> messages;
    QStringList openedAddresses;
    QStringList fileDialogTitles;
    QStringList fileDialogFilters;
    int clipboardClears = 0;
    int quits = 0;
    int seeds = 0;
    bool otherCopy = false;
    QDate date{2026, 12, 12};
    QString printPdfPath;            // where print() writes; empty: printing does nothing
    QMap<QString, QString> settings; // "application/section/key" -> value
    bool settingsWritable = true;

    MessageAnswer showMessage(QWidget*, const QString& text, MessageIcon icon,
                              MessageButtons buttons) override;
    void openAddress(const QString& address) override { openedAddresses << address; }
    QString chooseOpenFile(QWidget*, const QString& title, const QString& filter) override;
    QString chooseSaveFile(QWidget*, const QString& title, const QString& filter,
                           const QString&) override;
    // A printer is set up exactly when printing has somewhere to go.
    bool printerAvailable() override { return !printPdfPath.isEmpty(); }
    void print(const QTextDocument& document) override;
    QString printToPdf(const QTextDocument& document, const QString& path) override {
        return writePdf(document, path);
    }
    void clearOwnClipboard() override { ++clipboardClears; }
    QString readSetting(const QString& application, const QString& section,
                        const QString& key) override {
        return settings.value(application + '/' + section + '/' + key);
    }
    bool writeSetting(const QString& application, const QString& section, const QString& key,
                      const QString& value) override;
    QDate today() override { return date; }
    void seedRandom() override { ++seeds; }
    double random() override;
    bool anotherCopyRunning() override { return otherCopy; }
    void quit() override { ++quits; }

    QStringList messageTexts() const;
};

} // namespace quenlow
