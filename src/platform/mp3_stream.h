#pragma once
// An MP3 stream in memory, read by libmpg123 one frame at a time. The load walks its frames
// without decoding them and the play decodes the same frames, so that what the load counts is
// what the play gets.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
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

    enum class Step { frame, newFormat, end, damage };
    // Finds and reads the next frame. `newFormat` is a frame whose output format differs from
    // the one before it (the first frame's always does); `damage` ends the stream, with the
    // decoder's reason in problem().
    Step next();
    // The last frame read: its samples per channel, and where it starts in the bytes.
    int frameSamples();
    std::int64_t frameOffset();
    // The output of the last frame read: 16-bit samples, channels interleaved.
    long rate() const { return rate_; }
    int channels() const { return channels_; }
    // Decodes the last frame read; false, with the reason in problem(), when the decoder refuses.
    bool decode(std::string_view& samples);
    std::string problem();

private:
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
