/*
 * Converts a sound of a known number of frames in stages. Input gathers in pending_ until a piece
 * is full, is prepared for SDL, and becomes floats in the output's channels through toFloat_; the
 * resampler follows where the rates differ, and toFormat_ makes the final samples, collected in
 * out_. Input may be put in pieces of any size, and finish then drains the stages in the same
 * order. An SDL failure is kept in problem_, after which put and finish refuse.
 */
#include "platform/sample_converter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace bw {
namespace {

// Converted a piece at a time, so that no more than the sound itself is held at once.
constexpr std::size_t kPieceBytes = 65536;

std::int64_t frameBytesOf(const SampleFormat& format) {
    return std::int64_t{SDL_AUDIO_BITSIZE(format.format) / 8} * format.channels;
}

void widenTo16Bits(std::string_view samples, bool isSigned, std::vector<std::uint8_t>& into) {
    into.resize(samples.size() * sizeof(Sint16));
    auto* wide = reinterpret_cast<Sint16*>(into.data());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Unsigned samples rest at 128, so 0 becomes -128 and then -32768, while 255 becomes 127
        // and then 32512.
        const int value =
            isSigned ? static_cast<signed char>(samples[i]) : static_cast<unsigned char>(samples[i]) - 128;
        wide[i] = static_cast<Sint16>(value * 256);
    }
}

// One bad float would play as a full-scale click for as far as the resampler's filter reaches.
void makePlayable(std::string_view samples, bool bigEndian, std::vector<std::uint8_t>& into) {
    into.resize(samples.size());
    for (std::size_t at = 0; at + sizeof(float) <= samples.size(); at += sizeof(float)) {
        float value = 0;
        // Copied rather than cast, since the bytes need not be aligned for a float.
        std::memcpy(&value, samples.data() + at, sizeof value);
        value = bigEndian ? SDL_SwapFloatBE(value) : SDL_SwapFloatLE(value);
        value = std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
        std::memcpy(into.data() + at, &value, sizeof value);
    }
}

// Samples of `format` made ready for SDL into `into`, when they must be; false when they go as
// they are.
bool prepare(std::string_view samples, SDL_AudioFormat format, std::vector<std::uint8_t>& into) {
    if (SDL_AUDIO_ISFLOAT(format)) {
        makePlayable(samples, SDL_AUDIO_ISBIGENDIAN(format), into);
    } else if (SDL_AUDIO_BITSIZE(format) == 8) {
        widenTo16Bits(samples, SDL_AUDIO_ISSIGNED(format), into);
    } else {
        return false;
    }
    return true;
}

// The format of the samples SDL is given, once prepared.
SDL_AudioFormat preparedFormat(SDL_AudioFormat format) {
    // Must match what prepare writes: its floats are already swapped to this machine's byte order,
    // and its widened samples are native 16-bit ones.
    if (SDL_AUDIO_ISFLOAT(format)) return AUDIO_F32SYS;
    return SDL_AUDIO_BITSIZE(format) == 8 ? AUDIO_S16SYS : format;
}

}  // namespace

SampleConverter::SampleConverter(const SampleFormat& from, const SampleFormat& to, std::int64_t frames)
    : from_(from),
      toChannels_(to.channels),
      frameBytes_(frameBytesOf(from)),
      bytesLeft_(frames * frameBytes_),
      outBytes_(static_cast<std::size_t>(framesAtRate(frames, from.rate, to.rate) * frameBytesOf(to))) {
    // Both sides have the same rate, here and in toFormat_, which leaves any change of rate to the
    // resampler.
    toFloat_.reset(SDL_NewAudioStream(preparedFormat(from.format), from.channels, from.rate, AUDIO_F32SYS, to.channels,
                                      from.rate));
    toFormat_.reset(SDL_NewAudioStream(AUDIO_F32SYS, to.channels, to.rate, to.format, to.channels, to.rate));
    if (!toFloat_ || !toFormat_) fail();
    if (from.rate != to.rate) resampler_.emplace(to.channels, from.rate, to.rate, frames);
    out_.reserve(outBytes_);
}

bool SampleConverter::fail() {
    problem_ = SDL_GetError();
    return false;
}

bool SampleConverter::flush(Stream& stream) { return SDL_AudioStreamFlush(stream.get()) == 0 || fail(); }

bool SampleConverter::put(std::string_view samples) {
    // Input past the promised number of frames is dropped.
    samples = samples.substr(0, static_cast<std::size_t>(std::min<std::int64_t>(samples.size(), bytesLeft_)));
    bytesLeft_ -= static_cast<std::int64_t>(samples.size());
    while (problem_.empty() && !samples.empty()) {
        // Never zero: convertPending leaves less than one frame behind, so pending_ has room again
        // at each turn.
        const std::size_t taken = std::min(samples.size(), kPieceBytes - pending_.size());
        pending_.append(samples.substr(0, taken));
        samples.remove_prefix(taken);
        if (pending_.size() == kPieceBytes) convertPending();
    }
    return problem_.empty();
}

bool SampleConverter::convertPending() {
    // A piece can end inside a frame: with 6-byte frames, 65536 bytes hold 10922 whole ones, and
    // the last 4 bytes wait for the next piece.
    const std::size_t whole = pending_.size() / frameBytes_ * frameBytes_;
    const std::string_view given(pending_.data(), whole);
    const bool prepared = prepare(given, from_.format, prepared_);
    const void* samples = prepared ? static_cast<const void*>(prepared_.data()) : given.data();
    const std::size_t bytes = prepared ? prepared_.size() : whole;
    if (bytes > 0 && SDL_AudioStreamPut(toFloat_.get(), samples, static_cast<int>(bytes)) != 0) return fail();
    // Only now, because `given` looks into pending_ and SDL has to take the samples first.
    pending_.erase(0, whole);
    return passOn();
}

bool SampleConverter::passOn() {
    const int ready = SDL_AudioStreamAvailable(toFloat_.get());
    floats_.resize(static_cast<std::size_t>(ready) / sizeof(float));
    if (ready > 0) {
        const int got = SDL_AudioStreamGet(toFloat_.get(), floats_.data(), ready);
        if (got < 0) return fail();
        floats_.resize(static_cast<std::size_t>(got) / sizeof(float));
    }
    // At equal rates the floats go straight on.
    if (!resampler_) return toOutput(floats_);
    resampled_.clear();
    resampler_->put(floats_.data(), floats_.size() / toChannels_, resampled_);
    return toOutput(resampled_);
}

bool SampleConverter::toOutput(const std::vector<float>& samples) {
    if (!samples.empty() &&
        SDL_AudioStreamPut(toFormat_.get(), samples.data(), static_cast<int>(samples.size() * sizeof(float))) != 0)
        return fail();
    // Into the room for the sound's length, which is never outgrown.
    const std::size_t ready = static_cast<std::size_t>(SDL_AudioStreamAvailable(toFormat_.get()));
    const std::size_t at = out_.size();
    // out_ never grows past outBytes_, so the subtraction cannot wrap; with 100 bytes of room and
    // 120 ready, 100 are taken.
    out_.resize(at + std::min(ready, outBytes_ - at));
    if (out_.size() > at) {
        const int got = SDL_AudioStreamGet(toFormat_.get(), out_.data() + at, static_cast<int>(out_.size() - at));
        if (got < 0) return fail();
        out_.resize(at + static_cast<std::size_t>(got));
    }
    // The surplus lies past the sound's length, and would otherwise stay queued in the stream.
    if (ready > outBytes_ - at) SDL_AudioStreamClear(toFormat_.get());
    return true;
}

std::optional<std::vector<std::uint8_t>> SampleConverter::finish() {
    // Converts the last, partly filled piece; an incomplete frame at its end is left out.
    if (!problem_.empty() || !convertPending()) return std::nullopt;
    // SDL may hold samples back until a flush, and these must reach the resampler before it is
    // told that the input has ended.
    if (!flush(toFloat_) || !passOn()) return std::nullopt;
    if (resampler_) {
        resampled_.clear();
        resampler_->finish(resampled_);
        if (!toOutput(resampled_)) return std::nullopt;
    }
    // With no samples to add, toOutput only collects what the flush released.
    if (!flush(toFormat_) || !toOutput({})) return std::nullopt;
    out_.resize(outBytes_, 0);  // silence for the frames never put
    // Gives the buffer away, so the converter serves one sound only.
    return std::move(out_);
}

}  // namespace bw
