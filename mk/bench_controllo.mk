# The check of a whole file beside a normal run, at 1,000,000 players (make
# bench-controllo; BENCH_CONTROLLO_GIOCATORI for another size). It shares the
# build and the generated files of `make bench`.
BENCH_CONTROLLO_GIOCATORI ?= 1000000

.PHONY: bench-controllo

bench-controllo: $(BENCH_BUILD)/genera_torneo $(BENCH_BUILD)/misura bench-programma
	BENCH_CPU="$(BENCH_CPU)" bash bench/controllo.sh $(BENCH_BUILD) $(BENCH_CONTROLLO_GIOCATORI)
