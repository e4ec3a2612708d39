# The content pipeline: turns the source content folder into <build>/content, the folder the app
# and the tests read. learnapp_content(<source folder>) adds the target content_data (part of
# ALL) that
#   - speaks every voice script Audio/<Game>/<LANG>.tsv with espeak-ng into Audio/<Game>/<LANG>/,
#   - synthesises every sound script Audio/<Game>/SFX.tsv and Music.tsv with sox into
#     Audio/<Game>/SFX/ and Audio/<Game>/Music/,
#   - copies the localisation tables loc/*.po and the pictures pictures/**.png,
#   - rasterises the pictures of things that pictures/pictures.tsv names (Noto emoji artwork
#     from the npm package @svgmoji/noto, fetched once into <build>/_deps/noto, and our own
#     drawings pictures/drawn/*.svg) with tools/pictures.sh into pictures/<atlas>/,
#   - copies the fonts the desktop front end draws with into fonts/.
# Each script is one build step (tools/clips.sh) that remakes only the clips of changed lines.
# New files are found by the next build (CONFIGURE_DEPENDS); the outputs of files that went are
# removed when the build configures again.

find_program(LEARNAPP_ESPEAK_NG espeak-ng)
if(NOT LEARNAPP_ESPEAK_NG)
  message(FATAL_ERROR "espeak-ng was not found: the voice clips are made with it. "
                      "Install the Debian package espeak-ng (tools/setup.sh installs everything the build needs).")
endif()
find_program(LEARNAPP_SOX sox)
if(NOT LEARNAPP_SOX)
  message(FATAL_ERROR "sox was not found: the sound effects and music are made with it. "
                      "Install the Debian package sox (tools/setup.sh installs everything the build needs).")
endif()

# The Noto emoji artwork (Apache-2.0): the npm package, pinned by version and SHA-512.
set(LEARNAPP_NOTO_VERSION "3.2.0")
set(LEARNAPP_NOTO_SHA512
    "260b4d722074ea13032353dbd4dd8880b878e1744c65450dc0100dce36398d74cfa8e0aed40d55037e4436f52c46111464e9bc23e85b740107930315ab12de21")
find_program(LEARNAPP_RSVG_CONVERT rsvg-convert)
if(NOT LEARNAPP_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert was not found: the pictures are rasterised with it. "
                      "Install the Debian package librsvg2-bin (tools/setup.sh installs everything the build needs).")
endif()

# Fonts by the name the front end asks for, and the Debian package that has each.
set(LEARNAPP_FONTS
  "DejaVuSans.ttf|/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf|fonts-dejavu-core"
  "DejaVuSans-Bold.ttf|/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf|fonts-dejavu-core"
  "ipag.ttf|/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf|fonts-ipafont-gothic")

# Removes the files of <out> (relative paths under it matching the globs) that are not in keep.
function(_learnapp_remove_stale out keep)
  file(GLOB_RECURSE present RELATIVE "${out}" ${ARGN})
  foreach(file IN LISTS present)
    if(NOT file IN_LIST keep)
      file(REMOVE "${out}/${file}")
    endif()
  endforeach()
endfunction()

# Copies each source file (relative to source) to the same place under out; outputs in outputs_var.
function(_learnapp_copy_files source out files outputs_var)
  set(outputs)
  foreach(file IN LISTS files)
    add_custom_command(OUTPUT "${out}/${file}"
      COMMAND ${CMAKE_COMMAND} -E copy "${source}/${file}" "${out}/${file}"
      DEPENDS "${source}/${file}"
      COMMENT "Copying content ${file}"
      VERBATIM)
    list(APPEND outputs "${out}/${file}")
  endforeach()
  set(${outputs_var} ${outputs} PARENT_SCOPE)
endfunction()

function(learnapp_content source)
  set(out "${PROJECT_BINARY_DIR}/content")
  set(state "${PROJECT_BINARY_DIR}/CMakeFiles/content_data.dir")
  set(generator "${PROJECT_SOURCE_DIR}/tools/clips.sh")
  set(outputs)

  # Sound and voice scripts.
  file(GLOB scripts CONFIGURE_DEPENDS RELATIVE "${source}" "${source}/Audio/*/*.tsv")
  list(SORT scripts)
  set(manifests)
  foreach(script IN LISTS scripts)
    get_filename_component(folder "${script}" DIRECTORY)   # Audio/<Game>
    get_filename_component(stem "${script}" NAME_WE)        # LANG, SFX or Music
    if(stem STREQUAL "SFX" OR stem STREQUAL "Music")
      set(arguments sound)
      set(what "sounds")
    else()
      set(arguments voice)
      set(what "voice clips")
    endif()
    set(stamp "${state}/${folder}/${stem}.stamp")
    list(APPEND arguments "${source}/${script}" "${out}/${folder}/${stem}" "${state}/${folder}/${stem}")
    if(what STREQUAL "voice clips")
      list(APPEND arguments "${stem}")
    endif()
    add_custom_command(OUTPUT "${stamp}"
      COMMAND bash "${generator}" ${arguments}
      DEPENDS "${source}/${script}" "${generator}"
      COMMENT "Making the ${what} of ${script}"
      VERBATIM)
    list(APPEND outputs "${stamp}")
    list(APPEND manifests "${folder}/${stem}.manifest")
  endforeach()
  # A script that went takes its clips with it.
  file(GLOB_RECURSE old_manifests RELATIVE "${state}" "${state}/Audio/*.manifest")
  foreach(manifest IN LISTS old_manifests)
    if(NOT manifest IN_LIST manifests)
      string(REGEX REPLACE "\\.manifest$" "" clips "${manifest}")
      file(REMOVE_RECURSE "${out}/${clips}")
      file(REMOVE "${state}/${manifest}" "${state}/${clips}.stamp")
    endif()
  endforeach()

  # Pictures of things: fetched once, then rasterised by the table (only changed rows again).
  set(noto "${PROJECT_BINARY_DIR}/_deps/noto")
  set(picture_tool "${PROJECT_SOURCE_DIR}/tools/pictures.sh")
  add_custom_command(OUTPUT "${noto}/symbols.stamp"
    COMMAND bash "${picture_tool}" fetch "${noto}" "${LEARNAPP_NOTO_VERSION}" "${LEARNAPP_NOTO_SHA512}"
    DEPENDS "${picture_tool}"
    COMMENT "Fetching the Noto emoji artwork (@svgmoji/noto ${LEARNAPP_NOTO_VERSION})"
    VERBATIM)
  set(picture_table "${source}/pictures/pictures.tsv")
  set(picture_sizes "${source}/pictures/sizes.tsv")
  file(GLOB drawings CONFIGURE_DEPENDS "${source}/pictures/drawn/*.svg")
  add_custom_command(OUTPUT "${state}/pictures.stamp"
    COMMAND bash "${picture_tool}" make "${picture_table}" "${picture_sizes}" "${noto}/symbols"
            "${source}/pictures/drawn" "${out}/pictures" "${state}/pictures"
    COMMAND ${CMAKE_COMMAND} -E touch "${state}/pictures.stamp"
    DEPENDS "${picture_tool}" "${picture_table}" "${picture_sizes}" ${drawings} "${noto}/symbols.stamp"
    COMMENT "Making the pictures of ${picture_table}"
    VERBATIM)
  list(APPEND outputs "${state}/pictures.stamp")
  # The table's pictures are the tool's to keep or remove.
  set(made_pictures)
  file(STRINGS "${picture_table}" rows ENCODING UTF-8 REGEX "^[^#\t ][^\t]*\t")
  foreach(row IN LISTS rows)
    string(REGEX REPLACE "\t.*" "" name "${row}")
    list(APPEND made_pictures "pictures/${name}.png")
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${picture_table}")

  # Localisation tables and pictures, copied as they are.
  file(GLOB tables CONFIGURE_DEPENDS RELATIVE "${source}" "${source}/loc/*.po")
  file(GLOB_RECURSE pictures CONFIGURE_DEPENDS RELATIVE "${source}" "${source}/pictures/*.png")
  _learnapp_remove_stale("${out}" "${tables}" "${out}/loc/*.po")
  _learnapp_remove_stale("${out}" "${pictures};${made_pictures}" "${out}/pictures/*.png")
  _learnapp_copy_files("${source}" "${out}" "${tables}" table_copies)
  _learnapp_copy_files("${source}" "${out}" "${pictures}" picture_copies)
  list(APPEND outputs ${table_copies} ${picture_copies})

  # Fonts at a fixed place under the content folder.
  foreach(font IN LISTS LEARNAPP_FONTS)
    string(REPLACE "|" ";" font "${font}")
    list(GET font 0 name)
    list(GET font 1 file)
    list(GET font 2 package)
    if(NOT EXISTS "${file}")
      message(FATAL_ERROR "Font ${file} was not found: the app draws its texts with it. "
                          "Install the Debian package ${package} (tools/setup.sh installs everything the build needs).")
    endif()
    add_custom_command(OUTPUT "${out}/fonts/${name}"
      COMMAND ${CMAKE_COMMAND} -E copy "${file}" "${out}/fonts/${name}"
      DEPENDS "${file}"
      COMMENT "Copying font ${name}"
      VERBATIM)
    list(APPEND outputs "${out}/fonts/${name}")
  endforeach()

  add_custom_target(content_data ALL DEPENDS ${outputs})
  # The clips are not outputs the build knows one by one; cleaning takes them and their records.
  set_property(TARGET content_data APPEND PROPERTY ADDITIONAL_CLEAN_FILES "${out}/Audio" "${state}")
endfunction()
