# The season's line charts, in the workbook and on the page, read back
# against the tab-separated tables (Debian's python3, with openpyxl).
if(TABULON_TESTS AND TABULON_CON_XLSX AND EXISTS /usr/bin/python3)
  add_test(NAME circuito_andamento
    COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tests/circuito/verifica_andamento.py
      $<TARGET_FILE:tabulon> ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/circuito_andamento)
endif()
