#pragma once

namespace qel {

/// Sounds the error tone, and does not wait for its end.
void Beep();

} // namespace qel
