# Installation: the program, its man page, the manual and the example tournament.
include(GNUInstallDirs)

install(TARGETS tabulon RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/man/tabulon.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/docs/MANUALE.md ${PROJECT_SOURCE_DIR}/esempi/torneo.txt
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/tabulon)
# The small files the manual's examples use.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/esempi/
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/tabulon/esempi FILES_MATCHING PATTERN "*.txt"
        PATTERN "*.xlsx")

if(TABULON_TESTS)
  add_test(NAME installazione
    COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR} -DPREFISSO=${PROJECT_BINARY_DIR}/prova-installazione
            -DMANUALE_HTML=$<BOOL:${TABULON_PANDOC}>
            -P ${PROJECT_SOURCE_DIR}/tests/installazione.cmake)
endif()
