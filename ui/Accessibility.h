#pragma once

namespace quenlow {

// Installs the accessible interfaces of the program's own widgets (link labels, date lists, the
// windows read as dialogs), so that screen readers meet them as links, named lists and dialogs.
// Called once, after the application object is made and before any window: by main() and by
// the test fixture.
void installAccessibleFactories();

} // namespace quenlow
