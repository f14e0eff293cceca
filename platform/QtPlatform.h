/*
 * Implements Platform over Qt and the system: each override forwards to one Qt or system call. The
 * only state is the random generator and the single-copy lock, both living as long as the object.
 */
#pragma once

#include "platform/Platform.h"

#include <QLockFile>
#include <QRandomGenerator>
#include <QString>

#include <memory>

namespace quenlow {

class QtPlatform : public Platform {
public:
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
    // Until seedRandom is called, it gives the same sequence on every run.
    QRandomGenerator m_generator;
    // Null until anotherCopyRunning takes the lock. It is then held until the object is destroyed,
    // so the lock file stays claimed while the program runs, and later calls return false at once.
    std::unique_ptr<QLockFile> m_instanceLock;
};

} // namespace quenlow
