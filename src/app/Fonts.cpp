// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "app/Fonts.h"

#include "assets/Fonts.h"
#include "scene/Fonts.h"

namespace app {

// The two flags are bold, then italic. Each call ties one style of a face to one font file, and
// Comic is registered in bold and bold italic but not in a regular style.
void registerFonts(ui::TextRenderer& text) {
    using assets::FontFile;
    using assets::fontFile;
    text.addFace(scene::face::Sans, false, false, fontFile(FontFile::SansRegular));
    text.addFace(scene::face::Sans, true, false, fontFile(FontFile::SansBold));
    text.addFace(scene::face::Comic, true, false, fontFile(FontFile::ComicBold));
    text.addFace(scene::face::Comic, true, true, fontFile(FontFile::ComicBoldItalic));
    text.addFace(scene::face::Brush, false, false, fontFile(FontFile::BrushScript));
    text.addFace(scene::face::Courier, false, false, fontFile(FontFile::Courier));
}

}  // namespace app
