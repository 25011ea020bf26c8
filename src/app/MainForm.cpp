// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "app/MainForm.h"
#include "app/SoundGroups.h"
#include "app/Toning.h"

#include <chrono>
#include <exception>
#include <utility>

#include "app/PlayAidSettings.h"
#include "game/Board.h"
#include "scene/Layout.h"
#include "scene/ScreenStates.h"
#include "score/Ambience.h"
#include "score/HighScoreFile.h"
#include "ui/Colors.h"

namespace app {

TMainForm::TMainForm(ui::Application& application, AudioComponents& audio, scene::Random& random,
                     const scene::Pictures& pictures, Settings settings)
    : app_(application),
      audio_(audio),
      cues_(audio.cues()),
      random_(random),
      form_("MainForm", application.clock(), application.text()),
      s_(scene::buildScene(form_, pictures)),
      settings_(std::move(settings)) {
    // The scene is drawn for the background's size; the window shows it at
    // the scale the player's picture setting chooses (WindowHandlers.cpp).
    form_.scaleRule = sceneScaleRule();
    bindEvents();
    FormCreate();
    setUpSoundLevel();
    setUpGameOverBeat();
    applySettings();
    setUpOptions();
}

void TMainForm::applySettings() {
    for (const SoundGroup& group : SoundGroups) {
        const float gain = groupGain(groupLevel(settings_, group));
        for (scene::Cue cue : group.cues) audio_.setCueGain(cue, gain);
    }
    lightning_ = lightningSetting(settings_);
    scares_ = scaresSetting(settings_);
    bindings_ = KeyBindings::fromSettings(settings_);
    g_.Aids = playAidsFrom(settings_);
    showPlayAids();
}

void TMainForm::bindEvents() {
    form_.onActivate = [this] { FormActivate(); };
    form_.onResize = [this] { FormResize(); };
    form_.onKeyDown = [this](int key) { FormKeyDown(key); };
    form_.onShortcut = [this](int key, bool alt) { return FormShortcut(key, alt); };
    form_.onDeactivate = [this] { FormDeactivate(); };
    form_.pointerMayHide = [this] { return PointerMayHide(); };
    form_.onPadButton = [this](ui::PadButton button) { return FormPadButton(button); };
    form_.onPadRemoved = [this] { FormPadRemoved(); };
    s_.ImageStart->onClick = [this] { ImageStartClick(); };
    s_.ImageHigh->onClick = [this] { ImageHighClick(); };
    s_.ImageQuit->onClick = [this] { ImageQuitClick(); };
    s_.Buttonok->onClick = [this] { ButtonokClick(); };
    s_.Hightext->onKeyDown = [this](int& key) { HightextKeyDown(key); };
    s_.Hightext->holdsBack = [this](int key) { return nameFieldHoldsBack(key); };
    s_.TimerSpel->onTimer = [this] { TimerSpelTimer(); };
    s_.TimerScore->onTimer = [this] { TimerScoreTimer(); };
    s_.TimerHigh->onTimer = [this] { TimerHighTimer(); };
    s_.TimerCool->onTimer = [this] { TimerCoolTimer(); };
    s_.TimerStartMusic->onTimer = [this] { TimerStartMusicTimer(); };
    s_.Timersnd->onTimer = [this] { TimersndTimer(); };
    // Ticks nobody could notice are slept through by the waiting loop
    // (ui/Timer.h): the white mark of a hidden high-score table catches up
    // before the panel is painted, and the title music's keep-alive lets the
    // ticks pass that would find the music still playing.
    s_.TimerHigh->unseen = [this] { return !s_.HighPanel->visible(); };
    s_.TimerCool->quietUntil = [this] { return app_.clock().now() + cues_.playingFor(scene::Cue::TitleMusic); };
    // How the music and the bed meet their ends: the title music joins its
    // end to its start while its keep-alive holds, the game music always
    // (it has no keep-alive of its own), and the bed carries on into a fresh
    // start when a tick asks for it as it ends.
    cues_.setJoin(scene::Cue::TitleMusic, scene::titleMusicKept(s_) ? scene::CueJoin::Loops : scene::CueJoin::Ends);
    cues_.setJoin(scene::Cue::GameMusic, scene::CueJoin::Loops);
    score::joinBed(cues_);
}

void TMainForm::keepTitleMusic(bool on) {
    s_.TimerCool->setEnabled(on);
    cues_.setJoin(scene::Cue::TitleMusic, on ? scene::CueJoin::Loops : scene::CueJoin::Ends);
}

void TMainForm::FormCreate() {
    // A damaged high-score file is reported and start-up goes on.
    app_.guard([this] { score::loadHighScores(high_, s_); });
    random_.seed(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    s_.VisaPoint->setTop(-40);
    s_.VisaPoint->setFontSize(20);
    game::wireBoard(g_, s_);
}

void TMainForm::FormActivate() {
    // The title menu is drawn and shown before the game's sounds are read;
    // the title music, which the maximising would start, starts as soon as
    // its buffer exists, while the other buffers are being made.
    form_.setColor(ui::color::Black);
    placeWindow();
    NewGame();
    s_.TimerSpel->setEnabled(false);
    app_.paint();
    // The painting of the pictures at the window's scale starts once the
    // first frame is on the screen: that frame, the 1x pictures resampled,
    // does not share the processor and the memory with the painters.
    if (swapIn_) swapIn_->scaleMayHaveChanged(false);
    bool musicAsked = false;
    std::exception_ptr musicFailed;
    const bool loaded = audio_.loadGameSounds([&] {
        musicAsked = true;
        try {
            playTitleMusic();
        } catch (...) {
            musicFailed = std::current_exception();
        }
    });
    if (!loaded) {
        fatalSoundError("SFX-error. Reinstall!");
        return;
    }
    libraryAttached_ = true;
    firstStartWord();
    if (musicFailed) std::rethrow_exception(musicFailed);
    if (!musicAsked) playTitleMusic();
}

void TMainForm::fatalSoundError(const char* message) {
    exitStatus_ = 1;
    // The program is ending: no timer may raise a second message meanwhile.
    for (const auto& t : form_.timers()) t->setEnabled(false);
    app_.showMessage(message);
    form_.close();
}

void TMainForm::paintPicturesAtScale(const scene::Pictures& pictures, ScaledSetOptions options) {
    swapIn_ = std::make_unique<ScaledSetSwapIn>(app_, form_, pictures, std::move(options));
    if (windowPlaced_) swapIn_->scaleMayHaveChanged(false);
}

void TMainForm::FormResize() {
    scene::layOut(s_, form_.width(), form_.height());
    if (swapIn_) swapIn_->scaleMayHaveChanged(true);
    // No sound before the library is attached: the window gets its stored
    // size before it is activated.
    if (options_) {
        options_->place();
        help_->place();
        placeTitleFocus();
    }
    if (!libraryAttached_) return;
    // A size the player chose during a game keeps the game's sound; every
    // other size change plays the title music as it always has.
    // A window on the desktop changes size only by the player's hand; a
    // fullscreen one when the screen itself changed.
    const bool playersDoing = playerResizing_ || !app_.windowPlacement().fullscreen;
    if (playersDoing && !scene::onTitleMenu(s_)) return;
    playTitleMusic();
}

void TMainForm::playTitleMusic() {
    try {
        cues_.play(scene::Cue::TitleMusic);
    } catch (const std::exception&) {
        // A library without the title music: the title music's timer ends
        // the program with its own message at its next tick; one message is
        // enough.
        if (!scene::titleMusicKept(s_)) throw;
    }
}

void TMainForm::NewGame() {
    game::NewGame(g_, s_, random_);
    showPlayAids();
}

}  // namespace app
