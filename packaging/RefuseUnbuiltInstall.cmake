# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# Run by `cmake --install` before anything is copied: when a file to
# install is not built yet, stops with the list and how to build it, so that
# no partial installation is left behind.
#
# Given: ND_BUILT_FILES (the files made by the build), ND_BUILD_DIR.
set(missing "")
foreach(file IN LISTS ND_BUILT_FILES)
  if(NOT EXISTS "${file}")
    string(APPEND missing "\n  ${file}")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "Nothing was installed: these files are not built yet:${missing}\n"
    "Build the whole project first: cmake --build \"${ND_BUILD_DIR}\"")
endif()
