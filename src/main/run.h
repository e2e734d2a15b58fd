#pragma once
// One launch of the game, in the window or headless, as the command line asked.
#include "main/options.h"

namespace bw {

// Exit statuses: 0 done, 1 the system failed (no window, an unwritable file), 2 a bad input
// script or an unknown scene, 3 a missing or unreadable asset.
int runBrimwood(const Options& options);

}  // namespace bw
