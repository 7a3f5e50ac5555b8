# Cross build of tabulon.exe for 64-bit Windows with Debian's MinGW-w64
# compilers (package g++-mingw-w64-x86-64):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw64.cmake -DTABULON_TESTS=OFF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TABULON_MINGW_TRIPLETTA x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TABULON_MINGW_TRIPLETTA}-gcc)
set(CMAKE_CXX_COMPILER ${TABULON_MINGW_TRIPLETTA}-g++)
set(CMAKE_RC_COMPILER ${TABULON_MINGW_TRIPLETTA}-windres)

# Headers and libraries come only from the MinGW sysroot, never from the host;
# programs (the compilers themselves) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${TABULON_MINGW_TRIPLETTA})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libxlsxwriter built for Windows by windows/xlsxwriter_mingw.sh: make windows
# passes the folder of its xlsxwriter.pc (TABULON_XLSXWRITER_PC, which
# cmake/xlsxwriter.cmake hands to pkg-config). Its installation is searched
# as the MinGW sysroot is, so that its static library is found there. The
# test projects CMake makes read this file again: they get the folder too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TABULON_XLSXWRITER_PC)
if(TABULON_XLSXWRITER_PC)
  get_filename_component(TABULON_XLSXWRITER_RADICE "${TABULON_XLSXWRITER_PC}/../.." ABSOLUTE)
  list(APPEND CMAKE_FIND_ROOT_PATH ${TABULON_XLSXWRITER_RADICE})
endif()

# One self-contained .exe: libgcc, libstdc++ and winpthread linked in, so that
# users need none of the MinGW DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# The unit tests need a GoogleTest built for Windows, which Debian does not
# ship; the Windows build is checked end to end from the host instead.
set(TABULON_TESTS OFF CACHE BOOL "Build the tests")
