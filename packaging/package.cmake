# Installing TALEPLAY (the programs, their manual pages, the documentation, the
# licence and the demo) and packing the same as a Debian package with cpack.
include(GNUInstallDirs)

option(TALEPLAY_GAMES_LAYOUT "Install the programs in games/ (Debian's place for games) instead of bin/" OFF)
set(TALEPLAY_MAINTAINER "TALEPLAY packagers <taleplay@example.org>" CACHE STRING
  "The Debian package's maintainer: a distributor sets their own name and address")

if(TALEPLAY_GAMES_LAYOUT)
  set(TALEPLAY_INSTALL_PROGRAMDIR games)
else()
  set(TALEPLAY_INSTALL_PROGRAMDIR ${CMAKE_INSTALL_BINDIR})
endif()
set(TALEPLAY_DEMO_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/games/taleplay/demo)
set(TALEPLAY_INSTALLED_DEMO ${CMAKE_INSTALL_FULL_DATADIR}/games/taleplay/demo/DEMO)
set(TALEPLAY_INSTALLED_DOCDIR ${CMAKE_INSTALL_FULL_DOCDIR})

# The paths the programs' --help names.
set(TALEPLAY_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/installed_paths.h.in ${TALEPLAY_GENERATED_DIR}/installed_paths.h @ONLY)
target_include_directories(taleplay_core PUBLIC ${TALEPLAY_GENERATED_DIR})
target_include_directories(talebuild PRIVATE ${TALEPLAY_GENERATED_DIR})

# Manual pages and the changelog gzipped as Debian has them (-n: no name or
# time inside, so that two builds give the same bytes).
function(taleplay_gzipped source target)
  add_custom_command(OUTPUT ${target}
    COMMAND sh -c "gzip -9nc \"$0\" > \"$1\"" ${source} ${target}
    DEPENDS ${source} VERBATIM)
endfunction()
set(PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
configure_file(docs/taleplay.6.in ${PACKAGING_OUT}/taleplay.6 @ONLY)
configure_file(docs/talebuild.1.in ${PACKAGING_OUT}/talebuild.1 @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${PACKAGING_OUT}/copyright @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${PACKAGING_OUT}/changelog @ONLY)
foreach(file taleplay.6 talebuild.1 changelog)
  taleplay_gzipped(${PACKAGING_OUT}/${file} ${PACKAGING_OUT}/${file}.gz)
endforeach()
add_custom_target(packaging_files ALL
  DEPENDS ${PACKAGING_OUT}/taleplay.6.gz ${PACKAGING_OUT}/talebuild.1.gz ${PACKAGING_OUT}/changelog.gz)

install(TARGETS taleplay talebuild RUNTIME DESTINATION ${TALEPLAY_INSTALL_PROGRAMDIR})
install(FILES ${PACKAGING_OUT}/taleplay.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PACKAGING_OUT}/talebuild.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md docs/authoring.md ${PACKAGING_OUT}/copyright ${PACKAGING_OUT}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
# Only the game's own files: saves or paper left in the build's copy stay out.
install(DIRECTORY ${DEMO_DIR}/ DESTINATION ${TALEPLAY_DEMO_INSTALL_DIR}
  FILES_MATCHING PATTERN "DEMO.DA?" PATTERN "DEMO.D$$" PATTERN "DEMO.TTL" PATTERN "DEMO.INS")
if(TALEPLAY_GAMES_LAYOUT)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME taleplay)
endif()

# The Debian package: cpack -G DEB in a build configured for /usr and the games layout.
set(CPACK_PACKAGE_NAME taleplay)
set(CPACK_PACKAGE_VENDOR "The TALEPLAY developers")
set(CPACK_PACKAGE_CONTACT "${TALEPLAY_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "text adventure player for the terminal, with its authoring tool")
set(CPACK_PACKAGE_DESCRIPTION
  "TALEPLAY plays the text adventures made with the Yarnforge authoring system:
full screen in the terminal, with the status line, the colours and the PC's
command keys, or as plain lines through a pipe, for scripts and screen
readers. It also takes moves back, records and replays sessions and writes
transcripts.

The package also holds talebuild, which compiles a game written in TOML into
game files and reads a compiled game back as a source, and a small demo game,
The Silent Mill.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY taleplay)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # the run-time libraries, as dpkg-shlibdeps finds them
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_TALEPLAY_GAMES_LAYOUT ${TALEPLAY_GAMES_LAYOUT})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack_checks.cmake)
include(CPack)
