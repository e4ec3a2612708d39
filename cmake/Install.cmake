# The installed product (cmake --install, FHS layout under the prefix) and its Debian package
# (cpack -G DEB in a build folder):
#   bin/learnapp                                   the program (it finds ../share/learnapp)
#   share/learnapp/{Audio,loc,pictures,icons}      the built content, read only
#   share/applications/org.learnapp.<build>.desktop, share/metainfo/org.learnapp.<build>.metainfo.xml
#   share/icons/hicolor/{scalable,256x256}/apps/org.learnapp.<build>.{svg,png}
#   share/man/man1/learnapp.1.gz                   made with help2man from --help and --version
#   share/doc/learnapp/{LICENSE,copyright,svgmoji-noto.LICENSE}
# The fonts are not installed: the package depends on the system's font packages and the window
# finds them through fontconfig.

include(GNUInstallDirs)

set(LEARNAPP_DESKTOP_BUILDS letters numbers launcher)
set(packaging "${PROJECT_SOURCE_DIR}/packaging")

find_program(LEARNAPP_HELP2MAN help2man)
if(NOT LEARNAPP_HELP2MAN)
  message(FATAL_ERROR "help2man was not found: the man page is made with it. "
                      "Install the Debian package help2man (tools/setup.sh installs everything the build needs).")
endif()
find_program(LEARNAPP_GZIP gzip REQUIRED)

# Icons: the drawings as they are, and a 256 px PNG of each, which the window also shows (the
# program reads <content>/icons/).
set(icon_outputs)
foreach(build IN LISTS LEARNAPP_DESKTOP_BUILDS)
  set(svg "${packaging}/icons/org.learnapp.${build}.svg")
  set(png "${PROJECT_BINARY_DIR}/content/icons/org.learnapp.${build}.png")
  add_custom_command(OUTPUT "${png}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${PROJECT_BINARY_DIR}/content/icons"
    COMMAND ${LEARNAPP_RSVG_CONVERT} -w 256 -h 256 -o "${png}" "${svg}"
    DEPENDS "${svg}"
    COMMENT "Rasterising the icon of the ${build} build"
    VERBATIM)
  list(APPEND icon_outputs "${png}")
  install(FILES "${svg}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
  install(FILES "${png}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps")
  install(FILES "${packaging}/org.learnapp.${build}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
  install(FILES "${packaging}/org.learnapp.${build}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
endforeach()

# The man page, from the program's own --help and --version.
set(man "${PROJECT_BINARY_DIR}/man/learnapp.1")
add_custom_command(OUTPUT "${man}.gz"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${PROJECT_BINARY_DIR}/man"
  COMMAND ${LEARNAPP_HELP2MAN} --no-info --section=1 "--name=learning games for pre-school children"
          --output=${man} $<TARGET_FILE:learnapp>
  COMMAND ${LEARNAPP_GZIP} -9nf "${man}"
  DEPENDS learnapp
  COMMENT "Making the man page learnapp.1"
  VERBATIM)
add_custom_target(learnapp_install_files ALL DEPENDS ${icon_outputs} "${man}.gz")
# The window shows its build's icon, so the program alone (./run) brings the icons too.
add_custom_target(learnapp_icons DEPENDS ${icon_outputs})
add_dependencies(learnapp learnapp_icons)

install(TARGETS learnapp RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
foreach(folder Audio loc pictures icons)
  install(DIRECTORY "${PROJECT_BINARY_DIR}/content/${folder}" DESTINATION "${CMAKE_INSTALL_DATADIR}/learnapp")
endforeach()
install(FILES "${man}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" "${packaging}/copyright" DESTINATION "${CMAKE_INSTALL_DOCDIR}")
install(FILES "${PROJECT_BINARY_DIR}/_deps/noto/package/LICENSE" DESTINATION "${CMAKE_INSTALL_DOCDIR}"
  RENAME svgmoji-noto.LICENSE)

# The Debian package. Its library dependencies come from dpkg-shlibdeps, run on the program by
# DebLibraryDepends.cmake after CPack has staged the files; the fonts and the link opener are
# named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME learnapp)
set(CPACK_PACKAGE_VENDOR "The learnapp developers")
set(CPACK_PACKAGE_CONTACT "The learnapp developers <developers@learnapp.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "learning games for pre-school children: letters and numbers")
set(CPACK_PACKAGE_DESCRIPTION "A letters game and a numbers game in which the character Tobbu rides a train \
from task to task, with real voices in English, Finnish, Russian and Japanese, a parents' area behind an \
arithmetic gate and a launcher with player groups for families and schools.")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PRE_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/DebLibraryDepends.cmake")
set(CPACK_LEARNAPP_PROGRAM "${CMAKE_INSTALL_BINDIR}/learnapp")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-ipafont-gothic, xdg-utils")
include(CPack)

# The translators' template of the localisation tables (tools/make-pot.sh): <build>/loc/learnapp.pot.
find_program(LEARNAPP_XGETTEXT xgettext)
if(NOT LEARNAPP_XGETTEXT)
  message(FATAL_ERROR "xgettext was not found: the translators' template is made with it. "
                      "Install the Debian package gettext (tools/setup.sh installs everything the build needs).")
endif()
set(pot_sources)
foreach(folder core letters numbers parents services ui localisation content app)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
  list(APPEND pot_sources ${found})
endforeach()
set(pot "${PROJECT_BINARY_DIR}/loc/learnapp.pot")
add_custom_command(OUTPUT "${pot}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${PROJECT_BINARY_DIR}/loc"
  COMMAND bash "${PROJECT_SOURCE_DIR}/tools/make-pot.sh" "${pot}" "${PROJECT_SOURCE_DIR}/content/loc/EN.po" ${pot_sources}
  DEPENDS "${PROJECT_SOURCE_DIR}/tools/make-pot.sh" "${PROJECT_SOURCE_DIR}/content/loc/EN.po" ${pot_sources}
  COMMENT "Making the translators' template learnapp.pot"
  VERBATIM)
add_custom_target(learnapp_pot ALL DEPENDS "${pot}")
