#include "platform/mp3_stream.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace bw {

ssize_t Mp3Stream::read(void* source, void* into, std::size_t bytes) {
    Source& s = *static_cast<Source*>(source);
    const std::size_t count = std::min(bytes, s.bytes.size() - s.at);
    std::memcpy(into, s.bytes.data() + s.at, count);
    s.at += count;
    return static_cast<ssize_t>(count);
}

off_t Mp3Stream::seek(void* source, off_t offset, int whence) {
    Source& s = *static_cast<Source*>(source);
    const off_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? off_t(s.at) : off_t(s.bytes.size());
    if (offset < -from || offset > off_t(s.bytes.size()) - from) return -1;
    s.at = static_cast<std::size_t>(from + offset);
    return off_t(s.at);
}

Mp3Stream::Mp3Stream(std::string_view bytes) : source_{bytes} {
    handle_ = mpg123_new(nullptr, &error_);
    if (!handle_)
        throw std::runtime_error(std::string("cannot start the MP3 decoder: ") + mpg123_plain_strerror(error_));
    // Native rates and channels, 16-bit samples, which the play converts to the mixer's.
    mpg123_param(handle_, MPG123_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    mpg123_format_none(handle_);
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (std::size_t i = 0; i < rateCount; ++i)
        mpg123_format(handle_, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_replace_reader_handle(handle_, read, seek, nullptr) != MPG123_OK ||
        mpg123_open_handle(handle_, &source_) != MPG123_OK) {
        const std::string reason = mpg123_strerror(handle_);
        mpg123_delete(handle_);
        throw std::runtime_error("cannot start the MP3 decoder: " + reason);
    }
}

Mp3Stream::~Mp3Stream() { mpg123_delete(handle_); }

Mp3Stream::Step Mp3Stream::next() {
    error_ = mpg123_framebyframe_next(handle_);
    if (error_ == MPG123_DONE) return Step::end;
    if (error_ == MPG123_NEW_FORMAT) {
        int encoding = 0;
        mpg123_getformat(handle_, &rate_, &channels_, &encoding);
        return Step::newFormat;
    }
    return error_ == MPG123_OK ? Step::frame : Step::damage;
}

std::int64_t Mp3Stream::frameOffset() { return mpg123_framepos(handle_); }

std::int64_t Mp3Stream::frameNumber() { return mpg123_tellframe(handle_); }

int Mp3Stream::frameLayer() {
    mpg123_frameinfo info{};
    mpg123_info(handle_, &info);
    return info.layer;
}

std::int64_t Mp3Stream::announcedFrames() { return mpg123_framelength(handle_); }

bool Mp3Stream::trimsPastItsFrames() {
    long delay = -1;
    double unused = 0;
    mpg123_getstate(handle_, MPG123_ENC_DELAY, &delay, &unused);
    return delay >= 0 && mpg123_length(handle_) < 0;
}

bool Mp3Stream::pastItsInfoFrame() {
    long stitched = 0;
    double unused = 0;
    return mpg123_getstate(handle_, MPG123_FRANKENSTEIN, &stitched, &unused) == MPG123_OK && stitched != 0;
}

bool Mp3Stream::decodeFrame(std::string_view& samples) {
    off_t frame = 0;
    unsigned char* audio = nullptr;
    std::size_t bytes = 0;
    error_ = mpg123_framebyframe_decode(handle_, &frame, &audio, &bytes);
    samples = std::string_view(reinterpret_cast<const char*>(audio), audio ? bytes : 0);
    return error_ == MPG123_OK;
}

std::string Mp3Stream::reason() {
    // A generic error's reason is kept in the handle.
    std::string reason = error_ == MPG123_ERR ? mpg123_strerror(handle_) : mpg123_plain_strerror(error_);
    if (!reason.empty() && reason.back() == '.') reason.pop_back();
    return reason;
}

bool Mp3Stream::walk(std::string& problem, const std::function<bool(std::string_view samples)>& decoded,
                     std::int64_t most) {
    auto refuse = [&](std::string why) {
        problem = std::move(why);
        return false;
    };
    bool formatSeen = false;
    int layer = 0;
    std::int64_t announced = -1;
    std::int64_t frames = 0;
    std::int64_t handedOn = 0;
    for (;;) {
        const Step step = next();
        if (step == Step::end) {
            // Frames past those an info frame announces are decoded whole, while the decoder's
            // count trims by the info frame: the two would differ. The decoder itself tells.
            if (pastItsInfoFrame())
                return refuse("it holds " + std::to_string(frames) + " frames where its info frame says " +
                              std::to_string(announced));
            // Where the delay and padding it says come to more than the frames hold, the decoder
            // counts nothing but still hands on a piece of the sound.
            if (trimsPastItsFrames()) return refuse("its info frame trims more samples than its frames hold");
            break;
        }
        if (step == Step::damage) {
            if (!formatSeen) return refuse("not an MP3 or WAV sound");
            return refuse("damaged after the frame at byte " + std::to_string(frameOffset()) + " (" + reason() + ")");
        }
        if (step == Step::newFormat) {
            // The mixer is handed samples of one format.
            if (formatSeen) return refuse("its format changes at byte " + std::to_string(frameOffset()));
            formatSeen = true;
            layer = frameLayer();
            announced = announcedFrames();
        }
        if (!formatSeen) continue;   // the decoder announces a format with the first frame
        frames = frameNumber() + 1;  // the decoder skips, unread, frames its delay trims whole
        // The decoder counts every frame at the samples of its latest one, which are its layer's.
        if (frameLayer() != layer) return refuse("its frames change layer at byte " + std::to_string(frameOffset()));
        if (!decoded) continue;
        if (handedOn == most) break;
        std::string_view samples;
        if (!decodeFrame(samples))
            return refuse("damaged in the frame at byte " + std::to_string(frameOffset()) + " (" + reason() + ")");
        const std::size_t frameBytes = 2 * static_cast<std::size_t>(channels_);
        const std::int64_t handing = std::min<std::int64_t>(samples.size() / frameBytes, most - handedOn);
        samples = samples.substr(0, static_cast<std::size_t>(handing) * frameBytes);
        handedOn += handing;
        if (!decoded(samples)) return false;
    }
    if (!formatSeen) return refuse("not an MP3 or WAV sound");
    return true;
}

std::int64_t Mp3Stream::samples() { return mpg123_tell(handle_); }

}  // namespace bw
