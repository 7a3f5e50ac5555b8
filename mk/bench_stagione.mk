# A season of 12 events of 100,000 players (--circuito) beside the events' own
# runs (make bench-stagione; BENCH_STAGIONE="EVENTS PLAYERS" for another
# size). It shares the build of `make bench`, which runs it too, after its
# own table (mk/bench.mk).
BENCH_STAGIONE ?= 12 100000

.PHONY: bench-stagione

bench-stagione: $(BENCH_BUILD)/genera_torneo $(BENCH_BUILD)/misura bench-programma
	BENCH_CPU="$(BENCH_CPU)" bash bench/stagione.sh $(BENCH_BUILD) $(BENCH_STAGIONE)
