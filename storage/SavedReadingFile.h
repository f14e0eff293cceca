#pragma once

#include "storage/SavedReading.h"

#include <QString>

namespace quenlow {

// Writes a reading's entries as a saved reading file. The file is replaced atomically: a save
// that fails leaves any previous file whole and no new file behind. A reading with a line that
// the reader would cut short is not written. Returns false on any failure, without reporting it.
bool writeSavedReading(const QString& path, const Reading& reading);

// Reads a saved reading file in bounded chunks; a file that is missing or cannot be read gives
// eight empty entries.
SavedEntries readSavedReading(const QString& path);

} // namespace quenlow
