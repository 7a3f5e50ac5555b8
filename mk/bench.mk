# Timing of the whole program on generated tournaments of 1,000 to 1,000,000
# players. Everything lands in $(BENCH_BUILD), which is never committed.
#   make bench                              all sizes, then the season (mk/bench_stagione.mk)
#   make bench BENCH_CPU=3                  pinned to another processor
#   make bench BENCH_TAGLIE="1000 32000"    a quicker look
BENCH_BUILD ?= build-bench
BENCH_TAGLIE ?= 1000 32000 100000 1000000
BENCH_CXXFLAGS = -std=c++17 -O2 -Wall -Wextra

.PHONY: bench bench-programma

# The program as the benchmarks time it, shared by every bench target.
bench-programma: prerequisiti
	$(CONFIGURE) -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DTABULON_TESTS=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target tabulon

$(BENCH_BUILD)/genera_torneo: bench/genera_torneo.cpp
	mkdir -p $(BENCH_BUILD)
	$(CXX) $(BENCH_CXXFLAGS) -o $@ $<

$(BENCH_BUILD)/misura: bench/misura.cpp
	mkdir -p $(BENCH_BUILD)
	$(CXX) $(BENCH_CXXFLAGS) -o $@ $<

$(BENCH_BUILD)/converti: bench/converti.cpp
	mkdir -p $(BENCH_BUILD)
	$(CXX) $(BENCH_CXXFLAGS) -o $@ $<

$(BENCH_BUILD)/picco_memoria: bench/picco_memoria.cpp
	mkdir -p $(BENCH_BUILD)
	$(CXX) $(BENCH_CXXFLAGS) -o $@ $<

bench: $(BENCH_BUILD)/genera_torneo $(BENCH_BUILD)/misura $(BENCH_BUILD)/picco_memoria \
  $(BENCH_BUILD)/converti bench-programma
	BENCH_TAGLIE="$(BENCH_TAGLIE)" BENCH_CPU="$(BENCH_CPU)" bash bench/esegui.sh $(BENCH_BUILD) esempi/torneo.txt
	BENCH_TAGLIE="$(BENCH_TAGLIE)" bash bench/memoria_classi.sh $(BENCH_BUILD)
	@echo
	BENCH_CPU="$(BENCH_CPU)" bash bench/stagione.sh $(BENCH_BUILD) $(BENCH_STAGIONE)
