# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# Run by `cmake --install`: writes the manual page with the paths of this
# installation (the prefix is the one the install is made with, which
# --prefix may change from the configured one) and installs it in man6.
#
# Given: ND_MAN_TEMPLATE, ND_MAN_PAGE (where to write it in the build
# folder), ND_GAMEDATADIR and ND_MANDIR (each relative to the prefix, or
# absolute).
foreach(folder ND_GAMEDATADIR ND_MANDIR)
  cmake_path(ABSOLUTE_PATH ${folder} BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE)
  string(REGEX REPLACE "(.)/+$" "\\1" ${folder} "${${folder}}")
endforeach()
set(ND_INSTALLED_LIBRARY "${ND_GAMEDATADIR}/dat/snd.sdl")
configure_file("${ND_MAN_TEMPLATE}" "${ND_MAN_PAGE}" @ONLY)
file(INSTALL DESTINATION "${ND_MANDIR}/man6" TYPE FILE FILES "${ND_MAN_PAGE}")
