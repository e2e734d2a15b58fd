#pragma once
// Plays an input script into the engine's input: each scripted touch is queued at the start of
// its frame. The headless runner and the runs that tests and fuzzers play in process all play
// scripts through it, so that a script plays the same everywhere.
#include <cstdint>
#include <optional>

#include "platform/headless/input_script.h"

namespace bw {

class Input;

class ScriptPlayer {
public:
    explicit ScriptPlayer(InputScript script);

    // Queues the touches of this frame, before it runs. Frames come in turn, from 1: one out of
    // turn throws std::logic_error.
    void queueTouchesOf(std::int64_t frame, Input& input);

private:
    InputScript script_;
    std::optional<ScriptedTouch> next_;  // the first touch not yet queued
    std::int64_t nextFrame_ = 1;         // the frame whose touches are asked for next
};

}  // namespace bw
