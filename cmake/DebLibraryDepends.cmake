# CPack pre-build script (cmake/Install.cmake): the Debian package's library dependencies, from
# dpkg-shlibdeps run on the program it ships. CPack's own way (CPACK_DEBIAN_PACKAGE_SHLIBDEPS)
# first runs `file` on every file of the package to find the programs, two processes for each of
# some 1,500 voice clips and pictures: most of the time the package took to make.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
find_program(LEARNAPP_SHLIBDEPS dpkg-shlibdeps)
if(NOT LEARNAPP_SHLIBDEPS)
  message(FATAL_ERROR "dpkg-shlibdeps is missing (Debian package dpkg-dev): it names the package's libraries")
endif()
set(program "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_LEARNAPP_PROGRAM}")
# dpkg-shlibdeps wants a debian/control in its working folder; an empty one, outside the package.
set(scratch "${CPACK_TEMPORARY_DIRECTORY}.shlibdeps")
file(REMOVE_RECURSE "${scratch}")
file(WRITE "${scratch}/debian/control" "")
execute_process(COMMAND "${LEARNAPP_SHLIBDEPS}" --ignore-missing-info -O "${program}"
  WORKING_DIRECTORY "${scratch}" OUTPUT_VARIABLE found ERROR_VARIABLE errors RESULT_VARIABLE result
  OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REMOVE_RECURSE "${scratch}")
if(NOT result EQUAL 0 OR NOT found MATCHES "shlibs:Depends=.")
  message(FATAL_ERROR "dpkg-shlibdeps found no libraries for ${program}: ${errors}")
endif()
string(REGEX REPLACE "^.*shlibs:Depends=" "" libraries "${found}")
string(REGEX REPLACE "\n.*$" "" libraries "${libraries}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${libraries}")
