#pragma once

namespace quenlow {

// Called first thing in main, before anything loads a library. On Windows the DLLs that the
// program or Qt load from now on are looked for only in the program's own folder and in
// Windows' system folder, never in the current folder: a program started by a double-click on
// a saved reading runs in that reading's folder, and a DLL planted beside it (in a download
// folder, say) is not loaded. Elsewhere it does nothing: the dynamic loader never searches the
// current folder.
void limitLibrarySearch();

} // namespace quenlow
