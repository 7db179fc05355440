<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutContent</name>
    <message>
        <source>ReelBatcher comes without any warranty; you use it at your own risk.</source>
        <translation>ReelBatcher wordt geleverd zonder enige garantie; gebruik is op eigen risico.</translation>
    </message>
    <message>
        <source>Linux version : </source>
        <translation>Linux-versie: </translation>
    </message>
    <message>
        <source>using : </source>
        <translation>gebruikt: </translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>About ReelBatcher...</source>
        <comment>ltAbout</comment>
        <translation>Over ReelBatcher...</translation>
    </message>
    <message>
        <source>Auto-crop</source>
        <comment>ltAutoCrop</comment>
        <translation>Automatisch bijsnijden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>ltCancel</comment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>ltClose</comment>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <comment>ltConversionFin</comment>
        <translation>Conversie voltooid</translation>
    </message>
    <message>
        <source>Conversion has finished.</source>
        <comment>ltConversionFin1</comment>
        <translation>De conversie is voltooid.</translation>
    </message>
    <message>
        <source>movies converted.</source>
        <comment>ltConversionFin2</comment>
        <translation>films geconverteerd.</translation>
    </message>
    <message>
        <source>Drag movies onto this window...</source>
        <comment>ltDragFiles</comment>
        <translation>Sleep films naar dit venster...</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>ltErr</comment>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Some files are not accepted because of a / in the name.</source>
        <comment>ltErrFileName</comment>
        <translation>Sommige bestanden worden niet geaccepteerd omdat hun naam een / bevat.</translation>
    </message>
    <message>
        <source>fr.handbrake.HandBrakeCLI not found. Didi you install it using FlatPak?</source>
        <comment>ltErrHBinstall</comment>
        <translation>fr.handbrake.HandBrakeCLI niet gevonden. Hebt u het met FlatPak geïnstalleerd?</translation>
    </message>
    <message>
        <source>There is a problem with reading presets. Installing HandBrake might solve it.</source>
        <comment>ltErrHBpresets</comment>
        <translation>Er is een probleem met het lezen van de voorinstellingen. Het installeren van HandBrake kan dit oplossen.</translation>
    </message>
    <message>
        <source>No folder chosen for converted movies</source>
        <comment>ltErrNoFolder</comment>
        <translation>Geen map gekozen voor de geconverteerde films</translation>
    </message>
    <message>
        <source>not converted because the output file is the same as the input file</source>
        <comment>ltErrSameFile</comment>
        <translation>niet geconverteerd omdat het uitvoerbestand hetzelfde is als het invoerbestand</translation>
    </message>
    <message>
        <source>Drag video files onto this window...</source>
        <comment>ltFilesDrag</comment>
        <translation>Sleep videobestanden naar dit venster...</translation>
    </message>
    <message>
        <source>Number of files read :</source>
        <comment>ltFilesRead</comment>
        <translation>Aantal ingelezen bestanden:</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <comment>ltFolderSelect</comment>
        <translation>Map kiezen...</translation>
    </message>
    <message>
        <source>Manual ...</source>
        <comment>ltHelp</comment>
        <translation>Handleiding ...</translation>
    </message>
    <message>
        <source>Movie %s converted</source>
        <comment>ltMovieConverted</comment>
        <translation>Film %s geconverteerd</translation>
    </message>
    <message>
        <source>Convert movies to</source>
        <comment>ltMovieTypeSelect</comment>
        <translation>Films converteren naar</translation>
    </message>
    <message>
        <source>A new version (v%v) is available. Would like to go to the download page?</source>
        <comment>ltNewVersion</comment>
        <translation>Er is een nieuwe versie (v%v) beschikbaar. Wilt u naar de downloadpagina gaan?</translation>
    </message>
    <message>
        <source>Add files...</source>
        <comment>ltOpenFile</comment>
        <translation>Bestanden toevoegen...</translation>
    </message>
    <message>
        <source>Add selected files</source>
        <comment>ltOpenFileButton</comment>
        <translation>Geselecteerde bestanden toevoegen</translation>
    </message>
    <message>
        <source>Select one or more movie files</source>
        <comment>ltOpenFileTitle</comment>
        <translation>Selecteer een of meer filmbestanden</translation>
    </message>
    <message>
        <source>Add a folder...</source>
        <comment>ltOpenFolder</comment>
        <translation>Map toevoegen...</translation>
    </message>
    <message>
        <source>Select a Folder with Movie Files</source>
        <comment>ltOpenFolderTitle</comment>
        <translation>Selecteer een map met filmbestanden</translation>
    </message>
    <message>
        <source>or</source>
        <comment>ltOr</comment>
        <translation>of</translation>
    </message>
    <message>
        <source>Choose a preset</source>
        <comment>ltPresetSelect</comment>
        <translation>Kies een voorinstelling</translation>
    </message>
    <message>
        <source>Process</source>
        <comment>ltProcess</comment>
        <translation>Verwerken</translation>
    </message>
    <message>
        <source>Only 1 file left to convert.</source>
        <comment>ltProcess1</comment>
        <translation>Nog maar 1 bestand te converteren.</translation>
    </message>
    <message>
        <source>Still %n files left to convert.</source>
        <comment>ltProcessCount</comment>
        <translation>Nog %n bestanden te converteren.</translation>
    </message>
    <message>
        <source>No files processed.</source>
        <comment>ltProcessedNone</comment>
        <translation>Geen bestanden verwerkt.</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>ltProcessedReady</comment>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Processing...</source>
        <comment>ltProcessing</comment>
        <translation>Bezig met verwerken...</translation>
    </message>
    <message>
        <source>Save in source folder</source>
        <comment>ltSaveInSorce</comment>
        <translation>Opslaan in bronmap</translation>
    </message>
    <message>
        <source>Save into</source>
        <comment>ltSaveInto</comment>
        <translation>Opslaan in</translation>
    </message>
    <message>
        <source>Please choose a folder where to save the converted movies.</source>
        <comment>ltSaveIntoMsg</comment>
        <translation>Kies een map waarin de geconverteerde films worden opgeslagen.</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>ltSelect</comment>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Select folder where to save converted movies</source>
        <comment>ltSelectPrompt</comment>
        <translation>Selecteer de map waarin de geconverteerde films worden opgeslagen</translation>
    </message>
    <message>
        <source>Start over</source>
        <comment>ltStartOver</comment>
        <translation>Opnieuw beginnen</translation>
    </message>
    <message>
        <source>ReelBatcher webpage</source>
        <comment>ltWebPage</comment>
        <translation>ReelBatcher-website</translation>
    </message>
</context>
<context>
    <name>BatchKeeper</name>
    <message>
        <source>The batch that did not finish is back: %1 of %2 files done. Process converts the rest.</source>
        <translation>De batch die niet was afgerond is terug: %1 van %2 bestanden klaar. Verwerken zet de rest om.</translation>
    </message>
    <message>
        <source>The batch cannot be kept for a later start: %1</source>
        <translation>De batch kan niet worden bewaard voor een latere start: %1</translation>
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
        <translation>%1: gestart</translation>
    </message>
    <message>
        <source>File %1 of %2: %3</source>
        <translation>Bestand %1 van %2: %3</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 %, about %2 left</source>
        <translation>%1 %, nog ongeveer %2</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>&apos;%1&apos;: not converted because another file of this batch was already converted to &apos;%2&apos;.</source>
        <translation>&apos;%1&apos;: niet geconverteerd omdat een ander bestand uit deze reeks al naar &apos;%2&apos; is geconverteerd.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: its result is named &apos;%2&apos; because another file of this batch has the output &apos;%3&apos;.</source>
        <translation>&apos;%1&apos;: het resultaat heet &apos;%2&apos; omdat een ander bestand uit deze reeks de uitvoer &apos;%3&apos; heeft.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: HandBrakeCLI ended without an error, but the output file is empty.</source>
        <translation>&apos;%1&apos;: niet geconverteerd: HandBrakeCLI is zonder fout gestopt, maar het uitvoerbestand is leeg.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: HandBrakeCLI ended without an error, but wrote no output file.</source>
        <translation>&apos;%1&apos;: niet geconverteerd: HandBrakeCLI is zonder fout gestopt, maar heeft geen uitvoerbestand geschreven.</translation>
    </message>
    <message>
        <source>The conversion was stopped by the user.</source>
        <translation>De conversie is door de gebruiker gestopt.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: tried again (try %2) after: %3.</source>
        <translation>&apos;%1&apos;: opnieuw geprobeerd (poging %2) na: %3.</translation>
    </message>
    <message>
        <source>killed by signal %1 (%2)</source>
        <translation>beëindigd door signaal %1 (%2)</translation>
    </message>
    <message>
        <source>killed by signal %1 (%2): %3</source>
        <translation>beëindigd door signaal %1 (%2): %3</translation>
    </message>
    <message>
        <source>needs more room than the disk has: %1 written, %2 in all</source>
        <translation>heeft meer ruimte nodig dan de schijf heeft: %1 geschreven, %2 in totaal</translation>
    </message>
    <message>
        <source>Waiting for %1 to come back…</source>
        <translation>Wachten tot %1 terug is…</translation>
    </message>
    <message>
        <source>The disk of %1 has %2; this file may need %3. The batch goes on when there is room.</source>
        <translation>De schijf van %1 heeft %2; dit bestand heeft misschien %3 nodig. De reeks gaat verder zodra er ruimte is.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted because its output &apos;%2&apos; is the source of another file of this batch.</source>
        <translation>&apos;%1&apos;: niet geconverteerd, omdat de uitvoer &apos;%2&apos; de bron is van een ander bestand in deze reeks.</translation>
    </message>
    <message>
        <source>another file of this batch has the same output</source>
        <translation>een ander bestand van deze reeks heeft dezelfde uitvoer</translation>
    </message>
    <message>
        <source>its output is the source of another file of this batch</source>
        <translation>de uitvoer is de bron van een ander bestand van deze reeks</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: %2.</source>
        <translation>&apos;%1&apos;: niet geconverteerd: %2.</translation>
    </message>
    <message>
        <source>%1 files not converted: %2</source>
        <translation>%1 bestanden niet geconverteerd: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted because its output folder &apos;%2&apos; could not be made.</source>
        <translation>&apos;%1&apos;: niet geconverteerd omdat de uitvoermap &apos;%2&apos; niet kon worden aangemaakt.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: skipped: &apos;%2&apos; already exists.</source>
        <translation>&apos;%1&apos;: overgeslagen: &apos;%2&apos; bestaat al.</translation>
    </message>
    <message>
        <source>A conversion that an earlier start of the program did not finish placing was put at &apos;%1&apos;.</source>
        <translation>Een conversie die een eerdere start van het programma niet af had geplaatst, is geplaatst op &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>A conversion that an earlier start of the program did not finish placing could not be put at &apos;%1&apos; and was removed: %2</source>
        <translation>Een conversie die een eerdere start van het programma niet af had geplaatst, kon niet op &apos;%1&apos; worden geplaatst en is verwijderd: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: its folder %2 was deleted.</source>
        <translation>&apos;%1&apos;: niet geconverteerd: de map %2 ervan is verwijderd.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: the result could not be moved to &apos;%2&apos;: %3</source>
        <translation>&apos;%1&apos;: niet geconverteerd: het resultaat kon niet naar &apos;%2&apos; worden verplaatst: %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: converted, but the result was not checked: HandBrakeCLI&apos;s scan of it or of its source did not run to its end.</source>
        <translation>&apos;%1&apos;: geconverteerd, maar het resultaat is niet gecontroleerd: de scan van HandBrakeCLI van het resultaat of de bron liep niet tot het einde.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: converted and checked, but the source stays where it is: its disk has no trash.</source>
        <translation>&apos;%1&apos;: geconverteerd en gecontroleerd, maar de bron blijft waar hij is: de schijf heeft geen prullenbak.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: converted and checked, but the source stays where it is: the file at its path changed during its conversion.</source>
        <translation>&apos;%1&apos;: geconverteerd en gecontroleerd, maar de bron blijft waar hij is: het bestand op zijn pad is tijdens de conversie veranderd.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: HandBrakeCLI ended without an error, but the result cannot be read; the disk may be full.</source>
        <translation>&apos;%1&apos;: niet geconverteerd: HandBrakeCLI eindigde zonder fout, maar het resultaat is onleesbaar; de schijf is mogelijk vol.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: the result lasts %2 s, the source %3 s; the source may be damaged or cut short.</source>
        <translation>&apos;%1&apos;: niet geconverteerd: het resultaat duurt %2 s, de bron %3 s; de bron is mogelijk beschadigd of afgekapt.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: HandBrakeCLI ended without an error, but the result holds only %2 of the %3 bytes it wrote; the disk may be full.</source>
        <translation>&apos;%1&apos;: niet geconverteerd: HandBrakeCLI eindigde zonder fout, maar het resultaat bevat slechts %2 van de %3 geschreven bytes; de schijf is mogelijk vol.</translation>
    </message>
    <message numerus="yes">
        <source>Still %n files left to convert.</source>
        <translation>
            <numerusform>Nog maar %n bestand te converteren.</numerusform>
            <numerusform>Nog %n bestanden te converteren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Conversion has finished. %n movies converted.</source>
        <translation>
            <numerusform>De conversie is voltooid. %n film geconverteerd.</numerusform>
            <numerusform>De conversie is voltooid. %n films geconverteerd.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n converted</source>
        <translation>
            <numerusform>%n geconverteerd</numerusform>
            <numerusform>%n geconverteerd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n overgeslagen</numerusform>
            <numerusform>%n overgeslagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n mislukt</numerusform>
            <numerusform>%n mislukt</numerusform>
        </translation>
    </message>
    <message>
        <source>The command after the batch %1.</source>
        <translation>De opdracht na de batch %1.</translation>
    </message>
    <message>
        <source>The command after &apos;%1&apos; %2.</source>
        <translation>De opdracht na &apos;%1&apos; %2.</translation>
    </message>
    <message>
        <source>ended with status %1</source>
        <translation>eindigde met status %1</translation>
    </message>
    <message>
        <source>was ended by a signal</source>
        <translation>werd door een signaal beëindigd</translation>
    </message>
    <message>
        <source>did not end within its time limit and was ended</source>
        <translation>eindigde niet binnen de tijdslimiet en werd beëindigd</translation>
    </message>
    <message>
        <source>could not start (%1)</source>
        <translation>kon niet starten (%1)</translation>
    </message>
    <message>
        <source>was still running after Stop and was ended</source>
        <translation>liep na Stoppen nog en werd beëindigd</translation>
    </message>
    <message>
        <source>did not run, as the conversion was stopped</source>
        <translation>werd niet uitgevoerd, omdat de conversie is gestopt</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the subtitle file &apos;%2&apos; is left out: %3.</source>
        <translation>&apos;%1&apos;: het ondertitelbestand &apos;%2&apos; wordt weggelaten: %3.</translation>
    </message>
    <message>
        <source>it holds no subtitle text of its kind</source>
        <translation>het bevat geen ondertiteltekst van zijn soort</translation>
    </message>
</context>
<context>
    <name>BatchStore</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>de map %1 kan niet worden gemaakt</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <translation>er kan niet in de map %1 worden geschreven</translation>
    </message>
    <message>
        <source>the folder %1 has no free place</source>
        <translation>de map %1 heeft geen vrije plaats</translation>
    </message>
    <message>
        <source>The batch kept from an earlier start was too large to read. It was set aside as %1.</source>
        <translation>De bewaarde batch van een eerdere start was te groot om te lezen. Hij is opzijgezet als %1.</translation>
    </message>
    <message>
        <source>The batch kept from an earlier start was too large to read, and could not be set aside: it was removed.</source>
        <translation>De bewaarde batch van een eerdere start was te groot om te lezen en kon niet opzij worden gezet: hij is verwijderd.</translation>
    </message>
    <message>
        <source>The batch kept from an earlier start could not be read. It was set aside as %1.</source>
        <translation>De bewaarde batch van een eerdere start kon niet worden gelezen. Hij is opzijgezet als %1.</translation>
    </message>
    <message>
        <source>The batch kept from an earlier start could not be read, and could not be set aside: it was removed.</source>
        <translation>De bewaarde batch van een eerdere start kon niet worden gelezen en kon niet opzij worden gezet: hij is verwijderd.</translation>
    </message>
    <message>
        <source>no place for it was claimed</source>
        <translation>er is geen plaats voor vastgelegd</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Converts many video files in one go with HandBrakeCLI.</source>
        <translation>Zet veel videobestanden in één keer om met HandBrakeCLI.</translation>
    </message>
    <message>
        <source>Video files or folders to add to the list. A running program takes them into its window.</source>
        <translation>Videobestanden of mappen om aan de lijst toe te voegen. Een programma dat al draait, neemt ze op in zijn venster.</translation>
    </message>
    <message>
        <source>paths</source>
        <translation>paden</translation>
    </message>
    <message>
        <source>[paths...]</source>
        <translation>[paden...]</translation>
    </message>
</context>
<context>
    <name>CommandRunner</name>
    <message>
        <source>Could not start /bin/sh: %1</source>
        <translation>Kan /bin/sh niet starten: %1</translation>
    </message>
</context>
<context>
    <name>CommandsDialog</name>
    <message>
        <source>Choose...</source>
        <translation>Kiezen...</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Opdrachten</translation>
    </message>
    <message>
        <source>No program</source>
        <translation>Geen programma</translation>
    </message>
    <message>
        <source>Its arguments, one a line</source>
        <translation>De argumenten, één per regel</translation>
    </message>
    <message>
        <source>Each program runs on this computer, for at most %1 minutes. After each file it gets its arguments, then the source, the result and the outcome (converted or failed); after the batch, its arguments and the outcome (finished, failed or stopped). The same values are in REELBATCHER_SOURCE, REELBATCHER_RESULT and REELBATCHER_OUTCOME.</source>
        <translation>Elk programma draait op deze computer, hoogstens %1 minuten. Na elk bestand krijgt het zijn argumenten, dan de bron, het resultaat en de uitkomst (converted of failed); na de batch zijn argumenten en de uitkomst (finished, failed of stopped). Dezelfde waarden staan in REELBATCHER_SOURCE, REELBATCHER_RESULT en REELBATCHER_OUTCOME.</translation>
    </message>
    <message>
        <source>After each &amp;file:</source>
        <translation>Na elk &amp;bestand:</translation>
    </message>
    <message>
        <source>Arguments after each file</source>
        <translation>Argumenten na elk bestand</translation>
    </message>
    <message>
        <source>After the &amp;batch:</source>
        <translation>Na de b&amp;atch:</translation>
    </message>
    <message>
        <source>Arguments after the batch</source>
        <translation>Argumenten na de batch</translation>
    </message>
    <message>
        <source>Choose a program</source>
        <translation>Kies een programma</translation>
    </message>
    <message>
        <source>Choose the program after each file</source>
        <translation>Kies het programma na elk bestand</translation>
    </message>
    <message>
        <source>Choose the program after the batch</source>
        <translation>Kies het programma na de batch</translation>
    </message>
</context>
<context>
    <name>DesktopOpener</name>
    <message>
        <source>the file is gone</source>
        <translation>het bestand is er niet meer</translation>
    </message>
    <message>
        <source>this computer has no program that opens web pages</source>
        <translation>deze computer heeft geen programma dat webpagina&apos;s opent</translation>
    </message>
    <message>
        <source>this computer has no program for this type of file (%1)</source>
        <translation>deze computer heeft geen programma voor dit soort bestand (%1)</translation>
    </message>
</context>
<context>
    <name>EndAction</name>
    <message>
        <source>The batch is done. ReelBatcher quits in %1 s.</source>
        <translation>De reeks is klaar. ReelBatcher sluit over %1 s af.</translation>
    </message>
    <message>
        <source>The batch is done. The computer will be suspended in %1 s.</source>
        <translation>De reeks is klaar. De computer gaat over %1 s in de slaapstand.</translation>
    </message>
    <message>
        <source>The batch is done. The computer will be powered off in %1 s.</source>
        <translation>De reeks is klaar. De computer wordt over %1 s uitgeschakeld.</translation>
    </message>
</context>
<context>
    <name>FileEntry</name>
    <message>
        <source>Skipped</source>
        <translation>Overgeslagen</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>failed: %1</source>
        <translation>mislukt: %1</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>overgeslagen: %1</translation>
    </message>
</context>
<context>
    <name>FileRowActions</name>
    <message>
        <source>Open the result</source>
        <translation>Resultaat openen</translation>
    </message>
    <message>
        <source>Show the result in its folder</source>
        <translation>Resultaat in zijn map tonen</translation>
    </message>
    <message>
        <source>Show the source in its folder</source>
        <translation>Bron in zijn map tonen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Uit de lijst verwijderen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be opened: %2.</source>
        <translation>&apos;%1&apos; kan niet worden geopend: %2.</translation>
    </message>
</context>
<context>
    <name>InstanceHandover</name>
    <message>
        <source>The program listening at %1 runs as another user.</source>
        <translation>Het programma dat luistert op %1 draait als een andere gebruiker.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 is geen map.</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another user or others may write in it.</source>
        <translation>De map %1 is van een andere gebruiker of anderen mogen erin schrijven.</translation>
    </message>
    <message>
        <source>%1 belongs to another user.</source>
        <translation>%1 is van een andere gebruiker.</translation>
    </message>
    <message>
        <source>Files opened with ReelBatcher while it runs will open a window of their own: %1</source>
        <translation>Bestanden die met ReelBatcher worden geopend terwijl het draait, openen een eigen venster: %1</translation>
    </message>
    <message>
        <source>The running program did not take the files in time.</source>
        <translation>Het draaiende programma heeft de bestanden niet op tijd overgenomen.</translation>
    </message>
</context>
<context>
    <name>Intake</name>
    <message>
        <source>its name holds a line break</source>
        <translation>de naam bevat een regeleinde</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation>de naam is geen geldige UTF-8</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>het bestaat niet</translation>
    </message>
    <message>
        <source>These files were not added:</source>
        <translation>Deze bestanden zijn niet toegevoegd:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>This folder cannot take the converted movies because its name holds a line break:</source>
        <translation>Deze map kan de geconverteerde films niet opnemen omdat de naam een regeleinde bevat:</translation>
    </message>
    <message>
        <source>Video files</source>
        <translation>Videobestanden</translation>
    </message>
    <message>
        <source>Files handed over during the run were added: %1</source>
        <translation>Bestanden die tijdens de verwerking zijn doorgegeven, zijn toegevoegd: %1</translation>
    </message>
    <message>
        <source>it is not a video file</source>
        <translation>het is geen videobestand</translation>
    </message>
    <message>
        <source>its kept entry is damaged</source>
        <translation>de bewaarde regel is beschadigd</translation>
    </message>
    <message>
        <source>These files of the kept batch were left out:</source>
        <translation>Deze bestanden van de bewaarde batch zijn weggelaten:</translation>
    </message>
    <message>
        <source>The output folder of the kept batch was left out, as it is no folder here:</source>
        <translation>De uitvoermap van de bewaarde batch is weggelaten, omdat het hier geen map is:</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>de naam bevat een NUL-teken</translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;nippen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles selecteren</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Venster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Where batches run...</source>
        <translation>Waar batches worden uitgevoerd...</translation>
    </message>
    <message>
        <source>Import presets...</source>
        <translation>Voorinstellingen importeren...</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Submappen meenemen</translation>
    </message>
    <message>
        <source>Low priority</source>
        <translation>Lage prioriteit</translation>
    </message>
    <message>
        <source>Convert at low processor and disk priority, so that the computer stays responsive during a batch</source>
        <translation>Converteren met lage processor- en schijfprioriteit, zodat de computer tijdens een reeks vlot blijft reageren</translation>
    </message>
    <message>
        <source>&amp;Skip the file</source>
        <translation>Bestand &amp;overslaan</translation>
    </message>
    <message>
        <source>&amp;Replace it</source>
        <translation>&amp;Vervangen</translation>
    </message>
    <message>
        <source>&amp;Keep both</source>
        <translation>&amp;Beide behouden</translation>
    </message>
    <message>
        <source>Keep the source&apos;s &amp;date</source>
        <translation>&amp;Datum van de bron behouden</translation>
    </message>
    <message>
        <source>Take subtitle files found beside each video</source>
        <translation>Ondertitelbestanden naast elke video meenemen</translation>
    </message>
    <message>
        <source>When a result has been checked, the source</source>
        <translation>Als een resultaat gecontroleerd is, de bron</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>Bewaren</translation>
    </message>
    <message>
        <source>Try a failed file again</source>
        <translation>Een mislukt bestand opnieuw proberen</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Eén keer</translation>
    </message>
    <message>
        <source>Twice</source>
        <translation>Twee keer</translation>
    </message>
    <message>
        <source>3 times</source>
        <translation>3 keer</translation>
    </message>
    <message>
        <source>Move it to the trash</source>
        <translation>Naar de prullenbak verplaatsen</translation>
    </message>
    <message>
        <source>Check for &amp;updates at start</source>
        <translation>Bij het starten op &amp;updates controleren</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stoppen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>When the output already exists</source>
        <translation>Als de uitvoer al bestaat</translation>
    </message>
    <message>
        <source>&amp;Batch</source>
        <translation>Ba&amp;tch</translation>
    </message>
    <message>
        <source>Retry &amp;failed</source>
        <translation>&amp;Mislukte opnieuw proberen</translation>
    </message>
    <message>
        <source>Commands…</source>
        <translation>Opdrachten…</translation>
    </message>
    <message>
        <source>The manual cannot be opened: %1.</source>
        <translation>De handleiding kan niet worden geopend: %1.</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menubalk</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Details:</source>
        <translation>Details:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>[The text is cut here. &quot;Save report...&quot; keeps all of it.]</source>
        <translation>[De tekst is hier afgebroken. &quot;Rapport opslaan...&quot; bewaart alles.]</translation>
    </message>
    <message>
        <source>Save report...</source>
        <translation>Rapport opslaan...</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Rapport opslaan</translation>
    </message>
    <message>
        <source>The report could not be saved in %1: %2</source>
        <translation>Het rapport kon niet worden opgeslagen in %1: %2</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmapictogram</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
</context>
<context>
    <name>ParallelBatchRun</name>
    <message>
        <source>GNU parallel is not installed, so the files cannot be converted several at once. Install the package &apos;parallel&apos; or choose &quot;this computer, one file at a time&quot; under File &gt; Where batches run...</source>
        <translation>GNU parallel is niet geïnstalleerd, dus de bestanden kunnen niet met meerdere tegelijk worden geconverteerd. Installeer het pakket &apos;parallel&apos; of kies &quot;deze computer, één bestand tegelijk&quot; onder Bestand &gt; Waar batches worden uitgevoerd...</translation>
    </message>
    <message>
        <source>GNU parallel could not convert the files: %1</source>
        <translation>GNU parallel kon de bestanden niet converteren: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: GNU parallel ended without running it to its end.</source>
        <translation>&apos;%1&apos;: niet geconverteerd: GNU parallel stopte voordat het bestand klaar was.</translation>
    </message>
    <message>
        <source>%1 is not installed, so the files cannot be converted on other computers. Install the package &apos;%2&apos; or choose &quot;this computer&quot; under File &gt; Where batches run...</source>
        <translation>%1 is niet geïnstalleerd, dus de bestanden kunnen niet op andere computers worden omgezet. Installeer het pakket &apos;%2&apos; of kies &quot;deze computer&quot; onder Bestand &gt; Waar batches worden uitgevoerd...</translation>
    </message>
    <message>
        <source>The login file &apos;%1&apos; cannot be read: %2</source>
        <translation>Het aanmeldbestand &apos;%1&apos; kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>The login file &apos;%1&apos; names no computer.</source>
        <translation>Het aanmeldbestand &apos;%1&apos; noemt geen enkele computer.</translation>
    </message>
    <message>
        <source>left out, as it is not plain words that end in [user@]computer[:port]</source>
        <translation>weggelaten, omdat het geen eenvoudige woorden zijn die eindigen op [gebruiker@]computer[:poort]</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>geen antwoord</translation>
    </message>
    <message>
        <source>None of the computers of the login file &apos;%1&apos; could be reached, so no file was converted:</source>
        <translation>Geen van de computers uit het aanmeldbestand &apos;%1&apos; was bereikbaar, dus er is geen bestand omgezet:</translation>
    </message>
    <message>
        <source>Files not converted:</source>
        <translation>Niet omgezette bestanden:</translation>
    </message>
    <message>
        <source>These computers could not be reached and converted nothing:</source>
        <translation>Deze computers waren niet bereikbaar en hebben niets omgezet:</translation>
    </message>
    <message>
        <source>This file ran on %1.</source>
        <translation>Dit bestand is verwerkt op %1.</translation>
    </message>
    <message>
        <source>the connection to %1 was lost</source>
        <translation>de verbinding met %1 is verbroken</translation>
    </message>
    <message>
        <source>HandBrakeCLI on %1 does not have the preset &quot;%2&quot; that was sent with the batch.</source>
        <translation>HandBrakeCLI op %1 heeft de voorinstelling &quot;%2&quot; niet die met de batch is meegestuurd.</translation>
    </message>
    <message>
        <source>HandBrakeCLI on %1 lacks the encoder &quot;%2&quot; that the preset &quot;%3&quot; uses.</source>
        <translation>HandBrakeCLI op %1 mist de encoder &quot;%2&quot; die de voorinstelling &quot;%3&quot; gebruikt.</translation>
    </message>
</context>
<context>
    <name>PresetOffer</name>
    <message>
        <source>These presets need an encoder or hardware that HandBrakeCLI does not find on this computer, so they are not offered:</source>
        <translation>Deze voorinstellingen hebben een encoder of hardware nodig die HandBrakeCLI op deze computer niet vindt, daarom worden ze niet aangeboden:</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; is not offered by the installed HandBrakeCLI; &quot;%2&quot; is chosen instead.</source>
        <translation>De voorinstelling &quot;%1&quot; wordt door de geïnstalleerde HandBrakeCLI niet aangeboden; in plaats daarvan is &quot;%2&quot; gekozen.</translation>
    </message>
    <message>
        <source>The presets of %1 were not imported: %2.</source>
        <translation>De voorinstellingen van %1 zijn niet geïmporteerd: %2.</translation>
    </message>
    <message>
        <source>The presets cannot be imported before HandBrakeCLI has told which encoders it has.</source>
        <translation>De voorinstellingen kunnen pas worden geïmporteerd als HandBrakeCLI heeft gemeld welke encoders het heeft.</translation>
    </message>
</context>
<context>
    <name>ProgramController</name>
    <message>
        <source>Could not save the choice of where batches run in %1.</source>
        <translation>De keuze waar batches worden uitgevoerd kon niet worden opgeslagen in %1.</translation>
    </message>
    <message>
        <source>Import presets</source>
        <translation>Voorinstellingen importeren</translation>
    </message>
    <message>
        <source>The computer could not be suspended or powered off: %1</source>
        <translation>De computer kon niet in de slaapstand worden gezet of worden uitgeschakeld: %1</translation>
    </message>
    <message>
        <source>Your choices could not be saved in %1. They stay in force until the program ends.</source>
        <translation>Uw keuzes konden niet worden opgeslagen in %1. Ze blijven gelden tot het programma wordt afgesloten.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it does not exist</source>
        <translation>het bestaat niet</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>het is een map, geen bestand</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>het is een named pipe, geen bestand</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>het is een socket, geen bestand</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>het is een apparaat, geen bestand</translation>
    </message>
    <message>
        <source>it is a link, not a file</source>
        <translation>het is een koppeling, geen bestand</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>het is groter dan %1 MB</translation>
    </message>
</context>
<context>
    <name>RunEndNotice</name>
    <message>
        <source>1 file failed</source>
        <translation>1 bestand kon niet worden geconverteerd</translation>
    </message>
    <message>
        <source>%1 files failed</source>
        <translation>%1 bestanden konden niet worden geconverteerd</translation>
    </message>
</context>
<context>
    <name>RunPlaceDialog</name>
    <message>
        <source>this computer, one file at a time</source>
        <translation>deze computer, één bestand tegelijk</translation>
    </message>
    <message>
        <source>this computer, N files at once</source>
        <translation>deze computer, N bestanden tegelijk</translation>
    </message>
    <message>
        <source>Where batches run</source>
        <translation>Waar batches worden uitgevoerd</translation>
    </message>
    <message>
        <source>N = </source>
        <translation>N = </translation>
    </message>
    <message>
        <source>other computers</source>
        <translation>andere computers</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Kiezen...</translation>
    </message>
    <message>
        <source>shared folders</source>
        <translation>gedeelde mappen</translation>
    </message>
    <message>
        <source>copying</source>
        <translation>kopiëren</translation>
    </message>
    <message>
        <source>GNU parallel login file, one computer a line: 2/user@host</source>
        <translation>GNU parallel-aanmeldbestand, één computer per regel: 2/user@host</translation>
    </message>
    <message>
        <source>Choose a GNU parallel login file</source>
        <translation>Kies een GNU parallel-aanmeldbestand</translation>
    </message>
    <message>
        <source>Files at once</source>
        <translation>Bestanden tegelijk</translation>
    </message>
    <message>
        <source>Login file</source>
        <translation>Aanmeldbestand</translation>
    </message>
    <message>
        <source>Choose a login file</source>
        <translation>Kies een aanmeldbestand</translation>
    </message>
</context>
<context>
    <name>RunProgressPanel</name>
    <message>
        <source>Files under way</source>
        <translation>Bestanden in bewerking</translation>
    </message>
    <message>
        <source>Current file</source>
        <translation>Huidig bestand</translation>
    </message>
    <message>
        <source>All files:</source>
        <translation>Alle bestanden:</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle bestanden</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Stop the conversion; the files not yet converted stay in the list for a later run</source>
        <translation>Conversie stoppen; de nog niet geconverteerde bestanden blijven in de lijst staan voor een latere conversie</translation>
    </message>
    <message>
        <source>When done:</source>
        <translation>Na afloop:</translation>
    </message>
    <message>
        <source>When done</source>
        <translation>Na afloop</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Niets doen</translation>
    </message>
    <message>
        <source>Quit the program</source>
        <translation>Programma afsluiten</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Slaapstand</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Conversions on other computers cannot be paused from here; Stop ends them</source>
        <translation>Conversies op andere computers kunnen van hieruit niet worden gepauzeerd; Stoppen beëindigt ze</translation>
    </message>
    <message>
        <source>Let the held conversions go on</source>
        <translation>De gepauzeerde conversies laten doorgaan</translation>
    </message>
    <message>
        <source>Hold the conversions where they are; the computer is free for other work until Resume</source>
        <translation>De conversies houden waar ze zijn; tot Hervatten is de computer vrij voor ander werk</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Converting videos: the computer stays awake until the batch has ended</source>
        <translation>Video’s worden geconverteerd: de computer blijft wakker tot de reeks klaar is</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Donate...</source>
        <translation>Doneren...</translation>
    </message>
    <message>
        <source>Opens the web page in your browser</source>
        <translation>Opent de webpagina in uw browser</translation>
    </message>
    <message>
        <source>Version, programs and release history</source>
        <translation>Versie, programma’s en versiegeschiedenis</translation>
    </message>
    <message>
        <source>Donate with PayPal</source>
        <translation>Doneren met PayPal</translation>
    </message>
    <message>
        <source>Buy me something</source>
        <translation>Trakteer me op iets</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmapictogram</translation>
    </message>
</context>
<context>
    <name>Toolbar1</name>
    <message>
        <source>Untitled</source>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Werkbalk</translation>
    </message>
</context>
<context>
    <name>UserPresets</name>
    <message>
        <source>it is not a HandBrake preset file</source>
        <translation>het is geen bestand met voorinstellingen van HandBrake</translation>
    </message>
    <message>
        <source>it holds no preset</source>
        <translation>het bevat geen voorinstelling</translation>
    </message>
    <message>
        <source>the preset &quot;%1&quot; uses the video encoder &quot;%2&quot;, which HandBrakeCLI on this computer does not have</source>
        <translation>de voorinstelling &quot;%1&quot; gebruikt de video-encoder &quot;%2&quot;, die HandBrakeCLI op deze computer niet heeft</translation>
    </message>
    <message>
        <source>the preset &quot;%1&quot; bears the name of one of HandBrakeCLI&apos;s own presets</source>
        <translation>de voorinstelling &quot;%1&quot; draagt de naam van een eigen voorinstelling van HandBrakeCLI</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>de map %1 kan niet worden gemaakt</translation>
    </message>
    <message>
        <source>it cannot be copied to %1</source>
        <translation>het kan niet naar %1 worden gekopieerd</translation>
    </message>
    <message>
        <source>These presets were left out, as their names hold a line break or another control character: %1</source>
        <translation>Deze voorinstellingen zijn weggelaten, omdat hun namen een regeleinde of een ander stuurteken bevatten: %1</translation>
    </message>
    <message>
        <source>the name of the preset &quot;%1&quot; holds a line break or another control character</source>
        <translation>de naam van de voorinstelling ‘%1’ bevat een regeleinde of een ander stuurteken</translation>
    </message>
    <message>
        <source>its name holds a line break or another control character</source>
        <translation>de naam bevat een regeleinde of een ander stuurteken</translation>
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
        <translation>Conversie-instellingen</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Uitvoermap</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>Te converteren bestanden</translation>
    </message>
</context>
</TS>
