// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// One painting function per picture (or family of pictures), each painting
// its picture at a scale s (see Image.h). The large pictures are also
// painted a band of rows at a time into a sink (paintXxxRows; paintXxx
// gathers those rows into a bitmap).

#include "assets/paint/RowSink.h"
#include "ui/Bitmap.h"

namespace paint {

ui::Bitmap paintBackdrop(double s);  // Imageback: the graveyard around the board
void paintBackdropRows(double s, RowSink& to);
ui::Bitmap paintTitle(double s);     // Img0: the title menu
void paintTitleRows(double s, RowSink& to);
ui::Bitmap paintBoardBackdrop(double s);  // imggameback: the stone tablet behind the board
void paintBoardBackdropRows(double s, RowSink& to);
ui::Bitmap paintFaceBackdrop(double s);   // Imageback2: the same tablet with a face in it
void paintFaceBackdropRows(double s, RowSink& to);
ui::Bitmap paintHighScoreArt(double s);  // Imagehighscore
void paintHighScoreArtRows(double s, RowSink& to);
ui::Bitmap paintScreamingGhost(double s);  // Imagehstor
void paintScreamingGhostRows(double s, RowSink& to);
ui::Bitmap paintScareFace(int n, double s);  // imghorror1 … imghorror3
void paintScareFaceRows(int n, double s, RowSink& to);
ui::Bitmap paintClawingGhost(int n, double s);  // imghorror4, imghorror5
void paintClawingGhostRows(int n, double s, RowSink& to);
ui::Bitmap paintSplat(double s);   // Imagesplat
ui::Bitmap paintBloodDrop(double s);       // b0
ui::Bitmap paintShapeBlock(int n, double s); // b1 … b11
ui::Bitmap paintStoneBlock(double s);      // ImgS
ui::Bitmap paintCheckedBlock(double s);    // ImgC
ui::Bitmap paintBall(double s);            // ImgB
ui::Bitmap paintSmallBall(double s);       // Imgsmallblock
ui::Bitmap paintWandererBlock(double s);   // IMGHV
ui::Bitmap paintIcon(double s);        // the window icon
ui::Bitmap paintNextPlaque(double s);  // Imagenext: the plaque that shows the next piece

}  // namespace paint
