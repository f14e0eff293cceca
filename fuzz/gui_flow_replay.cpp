// Replays inputs of the gui_flow fuzz target step by step, printing each action and each
// answer given to a dialog in words; a broken property stops it with its message.
//   gui_flow_replay FILE-OR-FOLDER...
// A folder replays every file in it. Exits 0 when every property held in every input.
#include "fuzz/GuiFlow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

int replay(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 1;
    }
    const QByteArray bytes = file.readAll();
    std::printf("== %s (%lld bytes)\n", qPrintable(path), static_cast<long long>(bytes.size()));
    quenlow::fuzz::runGuiFlow(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                              static_cast<std::size_t>(bytes.size()), true);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE-OR-FOLDER...\n", argv[0]);
        return 2;
    }
    QStringList paths;
    for (int i = 1; i < argc; ++i)
        paths << QString::fromLocal8Bit(argv[i]);
    quenlow::fuzz::setUpGuiFlow(&argc, &argv);
    int failures = 0;
    for (const QString& path : paths) {
        if (!QFileInfo(path).isDir()) {
            failures += replay(path);
            continue;
        }
        const QDir folder(path);
        for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
            failures += replay(folder.filePath(name));
    }
    return failures == 0 ? 0 : 1;
}
