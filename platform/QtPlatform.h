#pragma once

#include "Platform.h"

#include <QLockFile>

#include <memory>
#include <random>

namespace quenlow {

class QtPlatform : public Platform {
public:
    QtPlatform();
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
    void clearClipboard() override;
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
    std::mt19937 m_generator;
    std::unique_ptr<QLockFile> m_instanceLock;
};

} // namespace quenlow
