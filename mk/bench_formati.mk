# Each output format beside the tab-separated one, for the nine predefined
# tables at 32,000 and 1,000,000 players (make bench-formati;
# BENCH_FORMATI_GIOCATORI for other sizes). It shares the build and the
# generated files of `make bench`.
BENCH_FORMATI_GIOCATORI ?= 32000 1000000

.PHONY: bench-formati

bench-formati: $(BENCH_BUILD)/genera_torneo $(BENCH_BUILD)/misura bench-programma
	BENCH_CPU="$(BENCH_CPU)" bash bench/formati.sh $(BENCH_BUILD) $(BENCH_FORMATI_GIOCATORI)
