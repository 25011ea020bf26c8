#pragma once
// The number of every sound the game plays: its position in the loaded
// library. The numbers not listed (0 … 6, 13, 16, 17, 19, 32) are never
// played but must exist, so a game library holds at least kCount sounds.

namespace sound::cue {

constexpr int Shift = 7;           // replay: a shift, the start of a fast drop
constexpr int Turn = 8;            // replay: a turn, a cancelled fast drop, a game over without a place
constexpr int GameMusic = 9;       // stopped when a game is left; never started
constexpr int GameOver = 10;       // replay: game over
constexpr int TitleMusic = 11;     // play: kept repeating on the title menu
constexpr int HighScore = 12;      // replay: game over with a place in the table
constexpr int Start = 14;          // play: a game starts
constexpr int RowCleared = 15;     // replay: each full row
constexpr int RowFanfare = 18;     // play: each full row, after the level rose
constexpr int ScareTwo = 20;       // play: scare effect 2
constexpr int AmbientFirst = 21;   // 21 … 24: occasional ambience
constexpr int ScareOne = 22;       // play: scare effect 1
constexpr int ScareSixFirst = 23;  // 23 … 26 together: scare effect 6
constexpr int ScareFour = 25;      // play: scare effect 4
constexpr int ScareFive = 26;      // play: scare effect 5
constexpr int BackgroundFirst = 27;  // 27 … 29: one of them every ambience tick
constexpr int CloudPiece = 30;     // replay: a cloud-bonus piece appears
constexpr int ScareThree = 31;     // play: scare effect 3
constexpr int DistantBell = 33;    // play: rare ambience
constexpr int Thunder = 34;        // replay: a lightning flash
constexpr int Eat = 35;            // replay: a block eaten by the cloud bonus
constexpr int Lock = 36;           // replay: a piece locks, each full row

constexpr int kCount = 37;

}  // namespace sound::cue
