#pragma once
// What the program does once at launch, before any screen shows: tell the social network the
// game started, log in with the right to publish, post one message, and enter the game.
#include "platform/services.h"

namespace bw {

// Enters topuy33 at once; the social replies arrive later, at onSocialEvent.
void startUp();

// The login's reply listener: writes each reply to the log and does nothing else.
void onSocialEvent(const SocialEvent& event);

}  // namespace bw
