# Windows build: tabulon.exe cross-compiled with MinGW-w64 (make windows) and
# the end-to-end case table run against it under Wine (make test-windows).
# Needs the `windows` group of .ci/pacchetti (.ci/windows.sh installs it);
# installs nothing.
WINDOWS_BUILD ?= build-windows
WINDOWS_EXE := $(WINDOWS_BUILD)/tabulon.exe

# libxlsxwriter for Windows, built from Debian's source package with the same
# compilers (windows/xlsxwriter_mingw.sh), linked into tabulon.exe statically.
XLSXWRITER_WINDOWS := $(abspath $(WINDOWS_BUILD))/xlsxwriter
XLSXWRITER_WINDOWS_LIB := $(XLSXWRITER_WINDOWS)/installata/lib/libxlsxwriter.a
CASI_E2E := $(BUILD)/tests/casi_e2e

# minizip and expat for Windows, to read workbooks, built from Debian's source
# packages the same way (windows/lettura_mingw.sh). Where they cannot be built
# the program is built without them, and says so when given a workbook.
LETTURA_WINDOWS := $(abspath $(WINDOWS_BUILD))/lettura
LETTURA_WINDOWS_LIB := $(LETTURA_WINDOWS)/installata/lib/libexpat.a

# Wine keeps its own Windows installation (the prefix) inside the build
# directory, so that nothing lands in $HOME. No display: the program is a
# console one, and without X Wine opens no window. Mono and Gecko are not
# wanted (their installers would ask), nor menu entries for the desktop.
WINE_PREFISSO := $(abspath $(WINDOWS_BUILD))/wine
WINE_AMBIENTE := env -u DISPLAY -u WAYLAND_DISPLAY WINEPREFIX=$(WINE_PREFISSO) WINEARCH=win64 \
  WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
WINE_PRONTO := $(WINE_PREFISSO)/.tabulon-pronto

# Wine turns the Unix arguments into a Windows command line through the charset
# of the Unix locale. Under UTF-8 a byte that is no UTF-8 reaches the program as
# '?' (and at the end of an argument Wine 8 glues the next argument onto it).
# A Unix locale in code page 1252, the ANSI code page of an Italian Windows,
# hands every byte through as it is: the program gets the bytes it gets natively,
# and the ones an Italian Windows gives it for what the user types.
WINE_LOCALI := $(abspath $(WINDOWS_BUILD))/locale
WINE_LOCALE := it_IT.CP1252
WINE_LINGUA := LOCPATH=$(WINE_LOCALI) LC_ALL=$(WINE_LOCALE)

# The organisers' zip: the program, the manual as a page, the examples and
# the drop targets (windows/pacchetto.sh). Needs pandoc and zip too.
VERSIONE := $(shell sed -n 's/^project.Tabulon VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
PACCHETTO_WINDOWS := $(WINDOWS_BUILD)/tabulon-$(VERSIONE)-windows.zip

# The zip checked under Wine as a user meets it (windows/prova_pacchetto.sh):
# under a UTF-8 locale, so that names in any alphabet reach Wine whole.
WINE_LOCALE_UTF8 := it_IT.UTF-8

.PHONY: windows test-windows pacchetto-windows prova-pacchetto-windows

$(XLSXWRITER_WINDOWS_LIB): windows/xlsxwriter_mingw.sh cmake/xlsxwriter_debian.sh
	bash windows/xlsxwriter_mingw.sh $(XLSXWRITER_WINDOWS)

$(LETTURA_WINDOWS_LIB): windows/lettura_mingw.sh cmake/sorgente_debian.sh
	bash windows/lettura_mingw.sh $(LETTURA_WINDOWS) $(LETTURA_WINDOWS)/installata || \
	  echo "minizip ed expat per Windows non costruite: il programma non leggera' i fogli di calcolo"

windows: $(XLSXWRITER_WINDOWS_LIB) $(LETTURA_WINDOWS_LIB)
	cmake -S . -B $(WINDOWS_BUILD) -G "$(GENERATOR)" \
	  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/toolchain-mingw64.cmake \
	  -DTABULON_XLSXWRITER_PC=$(XLSXWRITER_WINDOWS)/installata/lib/pkgconfig \
	  -DTABULON_LETTURA_RADICE=$(LETTURA_WINDOWS)/installata \
	  -DCMAKE_BUILD_TYPE=Release -DTABULON_TESTS=OFF -DTABULON_WERROR=$(WERROR)
	cmake --build $(WINDOWS_BUILD) --target tabulon bersaglio windows_prove -j $(JOBS)

pacchetto-windows: windows
	cmake --build $(WINDOWS_BUILD) --target manuale_windows
	bash windows/pacchetto.sh $(WINDOWS_BUILD) $(VERSIONE)

# The first start of a prefix takes several seconds and prints Wine's own
# notices: they go to a log, shown only if the start fails. A newer Wine
# updates the prefix on its next start, notices included: done here, its
# notices would land in the first case's standard error.
$(WINE_PRONTO): $(wildcard /usr/share/wine/wine.inf)
	@mkdir -p $(WINDOWS_BUILD)
	@echo "Preparo il prefisso Wine in $(WINE_PREFISSO)"
	@$(WINE_AMBIENTE) wineboot --init >$(WINDOWS_BUILD)/wineboot.log 2>&1 && \
	  $(WINE_AMBIENTE) wineserver --wait || { cat $(WINDOWS_BUILD)/wineboot.log; exit 1; }
	@touch $@

$(WINE_LOCALI)/$(WINE_LOCALE):
	@mkdir -p $(WINE_LOCALI)
	localedef -i it_IT -f CP1252 $@

$(WINE_LOCALI)/$(WINE_LOCALE_UTF8):
	@mkdir -p $(WINE_LOCALI)
	localedef -i it_IT -f UTF-8 $@

prova-pacchetto-windows: pacchetto-windows $(WINE_PRONTO) $(WINE_LOCALI)/$(WINE_LOCALE_UTF8)
	test -f $(BUILD)/CMakeCache.txt || $(CONFIGURE) -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) --target tabulon -j $(JOBS)
	@$(WINE_AMBIENTE) wineserver --kill 2>/dev/null || true
	@$(WINE_AMBIENTE) wineserver --persistent
	@$(WINE_AMBIENTE) LOCPATH=$(WINE_LOCALI) LC_ALL=$(WINE_LOCALE_UTF8) \
	  bash windows/prova_pacchetto.sh $(PACCHETTO_WINDOWS) $(BUILD)/tabulon; \
	  esito=$$?; $(WINE_AMBIENTE) wineserver --kill; exit $$esito

# A persistent wineserver keeps Wine's services up from one case to the next:
# otherwise each time the last process ends they stop, and starting them again
# costs the next case a second or two. A server left over from an earlier run
# of the prefix would make --persistent fail, so it goes first.
test-windows: windows $(WINE_PRONTO) $(WINE_LOCALI)/$(WINE_LOCALE)
	test -f $(BUILD)/CMakeCache.txt || $(CONFIGURE) -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) --target casi_e2e -j $(JOBS)
	@$(WINE_AMBIENTE) wineserver --kill 2>/dev/null || true
	@$(WINE_AMBIENTE) wineserver --persistent
	@echo "$(CASI_E2E) --prefisso wine --crlf $(WINDOWS_EXE) . tests/casi/*.casi  (Wine: $(WINE_PREFISSO), $(WINE_LOCALE))"
	@$(WINE_AMBIENTE) $(WINE_LINGUA) $(CASI_E2E) --prefisso wine --crlf $(WINDOWS_EXE) . tests/casi/*.casi; \
	  esito=$$?; \
	  if grep -q '^TABULON_CON_FOGLI:INTERNAL=ON' $(WINDOWS_BUILD)/CMakeCache.txt 2>/dev/null; then \
	    $(WINE_AMBIENTE) $(WINE_LINGUA) /usr/bin/python3 tests/fogli/verifica_lettura.py --prefisso wine --crlf \
	      $(WINDOWS_EXE) || esito=1; \
	  fi; \
	  $(WINE_AMBIENTE) wineserver --kill; exit $$esito
