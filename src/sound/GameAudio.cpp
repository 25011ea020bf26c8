// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "sound/GameAudio.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <exception>
#include <new>
#include <string>
#include <string_view>

#include "sound/Convert.h"
#include "sound/Gains.h"
#include "sound/OutputFormat.h"
#include "ui/Error.h"

namespace sound {

GameAudio::GameAudio(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {
    device_->attach(this);
}

GameAudio::~GameAudio() {
    // Whatever is playing fades out before the device lets go, rather than
    // stopping mid-wave: the master gain ramps to silence and the limiter's
    // look-ahead empties, which the device's own thread takes a few periods
    // to play (never waited for more than a tenth of a second).
    if (device_->pullsOnItsOwn()) {
        std::uint64_t from = 0;
        {
            DeviceLock lock(*device_);
            master_.setGain(0.0f);
            from = rendered_;
        }
        const std::uint64_t needed = MasterStage::kRampFrames + MasterStage::kLookAheadFrames + 2 * kPeriodFrames;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
        while (std::chrono::steady_clock::now() < deadline) {
            {
                DeviceLock lock(*device_);
                if (rendered_ - from >= needed) break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    device_->attach(nullptr);
}

void GameAudio::SetSoundLibrary(sound::SoundLib* library) { SetSoundLibrary(library, -1, {}); }

void GameAudio::SetSoundLibrary(sound::SoundLib* library, int first, const std::function<void()>& whenFirst) {
    releaseBuffers();
    library_ = library;
    if (!library_) return;
    std::exception_ptr whenFirstFailed;
    try {
        whenFirstFailed = makeBuffers(first, whenFirst);
    } catch (...) {
        releaseBuffers();  // none are left of a refused library
        throw;
    }
    if (whenFirstFailed) std::rethrow_exception(whenFirstFailed);
}

std::size_t GameAudio::checkedIndex(int index) const {
    if (buffers_.empty()) {
        throw ui::Error("A library must be assigned to SoundLibrary");
    }
    if (index < 0 || index >= BufferCount()) {
        throw ui::Error("Sound " + std::to_string(index) + " is not in the library of " +
                        std::to_string(BufferCount()) + " sounds");
    }
    return static_cast<std::size_t>(index);
}

SoundBuffer& GameAudio::Buffer(int index) {
    const std::size_t i = checkedIndex(index);
    makeIfWaiting(i);
    return buffers_[i];
}

void GameAudio::stop(scene::Cue cue) {
    const std::size_t i = checkedIndex(scene::cueNumber(cue));
    if (i < waiting_.size() && waiting_[i]) return;
    buffers_[i].Stop();
}

std::size_t GameAudio::SampleBytes() const {
    std::size_t n = 0;
    for (const auto& s : samples_) n += s.size() * sizeof(std::int16_t);
    return n;
}

void GameAudio::SetMasterGain(float gain) {
    DeviceLock lock(*device_);
    master_.setGain(gain);
}

float GameAudio::MasterGain() const {
    DeviceLock lock(*device_);
    return master_.gain();
}

void GameAudio::SetSoundLevel(int index, float level) {
    if (index < 0) return;
    const auto i = static_cast<std::size_t>(index);
    if (levels_.size() <= i) levels_.resize(i + 1, 1.0f);
    levels_[i] = level;
    DeviceLock lock(*device_);
    if (i < voices_.size()) voices_[i].level = level;
}

float GameAudio::SoundLevel(int index) const {
    const auto i = static_cast<std::size_t>(index);
    return index >= 0 && i < levels_.size() ? levels_[i] : 1.0f;
}

long long GameAudio::playingFor(scene::Cue cue) {
    const int index = scene::cueNumber(cue);
    if (index < 0 || index >= BufferCount()) return 0;
    std::size_t left = 0;
    {
        DeviceLock lock(*device_);
        const Voice& v = voices_[static_cast<std::size_t>(index)];
        if (v.playing) left = v.frames - std::min(v.position, v.frames);
    }
    // The device mixes a period ahead of what is heard, and its periods
    // come when its thread gets to them: the voice may end up to two
    // periods sooner than its frames say.
    const std::size_t early = 2 * kPeriodFrames;
    if (left <= early) return 0;
    return static_cast<long long>((left - early) * 1000 / kOutputRate);
}

void GameAudio::setJoin(scene::Cue cue, scene::CueJoin join) {
    static_assert(static_cast<int>(Join::Loops) == static_cast<int>(scene::CueJoin::Loops) &&
                  static_cast<int>(Join::CarriesOn) == static_cast<int>(scene::CueJoin::CarriesOn));
    const int index = scene::cueNumber(cue);
    if (index < 0 || index >= scene::CueCount) return;
    joins_[static_cast<std::size_t>(index)] = static_cast<Join>(join);
    if (index < BufferCount()) buffers_[static_cast<std::size_t>(index)].SetJoin(static_cast<Join>(join));
}

void GameAudio::render(std::span<float> out) noexcept {
    mixVoices(voices_, out);
    master_.process(out);
    rendered_ += out.size() / 2;
}

void GameAudio::releaseBuffers() {
    std::vector<Voice> old;
    {
        DeviceLock lock(*device_);
        old.swap(voices_);
    }
    buffers_.clear();
    samples_.clear();
    waiting_.clear();
}

namespace {

// One buffer's samples; a device with no room for them refuses the buffer.
BufferSamples convertForBuffer(const SoundEntry& entry) {
    try {
        return convertToBuffer(entry);
    } catch (const std::bad_alloc&) {
        throw ui::Error(kBufferRefused);
    }
}

// What a sound's samples are, to tell them again when read anew.
std::size_t hashOf(const SampleData& data) {
    return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

}  // namespace

std::exception_ptr GameAudio::makeBuffers(int first, const std::function<void()>& whenFirst) {
    SoundTable& table = library_->Sounds();
    // Samples of a library from a file were dropped after the last build.
    if (library_->HasFile() && table.FCount() == 0) {
        library_->Reload();
    }
    const auto count = static_cast<std::size_t>(table.FCount());

    std::vector<SoundEntry> entries;
    try {
        entries.reserve(count);
        samples_.resize(count);
        buffers_.reserve(count);
    } catch (const std::bad_alloc&) {
        throw ui::Error("Failed to allocate memory for Sound Buffers");
    }
    for (std::size_t i = 0; i < count; ++i) {
        entries.push_back(table.GetSound(static_cast<int>(i)));
    }
    // Checked in library order, as the device would meet them: the format
    // of a sound, then its pan, then its volume, then the next sound.
    for (const SoundEntry& entry : entries) {
        checkConvertible(entry);
        if (entry.Pan < kFullLeft || entry.Pan > kFullRight) {
            throw ui::Error("SetPan Failed");
        }
        if (entry.Volume < kSilenceUnits || entry.Volume > 0) {
            throw ui::Error("SetVolume Failed");
        }
    }
    // A library from a file is read again for the next buffers, so its
    // samples go as soon as each sound is converted: the entries hold the
    // only reference to them from here on.
    const bool dropSamples = library_->HasFile();
    if (dropSamples) {
        table.Clear();
    }
    {
        // Every buffer exists from here on, silent until its sound is made.
        std::vector<Voice> voices(count);
        DeviceLock lock(*device_);
        voices_.swap(voices);
    }
    for (Voice& v : voices_) {
        buffers_.emplace_back(*device_, v);
    }

    // One sound at a time, `first` first.
    std::vector<std::size_t> order;
    order.reserve(count);
    if (first >= 0 && static_cast<std::size_t>(first) < count) order.push_back(static_cast<std::size_t>(first));
    for (std::size_t i = 0; i < count; ++i) {
        if (static_cast<int>(i) != first) order.push_back(i);
    }
    // A library from a file that can read its samples again makes only the
    // first sound now; the others wait to be asked for, their samples let
    // go (what they were is kept, to tell them when read again).
    waiting_.assign(count, std::nullopt);
    const bool later = dropSamples && library_->CanReadSamplesAgain(static_cast<int>(count));
    std::exception_ptr firstFailed;
    for (std::size_t i : order) {
        SoundEntry& entry = entries[i];
        if (later && static_cast<int>(i) != first) {
            waiting_[i] = Waiting{entry, hashOf(*entry.Data)};
            waiting_[i]->entry.Data.reset();
            entry.Data.reset();
            continue;
        }
        makeBuffer(i, entry);
        if (dropSamples) {
            entry.Data.reset();
        }
        if (static_cast<int>(i) == first && whenFirst) {
            try {
                whenFirst();
            } catch (...) {
                firstFailed = std::current_exception();
            }
        }
    }
    return firstFailed;
}

void GameAudio::makeBuffer(std::size_t i, const SoundEntry& entry) {
    BufferSamples made = convertForBuffer(entry);
    const StereoGain gain = gainsFor(entry.Pan, entry.Volume);
    const std::size_t frames = made.frames();
    std::vector<float>& taps = taps_[static_cast<std::size_t>(made.factor)];
    if (made.factor > 1 && taps.empty()) taps = upsampleTaps(made.factor);
    samples_[i] = std::move(made.samples);
    DeviceLock lock(*device_);
    voices_[i] = Voice{samples_[i].data(), made.channels, frames,     0,           false,
                       gain.left,          gain.right,    made.factor, taps.data(),
                       SoundLevel(static_cast<int>(i))};
    if (i < joins_.size()) voices_[i].join = joins_[i];
}

void GameAudio::makeIfWaiting(std::size_t i) {
    if (i >= waiting_.size() || !waiting_[i]) return;
    Waiting w = std::move(*waiting_[i]);
    waiting_[i].reset();
    // Read again, the samples are made only if they are the very ones
    // checked; otherwise (the file changed where it lies) the sound stays
    // silent, as does one the device has no room for.
    try {
        auto data = std::make_shared<SampleData>(static_cast<std::size_t>(w.entry.DataSize));
        if (!library_ || !library_->ReadSamplesAgain(static_cast<int>(i), *data) || hashOf(*data) != w.hash) return;
        w.entry.Data = std::move(data);
        makeBuffer(i, w.entry);
    } catch (const std::bad_alloc&) {
    } catch (const ui::Error&) {
    }
}

}  // namespace sound
