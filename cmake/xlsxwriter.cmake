# libxlsxwriter, found with pkg-config. A static libxlsxwriter.a beside its
# xlsxwriter.pc (built from Debian's source by cmake/xlsxwriter_debian.sh for
# this machine or for Windows; TABULON_XLSXWRITER_PC names its lib/pkgconfig)
# is linked statically with what its .pc says it needs; otherwise Debian's
# shared library (libxlsxwriter-dev), and TABULON_XLSX_CONDIVISA tells the
# program's link so.
option(TABULON_XLSX "Write workbooks (--formato=xlsx) with libxlsxwriter" ON)
set(TABULON_XLSX_CONDIVISA OFF)
set(TABULON_CON_XLSX OFF)
set(TABULON_XLSXWRITER_PC "" CACHE PATH
  "Folder holding the xlsxwriter.pc to use (a cross build's own libxlsxwriter)")
if(TABULON_XLSXWRITER_PC)
  set(ENV{PKG_CONFIG_LIBDIR} "${TABULON_XLSXWRITER_PC}")
elseif(CMAKE_CROSSCOMPILING)
  # A cross build takes the target's libraries, never the host's.
  set(ENV{PKG_CONFIG_LIBDIR} "${CMAKE_FIND_ROOT_PATH}/lib/pkgconfig")
endif()
if(TABULON_XLSX)
  find_package(PkgConfig QUIET)
  if(PKG_CONFIG_FOUND)
    pkg_check_modules(XLSXWRITER QUIET xlsxwriter)
  endif()
endif()
if(TABULON_XLSX AND XLSXWRITER_FOUND)
  find_library(TABULON_XLSXWRITER_STATICA NAMES libxlsxwriter.a
    HINTS ${XLSXWRITER_LIBRARY_DIRS} ${XLSXWRITER_STATIC_LIBRARY_DIRS} NO_DEFAULT_PATH)
  set(TABULON_CON_XLSX ON)
  target_compile_definitions(tabulon_nucleo PUBLIC TABULON_XLSX)
  target_include_directories(tabulon_nucleo PUBLIC ${XLSXWRITER_INCLUDE_DIRS})
  if(TABULON_XLSXWRITER_STATICA AND TABULON_STATICO)
    target_link_directories(tabulon_nucleo PUBLIC ${XLSXWRITER_STATIC_LIBRARY_DIRS})
    target_link_libraries(tabulon_nucleo PUBLIC ${TABULON_XLSXWRITER_STATICA}
      ${XLSXWRITER_STATIC_LIBRARIES})
    # Its rewinds of the temporary files go through a check of each stream
    # (src/scrittura/xlsx_spazio.h): the library itself ignores their failures.
    target_link_options(tabulon_nucleo PUBLIC -Wl,--wrap=rewind)
    target_compile_definitions(tabulon_nucleo PUBLIC TABULON_XLSX_CONTROLLO)
    message(STATUS "libxlsxwriter: ${TABULON_XLSXWRITER_STATICA}, linked statically")
  else()
    target_link_directories(tabulon_nucleo PUBLIC ${XLSXWRITER_LIBRARY_DIRS})
    target_link_libraries(tabulon_nucleo PUBLIC ${XLSXWRITER_LIBRARIES})
    set(TABULON_XLSX_CONDIVISA ON)
    message(STATUS "libxlsxwriter ${XLSXWRITER_VERSION}: the shared library")
  endif()
else()
  message(STATUS "libxlsxwriter not found: the program will write no workbook")
endif()
