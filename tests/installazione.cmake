# Installs the build into a fresh prefix and runs the installed program on the
# installed example tournament.
file(REMOVE_RECURSE ${PREFISSO})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFISSO}
                RESULT_VARIABLE esito OUTPUT_QUIET)
if(NOT esito EQUAL 0)
  message(FATAL_ERROR "cmake --install non riuscito: ${esito}")
endif()
set(attesi bin/tabulon share/man/man1/tabulon.1 share/doc/tabulon/MANUALE.md
           share/doc/tabulon/torneo.txt)
if(MANUALE_HTML)
  list(APPEND attesi share/doc/tabulon/Manuale.html)
endif()
foreach(atteso ${attesi})
  if(NOT EXISTS ${PREFISSO}/${atteso})
    message(FATAL_ERROR "manca ${atteso} dopo l'installazione")
  endif()
endforeach()
execute_process(COMMAND ${PREFISSO}/bin/tabulon ${PREFISSO}/share/doc/tabulon/torneo.txt
                        SQUADRE NASCONDI
                RESULT_VARIABLE esito OUTPUT_VARIABLE uscita ERROR_QUIET)
if(NOT esito EQUAL 0 OR NOT uscita MATCHES "\nClassifica a squadre\n\nPos\tNome\tProvenienza")
  message(FATAL_ERROR "il programma installato non funziona (stato ${esito}):\n${uscita}")
endif()
file(REMOVE_RECURSE ${PREFISSO})
