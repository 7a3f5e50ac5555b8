# The organisers' manual and the man page: every sample of docs/MANUALE.md is
# re-run against the program, and the man page must lint clean.
if(TABULON_TESTS)
  add_executable(verifica_manuale ${PROJECT_SOURCE_DIR}/tests/manuale/verifica_manuale.cpp)
  add_test(NAME manuale COMMAND verifica_manuale $<TARGET_FILE:tabulon> ${PROJECT_SOURCE_DIR})

  # groff exits 0 after a warning, so any output at all fails the test.
  find_program(TABULON_GROFF groff)
  if(TABULON_GROFF)
    add_test(NAME pagina_man
      COMMAND ${TABULON_GROFF} -man -ww -z -t ${PROJECT_SOURCE_DIR}/man/tabulon.1)
    set_tests_properties(pagina_man PROPERTIES FAIL_REGULAR_EXPRESSION ".")
  endif()
endif()
