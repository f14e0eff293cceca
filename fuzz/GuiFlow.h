#pragma once

// Whole sessions of the program driven by an input's bytes: the real Program and its real
// windows, one user action after another, every property of the flow checked after each
// action. The fuzz target gui_flow runs it on libFuzzer's inputs; gui_flow_replay runs saved
// inputs and prints every step in words.

#include <cstddef>
#include <cstdint>

namespace quenlow::fuzz {

// Once per process: the application object (on Qt's offscreen platform unless QT_QPA_PLATFORM
// says otherwise) and the small corpus of saved readings that the open dialog offers.
void setUpGuiFlow(int* argc, char*** argv);

// One session: a fresh program in a fresh home folder, the input's actions, then windows
// closed until the program ends. When a property breaks, prints which one and aborts. With
// verbose set, prints each action and each answer given to a dialog as it happens. Returns the
// number of actions taken.
std::size_t runGuiFlow(const std::uint8_t* data, std::size_t size, bool verbose);

} // namespace quenlow::fuzz
