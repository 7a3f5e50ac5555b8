@echo off
rem Trascinate il file dei risultati del torneo su questo file: Tabulon lo
rem controlla e, se non ci sono errori, scrive le nove classifiche accanto a
rem lui, in NOME.xlsx (per Excel o LibreOffice Calc) e in NOME.html (da
rem stampare o proiettare dal browser).
rem Il nome del file resta sempre fra virgolette e l'espansione ritardata e'
rem spenta: spazi, lettere accentate, la e commerciale, le parentesi, il
rem per cento e il punto esclamativo nel nome non danno noia.
setlocal EnableExtensions DisableDelayedExpansion
if "%~1"=="" goto :uso
if not exist "%~f1" goto :manca
set "TABELLE=INDIVIDUALE SQUADRE ALFABETICA STATISTICHE MINIATURE CLASSI INTERPRETAZIONE PARZIALE QUALITA"

echo Controllo di "%~nx1"
"%~dp0tabulon.exe" --controlla "%~f1" >nul 2>nul
if errorlevel 20 goto :errori

echo Scrivo le classifiche...
"%~dp0tabulon.exe" --formato=xlsx "--uscita=%~dpn1.xlsx" "%~f1" %TABELLE%
if errorlevel 20 goto :non_scritte
rem gli avvisi sul file sono gia' stati mostrati una volta
"%~dp0tabulon.exe" --formato=html "--uscita=%~dpn1.html" "%~f1" %TABELLE% 2>nul
if errorlevel 20 goto :pagina_non_scritta

echo.
echo Le classifiche sono pronte, nella cartella del file dei risultati:
echo   "%~dpn1.xlsx"   da aprire con Excel o LibreOffice Calc
echo   "%~dpn1.html"   da aprire con il browser, per stamparle o proiettarle
echo.
pause
exit /b 0

:errori
"%~dp0tabulon.exe" --controlla "%~f1"
echo.
echo Il file ha degli errori: nessuna classifica e' stata scritta.
echo Correggeteli, salvate il file e trascinatelo di nuovo qui.
pause
exit /b 20

:pagina_non_scritta
"%~dp0tabulon.exe" --formato=html "--uscita=%~dpn1.html" "%~f1" %TABELLE% >nul
:non_scritte
echo.
echo Le classifiche non sono state scritte: leggete il messaggio qui sopra.
pause
exit /b 20

:manca
rem Explorer mette fra virgolette solo i nomi con spazi: un nome senza
rem spazi con una e commerciale arriva spezzato, e la prima parte non esiste.
echo Il file "%~f1" non si trova.
echo Se il suo nome contiene segni come ^& o ^^ ma nessuno spazio, rinominatelo
echo togliendo quei segni o aggiungendo uno spazio, e trascinatelo di nuovo.
echo.
pause
exit /b 20

:uso
echo Trascinate il file dei risultati del torneo su "Crea classifiche":
echo Tabulon lo controlla e, se non ci sono errori, scrive le classifiche
echo accanto a lui, in un file .xlsx e in una pagina .html.
echo Il manuale e' Manuale.html, in questa stessa cartella.
echo.
pause
exit /b 0
