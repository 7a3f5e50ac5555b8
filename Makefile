# Convenience targets over CMake. Each build lives in its own directory.
CXX ?= g++
WERROR ?= OFF
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo Ninja || echo "Unix Makefiles")
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

# libxlsxwriter built from Debian's source package as a static library
# (cmake/xlsxwriter_debian.sh), one for every build of this checkout: the
# program then links statically, and starts in a third of the time that
# Debian's shared library, with the libraries it pulls in, takes. Where it
# cannot be built (no network for the source), the shared library.
XLSXWRITER_STATICA ?= $(CURDIR)/build-xlsxwriter
XLSXWRITER_STATICA_PC = $(XLSXWRITER_STATICA)/installata/lib/pkgconfig

CONFIGURE = cmake -S . -G "$(GENERATOR)" -DCMAKE_CXX_COMPILER=$(CXX) -DTABULON_WERROR=$(WERROR) \
  -DTABULON_XLSXWRITER_PC=$$(test -f $(XLSXWRITER_STATICA_PC)/xlsxwriter.pc && echo $(XLSXWRITER_STATICA_PC))

.PHONY: all prerequisiti build demo test sanitize clean

all: build

# What a fresh Debian machine lacks for building and testing (.ci/pacchetti),
# and the static libxlsxwriter.
prerequisiti:
	@bash .ci/installa.sh base
	@test -f $(XLSXWRITER_STATICA_PC)/xlsxwriter.pc || bash cmake/xlsxwriter_debian.sh $(XLSXWRITER_STATICA) || \
	  echo "libxlsxwriter statica non costruita: uso la libreria condivisa di Debian"

build: prerequisiti
	$(CONFIGURE) -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

NOVE_TABELLE = INDIVIDUALE SQUADRE ALFABETICA STATISTICHE MINIATURE CLASSI INTERPRETAZIONE PARZIALE QUALITA

demo: build
	./$(BUILD)/tabulon esempi/torneo.txt INDIVIDUALE SQUADRE STATISTICHE MINIATURE
	./$(BUILD)/tabulon --formato=xlsx --titolo="Torneo di esempio" --uscita=$(BUILD)/demo.xlsx \
	  esempi/torneo.txt $(NOVE_TABELLE) 2>/dev/null
	./$(BUILD)/tabulon --formato=html --titolo="Torneo di esempio" --uscita=$(BUILD)/demo.html \
	  esempi/torneo.txt $(NOVE_TABELLE) 2>/dev/null
	@echo "Le nove tabelle dell'esempio: $(BUILD)/demo.xlsx e $(BUILD)/demo.html"

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

sanitize: prerequisiti
	$(CONFIGURE) -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTABULON_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/perdite_libreria.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(XLSXWRITER_STATICA)

# Further targets (benchmarks, fuzzing, cross builds) live beside this file.
-include mk/*.mk
