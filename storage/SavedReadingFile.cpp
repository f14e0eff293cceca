#include "storage/SavedReadingFile.h"

#include <QFile>
#include <QSaveFile>

namespace quenlow {

bool writeSavedReading(const QString& path, const Reading& reading) {
    const std::string bytes = encodeSavedReading(reading);
    if (!readsBackWhole(bytes))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const auto size = static_cast<qint64>(bytes.size());
    // A small file stays in the write buffer until flushed; commit() does not see a flush that
    // fails (a full disk), so the flush is checked here, before the file replaces the old one.
    if (file.write(bytes.data(), size) != size || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

SavedEntries readSavedReading(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    const SavedEntries entries = parseSavedReading([&file](char* buffer, std::size_t size) {
        const qint64 got = file.read(buffer, static_cast<qint64>(size));
        return got > 0 ? static_cast<std::size_t>(got) : std::size_t{0};
    });
    // A read error midway leaves the file unreadable as a whole.
    if (file.error() != QFileDevice::NoError)
        return {};
    return entries;
}

} // namespace quenlow
