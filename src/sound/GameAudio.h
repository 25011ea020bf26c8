// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The audio component: plays the sounds of a SoundLib by number.
//
// How the game uses it (headers: GameAudio.h, SoundLib.h, StoredSounds.h,
// LoadGameSounds.h, scene/Cues.h):
//
//   auto audio = sound::openGameAudio();       // opens the SDL device (a
//                                              // silent one when there is
//                                              // none), or throws ui::Error
//                                              // "Failed to Create DirectSound"
//   sound::SoundLib lib;
//   lib.SetSounds(sound::storedSceneSounds()); // what the scene holds
//   audio->SetSoundLibrary(&lib);
//   ...
//   if (!sound::loadGameSounds(lib, *audio))   // dat/snd.sdl, then attach
//       /* "SFX-error. Reinstall!" and close */;
//   audio->play(scene::Cue::TitleMusic);       // start unless playing
//   audio->replay(scene::Cue::LockThud);       // restart from the beginning
//   audio->stop(scene::Cue::TitleMusic);       // stop, keep the position
//
// SetSoundLibrary stops and releases every buffer and makes them anew
// from what the library holds; a library loaded from a file is emptied
// once its sounds are checked and read again from its file the next time
// buffers are made. Of a library loaded from a file only the first sound
// asked for is made at once: every other is made the first time its
// buffer is asked for (a cue played), its samples read again from the
// file as it was read (see SoundLib::ReadSamplesAgain), so that sounds not
// yet heard take no memory. Samples that no longer read as they did leave
// that sound silent. Requests while there are no buffers fail with
// "A library must be assigned to SoundLibrary"; a number beyond the
// buffers fails with an error of its own. Failures are ui::Error.
// References returned by Buffer() last until the next SetSoundLibrary.
//
// Everything is called from the game's thread; the device mixes on its own
// thread, and every change reaches it under the device lock. Destroy the
// GameAudio before shutting SDL down.

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "scene/SoundCues.h"
#include "sound/AudioDevice.h"
#include "sound/MasterStage.h"
#include "sound/Mixer.h"
#include "sound/SoundBuffer.h"
#include "sound/SoundLib.h"
#include "sound/Upsample.h"

namespace sound {

class GameAudio final : public scene::SoundCues, private AudioSource {
public:
    // Takes an open device and starts mixing into it.
    explicit GameAudio(std::unique_ptr<AudioDevice> device);
    ~GameAudio() override;
    GameAudio(const GameAudio&) = delete;
    GameAudio& operator=(const GameAudio&) = delete;

    // The library whose sounds are played (not owned; nullptr for none).
    [[nodiscard]] sound::SoundLib* SoundLibrary() const { return library_; }
    void SetSoundLibrary(sound::SoundLib* library);
    // The same, with the buffer of sound `first` made before the others:
    // whenFirst runs as soon as it exists (it may play it) while the rest
    // are still to be made. Every sound is checked before any is made, so
    // a library that is refused is refused before whenFirst runs; a failure
    // of whenFirst is rethrown once every buffer is made.
    void SetSoundLibrary(sound::SoundLib* library, int first, const std::function<void()>& whenFirst);

    // The buffer of sound `index` of the library.
    [[nodiscard]] SoundBuffer& Buffer(int index);
    [[nodiscard]] int BufferCount() const { return static_cast<int>(buffers_.size()); }
    // The bytes of samples the buffers made so far hold (tests, figures).
    [[nodiscard]] std::size_t SampleBytes() const;

    // The master gain after the mix: the player's volume, 0 for silence.
    // Cues go on playing, advancing and ending as before; only what
    // reaches the device changes.
    void SetMasterGain(float gain);
    [[nodiscard]] float MasterGain() const;
    // The player's level for sound `index` (its group's gain), multiplied
    // with the master gain in the mix; kept for the buffers made later.
    // Like the master gain, it never changes what plays or its position.
    void SetSoundLevel(int index, float level);
    [[nodiscard]] float SoundLevel(int index) const;

    void play(scene::Cue cue) override { Buffer(scene::cueNumber(cue)).Play(); }
    void replay(scene::Cue cue) override { Buffer(scene::cueNumber(cue)).Replay(); }
    // A sound not made yet is not playing: stopping it makes nothing.
    void stop(scene::Cue cue) override;
    long long playingFor(scene::Cue cue) override;
    void setJoin(scene::Cue cue, scene::CueJoin join) override;

private:
    void render(std::span<float> out) noexcept override;
    void releaseBuffers();
    // Returns what whenFirst failed with, if it did.
    std::exception_ptr makeBuffers(int first, const std::function<void()>& whenFirst);
    // Converts `entry` into buffer i's samples and gives them to its voice.
    void makeBuffer(std::size_t i, const SoundEntry& entry);
    // Makes buffer i now if it waits to be made when first asked for.
    void makeIfWaiting(std::size_t i);
    // Throws the errors of a request without buffers or beyond them.
    std::size_t checkedIndex(int index) const;

    std::unique_ptr<AudioDevice> device_;
    sound::SoundLib* library_ = nullptr;
    // Converted samples, 16-bit at each sound's own rate or the output
    // rate, one block per buffer; voices point into them.
    std::vector<std::vector<std::int16_t>> samples_;
    // A sound of a library from a file waiting to be made when first asked
    // for: its header, and what its samples were when checked.
    struct Waiting {
        SoundEntry entry;  // without its samples
        std::size_t hash = 0;
    };
    std::vector<std::optional<Waiting>> waiting_;
    // The filter that raises a rate by a factor, made when a buffer first
    // needs it (index: the factor); voices point into them.
    std::array<std::vector<float>, kMaxUpsampleFactor + 1> taps_;
    // Read and written by the mixer, always under the device lock.
    std::vector<Voice> voices_;
    std::vector<SoundBuffer> buffers_;
    // How each sound meets its end (by cue number), given to its voice
    // whenever the buffers are made.
    std::array<Join, scene::CueCount> joins_{};
    // Applied to every period after the mix, under the device lock.
    MasterStage master_;
    // Frames mixed so far, under the device lock.
    std::uint64_t rendered_ = 0;
    // The player's level of each sound by its number (1 when not set).
    std::vector<float> levels_;
};

// A GameAudio on the default SDL output device. With no sound output on
// the machine at all it says so once on standard error and plays on a
// silent output that keeps real time; a device that is there but cannot
// be opened fails with "Failed to Create DirectSound".
[[nodiscard]] std::unique_ptr<GameAudio> openGameAudio();

}  // namespace sound
