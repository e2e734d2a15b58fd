#pragma once
// An MP3 stream in memory, read by libmpg123 one frame at a time. The load walks its frames
// without decoding them and the play decodes the same frames, so that what the load counts is
// what the play gets.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

struct mpg123_handle_struct;

namespace bw {

class Mp3Stream {
public:
    // Throws std::runtime_error when libmpg123 cannot open a handle.
    explicit Mp3Stream(std::string_view bytes);
    ~Mp3Stream();
    Mp3Stream(const Mp3Stream&) = delete;
    Mp3Stream& operator=(const Mp3Stream&) = delete;

    // Walks the frames of the stream's one format and layer, from the first the decoder finds to
    // the end, the same way for the check and the play. With `decoded`, each frame is decoded and
    // its samples handed to it, until `most` samples a channel were handed on (the piece that
    // reaches it is cut there) or it returns false. False, with the reason in `problem`, when the
    // bytes hold no frame, the format or the layer changes, there are more frames than an info
    // frame says or it trims more than they hold, or the decoder refuses a frame.
    bool walk(std::string& problem, const std::function<bool(std::string_view samples)>& decoded = {},
              std::int64_t most = INT64_MAX);
    // After the walk: the samples a channel that the frames decode to (the decoder trims the
    // encoder's delay and padding where the stream says them), at `rate()`, in `channels()`, 16
    // bits each.
    std::int64_t samples();
    long rate() const { return rate_; }
    int channels() const { return channels_; }

private:
    enum class Step { frame, newFormat, end, damage };
    // Finds and reads the next frame. `newFormat` is a frame whose output format differs from
    // the one before it (the first frame's always does); `damage` ends the stream, with the
    // decoder's reason in reason().
    Step next();
    // Where the last frame read starts in the bytes, its number from 0, and its layer.
    std::int64_t frameOffset();
    std::int64_t frameNumber();
    int frameLayer();
    // The frames the stream's info frame gives it, as the decoder read them at its first frame.
    std::int64_t announcedFrames();
    // Whether the decoder found frames past those its info frame announces.
    bool pastItsInfoFrame();
    // Whether the encoder's delay and padding that the info frame says leave the stream a length
    // below nothing, by the decoder's own count.
    bool trimsPastItsFrames();
    // Decodes the last frame read; false, with the reason in reason(), when the decoder refuses.
    bool decodeFrame(std::string_view& samples);
    std::string reason();

    // The decoder reads the bytes as a file.
    struct Source {
        std::string_view bytes;
        std::size_t at = 0;
    };
    static ssize_t read(void* source, void* into, std::size_t bytes);
    static off_t seek(void* source, off_t offset, int whence);

    Source source_;
    mpg123_handle_struct* handle_ = nullptr;
    long rate_ = 0;
    int channels_ = 0;
    int error_ = 0;
};

}  // namespace bw
