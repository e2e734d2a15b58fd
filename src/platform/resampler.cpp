#include "platform/resampler.h"

#include <soxr.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace bw {
namespace {

// Output frames asked of libsoxr at a time.
constexpr std::size_t kPieceFrames = 4096;

void check(soxr_error_t error) {
    if (error) throw std::runtime_error(std::string("libsoxr: ") + error);
}

}  // namespace

std::int64_t framesAtRate(std::int64_t frames, int fromRate, int toRate) {
    return (frames * toRate + fromRate - 1) / fromRate;
}

void Resampler::SoxrDelete::operator()(soxr* resampler) const { soxr_delete(resampler); }

Resampler::Resampler(int channels, int fromRate, int toRate, std::int64_t inFrames)
    : channels_(channels), fromRate_(fromRate), toRate_(toRate), outFrames_(framesAtRate(inFrames, fromRate, toRate)) {
    // Its high-quality filter, linear in phase and with its delay taken out, on one thread so
    // that every run makes the same samples.
    const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
    const soxr_runtime_spec_t runtime = soxr_runtime_spec(1);
    soxr_error_t error = nullptr;
    soxr_.reset(soxr_create(fromRate, toRate, static_cast<unsigned>(channels), &error, &io, &quality, &runtime));
    check(error);
}

void Resampler::put(const float* in, std::size_t frames, std::vector<float>& out) {
    // An empty piece may come with no samples at all, and a null input would end the sound.
    if (frames > 0) process(in, frames, out);
}

void Resampler::finish(std::vector<float>& out) {
    // libsoxr ends the sound at its rounded length; the silence after the sound gives it the last
    // frame whose time falls inside.
    const std::vector<float> silence(static_cast<std::size_t>((fromRate_ + toRate_ - 1) / toRate_ * channels_), 0.0f);
    process(silence.data(), silence.size() / channels_, out);
    process(nullptr, 0, out);
}

void Resampler::process(const float* in, std::size_t frames, std::vector<float>& out) {
    const std::size_t sample = static_cast<std::size_t>(channels_);
    for (;;) {
        const std::size_t at = out.size();
        out.resize(at + kPieceFrames * sample);
        std::size_t taken = 0;
        std::size_t made = 0;
        check(soxr_process(soxr_.get(), in, frames, in ? &taken : nullptr, &out[at], kPieceFrames, &made));
        // Nothing past the sound's length.
        const auto kept = static_cast<std::size_t>(std::min<std::int64_t>(made, outFrames_ - made_));
        out.resize(at + kept * sample);
        made_ += static_cast<std::int64_t>(kept);
        if (in) {
            in += taken * sample;
            frames -= taken;
        }
        if (made < kPieceFrames && frames == 0) return;
    }
}

}  // namespace bw
