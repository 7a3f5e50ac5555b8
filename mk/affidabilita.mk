# Robustness: fuzzing with libFuzzer, and the robustness tests alone.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDI ?= 60

.PHONY: fuzz fuzz-clean affidabilita

# Each fuzz target for FUZZ_SECONDI seconds from its committed corpus (clang).
fuzz:
	sh fuzz/esegui_fuzz.sh $(FUZZ_SECONDI) $(FUZZ_BUILD)

fuzz-clean:
	rm -rf $(FUZZ_BUILD)

# The tests labelled "affidabilita" (corpus replays, repeated runs, exhausted
# memory, lost output, hostile input) in the normal build.
affidabilita: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -L affidabilita
