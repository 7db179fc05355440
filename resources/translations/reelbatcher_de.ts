<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutContent</name>
    <message>
        <source>ReelBatcher comes without any warranty; you use it at your own risk.</source>
        <translation>ReelBatcher wird ohne jede Gewährleistung geliefert; die Nutzung erfolgt auf eigene Gefahr.</translation>
    </message>
    <message>
        <source>Linux version : </source>
        <translation>Linux-Version: </translation>
    </message>
    <message>
        <source>using : </source>
        <translation>verwendet: </translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>About ReelBatcher...</source>
        <comment>ltAbout</comment>
        <translation>Über ReelBatcher...</translation>
    </message>
    <message>
        <source>Auto-crop</source>
        <comment>ltAutoCrop</comment>
        <translation>Automatisch zuschneiden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>ltCancel</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>ltClose</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <comment>ltConversionFin</comment>
        <translation>Konvertierung abgeschlossen</translation>
    </message>
    <message>
        <source>Conversion has finished.</source>
        <comment>ltConversionFin1</comment>
        <translation>Die Konvertierung ist abgeschlossen.</translation>
    </message>
    <message>
        <source>movies converted.</source>
        <comment>ltConversionFin2</comment>
        <translation>Filme konvertiert.</translation>
    </message>
    <message>
        <source>Drag movies onto this window...</source>
        <comment>ltDragFiles</comment>
        <translation>Filme auf dieses Fenster ziehen...</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>ltErr</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Some files are not accepted because of a / in the name.</source>
        <comment>ltErrFileName</comment>
        <translation>Einige Dateien werden nicht angenommen, weil ihr Name einen / enthält.</translation>
    </message>
    <message>
        <source>fr.handbrake.HandBrakeCLI not found. Didi you install it using FlatPak?</source>
        <comment>ltErrHBinstall</comment>
        <translation>fr.handbrake.HandBrakeCLI wurde nicht gefunden. Haben Sie es mit FlatPak installiert?</translation>
    </message>
    <message>
        <source>There is a problem with reading presets. Installing HandBrake might solve it.</source>
        <comment>ltErrHBpresets</comment>
        <translation>Beim Lesen der Voreinstellungen ist ein Problem aufgetreten. Eine Installation von HandBrake könnte es beheben.</translation>
    </message>
    <message>
        <source>No folder chosen for converted movies</source>
        <comment>ltErrNoFolder</comment>
        <translation>Kein Ordner für die konvertierten Filme gewählt</translation>
    </message>
    <message>
        <source>not converted because the output file is the same as the input file</source>
        <comment>ltErrSameFile</comment>
        <translation>nicht konvertiert, weil die Ausgabedatei dieselbe ist wie die Eingabedatei</translation>
    </message>
    <message>
        <source>Drag video files onto this window...</source>
        <comment>ltFilesDrag</comment>
        <translation>Videodateien auf dieses Fenster ziehen...</translation>
    </message>
    <message>
        <source>Number of files read :</source>
        <comment>ltFilesRead</comment>
        <translation>Anzahl gelesener Dateien:</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <comment>ltFolderSelect</comment>
        <translation>Ordner auswählen...</translation>
    </message>
    <message>
        <source>Manual ...</source>
        <comment>ltHelp</comment>
        <translation>Handbuch ...</translation>
    </message>
    <message>
        <source>Movie %s converted</source>
        <comment>ltMovieConverted</comment>
        <translation>Film %s konvertiert</translation>
    </message>
    <message>
        <source>Convert movies to</source>
        <comment>ltMovieTypeSelect</comment>
        <translation>Filme konvertieren in</translation>
    </message>
    <message>
        <source>A new version (v%v) is available. Would like to go to the download page?</source>
        <comment>ltNewVersion</comment>
        <translation>Eine neue Version (v%v) ist verfügbar. Möchten Sie die Download-Seite öffnen?</translation>
    </message>
    <message>
        <source>Add files...</source>
        <comment>ltOpenFile</comment>
        <translation>Dateien hinzufügen...</translation>
    </message>
    <message>
        <source>Add selected files</source>
        <comment>ltOpenFileButton</comment>
        <translation>Ausgewählte Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Select one or more movie files</source>
        <comment>ltOpenFileTitle</comment>
        <translation>Eine oder mehrere Filmdateien auswählen</translation>
    </message>
    <message>
        <source>Add a folder...</source>
        <comment>ltOpenFolder</comment>
        <translation>Ordner hinzufügen...</translation>
    </message>
    <message>
        <source>Select a Folder with Movie Files</source>
        <comment>ltOpenFolderTitle</comment>
        <translation>Ordner mit Filmdateien auswählen</translation>
    </message>
    <message>
        <source>or</source>
        <comment>ltOr</comment>
        <translation>oder</translation>
    </message>
    <message>
        <source>Choose a preset</source>
        <comment>ltPresetSelect</comment>
        <translation>Voreinstellung wählen</translation>
    </message>
    <message>
        <source>Process</source>
        <comment>ltProcess</comment>
        <translation>Verarbeiten</translation>
    </message>
    <message>
        <source>Only 1 file left to convert.</source>
        <comment>ltProcess1</comment>
        <translation>Nur noch 1 Datei zu konvertieren.</translation>
    </message>
    <message>
        <source>Still %n files left to convert.</source>
        <comment>ltProcessCount</comment>
        <translation>Noch %n Dateien zu konvertieren.</translation>
    </message>
    <message>
        <source>No files processed.</source>
        <comment>ltProcessedNone</comment>
        <translation>Keine Dateien verarbeitet.</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>ltProcessedReady</comment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Processing...</source>
        <comment>ltProcessing</comment>
        <translation>Wird verarbeitet...</translation>
    </message>
    <message>
        <source>Save in source folder</source>
        <comment>ltSaveInSorce</comment>
        <translation>Im Quellordner speichern</translation>
    </message>
    <message>
        <source>Save into</source>
        <comment>ltSaveInto</comment>
        <translation>Speichern in</translation>
    </message>
    <message>
        <source>Please choose a folder where to save the converted movies.</source>
        <comment>ltSaveIntoMsg</comment>
        <translation>Bitte wählen Sie einen Ordner, in dem die konvertierten Filme gespeichert werden sollen.</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>ltSelect</comment>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Select folder where to save converted movies</source>
        <comment>ltSelectPrompt</comment>
        <translation>Ordner zum Speichern der konvertierten Filme auswählen</translation>
    </message>
    <message>
        <source>Start over</source>
        <comment>ltStartOver</comment>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <source>ReelBatcher webpage</source>
        <comment>ltWebPage</comment>
        <translation>ReelBatcher-Webseite</translation>
    </message>
</context>
<context>
    <name>BatchKeeper</name>
    <message>
        <source>The batch that did not finish is back: %1 of %2 files done. Process converts the rest.</source>
        <translation>Der nicht beendete Stapel ist zurück: %1 von %2 Dateien fertig. Verarbeiten wandelt den Rest um.</translation>
    </message>
    <message>
        <source>The batch cannot be kept for a later start: %1</source>
        <translation>Der Stapel kann nicht für einen späteren Start aufbewahrt werden: %1</translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: started</source>
        <translation>%1: begonnen</translation>
    </message>
    <message>
        <source>File %1 of %2: %3</source>
        <translation>Datei %1 von %2: %3</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 %, about %2 left</source>
        <translation>%1 %, noch etwa %2</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>&apos;%1&apos;: not converted because another file of this batch was already converted to &apos;%2&apos;.</source>
        <translation>&apos;%1&apos;: nicht konvertiert, weil bereits eine andere Datei dieses Stapels nach &apos;%2&apos; konvertiert wurde.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: its result is named &apos;%2&apos; because another file of this batch has the output &apos;%3&apos;.</source>
        <translation>&apos;%1&apos;: das Ergebnis heißt &apos;%2&apos;, weil eine andere Datei dieses Stapels die Ausgabe &apos;%3&apos; hat.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: HandBrakeCLI ended without an error, but the output file is empty.</source>
        <translation>&apos;%1&apos;: nicht konvertiert: HandBrakeCLI wurde ohne Fehler beendet, aber die Ausgabedatei ist leer.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: HandBrakeCLI ended without an error, but wrote no output file.</source>
        <translation>&apos;%1&apos;: nicht konvertiert: HandBrakeCLI wurde ohne Fehler beendet, hat aber keine Ausgabedatei geschrieben.</translation>
    </message>
    <message>
        <source>The conversion was stopped by the user.</source>
        <translation>Die Konvertierung wurde vom Benutzer angehalten.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: tried again (try %2) after: %3.</source>
        <translation>&apos;%1&apos;: erneut versucht (Versuch %2) nach: %3.</translation>
    </message>
    <message>
        <source>killed by signal %1 (%2)</source>
        <translation>durch Signal %1 (%2) beendet</translation>
    </message>
    <message>
        <source>killed by signal %1 (%2): %3</source>
        <translation>durch Signal %1 (%2) beendet: %3</translation>
    </message>
    <message>
        <source>needs more room than the disk has: %1 written, %2 in all</source>
        <translation>braucht mehr Platz, als der Datenträger hat: %1 geschrieben, %2 insgesamt</translation>
    </message>
    <message>
        <source>Waiting for %1 to come back…</source>
        <translation>Warten, bis %1 wieder da ist…</translation>
    </message>
    <message>
        <source>The disk of %1 has %2; this file may need %3. The batch goes on when there is room.</source>
        <translation>Der Datenträger von %1 hat %2; diese Datei braucht vielleicht %3. Der Stapel geht weiter, sobald Platz ist.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted because its output &apos;%2&apos; is the source of another file of this batch.</source>
        <translation>&apos;%1&apos;: nicht konvertiert, weil seine Ausgabe &apos;%2&apos; die Quelle einer anderen Datei dieses Stapels ist.</translation>
    </message>
    <message>
        <source>another file of this batch has the same output</source>
        <translation>eine andere Datei dieses Stapels hat dieselbe Ausgabe</translation>
    </message>
    <message>
        <source>its output is the source of another file of this batch</source>
        <translation>die Ausgabe ist die Quelle einer anderen Datei dieses Stapels</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: %2.</source>
        <translation>&apos;%1&apos;: nicht konvertiert: %2.</translation>
    </message>
    <message>
        <source>%1 files not converted: %2</source>
        <translation>%1 Dateien nicht konvertiert: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted because its output folder &apos;%2&apos; could not be made.</source>
        <translation>&apos;%1&apos;: nicht konvertiert, weil sein Ausgabeordner &apos;%2&apos; nicht angelegt werden konnte.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: skipped: &apos;%2&apos; already exists.</source>
        <translation>&apos;%1&apos;: übersprungen: &apos;%2&apos; ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>A conversion that an earlier start of the program did not finish placing was put at &apos;%1&apos;.</source>
        <translation>Eine Konvertierung, die ein früherer Start des Programms nicht fertig abgelegt hat, wurde unter &apos;%1&apos; abgelegt.</translation>
    </message>
    <message>
        <source>A conversion that an earlier start of the program did not finish placing could not be put at &apos;%1&apos; and was removed: %2</source>
        <translation>Eine Konvertierung, die ein früherer Start des Programms nicht fertig abgelegt hat, konnte nicht unter &apos;%1&apos; abgelegt werden und wurde entfernt: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: its folder %2 was deleted.</source>
        <translation>&apos;%1&apos;: nicht konvertiert: sein Ordner %2 wurde gelöscht.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: the result could not be moved to &apos;%2&apos;: %3</source>
        <translation>&apos;%1&apos;: nicht konvertiert: das Ergebnis konnte nicht nach &apos;%2&apos; verschoben werden: %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: converted, but the result was not checked: HandBrakeCLI&apos;s scan of it or of its source did not run to its end.</source>
        <translation>&apos;%1&apos;: konvertiert, aber das Ergebnis wurde nicht geprüft: der Scan von HandBrakeCLI über das Ergebnis oder die Quelle lief nicht bis zum Ende.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: converted and checked, but the source stays where it is: its disk has no trash.</source>
        <translation>&apos;%1&apos;: konvertiert und geprüft, aber die Quelle bleibt, wo sie ist: ihr Datenträger hat keinen Papierkorb.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: converted and checked, but the source stays where it is: the file at its path changed during its conversion.</source>
        <translation>&apos;%1&apos;: konvertiert und geprüft, aber die Quelle bleibt, wo sie ist: die Datei unter ihrem Pfad hat sich während der Konvertierung geändert.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: HandBrakeCLI ended without an error, but the result cannot be read; the disk may be full.</source>
        <translation>&apos;%1&apos;: nicht konvertiert: HandBrakeCLI wurde ohne Fehler beendet, aber das Ergebnis ist nicht lesbar; der Datenträger ist womöglich voll.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: the result lasts %2 s, the source %3 s; the source may be damaged or cut short.</source>
        <translation>&apos;%1&apos;: nicht konvertiert: das Ergebnis dauert %2 s, die Quelle %3 s; die Quelle ist womöglich beschädigt oder abgeschnitten.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: HandBrakeCLI ended without an error, but the result holds only %2 of the %3 bytes it wrote; the disk may be full.</source>
        <translation>&apos;%1&apos;: nicht konvertiert: HandBrakeCLI wurde ohne Fehler beendet, aber das Ergebnis enthält nur %2 der %3 geschriebenen Bytes; der Datenträger ist womöglich voll.</translation>
    </message>
    <message numerus="yes">
        <source>Still %n files left to convert.</source>
        <translation>
            <numerusform>Nur noch %n Datei zu konvertieren.</numerusform>
            <numerusform>Noch %n Dateien zu konvertieren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Conversion has finished. %n movies converted.</source>
        <translation>
            <numerusform>Die Konvertierung ist abgeschlossen. %n Film konvertiert.</numerusform>
            <numerusform>Die Konvertierung ist abgeschlossen. %n Filme konvertiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n converted</source>
        <translation>
            <numerusform>%n konvertiert</numerusform>
            <numerusform>%n konvertiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n übersprungen</numerusform>
            <numerusform>%n übersprungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fehlgeschlagen</numerusform>
            <numerusform>%n fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message>
        <source>The command after the batch %1.</source>
        <translation>Der Befehl nach dem Stapel %1.</translation>
    </message>
    <message>
        <source>The command after &apos;%1&apos; %2.</source>
        <translation>Der Befehl nach &apos;%1&apos; %2.</translation>
    </message>
    <message>
        <source>ended with status %1</source>
        <translation>endete mit Status %1</translation>
    </message>
    <message>
        <source>was ended by a signal</source>
        <translation>wurde durch ein Signal beendet</translation>
    </message>
    <message>
        <source>did not end within its time limit and was ended</source>
        <translation>endete nicht innerhalb seiner Zeitgrenze und wurde beendet</translation>
    </message>
    <message>
        <source>could not start (%1)</source>
        <translation>konnte nicht starten (%1)</translation>
    </message>
    <message>
        <source>was still running after Stop and was ended</source>
        <translation>lief nach dem Anhalten noch und wurde beendet</translation>
    </message>
    <message>
        <source>did not run, as the conversion was stopped</source>
        <translation>lief nicht, da die Konvertierung angehalten wurde</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the subtitle file &apos;%2&apos; is left out: %3.</source>
        <translation>&apos;%1&apos;: die Untertiteldatei &apos;%2&apos; bleibt weg: %3.</translation>
    </message>
    <message>
        <source>it holds no subtitle text of its kind</source>
        <translation>sie enthält keinen Untertiteltext ihrer Art</translation>
    </message>
</context>
<context>
    <name>BatchStore</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <translation>in den Ordner %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the folder %1 has no free place</source>
        <translation>der Ordner %1 hat keinen freien Platz</translation>
    </message>
    <message>
        <source>The batch kept from an earlier start was too large to read. It was set aside as %1.</source>
        <translation>Der von einem früheren Start aufbewahrte Stapel war zu groß zum Lesen. Er wurde als %1 beiseitegelegt.</translation>
    </message>
    <message>
        <source>The batch kept from an earlier start was too large to read, and could not be set aside: it was removed.</source>
        <translation>Der von einem früheren Start aufbewahrte Stapel war zu groß zum Lesen und konnte nicht beiseitegelegt werden: Er wurde entfernt.</translation>
    </message>
    <message>
        <source>The batch kept from an earlier start could not be read. It was set aside as %1.</source>
        <translation>Der von einem früheren Start aufbewahrte Stapel konnte nicht gelesen werden. Er wurde als %1 beiseitegelegt.</translation>
    </message>
    <message>
        <source>The batch kept from an earlier start could not be read, and could not be set aside: it was removed.</source>
        <translation>Der von einem früheren Start aufbewahrte Stapel konnte nicht gelesen und nicht beiseitegelegt werden: Er wurde entfernt.</translation>
    </message>
    <message>
        <source>no place for it was claimed</source>
        <translation>es wurde kein Platz dafür belegt</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Converts many video files in one go with HandBrakeCLI.</source>
        <translation>Wandelt viele Videodateien in einem Durchgang mit HandBrakeCLI um.</translation>
    </message>
    <message>
        <source>Video files or folders to add to the list. A running program takes them into its window.</source>
        <translation>Videodateien oder Ordner für die Liste. Ein bereits laufendes Programm übernimmt sie in sein Fenster.</translation>
    </message>
    <message>
        <source>paths</source>
        <translation>Pfade</translation>
    </message>
    <message>
        <source>[paths...]</source>
        <translation>[Pfade...]</translation>
    </message>
</context>
<context>
    <name>CommandRunner</name>
    <message>
        <source>Could not start /bin/sh: %1</source>
        <translation>/bin/sh konnte nicht gestartet werden: %1</translation>
    </message>
</context>
<context>
    <name>CommandsDialog</name>
    <message>
        <source>Choose...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>No program</source>
        <translation>Kein Programm</translation>
    </message>
    <message>
        <source>Its arguments, one a line</source>
        <translation>Seine Argumente, eines pro Zeile</translation>
    </message>
    <message>
        <source>Each program runs on this computer, for at most %1 minutes. After each file it gets its arguments, then the source, the result and the outcome (converted or failed); after the batch, its arguments and the outcome (finished, failed or stopped). The same values are in REELBATCHER_SOURCE, REELBATCHER_RESULT and REELBATCHER_OUTCOME.</source>
        <translation>Jedes Programm läuft auf diesem Computer, höchstens %1 Minuten lang. Nach jeder Datei erhält es seine Argumente, dann die Quelle, das Ergebnis und den Ausgang (converted oder failed); nach dem Stapel seine Argumente und den Ausgang (finished, failed oder stopped). Dieselben Werte stehen in REELBATCHER_SOURCE, REELBATCHER_RESULT und REELBATCHER_OUTCOME.</translation>
    </message>
    <message>
        <source>After each &amp;file:</source>
        <translation>Nach jeder &amp;Datei:</translation>
    </message>
    <message>
        <source>Arguments after each file</source>
        <translation>Argumente nach jeder Datei</translation>
    </message>
    <message>
        <source>After the &amp;batch:</source>
        <translation>Nach dem &amp;Stapel:</translation>
    </message>
    <message>
        <source>Arguments after the batch</source>
        <translation>Argumente nach dem Stapel</translation>
    </message>
    <message>
        <source>Choose a program</source>
        <translation>Ein Programm auswählen</translation>
    </message>
    <message>
        <source>Choose the program after each file</source>
        <translation>Das Programm nach jeder Datei auswählen</translation>
    </message>
    <message>
        <source>Choose the program after the batch</source>
        <translation>Das Programm nach dem Stapel auswählen</translation>
    </message>
</context>
<context>
    <name>DesktopOpener</name>
    <message>
        <source>the file is gone</source>
        <translation>die Datei ist nicht mehr da</translation>
    </message>
    <message>
        <source>this computer has no program that opens web pages</source>
        <translation>auf diesem Computer gibt es kein Programm, das Webseiten öffnet</translation>
    </message>
    <message>
        <source>this computer has no program for this type of file (%1)</source>
        <translation>auf diesem Computer gibt es kein Programm für diese Art von Datei (%1)</translation>
    </message>
</context>
<context>
    <name>EndAction</name>
    <message>
        <source>The batch is done. ReelBatcher quits in %1 s.</source>
        <translation>Der Stapel ist fertig. ReelBatcher wird in %1 s beendet.</translation>
    </message>
    <message>
        <source>The batch is done. The computer will be suspended in %1 s.</source>
        <translation>Der Stapel ist fertig. Der Computer wechselt in %1 s in den Ruhezustand.</translation>
    </message>
    <message>
        <source>The batch is done. The computer will be powered off in %1 s.</source>
        <translation>Der Stapel ist fertig. Der Computer wird in %1 s ausgeschaltet.</translation>
    </message>
</context>
<context>
    <name>FileEntry</name>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>failed: %1</source>
        <translation>fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>übersprungen: %1</translation>
    </message>
</context>
<context>
    <name>FileRowActions</name>
    <message>
        <source>Open the result</source>
        <translation>Ergebnis öffnen</translation>
    </message>
    <message>
        <source>Show the result in its folder</source>
        <translation>Ergebnis im Ordner zeigen</translation>
    </message>
    <message>
        <source>Show the source in its folder</source>
        <translation>Quelle im Ordner zeigen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Aus der Liste entfernen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be opened: %2.</source>
        <translation>&apos;%1&apos; kann nicht geöffnet werden: %2.</translation>
    </message>
</context>
<context>
    <name>InstanceHandover</name>
    <message>
        <source>The program listening at %1 runs as another user.</source>
        <translation>Das Programm, das an %1 lauscht, läuft als anderer Benutzer.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another user or others may write in it.</source>
        <translation>Der Ordner %1 gehört einem anderen Benutzer oder andere dürfen darin schreiben.</translation>
    </message>
    <message>
        <source>%1 belongs to another user.</source>
        <translation>%1 gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>Files opened with ReelBatcher while it runs will open a window of their own: %1</source>
        <translation>Dateien, die mit ReelBatcher geöffnet werden, während es läuft, öffnen ein eigenes Fenster: %1</translation>
    </message>
    <message>
        <source>The running program did not take the files in time.</source>
        <translation>Das laufende Programm hat die Dateien nicht rechtzeitig übernommen.</translation>
    </message>
</context>
<context>
    <name>Intake</name>
    <message>
        <source>its name holds a line break</source>
        <translation>der Name enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation>der Name ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>existiert nicht</translation>
    </message>
    <message>
        <source>These files were not added:</source>
        <translation>Diese Dateien wurden nicht hinzugefügt:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>This folder cannot take the converted movies because its name holds a line break:</source>
        <translation>Dieser Ordner kann die konvertierten Filme nicht aufnehmen, weil sein Name einen Zeilenumbruch enthält:</translation>
    </message>
    <message>
        <source>Video files</source>
        <translation>Videodateien</translation>
    </message>
    <message>
        <source>Files handed over during the run were added: %1</source>
        <translation>Während der Verarbeitung übergebene Dateien wurden hinzugefügt: %1</translation>
    </message>
    <message>
        <source>it is not a video file</source>
        <translation>ist keine Videodatei</translation>
    </message>
    <message>
        <source>its kept entry is damaged</source>
        <translation>sein aufbewahrter Eintrag ist beschädigt</translation>
    </message>
    <message>
        <source>These files of the kept batch were left out:</source>
        <translation>Diese Dateien des aufbewahrten Stapels wurden ausgelassen:</translation>
    </message>
    <message>
        <source>The output folder of the kept batch was left out, as it is no folder here:</source>
        <translation>Der Ausgabeordner des aufbewahrten Stapels wurde ausgelassen, da er hier kein Ordner ist:</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>der Name enthält ein NUL-Zeichen</translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Where batches run...</source>
        <translation>Wo Stapel ausgeführt werden...</translation>
    </message>
    <message>
        <source>Import presets...</source>
        <translation>Voreinstellungen importieren...</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Unterordner einbeziehen</translation>
    </message>
    <message>
        <source>Low priority</source>
        <translation>Niedrige Priorität</translation>
    </message>
    <message>
        <source>Convert at low processor and disk priority, so that the computer stays responsive during a batch</source>
        <translation>Mit niedriger Prozessor- und Festplattenpriorität konvertieren, damit der Computer während eines Stapels reaktionsfähig bleibt</translation>
    </message>
    <message>
        <source>&amp;Skip the file</source>
        <translation>Datei &amp;überspringen</translation>
    </message>
    <message>
        <source>&amp;Replace it</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>&amp;Keep both</source>
        <translation>&amp;Beide behalten</translation>
    </message>
    <message>
        <source>Keep the source&apos;s &amp;date</source>
        <translation>&amp;Datum der Quelle übernehmen</translation>
    </message>
    <message>
        <source>Take subtitle files found beside each video</source>
        <translation>Untertiteldateien neben jedem Video mitnehmen</translation>
    </message>
    <message>
        <source>When a result has been checked, the source</source>
        <translation>Wenn ein Ergebnis geprüft ist, die Quelle</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Try a failed file again</source>
        <translation>Eine fehlgeschlagene Datei erneut versuchen</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Einmal</translation>
    </message>
    <message>
        <source>Twice</source>
        <translation>Zweimal</translation>
    </message>
    <message>
        <source>3 times</source>
        <translation>3-mal</translation>
    </message>
    <message>
        <source>Move it to the trash</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Check for &amp;updates at start</source>
        <translation>Beim Start nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>When the output already exists</source>
        <translation>Wenn die Ausgabe bereits vorhanden ist</translation>
    </message>
    <message>
        <source>&amp;Batch</source>
        <translation>&amp;Stapel</translation>
    </message>
    <message>
        <source>Retry &amp;failed</source>
        <translation>&amp;Fehlgeschlagene erneut versuchen</translation>
    </message>
    <message>
        <source>Commands…</source>
        <translation>Befehle…</translation>
    </message>
    <message>
        <source>The manual cannot be opened: %1.</source>
        <translation>Das Handbuch kann nicht geöffnet werden: %1.</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Details:</source>
        <translation>Einzelheiten:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>[The text is cut here. &quot;Save report...&quot; keeps all of it.]</source>
        <translation>[Der Text ist hier abgeschnitten. „Bericht speichern...“ bewahrt ihn ganz.]</translation>
    </message>
    <message>
        <source>Save report...</source>
        <translation>Bericht speichern...</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>The report could not be saved in %1: %2</source>
        <translation>Der Bericht konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
</context>
<context>
    <name>ParallelBatchRun</name>
    <message>
        <source>GNU parallel is not installed, so the files cannot be converted several at once. Install the package &apos;parallel&apos; or choose &quot;this computer, one file at a time&quot; under File &gt; Where batches run...</source>
        <translation>GNU parallel ist nicht installiert, daher können die Dateien nicht gleichzeitig konvertiert werden. Installieren Sie das Paket &apos;parallel&apos; oder wählen Sie „dieser Computer, eine Datei nach der anderen“ unter Datei &gt; Wo Stapel ausgeführt werden...</translation>
    </message>
    <message>
        <source>GNU parallel could not convert the files: %1</source>
        <translation>GNU parallel konnte die Dateien nicht konvertieren: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: GNU parallel ended without running it to its end.</source>
        <translation>&apos;%1&apos;: nicht konvertiert: GNU parallel endete, bevor die Datei fertig war.</translation>
    </message>
    <message>
        <source>%1 is not installed, so the files cannot be converted on other computers. Install the package &apos;%2&apos; or choose &quot;this computer&quot; under File &gt; Where batches run...</source>
        <translation>%1 ist nicht installiert, daher können die Dateien nicht auf anderen Computern umgewandelt werden. Installieren Sie das Paket &apos;%2&apos; oder wählen Sie &quot;dieser Computer&quot; unter Datei &gt; Wo Stapel ausgeführt werden...</translation>
    </message>
    <message>
        <source>The login file &apos;%1&apos; cannot be read: %2</source>
        <translation>Die Anmeldedatei &apos;%1&apos; kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The login file &apos;%1&apos; names no computer.</source>
        <translation>Die Anmeldedatei &apos;%1&apos; nennt keinen Computer.</translation>
    </message>
    <message>
        <source>left out, as it is not plain words that end in [user@]computer[:port]</source>
        <translation>ausgelassen, da sie nicht aus einfachen Wörtern besteht, die auf [Benutzer@]Computer[:Port] enden</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>None of the computers of the login file &apos;%1&apos; could be reached, so no file was converted:</source>
        <translation>Keiner der Computer der Anmeldedatei &apos;%1&apos; war erreichbar, daher wurde keine Datei umgewandelt:</translation>
    </message>
    <message>
        <source>Files not converted:</source>
        <translation>Nicht umgewandelte Dateien:</translation>
    </message>
    <message>
        <source>These computers could not be reached and converted nothing:</source>
        <translation>Diese Computer waren nicht erreichbar und haben nichts umgewandelt:</translation>
    </message>
    <message>
        <source>This file ran on %1.</source>
        <translation>Diese Datei lief auf %1.</translation>
    </message>
    <message>
        <source>the connection to %1 was lost</source>
        <translation>die Verbindung zu %1 ist abgebrochen</translation>
    </message>
    <message>
        <source>HandBrakeCLI on %1 does not have the preset &quot;%2&quot; that was sent with the batch.</source>
        <translation>HandBrakeCLI auf %1 hat die mit dem Stapel gesendete Voreinstellung &quot;%2&quot; nicht.</translation>
    </message>
    <message>
        <source>HandBrakeCLI on %1 lacks the encoder &quot;%2&quot; that the preset &quot;%3&quot; uses.</source>
        <translation>HandBrakeCLI auf %1 fehlt der Encoder &quot;%2&quot;, den die Voreinstellung &quot;%3&quot; verwendet.</translation>
    </message>
</context>
<context>
    <name>PresetOffer</name>
    <message>
        <source>These presets need an encoder or hardware that HandBrakeCLI does not find on this computer, so they are not offered:</source>
        <translation>Diese Voreinstellungen brauchen einen Encoder oder eine Hardware, die HandBrakeCLI auf diesem Computer nicht findet, daher werden sie nicht angeboten:</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; is not offered by the installed HandBrakeCLI; &quot;%2&quot; is chosen instead.</source>
        <translation>Die Voreinstellung &quot;%1&quot; wird vom installierten HandBrakeCLI nicht angeboten; stattdessen ist &quot;%2&quot; gewählt.</translation>
    </message>
    <message>
        <source>The presets of %1 were not imported: %2.</source>
        <translation>Die Voreinstellungen aus %1 wurden nicht importiert: %2.</translation>
    </message>
    <message>
        <source>The presets cannot be imported before HandBrakeCLI has told which encoders it has.</source>
        <translation>Die Voreinstellungen können erst importiert werden, wenn HandBrakeCLI mitgeteilt hat, welche Encoder es hat.</translation>
    </message>
</context>
<context>
    <name>ProgramController</name>
    <message>
        <source>Could not save the choice of where batches run in %1.</source>
        <translation>Die Wahl, wo Stapel ausgeführt werden, konnte nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Import presets</source>
        <translation>Voreinstellungen importieren</translation>
    </message>
    <message>
        <source>The computer could not be suspended or powered off: %1</source>
        <translation>Der Computer konnte nicht in den Ruhezustand versetzt oder ausgeschaltet werden: %1</translation>
    </message>
    <message>
        <source>Your choices could not be saved in %1. They stay in force until the program ends.</source>
        <translation>Ihre Einstellungen konnten nicht in %1 gespeichert werden. Sie gelten, bis das Programm beendet wird.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it does not exist</source>
        <translation>existiert nicht</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>es ist eine benannte Pipe, keine Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is a link, not a file</source>
        <translation>es ist eine Verknüpfung, keine Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>sie ist größer als %1 MB</translation>
    </message>
</context>
<context>
    <name>RunEndNotice</name>
    <message>
        <source>1 file failed</source>
        <translation>1 Datei konnte nicht konvertiert werden</translation>
    </message>
    <message>
        <source>%1 files failed</source>
        <translation>%1 Dateien konnten nicht konvertiert werden</translation>
    </message>
</context>
<context>
    <name>RunPlaceDialog</name>
    <message>
        <source>this computer, one file at a time</source>
        <translation>dieser Computer, eine Datei nach der anderen</translation>
    </message>
    <message>
        <source>this computer, N files at once</source>
        <translation>dieser Computer, N Dateien gleichzeitig</translation>
    </message>
    <message>
        <source>Where batches run</source>
        <translation>Wo Stapel ausgeführt werden</translation>
    </message>
    <message>
        <source>N = </source>
        <translation>N = </translation>
    </message>
    <message>
        <source>other computers</source>
        <translation>andere Computer</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>shared folders</source>
        <translation>gemeinsame Ordner</translation>
    </message>
    <message>
        <source>copying</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>GNU parallel login file, one computer a line: 2/user@host</source>
        <translation>GNU-parallel-Anmeldedatei, ein Computer pro Zeile: 2/user@host</translation>
    </message>
    <message>
        <source>Choose a GNU parallel login file</source>
        <translation>Eine GNU-parallel-Anmeldedatei auswählen</translation>
    </message>
    <message>
        <source>Files at once</source>
        <translation>Dateien gleichzeitig</translation>
    </message>
    <message>
        <source>Login file</source>
        <translation>Anmeldedatei</translation>
    </message>
    <message>
        <source>Choose a login file</source>
        <translation>Eine Anmeldedatei auswählen</translation>
    </message>
</context>
<context>
    <name>RunProgressPanel</name>
    <message>
        <source>Files under way</source>
        <translation>Laufende Dateien</translation>
    </message>
    <message>
        <source>Current file</source>
        <translation>Aktuelle Datei</translation>
    </message>
    <message>
        <source>All files:</source>
        <translation>Alle Dateien:</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Stop the conversion; the files not yet converted stay in the list for a later run</source>
        <translation>Konvertierung anhalten; die noch nicht konvertierten Dateien bleiben für einen späteren Durchgang in der Liste</translation>
    </message>
    <message>
        <source>When done:</source>
        <translation>Danach:</translation>
    </message>
    <message>
        <source>When done</source>
        <translation>Danach</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <source>Quit the program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Ruhezustand</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Conversions on other computers cannot be paused from here; Stop ends them</source>
        <translation>Konvertierungen auf anderen Computern lassen sich von hier aus nicht pausieren; Anhalten beendet sie</translation>
    </message>
    <message>
        <source>Let the held conversions go on</source>
        <translation>Die pausierten Konvertierungen fortsetzen</translation>
    </message>
    <message>
        <source>Hold the conversions where they are; the computer is free for other work until Resume</source>
        <translation>Die Konvertierungen an ihrer Stelle pausieren; bis Fortsetzen ist der Computer frei für andere Arbeit</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Converting videos: the computer stays awake until the batch has ended</source>
        <translation>Videos werden konvertiert: Der Computer bleibt wach, bis der Stapel beendet ist</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Donate...</source>
        <translation>Spenden...</translation>
    </message>
    <message>
        <source>Opens the web page in your browser</source>
        <translation>Öffnet die Webseite in Ihrem Browser</translation>
    </message>
    <message>
        <source>Version, programs and release history</source>
        <translation>Version, Programme und Versionsgeschichte</translation>
    </message>
    <message>
        <source>Donate with PayPal</source>
        <translation>Mit PayPal spenden</translation>
    </message>
    <message>
        <source>Buy me something</source>
        <translation>Spendieren Sie mir etwas</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
</context>
<context>
    <name>Toolbar1</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Werkzeugleiste</translation>
    </message>
</context>
<context>
    <name>UserPresets</name>
    <message>
        <source>it is not a HandBrake preset file</source>
        <translation>es ist keine Voreinstellungsdatei von HandBrake</translation>
    </message>
    <message>
        <source>it holds no preset</source>
        <translation>sie enthält keine Voreinstellung</translation>
    </message>
    <message>
        <source>the preset &quot;%1&quot; uses the video encoder &quot;%2&quot;, which HandBrakeCLI on this computer does not have</source>
        <translation>die Voreinstellung &quot;%1&quot; verwendet den Video-Encoder &quot;%2&quot;, den HandBrakeCLI auf diesem Computer nicht hat</translation>
    </message>
    <message>
        <source>the preset &quot;%1&quot; bears the name of one of HandBrakeCLI&apos;s own presets</source>
        <translation>die Voreinstellung &quot;%1&quot; trägt den Namen einer eigenen Voreinstellung von HandBrakeCLI</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>it cannot be copied to %1</source>
        <translation>sie kann nicht nach %1 kopiert werden</translation>
    </message>
    <message>
        <source>These presets were left out, as their names hold a line break or another control character: %1</source>
        <translation>Diese Voreinstellungen wurden ausgelassen, da ihre Namen einen Zeilenumbruch oder ein anderes Steuerzeichen enthalten: %1</translation>
    </message>
    <message>
        <source>the name of the preset &quot;%1&quot; holds a line break or another control character</source>
        <translation>der Name der Voreinstellung „%1“ enthält einen Zeilenumbruch oder ein anderes Steuerzeichen</translation>
    </message>
    <message>
        <source>its name holds a line break or another control character</source>
        <translation>sein Name enthält einen Zeilenumbruch oder ein anderes Steuerzeichen</translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Conversion settings</source>
        <translation>Konvertierungseinstellungen</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>Zu konvertierende Dateien</translation>
    </message>
</context>
</TS>
