# Reading workbooks (src/foglio): Debian's minizip for the zip archive and
# expat for its XML, linked statically where their static libraries stand
# (libminizip-dev and libexpat1-dev on Debian; for Windows, built from
# Debian's source by windows/lettura_mingw.sh into the folder that
# TABULON_LETTURA_RADICE names). Without them the program
# still builds, and a workbook given as results file is refused with a message.
option(TABULON_FOGLI "Read workbooks (xlsx, ods) as results files" ON)
# In the cache, so that the Windows checks (mk/windows.mk) can tell.
set(TABULON_CON_FOGLI OFF CACHE INTERNAL "Workbooks are read")
set(TABULON_LETTURA_RADICE "" CACHE PATH
  "Folder holding minizip and expat built for a cross build (windows/lettura_mingw.sh)")
set(tabulon_dove_lettura "")
if(TABULON_LETTURA_RADICE)
  set(tabulon_dove_lettura PATHS ${TABULON_LETTURA_RADICE} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
endif()
if(TABULON_FOGLI)
  find_path(TABULON_MINIZIP_INCLUDE unzip.h PATH_SUFFIXES include/minizip minizip ${tabulon_dove_lettura})
  find_path(TABULON_EXPAT_INCLUDE expat.h PATH_SUFFIXES include ${tabulon_dove_lettura})
  find_library(TABULON_MINIZIP_LIB NAMES libminizip.a minizip PATH_SUFFIXES lib ${tabulon_dove_lettura})
  find_library(TABULON_EXPAT_LIB NAMES libexpat.a expat PATH_SUFFIXES lib ${tabulon_dove_lettura})
  find_library(TABULON_ZLIB_LIB NAMES libz.a z)
  if(TABULON_MINIZIP_INCLUDE AND TABULON_EXPAT_INCLUDE AND TABULON_MINIZIP_LIB AND
     TABULON_EXPAT_LIB AND TABULON_ZLIB_LIB)
    set(TABULON_CON_FOGLI ON CACHE INTERNAL "Workbooks are read")
    target_compile_definitions(tabulon_nucleo PUBLIC TABULON_FOGLI XML_STATIC)
    target_include_directories(tabulon_nucleo PRIVATE ${TABULON_MINIZIP_INCLUDE} ${TABULON_EXPAT_INCLUDE})
    target_link_libraries(tabulon_nucleo PUBLIC ${TABULON_MINIZIP_LIB} ${TABULON_EXPAT_LIB}
      ${TABULON_ZLIB_LIB})
    message(STATUS "Workbook reading: ${TABULON_MINIZIP_LIB}, ${TABULON_EXPAT_LIB}")
  else()
    message(STATUS "minizip or expat not found: the program will read no workbook")
  endif()
endif()
