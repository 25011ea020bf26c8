// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The lightning and scares settings as the settings file keeps them:
// lightning=full|dim|off and scares=all|edges|sounds (the first is the
// default, and any other value reads as it).

#include "app/Settings.h"
#include "score/Toning.h"

namespace app {

score::Lightning lightningSetting(const Settings& settings);
score::Scares scaresSetting(const Settings& settings);

}  // namespace app
