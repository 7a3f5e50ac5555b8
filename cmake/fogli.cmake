# Reading workbooks (src/foglio): Debian's minizip for the zip archive and
# expat for its XML, linked statically where their static libraries stand
# (libminizip-dev and libexpat1-dev on Debian; for Windows, built from
# Debian's source by windows/lettura_mingw.sh into the folder of the Windows
# libxlsxwriter, which the MinGW toolchain searches). Without them the program
# still builds, and a workbook given as results file is refused with a message.
option(TABULON_FOGLI "Read workbooks (xlsx, ods) as results files" ON)
set(TABULON_CON_FOGLI OFF)
if(TABULON_FOGLI)
  find_path(TABULON_MINIZIP_INCLUDE unzip.h PATH_SUFFIXES minizip)
  find_path(TABULON_EXPAT_INCLUDE expat.h)
  find_library(TABULON_MINIZIP_LIB NAMES libminizip.a minizip)
  find_library(TABULON_EXPAT_LIB NAMES libexpat.a expat)
  find_library(TABULON_ZLIB_LIB NAMES libz.a z)
  if(TABULON_MINIZIP_INCLUDE AND TABULON_EXPAT_INCLUDE AND TABULON_MINIZIP_LIB AND
     TABULON_EXPAT_LIB AND TABULON_ZLIB_LIB)
    set(TABULON_CON_FOGLI ON)
    target_compile_definitions(tabulon_nucleo PUBLIC TABULON_FOGLI XML_STATIC)
    target_include_directories(tabulon_nucleo PRIVATE ${TABULON_MINIZIP_INCLUDE} ${TABULON_EXPAT_INCLUDE})
    target_link_libraries(tabulon_nucleo PUBLIC ${TABULON_MINIZIP_LIB} ${TABULON_EXPAT_LIB}
      ${TABULON_ZLIB_LIB})
    message(STATUS "Workbook reading: ${TABULON_MINIZIP_LIB}, ${TABULON_EXPAT_LIB}")
  else()
    message(STATUS "minizip or expat not found: the program will read no workbook")
  endif()
endif()
