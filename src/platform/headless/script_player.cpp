#include "platform/headless/script_player.h"

#include <utility>

#include "platform/input.h"

namespace bw {

ScriptPlayer::ScriptPlayer(InputScript script) : script_(std::move(script)), next_(script_.next()) {}

void ScriptPlayer::queueTouchesOf(std::int64_t frame, Input& input) {
    for (; next_ && next_->frame == frame; next_ = script_.next()) input.queueTouch(next_->event);
}

}  // namespace bw
