@echo off
rem Trascinate il file dei risultati del torneo su questo file: Tabulon lo
rem controlla tutto e mostra ogni errore e ogni riga sospetta.
rem Il nome del file resta sempre fra virgolette e l'espansione ritardata e'
rem spenta, cosi' spazi, lettere accentate, & ( ) %% e ! non danno noia.
setlocal EnableExtensions DisableDelayedExpansion
if "%~1"=="" goto :uso

echo Controllo di "%~nx1"
echo.
"%~dp0tabulon.exe" --controlla "%~f1"
if errorlevel 20 goto :errori
echo.
echo Nessun errore: il file e' pronto per le classifiche.
pause
exit /b 0

:errori
echo.
echo Correggete gli errori indicati, salvate il file e trascinatelo di nuovo qui.
pause
exit /b 20

:uso
echo Trascinate il file dei risultati del torneo su "Controlla risultati":
echo Tabulon lo controlla e mostra ogni errore e ogni riga sospetta.
echo Il manuale e' Manuale.html, in questa stessa cartella.
echo.
pause
exit /b 0
