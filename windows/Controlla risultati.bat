@echo off
rem Trascinate il file dei risultati del torneo su questo file: Tabulon lo
rem controlla tutto e mostra ogni errore e ogni riga sospetta.
rem Il nome del file resta sempre fra virgolette e l'espansione ritardata e'
rem spenta: spazi, lettere accentate, la e commerciale, le parentesi, il
rem per cento e il punto esclamativo nel nome non danno noia.
setlocal EnableExtensions DisableDelayedExpansion
if "%~1"=="" goto :uso
if not exist "%~f1" goto :manca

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
echo Trascinate il file dei risultati del torneo su "Controlla risultati":
echo Tabulon lo controlla e mostra ogni errore e ogni riga sospetta.
echo Il manuale e' Manuale.html, in questa stessa cartella.
echo.
pause
exit /b 0
