#pragma once

#include "Platform.h"

#include <QLockFile>
#include <QString>

#include <memory>
#include <random>

namespace quenlow {

class PrinterAccess;

class QtPlatform : public Platform {
public:
    // Prints through the printing module installed with the program.
    QtPlatform();
    // Prints through the printing module in this file instead.
    explicit QtPlatform(QString printingModule);
    ~QtPlatform() override;

    MessageAnswer showMessage(QWidget* parent, const QString& text, MessageIcon icon,
                              MessageButtons buttons) override;
    void openAddress(const QString& address) override;
    QString chooseOpenFile(QWidget* parent, const QString& title, const QString& filter) override;
    QString chooseSaveFile(QWidget* parent, const QString& title, const QString& filter,
                           const QString& defaultSuffix) override;
    bool printerAvailable() override;
    void print(const QTextDocument& document) override;
    QString printToPdf(const QTextDocument& document, const QString& path) override;
    void clearOwnClipboard() override;
    QString readSetting(const QString& application, const QString& section,
                        const QString& key) override;
    bool writeSetting(const QString& application, const QString& section, const QString& key,
                      const QString& value) override;
    QDate today() override;
    void seedRandom() override;
    double random() override;
    bool anotherCopyRunning() override;
    void quit() override;

private:
    // The printing module, loaded on the first call; null when it cannot be loaded, which
    // leaves the program as on a computer without a printer.
    PrinterAccess* printerAccess();

    QString m_printingModule;
    bool m_printingLoaded = false;
    PrinterAccess* m_printerAccess = nullptr;
    std::mt19937 m_generator;
    std::unique_ptr<QLockFile> m_instanceLock;
};

} // namespace quenlow
