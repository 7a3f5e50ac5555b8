# The manual as one page for the browser, made from docs/MANUALE.md at build
# time by pandoc (with GitHub's rules for the headings' anchors, which the
# manual's links follow), installed beside it and packed for Windows. Without
# pandoc there is no page; the installation test then expects none.
include(GNUInstallDirs)
find_program(TABULON_PANDOC pandoc)
if(TABULON_PANDOC)
  set(TABULON_MANUALE_HTML ${PROJECT_BINARY_DIR}/Manuale.html)
  # the same for the Windows package's manual (cmake/parti/windows.cmake)
  set(TABULON_PANDOC_PAGINA --from=gfm --standalone --self-contained --metadata lang=it
      "--metadata=pagetitle:Tabulon: manuale per gli organizzatori")
  add_custom_command(OUTPUT ${TABULON_MANUALE_HTML}
    COMMAND ${TABULON_PANDOC} ${TABULON_PANDOC_PAGINA}
            --output=${TABULON_MANUALE_HTML} ${PROJECT_SOURCE_DIR}/docs/MANUALE.md
    DEPENDS ${PROJECT_SOURCE_DIR}/docs/MANUALE.md
    COMMENT "Manuale.html da docs/MANUALE.md")
  add_custom_target(manuale_html ALL DEPENDS ${TABULON_MANUALE_HTML})
  install(FILES ${TABULON_MANUALE_HTML} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/tabulon)
endif()
