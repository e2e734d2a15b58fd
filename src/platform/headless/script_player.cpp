#include "platform/headless/script_player.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/input.h"

namespace bw {

ScriptPlayer::ScriptPlayer(InputScript script) : script_(std::move(script)), next_(script_.next()) {}

void ScriptPlayer::queueTouchesOf(std::int64_t frame, Input& input) {
    // A frame skipped would lose its touches and every later one's without a word; queued late
    // they would change the run unseen.
    if (frame != nextFrame_)
        throw std::logic_error("touches asked for frame " + std::to_string(frame) + " out of turn (frame " +
                               std::to_string(nextFrame_) + " is next)");
    ++nextFrame_;
    for (; next_ && next_->frame == frame; next_ = script_.next()) input.queueTouch(next_->event);
}

}  // namespace bw
