#pragma once
// One launch of the game, in the window or headless, as the command line asked.
#include "main/options.h"

namespace bw {

// Exit statuses: 0 done, 1 the system failed (no window, an unwritable file), 2 a bad input
// script, an unknown scene or a bad asset folder, 3 a missing or unreadable asset or a damaged
// input script.
int runBrimwood(const Options& options);

}  // namespace bw
