# Robustness: the fuzz targets, and the tests of repeated runs, exhausted
# memory, lost output and hostile input.
#
# Every fuzz target is built in every build: with TABULON_FUZZ (clang only) as
# a libFuzzer binary, otherwise with a small main that replays a corpus, so
# that CTest replays the committed corpora in every build.

option(TABULON_FUZZ "Build the fuzz targets with libFuzzer, ASan and UBSan (clang)" OFF)

set(TABULON_SANITIZZATORI_FUZZ address,undefined)
set(nucleo_fuzz tabulon_nucleo)
if(TABULON_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TABULON_FUZZ needs clang++ (libFuzzer)")
  endif()
  # A copy of the program's library instrumented for the fuzzer, so that it
  # sees the program's branches; the rest of the tree stays as it is.
  get_target_property(sorgenti_nucleo tabulon_nucleo SOURCES)
  add_library(tabulon_nucleo_fuzz STATIC ${sorgenti_nucleo})
  target_include_directories(tabulon_nucleo_fuzz PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(tabulon_nucleo_fuzz PRIVATE
    -fsanitize=fuzzer-no-link,${TABULON_SANITIZZATORI_FUZZ}
    -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # With the workbook library and the workbook reader, as the program has them.
  foreach(proprieta INTERFACE_COMPILE_DEFINITIONS INTERFACE_LINK_LIBRARIES
          INTERFACE_LINK_DIRECTORIES INCLUDE_DIRECTORIES)
    get_target_property(valore tabulon_nucleo ${proprieta})
    if(valore)
      set_property(TARGET tabulon_nucleo_fuzz APPEND PROPERTY ${proprieta} ${valore})
    endif()
  endforeach()
  if(TARGET xlsxwriter_controllata)
    add_dependencies(tabulon_nucleo_fuzz xlsxwriter_controllata)
  endif()
  set(nucleo_fuzz tabulon_nucleo_fuzz)
endif()

foreach(bersaglio file argomenti scrittori)
  add_executable(fuzz_${bersaglio}
    ${PROJECT_SOURCE_DIR}/fuzz/fuzz_${bersaglio}.cpp
    ${PROJECT_SOURCE_DIR}/fuzz/temporaneo.cpp)
  target_link_libraries(fuzz_${bersaglio} PRIVATE ${nucleo_fuzz})
  if(TABULON_CON_FOGLI)
    # The writers' target reads its workbooks back with minizip and expat.
    target_include_directories(fuzz_${bersaglio} PRIVATE ${TABULON_MINIZIP_INCLUDE}
      ${TABULON_EXPAT_INCLUDE})
  endif()
  set(corpus ${PROJECT_SOURCE_DIR}/fuzz/corpus_${bersaglio})
  if(TABULON_FUZZ)
    target_compile_options(fuzz_${bersaglio} PRIVATE
      -fsanitize=fuzzer,${TABULON_SANITIZZATORI_FUZZ}
      -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(fuzz_${bersaglio} PRIVATE -fsanitize=fuzzer,${TABULON_SANITIZZATORI_FUZZ})
    # -runs=0: run every input of the corpus once, then stop.
    add_test(NAME fuzz_${bersaglio}_corpus
      COMMAND fuzz_${bersaglio} -runs=0 -close_fd_mask=3 ${corpus})
  else()
    target_sources(fuzz_${bersaglio} PRIVATE ${PROJECT_SOURCE_DIR}/fuzz/riproduci.cpp)
    add_test(NAME fuzz_${bersaglio}_corpus COMMAND fuzz_${bersaglio} ${corpus})
  endif()
  set_tests_properties(fuzz_${bersaglio}_corpus PROPERTIES LABELS "affidabilita;fuzz")
endforeach()

if(TABULON_TESTS)
  find_package(GTest REQUIRED)
  set(cartella ${PROJECT_SOURCE_DIR}/tests/affidabilita)
  add_executable(tabulon_affidabilita
    ${cartella}/principale.cpp
    ${cartella}/supporto.cpp
    ${cartella}/conta_new.cpp
    ${cartella}/ripetizioni_test.cpp
    ${cartella}/memoria_test.cpp
    ${cartella}/ostili_test.cpp
    ${cartella}/flussi_test.cpp
    ${cartella}/guasti_test.cpp)
  target_link_libraries(tabulon_affidabilita PRIVATE tabulon_nucleo GTest::gtest)

  # Each group in a process of its own: the repeated runs must start from a
  # process that has made no run yet.
  add_test(NAME affidabilita_ripetizioni
    COMMAND tabulon_affidabilita --gtest_filter=Ripetizioni.*)
  add_test(NAME affidabilita_memoria
    COMMAND tabulon_affidabilita --gtest_filter=*MemoriaEsaurita.*)
  set_tests_properties(affidabilita_ripetizioni affidabilita_memoria
    PROPERTIES LABELS "affidabilita")

  # Hostile input, one test per case; the big inputs are labelled "costoso".
  set(ostili_leggeri PercentSignsInArgumentsArePrintedAsTyped
    PercentSignsInTheFileAndItsNameArePrintedAsRead NulBytesEndTheirLine RandomBytes
    TenThousandTableArguments AHundredKilobyteArgument)
  set(ostili_costosi AHundredMegabyteLine AHundredMegabyteLineChecked AMillionBlankLinesBeforeTheFirstTeam
    AMillionPlayers TheStatisticsInLittleMoreMemoryThanTheRanking)
  foreach(caso ${ostili_leggeri} ${ostili_costosi})
    add_test(NAME affidabilita_ostili_${caso}
      COMMAND tabulon_affidabilita --gtest_filter=Ostili.${caso} $<TARGET_FILE:tabulon>)
    set_tests_properties(affidabilita_ostili_${caso} PROPERTIES LABELS "affidabilita;ostili")
  endforeach()
  foreach(caso ${ostili_costosi})
    set_tests_properties(affidabilita_ostili_${caso}
      PROPERTIES LABELS "affidabilita;ostili;costoso")
  endforeach()

  add_test(NAME affidabilita_guasti COMMAND tabulon_affidabilita --gtest_filter=Guasti.*)
  set_tests_properties(affidabilita_guasti PROPERTIES LABELS "affidabilita")

  add_test(NAME affidabilita_lettura_interrotta
    COMMAND tabulon_affidabilita --gtest_filter=Lettura.*)
  set_tests_properties(affidabilita_lettura_interrotta PROPERTIES LABELS "affidabilita")

  add_test(NAME affidabilita_flussi
    COMMAND tabulon_affidabilita --gtest_filter=Flussi.* $<TARGET_FILE:tabulon>)
  set_tests_properties(affidabilita_flussi PROPERTIES LABELS "affidabilita")

  add_test(NAME affidabilita_uscita_persa
    COMMAND sh ${cartella}/uscita_persa.sh $<TARGET_FILE:tabulon>
      ${PROJECT_SOURCE_DIR}/esempi/torneo.txt)
  set_tests_properties(affidabilita_uscita_persa PROPERTIES LABELS "affidabilita")

  add_test(NAME affidabilita_controllo_infinito
    COMMAND bash ${cartella}/controllo_infinito.sh $<TARGET_FILE:tabulon>)
  set_tests_properties(affidabilita_controllo_infinito PROPERTIES LABELS "affidabilita")

  add_test(NAME affidabilita_ordine_flussi
    COMMAND sh ${cartella}/ordine_flussi.sh $<TARGET_FILE:tabulon>
      ${PROJECT_SOURCE_DIR}/esempi/torneo.txt)
  set_tests_properties(affidabilita_ordine_flussi PROPERTIES LABELS "affidabilita")
endif()
