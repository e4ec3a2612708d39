# Every folder is one static library made of the sources found in it, so adding a component is
# adding its two files.
function(learnapp_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB found CONFIGURE_DEPENDS "${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# One test program per folder of tests/; CTest sees every test case on its own.
function(learnapp_tests name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB found CONFIGURE_DEPENDS "${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE test_support ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "LEARNAPP_CONTENT=${PROJECT_BINARY_DIR}/content")
endfunction()

# A library whose files register themselves (layouts in content/Registry.h) and so must be linked
# whole: learnapp_library(<name> ...) plus the interface <name>_whole that links it so. Link the
# _whole targets only (of this library and of those below it in DEPS), so each program gets just
# the layouts it needs and a change to one game's layouts relinks only that game's programs.
function(learnapp_registering_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  learnapp_library(${name} DIRS ${ARG_DIRS} DEPS ${ARG_DEPS})
  add_library(${name}_whole INTERFACE)
  target_link_libraries(${name}_whole INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>")
endfunction()
