// Music and effects synthesised note by note: simple waves, envelopes and noise drums.
#include <cmath>

#include "assets.h"

namespace art {
namespace {

constexpr float kPi = 3.14159265f;

enum class Wave { Sine, Triangle, Square, Noise };

// Shape of a note's loudness over time. The volume matters only relative to the other voices in
// the same track, because finish() rescales the sum.
struct Voice {
    Wave wave;
    float attack, decay, sustain, release;  // seconds, seconds, level, seconds
    float volume;
};

// Mono mixing buffer of fixed length. Notes may be added in any order and overlap freely; finish()
// comes last, since it moves the samples out.
class Track {
public:
    explicit Track(float seconds) : pcm_(static_cast<size_t>(seconds * kSampleRate), 0.0f) {}

    // A note from start for length seconds; pitchDrop bends it down (drums, plops).
    void note(const Voice& v, float start, float length, float freq, float pitchDrop = 0) {
        // The start must not be negative: converting a negative float to size_t is undefined.
        const size_t first = static_cast<size_t>(start * kSampleRate);
        const size_t n = static_cast<size_t>((length + v.release) * kSampleRate);
        float phase = 0;
        // Whatever runs past the end of the track is cut off rather than lengthening it, so a
        // looping tune keeps its exact length.
        for (size_t i = 0; i < n && first + i < pcm_.size(); ++i) {
            const float t = static_cast<float>(i) / kSampleRate;
            // The bend starts at freq * (1 + pitchDrop) and dies away exponentially. The kick, 60
            // with a drop of 2, starts at 180 Hz and is near 66 Hz after 0.1 s.
            const float f = freq * (1 + pitchDrop * std::exp(-t * 30));
            // Phase is summed in cycles, sample by sample, so a changing frequency bends the wave
            // without a jump. Wrapping it to 0..1 keeps float precision over long notes, and the
            // triangle and square formulas rely on that range.
            phase += f / kSampleRate;
            phase -= std::floor(phase);
            float s = 0;
            switch (v.wave) {
                case Wave::Sine: s = std::sin(2 * kPi * phase); break;
                case Wave::Triangle: s = 4 * std::fabs(phase - 0.5f) - 1; break;
                case Wave::Square: s = phase < 0.5f ? 0.6f : -0.6f; break;
                // Noise ignores the frequency, which is why snare and hat pass a plain 1. The
                // generator runs on between notes, so successive hits get different samples.
                case Wave::Noise: s = noise_.uniform(-1, 1); break;
            }
            pcm_[first + i] += s * envelope(v, t, length) * v.volume;
        }
    }

    std::vector<float> finish() {
        // Starting just above zero keeps the division below defined for a silent track.
        float peak = 1e-6f;
        for (float s : pcm_) peak = std::max(peak, std::fabs(s));
        // Brings the loudest sample to 0.85 of full scale, however many notes were piled up.
        for (float& s : pcm_) s *= 0.85f / peak;
        return std::move(pcm_);
    }

private:
    // Rises from 0 to 1 during attack, falls to the sustain level during decay and stays there. A
    // voice with sustain 0 fades out by itself, however long the note is held.
    static float envelope(const Voice& v, float t, float length) {
        float e;
        if (t < v.attack)
            e = t / v.attack;
        else if (t < v.attack + v.decay)
            e = 1 - (1 - v.sustain) * (t - v.attack) / v.decay;
        else
            e = v.sustain;
        // The release scales the level reached so far, so a note that ends in mid-decay fades
        // without a step. For the kick, held 0.1 s, the level at 0.11 s is 0.1 * 0.5 = 0.05.
        if (t > length) e *= std::max(0.0f, 1 - (t - length) / v.release);
        return e;
    }

    std::vector<float> pcm_;
    Rng noise_{99};
};

// Equal temperament with note 69 at 440 Hz: 12 notes double the frequency, so 81 gives 880.
float midi(int note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

const Voice kKick{Wave::Sine, 0.002f, 0.12f, 0.0f, 0.02f, 0.9f};
const Voice kSnare{Wave::Noise, 0.001f, 0.1f, 0.0f, 0.02f, 0.35f};
const Voice kHat{Wave::Noise, 0.001f, 0.03f, 0.0f, 0.01f, 0.12f};

// Chords as root notes; each bar plays a bass line, an arpeggio and the tune.
struct Song {
    float bpm;
    std::vector<int> roots;   // one per bar, as MIDI notes
    std::vector<int> melody;  // eighth notes, 0 = rest, -1 = hold
    Voice lead, bass, arp;
    bool drums;
};

// Lays accompaniment bar by bar, then the melody on its own grid of eighths. The roots alone set
// the length: eight bars at 96 bpm are 32 beats of 0.625 s, or 20 s, and take 64 melody entries.
std::vector<float> play(const Song& s) {
    const float beat = 60.0f / s.bpm, eighth = beat / 2;
    const float length = s.roots.size() * 4 * beat;
    Track t(length);
    for (size_t bar = 0; bar < s.roots.size(); ++bar) {
        const float b0 = bar * 4 * beat;
        const int root = s.roots[bar];
        const bool minor = (root % 12) == 9 || (root % 12) == 4;  // A and E minor in C major
        const int third = minor ? 3 : 4;
        // The bass sits an octave below the root and alternates root and fifth: a root of 57 gives
        // 45, 52, 45, 52.
        for (int i = 0; i < 4; ++i) t.note(s.bass, b0 + i * beat, beat * 0.8f, midi(root - 12 + (i % 2 ? 7 : 0)));
        const int arp[8] = {0, third, 7, 12, 7, third, 7, 12};
        for (int i = 0; i < 8; ++i) t.note(s.arp, b0 + i * eighth, eighth * 0.7f, midi(root + 12 + arp[i]));
        if (s.drums) {
            for (int i = 0; i < 4; ++i) {
                if (i % 2 == 0)
                    t.note(kKick, b0 + i * beat, 0.1f, 60, 2.0f);
                else
                    t.note(kSnare, b0 + i * beat, 0.08f, 1);
            }
            for (int i = 0; i < 8; ++i) t.note(kHat, b0 + i * eighth, 0.02f, 1);
        } else {
            t.note(kHat, b0 + 2 * beat, 0.02f, 1);
        }
    }
    for (size_t i = 0; i < s.melody.size(); ++i) {
        // Holds are skipped along with rests, as the note before them has already counted them
        // into its length.
        if (s.melody[i] <= 0) continue;
        size_t hold = 1;
        while (i + hold < s.melody.size() && s.melody[i + hold] == -1) ++hold;
        const float start = i * eighth;
        // A 76 followed by one hold lasts two eighths, shortened to 0.9 to separate it from the
        // next note: 0.5625 s at 96 bpm. Melody entries beyond the last bar are dropped.
        if (start < length) t.note(s.lead, start, std::min(hold * eighth * 0.9f, length - start), midi(s.melody[i]));
    }
    return t.finish();
}

std::vector<float> menuTune() {
    // clang-format off
    Song s{96,
           {60, 57, 53, 55, 60, 57, 53, 55},
           {76, -1, 79, 76, 74, -1, 72, -1, 72, 74, 76, -1, 79, -1, -1, 0,
            77, -1, 76, 74, 72, -1, 69, -1, 71, 72, 74, -1, 67, -1, -1, 0,
            76, -1, 79, 76, 81, -1, 79, -1, 76, 74, 72, -1, 74, -1, 76, 0,
            77, 76, 74, 72, 71, -1, 74, -1, 72, -1, -1, -1, -1, -1, 0, 0},
           {Wave::Triangle, 0.01f, 0.2f, 0.6f, 0.15f, 0.45f},
           {Wave::Sine, 0.01f, 0.3f, 0.5f, 0.05f, 0.5f},
           {Wave::Sine, 0.005f, 0.15f, 0.2f, 0.05f, 0.12f},
           false};
    // clang-format on
    return play(s);
}

std::vector<float> gameTune() {
    // clang-format off
    Song s{132,
           {60, 60, 57, 57, 53, 55, 60, 55},
           {72, 72, 79, 72, 76, -1, 74, 72, 74, 76, 79, -1, 76, 74, 72, 0,
            72, 72, 79, 72, 81, -1, 79, 76, 77, 76, 74, -1, 72, -1, -1, 0,
            69, 72, 76, 72, 79, -1, 76, 72, 77, 76, 74, 72, 71, -1, 67, 0,
            72, 74, 76, 79, 81, 79, 76, 74, 72, -1, 76, -1, 72, -1, -1, 0},
           {Wave::Square, 0.005f, 0.08f, 0.5f, 0.05f, 0.22f},
           {Wave::Triangle, 0.005f, 0.1f, 0.6f, 0.03f, 0.55f},
           {Wave::Square, 0.002f, 0.05f, 0.1f, 0.02f, 0.06f},
           true};
    // clang-format on
    // Two passes of the tune make one loop of the music.
    std::vector<float> once = play(s);
    // Each pass is exactly as long as its bars, so the copy comes in on the beat.
    std::vector<float> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    return twice;
}

// A chocolate letter landing: a soft thump with a rising sparkle.
std::vector<float> touchDown() {
    // The last note, release included, ends at 0.09 + 0.15 + 0.05 = 0.29 s, so it is not cut off.
    Track t(0.4f);
    t.note({Wave::Sine, 0.002f, 0.18f, 0.0f, 0.02f, 0.9f}, 0, 0.18f, 150, 1.5f);
    t.note({Wave::Noise, 0.001f, 0.04f, 0.0f, 0.01f, 0.25f}, 0, 0.03f, 1);
    t.note({Wave::Triangle, 0.005f, 0.12f, 0.0f, 0.05f, 0.35f}, 0.03f, 0.12f, midi(84));
    t.note({Wave::Triangle, 0.005f, 0.15f, 0.0f, 0.05f, 0.3f}, 0.09f, 0.15f, midi(91));
    return t.finish();
}

}  // namespace

void addSounds(std::vector<SoundAsset>& out) {
    out.push_back({"menusound.mp3", "menu music: gentle triangle tune over C-Am-F-G arpeggios, loops", menuTune});
    out.push_back({"gamesound.mp3", "game music: lively square-wave tune with bass and drums, loops", gameTune});
    out.push_back({"socf.mp3", "touch-down of a GAME OVER letter: thump and a two-note sparkle", touchDown});
}

}  // namespace art
