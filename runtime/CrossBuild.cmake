# The Linux build cross-builds this folder for Windows with MinGW-w64, as a project of
# its own (with the test scripts' helper programs), and places the programs beside
# glimforge. Without MinGW-w64 it warns, and packages get no host, runtime or control.
find_program(GLIMVANE_MINGW_CXX x86_64-w64-mingw32-g++-posix)
if(NOT GLIMVANE_MINGW_CXX)
  message(WARNING "MinGW-w64 (Debian package g++-mingw-w64-x86-64-posix) is missing: the screen "
                  "saver's programs are not built, and packages get no host, runtime or closing "
                  "control. Install it (scripts/setup-debian.sh does).")
  return()
endif()

include(ExternalProject)
set(GLIMVANE_WINDOWS_BUILD ${CMAKE_CURRENT_BINARY_DIR}/windows)
ExternalProject_Add(glimvane_programs
  SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR}
  BINARY_DIR ${GLIMVANE_WINDOWS_BUILD}
  CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw-w64-x86_64.toolchain.cmake
             -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE} -DGLIMFORGE_VERSION=${PROJECT_VERSION}
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON  # its own build decides what changed
  BUILD_BYPRODUCTS ${GLIMVANE_WINDOWS_BUILD}/Glimvane.scr ${GLIMVANE_WINDOWS_BUILD}/glimvane.dll
                   ${GLIMVANE_WINDOWS_BUILD}/qmkinetx.ocx)
if(TARGET glimforge)
  include(${CMAKE_CURRENT_LIST_DIR}/Placement.cmake)
  glimvane_place_programs(glimvane_programs ${GLIMVANE_WINDOWS_BUILD}/Glimvane.scr
    ${GLIMVANE_WINDOWS_BUILD}/glimvane.dll ${GLIMVANE_WINDOWS_BUILD}/qmkinetx.ocx)
endif()
