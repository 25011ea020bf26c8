// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// One painting function per picture (or family of pictures), each painting
// its picture at a scale s (see Image.h). The large pictures are painted a
// band of rows at a time into a sink (paintXxxRows); paint::paintPicture
// (Catalog.h) gathers them into a bitmap where one is wanted.

#include "assets/paint/RowSink.h"
#include "ui/Bitmap.h"

namespace paint {

void paintBackdropRows(double s, RowSink& to);  // Imageback: the graveyard around the board
void paintTitleRows(double s, RowSink& to);  // Img0: the title menu
void paintBoardBackdropRows(double s, RowSink& to);  // imggameback: the stone tablet behind the board
void paintFaceBackdropRows(double s, RowSink& to);  // Imageback2: the same tablet with a face in it
void paintHighScoreArtRows(double s, RowSink& to);  // Imagehighscore
void paintScreamingGhostRows(double s, RowSink& to);  // Imagehstor
void paintScareFaceRows(int n, double s, RowSink& to);  // imghorror1 … imghorror3
void paintClawingGhostRows(int n, double s, RowSink& to);  // imghorror4, imghorror5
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
