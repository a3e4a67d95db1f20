# Cross build for Windows with Debian's MinGW-w64, POSIX threads (which give GoogleTest
# and Qt the standard threads they expect), static programs. Used for the Qt build
# (scripts/build-qt-windows.sh), the whole program (scripts/build-windows.sh) and the
# core alone (scripts/test-windows.sh, with -DGLIMFORGE_CORE_ONLY=ON).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries and headers come from MinGW's own folder or from the Windows prefixes
# named in GLIMFORGE_WINDOWS_PREFIXES (the static Qt), never from the build
# machine's /usr; programs (makensis, Qt's host tools) come from the build machine.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GLIMFORGE_WINDOWS_PREFIXES)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${GLIMFORGE_WINDOWS_PREFIXES})
list(APPEND CMAKE_PREFIX_PATH ${GLIMFORGE_WINDOWS_PREFIXES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Self-contained programs: no MinGW runtime DLL beside them (-static-runtime of Qt's
# own build does not pass this on to programs).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
