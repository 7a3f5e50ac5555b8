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
    # A copy of the archive whose calls of rewind, malloc, calloc and realloc
    # go to the program's checks (src/scrittura/xlsx_libreria.h): the library
    # ignores the failed writes of its temporary files and crashes when its
    # memory runs out.
    set(TABULON_XLSXWRITER_ARCHIVIO ${TABULON_XLSXWRITER_STATICA})
    # The archive carries its own copy of minizip's writer, and the workbook
    # reader links Debian's minizip: the same names from two copies, of which
    # the linker would take one for both. The library's copy gets names of its
    # own.
    set(tabulon_zip_interno call_zopen64 call_zseek64 call_ztell64 fill_fopen64_filefunc
      fill_fopen_filefunc fill_zlib_filefunc64_32_def_from_filefunc32 zipClose
      zipCloseFileInZip zipCloseFileInZipRaw zipCloseFileInZipRaw64 zipOpen zipOpen2
      zipOpen2_64 zipOpen3 zipOpen64 zipOpenNewFileInZip zipOpenNewFileInZip2
      zipOpenNewFileInZip2_64 zipOpenNewFileInZip3 zipOpenNewFileInZip3_64
      zipOpenNewFileInZip4 zipOpenNewFileInZip4_64 zipOpenNewFileInZip64
      zipRemoveExtraInfoBlock zipWriteInFileInZip zip_copyright)
    set(tabulon_nomi_zip)
    foreach(nome ${tabulon_zip_interno})
      list(APPEND tabulon_nomi_zip --redefine-sym ${nome}=TabulonXlsx_${nome})
    endforeach()
    if(CMAKE_OBJCOPY)
      set(TABULON_XLSXWRITER_ARCHIVIO ${CMAKE_BINARY_DIR}/libxlsxwriter_controllata.a)
      add_custom_command(OUTPUT ${TABULON_XLSXWRITER_ARCHIVIO}
        COMMAND ${CMAKE_OBJCOPY} --redefine-sym rewind=TabulonRiavvolgiXlsx
          --redefine-sym malloc=TabulonMallocXlsx --redefine-sym calloc=TabulonCallocXlsx
          --redefine-sym realloc=TabulonReallocXlsx ${tabulon_nomi_zip}
          ${TABULON_XLSXWRITER_STATICA} ${TABULON_XLSXWRITER_ARCHIVIO}
        DEPENDS ${TABULON_XLSXWRITER_STATICA} VERBATIM)
      add_custom_target(xlsxwriter_controllata DEPENDS ${TABULON_XLSXWRITER_ARCHIVIO})
      add_dependencies(tabulon_nucleo xlsxwriter_controllata)
    endif()
    target_link_directories(tabulon_nucleo PUBLIC ${XLSXWRITER_STATIC_LIBRARY_DIRS})
    target_link_libraries(tabulon_nucleo PUBLIC ${TABULON_XLSXWRITER_ARCHIVIO}
      ${XLSXWRITER_STATIC_LIBRARIES})
    message(STATUS "libxlsxwriter: ${TABULON_XLSXWRITER_ARCHIVIO}, linked statically")
  else()
    target_link_directories(tabulon_nucleo PUBLIC ${XLSXWRITER_LIBRARY_DIRS})
    target_link_libraries(tabulon_nucleo PUBLIC ${XLSXWRITER_LIBRARIES})
    set(TABULON_XLSX_CONDIVISA ON)
    message(STATUS "libxlsxwriter ${XLSXWRITER_VERSION}: the shared library")
  endif()
  # Only the copy of the static archive reaches the library's temporary files
  # and allocations: any other build writes workbooks as the library alone does.
  if(NOT TABULON_XLSXWRITER_ARCHIVIO OR TABULON_XLSXWRITER_ARCHIVIO STREQUAL TABULON_XLSXWRITER_STATICA)
    message(WARNING "libxlsxwriter is linked without the program's checks (this needs its static "
      "library, a static link and objcopy): a workbook whose temporary files lose a write, or "
      "whose library runs out of memory, is not caught")
  endif()
else()
  message(STATUS "libxlsxwriter not found: the program will write no workbook")
endif()
