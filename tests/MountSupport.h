#pragma once

// Small file systems of a test's own (Linux: mount namespaces and tmpfs).

#include <QByteArray>
#include <QString>

#include <sched.h>
#include <sys/mount.h>

namespace quenlow {

// Gives the process (called first in main(), before any thread starts) mounts of its own, so
// that the small file systems a test mounts vanish with it. False where mounting is not
// permitted.
inline bool enterPrivateMountNamespace() {
    return unshare(CLONE_NEWNS) == 0 &&
           mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// A small empty file system mounted over a folder for the life of the object.
class TmpfsMount {
public:
    TmpfsMount() = default;
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;
    ~TmpfsMount() {
        if (!m_path.isEmpty())
            umount2(m_path.toLocal8Bit().constData(), MNT_DETACH);
    }

    // False where mounting is not permitted.
    bool mount(const QString& path, int kib) {
        const QByteArray options = "size=" + QByteArray::number(kib) + "k";
        if (::mount("tmpfs", path.toLocal8Bit().constData(), "tmpfs", 0, options.constData()) != 0)
            return false;
        m_path = path;
        return true;
    }
    bool makeReadOnly() {
        return ::mount("none", m_path.toLocal8Bit().constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                       nullptr) == 0;
    }

private:
    QString m_path;
};

} // namespace quenlow
