#pragma once

namespace quenlow {

// Once per start, before any window: notes today's date on the first start, and asks about
// updates when the noted date is more than 14 days away from today.
void RunUpdateReminder();

} // namespace quenlow
