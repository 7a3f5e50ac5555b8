# The Windows package's own programs, built with tabulon.exe by the MinGW
# cross build: the drop targets (one program, copied under each target's
# name), and the stand-ins its check under Wine starts.
if(WIN32)
  file(GLOB TABULON_BERSAGLIO CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/windows/bersagli/*.cpp)
  add_executable(bersaglio ${TABULON_BERSAGLIO})
  target_include_directories(bersaglio PRIVATE ${PROJECT_SOURCE_DIR}/windows/bersagli)
  # only the console layer of the program's own library
  target_link_libraries(bersaglio PRIVATE tabulon_nucleo)
  target_link_options(bersaglio PRIVATE -municode -static)

  set(TABULON_PROVE_WINDOWS come_explorer finto_tabulon tieni_aperto leggi_versione)
  foreach(prova ${TABULON_PROVE_WINDOWS})
    add_executable(${prova} ${PROJECT_SOURCE_DIR}/windows/prove/${prova}.cpp)
    target_link_options(${prova} PRIVATE -municode -static)
  endforeach()
  target_link_libraries(leggi_versione PRIVATE version shell32)
  add_custom_target(windows_prove DEPENDS ${TABULON_PROVE_WINDOWS})
endif()

# Icon, version information and manifest of the package's programs
# (windows/risorse): the icon is drawn at build time, the version is the
# project's.
if(WIN32)
  enable_language(RC)
  find_program(TABULON_PYTHON3 NAMES python3 REQUIRED)
  set(TABULON_ICONA ${PROJECT_BINARY_DIR}/tabulon.ico)
  set(TABULON_MANIFESTO ${PROJECT_SOURCE_DIR}/windows/risorse/tabulon.manifest)
  add_custom_command(OUTPUT ${TABULON_ICONA}
    COMMAND ${TABULON_PYTHON3} ${PROJECT_SOURCE_DIR}/windows/risorse/icona.py ${TABULON_ICONA}
    DEPENDS ${PROJECT_SOURCE_DIR}/windows/risorse/icona.py
    COMMENT "tabulon.ico")
  add_custom_target(tabulon_icona DEPENDS ${TABULON_ICONA})

  function(tabulon_risorse bersaglio nome_interno descrizione)
    set(TABULON_NOME_INTERNO ${nome_interno})
    set(TABULON_DESCRIZIONE ${descrizione})
    set(rc ${PROJECT_BINARY_DIR}/risorse_${bersaglio}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/windows/risorse/programma.rc.in ${rc} @ONLY)
    target_sources(${bersaglio} PRIVATE ${rc})
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${TABULON_ICONA};${TABULON_MANIFESTO}")
    add_dependencies(${bersaglio} tabulon_icona)
  endfunction()
  tabulon_risorse(tabulon tabulon "Tabulon, le classifiche dei tornei Vantorix")
  tabulon_risorse(bersaglio bersaglio "Tabulon: trascinate qui i file dei risultati")
endif()

# The Windows organiser's manual (windows/manuale_windows.py): the Windows
# chapter first, the example files it names in the zip's esempi folder, the
# zip's name of this version; with the list of those files for the zip.
if(WIN32 AND TABULON_PANDOC)
  set(TABULON_MANUALE_WINDOWS_MD ${PROJECT_BINARY_DIR}/manuale_windows.md)
  set(TABULON_MANUALE_WINDOWS ${PROJECT_BINARY_DIR}/Manuale-windows.html)
  set(TABULON_ESEMPI_MANUALE ${PROJECT_BINARY_DIR}/esempi_manuale.txt)
  add_custom_command(OUTPUT ${TABULON_MANUALE_WINDOWS} ${TABULON_ESEMPI_MANUALE}
    COMMAND ${TABULON_PYTHON3} ${PROJECT_SOURCE_DIR}/windows/manuale_windows.py
            ${PROJECT_SOURCE_DIR}/docs/MANUALE.md ${PROJECT_SOURCE_DIR} ${PROJECT_VERSION}
            ${TABULON_MANUALE_WINDOWS_MD} ${TABULON_ESEMPI_MANUALE}
    COMMAND ${TABULON_PANDOC} ${TABULON_PANDOC_PAGINA}
            --output=${TABULON_MANUALE_WINDOWS} ${TABULON_MANUALE_WINDOWS_MD}
    DEPENDS ${PROJECT_SOURCE_DIR}/docs/MANUALE.md ${PROJECT_SOURCE_DIR}/windows/manuale_windows.py
    COMMENT "Manuale-windows.html da docs/MANUALE.md")
  add_custom_target(manuale_windows DEPENDS ${TABULON_MANUALE_WINDOWS})
endif()

# On every build with tests, the Windows manual made and checked as the
# package makes it, so that a change of docs/MANUALE.md that breaks it shows
# without the cross build.
find_program(TABULON_PANDOC_PROVA pandoc)
if(TABULON_TESTS AND TABULON_PANDOC_PROVA AND EXISTS /usr/bin/python3)
  add_test(NAME manuale_windows
    COMMAND bash ${PROJECT_SOURCE_DIR}/windows/prova_manuale_windows.sh ${PROJECT_SOURCE_DIR}
      ${PROJECT_BINARY_DIR}/manuale_windows ${PROJECT_VERSION})
  add_test(NAME manuale_windows_trasformazione
    COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tests/windows/manuale_windows_test.py
      ${PROJECT_SOURCE_DIR})
endif()
