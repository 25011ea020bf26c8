// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// TMainForm: the game's one window. It builds the scene, holds the state
// the handlers share, and binds every event of the scene to its handler.
// Each handler reads as the list of what happens, in order; the work is done
// by the game, score and sound parts it calls.
//
// Where each event is handled:
//   window created ........ FormCreate            (MainForm.cpp, run by the constructor)
//   window activated ...... FormActivate          (MainForm.cpp)
//   window resized ........ FormResize            (MainForm.cpp)
//   any key ............... FormKeyDown           (Menu.cpp; game keys in GameHandlers.cpp)
//   gamepad button ........ FormPadButton         (Gamepad.cpp: the key it stands for, handled as that key)
//   gamepad unplugged ..... FormPadRemoved        (Gamepad.cpp; pauses a running game as focus loss does)
//   Start ................. ImageStartClick       (Menu.cpp)
//   Quit .................. ImageQuitClick        (Menu.cpp)
//   High .................. ImageHighClick        (ScoreHandlers.cpp)
//   TimerSpel ............. TimerSpelTimer        (GameHandlers.cpp)
//   TimerScore ............ TimerScoreTimer       (ScoreHandlers.cpp)
//   Timersnd .............. TimersndTimer         (ScoreHandlers.cpp)
//   TimerHigh ............. TimerHighTimer        (ScoreHandlers.cpp)
//   name field, Enter ..... HightextKeyDown       (ScoreHandlers.cpp)
//   OK button ............. ButtonokClick         (ScoreHandlers.cpp)
//   TimerCool ............. TimerCoolTimer        (MusicHandlers.cpp)
//   TimerStartMusic ....... TimerStartMusicTimer  (MusicHandlers.cpp)
//   M, -, + (and keypad) .. FormSoundKey          (SoundHandlers.cpp; from FormKeyDown, so the name field types them)
//   TimerNotice ........... TimerNoticeTimer      (SoundHandlers.cpp; hides the sound notice)
//   F11, Alt+Enter ........ FormShortcut          (WindowHandlers.cpp; any focus, before FormKeyDown)
//   focus lost, minimised . FormDeactivate        (WindowHandlers.cpp)
//   pointer idle 2 s ...... PointerMayHide        (WindowHandlers.cpp; asked by the event loop)
//   TimerBeat ............. TimerBeatTimer        (GameOverBeat.cpp; the end of the game-over beat)
// and what the handlers call:
//   a new board ........... NewGame               (MainForm.cpp)
//   game over ............. GameOver              (GameOverBeat.cpp; the game calls it when it ends:
//                                                 the beat over the final board, then EndGame)
//   high-score table ...... EndGame               (ScoreHandlers.cpp)

#include <array>
#include <memory>

#include "app/AudioComponents.h"
#include "app/HelpScreen.h"
#include "app/KeyBindings.h"
#include "app/OptionsScreen.h"
#include "app/PlayClock.h"
#include "app/ScaledSetSwapIn.h"
#include "app/Settings.h"
#include "app/SoundLevel.h"
#include "game/GameContext.h"
#include "game/GameState.h"
#include "scene/Random.h"
#include "scene/Scene.h"
#include "score/Toning.h"
#include "score/HighScoreTable.h"
#include "ui/Application.h"
#include "ui/Form.h"

namespace app {

class TMainForm {
public:
    // Builds the window from its scene and runs FormCreate. The player's
    // settings are the form's own; without any, they live in memory only.
    TMainForm(ui::Application& application, AudioComponents& audio, scene::Random& random,
              const scene::Pictures& pictures, Settings settings = {});

    ui::Form& form() { return form_; }
    scene::Scene& scene() { return s_; }
    game::GameState& state() { return g_; }
    score::HighScoreTable& highScores() { return high_; }
    Settings& settings() { return settings_; }
    const KeyBindings& bindings() const { return bindings_; }
    // Reads the player's choices from the settings again and puts them to
    // work at once: sound groups, lightning, scares, keys and buttons, and
    // the play aids.
    void applySettings();
    OptionsScreen& options() { return *options_; }
    HelpScreen& help() { return *help_; }
    // The title menu's entry the keys and the pad work on (0 New game,
    // 1 High scores, 2 Exit, 3 Options), and whether its frame shows.
    int titleFocus() const { return titleFocus_; }
    bool titleFocusShown() const { return titleFocusFrame_[0]->visible(); }
    ui::Image& optionsHotSpot() { return *imageOptions_; }
    // What the program ends with once the window has closed: 0 after Quit
    // or a close, 1 after a sound failure ended it.
    int exitStatus() const { return exitStatus_; }
    const SoundLevel& soundLevel() const { return soundLevel_; }
    // The notice that shows a change of the sound level, and its words.
    const ui::Panel& soundNotice() const { return *notice_; }
    const std::string& soundNoticeText() const { return noticeText_->caption(); }

    // Event handlers, bound in the constructor (FormCreate is run by it).
    void FormCreate();
    void FormActivate();
    void FormResize();
    void FormKeyDown(int key);
    int FormPadButton(ui::PadButton button);
    void FormPadRemoved();
    void ImageStartClick();
    void ImageQuitClick();
    void ImageHighClick();
    void ImageOptionsClick();
    void ButtonokClick();
    void HightextKeyDown(int& key);
    void TimerSpelTimer();
    void TimerScoreTimer();
    void TimerHighTimer();
    void TimerCoolTimer();
    void TimerStartMusicTimer();
    void TimersndTimer();
    bool FormShortcut(int key, bool alt);
    // True when the key was one of the sound keys.
    bool FormSoundKey(int key);
    void TimerNoticeTimer();
    void FormDeactivate();
    bool PointerMayHide() const;
    void TimerBeatTimer();

    // Called by the handlers above; GameOver by the game.
    void NewGame();
    void GameOver();
    // The high-score table over the board at a game's end, for the level
    // and score the game ended with (read from the captions when not given).
    void EndGame();
    void EndGame(std::int32_t level, std::int32_t points);
    // The game-over beat holds the final board: no key is taken.
    bool gameOverBeatShowing() const;
    // The play aids, from now on and in the settings file.
    const game::PlayAids& playAids() const { return g_.Aids; }
    void setPlayAids(const game::PlayAids& aids);
    // Fullscreen to a window and back, kept in the settings.
    void ToggleWindowMode();
    // The window mode and size, written to the settings file.
    void keepWindowPlacement();
    // How the scene is scaled to the window (the settings' picture=):
    // takes effect at once and is kept in the settings file.
    ui::PictureScale pictureScale() const { return form_.scaleRule.picture; }
    void setPictureScale(ui::PictureScale p);

    // From now on, the pictures are painted at the scale the window shows
    // them (ScaledSetSwapIn.h); without this they are the 1x ones resampled.
    void paintPicturesAtScale(const scene::Pictures& pictures, ScaledSetOptions options);
    ScaledSetSwapIn* picturesAtScale() { return swapIn_.get(); }
    // Before the window opens: when it is to be fullscreen, the window is
    // made over the whole screen, and the title menu's picture starts being
    // resampled to the screen's scale while the window is made and shown,
    // so the first frame does not wait for it. Nothing changes what that
    // frame shows.
    void prepareFirstFrame();

private:
    void bindEvents();
    // The options screen and the title menu's fourth entry and focus.
    void setUpOptions();
    void optionsChanged();
    void optionsClosed();
    bool titleMenuKey(int key);
    void moveTitleFocus(int by);
    void placeTitleFocus();
    // The design size and the player's picture setting, as the window scales them.
    ui::ScaleRule sceneScaleRule() const;
    // The sound level from the settings, and the notice that shows changes.
    void setUpSoundLevel();
    void soundLevelChanged(const std::string& notice);
    // The notice in the margin for ms milliseconds.
    void showNotice(const std::string& text, int ms);
    // The first start (no settings file yet): a word on the flashes and
    // scares, once; the settings file written then keeps it from coming back.
    void firstStartWord();
    // Fullscreen, or the window kept in the settings (FormActivate).
    void placeWindow();
    void showWindowed();
    // The game's view of the window, its end bound to EndGame.
    game::GameContext gameContext();
    // A game key as the player has bound it, carried out as the stored key
    // of its action; keys bound to nothing do nothing.
    void gameKeys(int key);
    // The name field at game over: the game's own keys are held back for a
    // moment after it takes the focus, so that a key still being pressed
    // for the last piece does not edit the offered name.
    bool nameFieldHoldsBack(int key) const;
    // The next piece's plaque and the landing shadow, brought up to date.
    void showPlayAids();
    // The time played runs while the game timer does.
    void updatePlayClock();
    void setUpGameOverBeat();
    void showStatistics();
    // What every resize does once the library is attached, and the start-up
    // once the title music's buffer exists: play the title music.
    void playTitleMusic();
    // Turns the title music's keep-alive (TimerCool) on or off, and with it
    // the mixer's join of the music's end to its start: whatever the timer's
    // ticks do, the music does not lapse while it is kept.
    void keepTitleMusic(bool on);
    // The title menu back after a game, and the high-score panel hidden:
    // the pictures no longer seen let go of their pixels, which unpack
    // again when next drawn.
    void showTitleMenu();
    void hideHighScores();
    // A sound failure that ends the program: one message, then the window closes.
    void fatalSoundError(const char* message);

    ui::Application& app_;
    AudioComponents& audio_;
    scene::SoundCues& cues_;
    scene::Random& random_;
    ui::Form form_;
    scene::Scene s_;
    game::GameState g_;
    score::HighScoreTable high_;
    Settings settings_;
    SoundLevel soundLevel_;
    ui::Panel* notice_ = nullptr;
    ui::Label* noticeText_ = nullptr;
    ui::Timer* timerNotice_ = nullptr;
    KeyBindings bindings_;
    std::unique_ptr<OptionsScreen> options_;
    std::unique_ptr<HelpScreen> help_;
    ui::Image* imageOptions_ = nullptr;
    std::array<ui::Panel*, 4> titleFocusFrame_{};
    int titleFocus_ = 0;
    score::Lightning lightning_ = score::Lightning::Full;
    score::Scares scares_ = score::Scares::All;
    long long nameFocusAt_ = 0;
    // A size change the player made (F11, Alt+Enter, a drag) is being run.
    bool playerResizing_ = false;
    ui::Timer* timerBeat_ = nullptr;
    PlayClock playClock_;
    // The level and score the game ended with, for the table after the beat.
    std::int32_t beatLevel_ = 0;
    std::int32_t beatPoints_ = 0;
    bool libraryAttached_ = false;
    bool windowPlaced_ = false;
    int exitStatus_ = 0;
    std::unique_ptr<ScaledSetSwapIn> swapIn_;
};

}  // namespace app
