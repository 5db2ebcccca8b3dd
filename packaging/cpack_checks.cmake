# Read by cpack before it packs: a Debian package is made only from a build
# configured for Debian's layout, so that the paths the programs and manual
# pages name are those the package installs.
if(CPACK_GENERATOR STREQUAL "DEB")
  if(NOT CPACK_TALEPLAY_GAMES_LAYOUT OR NOT CPACK_PACKAGING_INSTALL_PREFIX STREQUAL "/usr")
    message(FATAL_ERROR
      "cpack -G DEB needs a build configured with -DCMAKE_INSTALL_PREFIX=/usr -DTALEPLAY_GAMES_LAYOUT=ON "
      "(this one installs to ${CPACK_PACKAGING_INSTALL_PREFIX}); see the README")
  endif()
endif()
