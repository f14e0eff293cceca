// Whole sessions of the program, one user action per few bytes of the input, with the flow's
// properties checked after every action (GuiFlow.h). Every 10,000 actions and at the end it
// prints how many actions and program runs it took. QUENLOW_FUZZ_STEPS=1 prints each step, so
// that running the target on a saved input replays it in words; QUENLOW_FUZZ_ACTIONS=N ends the
// run after N actions.
#include "fuzz/GuiFlow.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::size_t actions = 0;
std::size_t runs = 0;
std::size_t actionLimit = 0;
bool steps = false;

void printCount() {
    std::fprintf(stderr, "stat::gui_flow: %zu actions in %zu program runs\n", actions, runs);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    steps = std::getenv("QUENLOW_FUZZ_STEPS") != nullptr;
    if (const char* limit = std::getenv("QUENLOW_FUZZ_ACTIONS"))
        actionLimit = std::stoull(limit);
    std::atexit(printCount);
    quenlow::fuzz::setUpGuiFlow(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::size_t before = actions;
    actions += quenlow::fuzz::runGuiFlow(data, size, steps);
    ++runs;
    if (actions / 10'000 != before / 10'000)
        printCount();
    if (actionLimit > 0 && actions >= actionLimit) {
        // Not exit(): libFuzzer counts a target that exits as a finding. The corpus is on disk.
        printCount();
        std::_Exit(0);
    }
    return 0;
}
