<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutContent</name>
    <message>
        <source>ReelBatcher comes without any warranty; you use it at your own risk.</source>
        <translation>ReelBatcher è fornito senza alcuna garanzia; l&apos;uso è a proprio rischio.</translation>
    </message>
    <message>
        <source>Linux version : </source>
        <translation>Versione di Linux: </translation>
    </message>
    <message>
        <source>using : </source>
        <translation>in uso: </translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>About ReelBatcher...</source>
        <comment>ltAbout</comment>
        <translation>Informazioni su ReelBatcher...</translation>
    </message>
    <message>
        <source>Auto-crop</source>
        <comment>ltAutoCrop</comment>
        <translation>Ritaglio automatico</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>ltCancel</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>ltClose</comment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <comment>ltConversionFin</comment>
        <translation>Conversione terminata</translation>
    </message>
    <message>
        <source>Conversion has finished.</source>
        <comment>ltConversionFin1</comment>
        <translation>La conversione è terminata.</translation>
    </message>
    <message>
        <source>movies converted.</source>
        <comment>ltConversionFin2</comment>
        <translation>filmati convertiti.</translation>
    </message>
    <message>
        <source>Drag movies onto this window...</source>
        <comment>ltDragFiles</comment>
        <translation>Trascina i filmati su questa finestra...</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>ltErr</comment>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Some files are not accepted because of a / in the name.</source>
        <comment>ltErrFileName</comment>
        <translation>Alcuni file non sono accettati perché il loro nome contiene una /.</translation>
    </message>
    <message>
        <source>fr.handbrake.HandBrakeCLI not found. Didi you install it using FlatPak?</source>
        <comment>ltErrHBinstall</comment>
        <translation>fr.handbrake.HandBrakeCLI non trovato. L&apos;hai installato con FlatPak?</translation>
    </message>
    <message>
        <source>There is a problem with reading presets. Installing HandBrake might solve it.</source>
        <comment>ltErrHBpresets</comment>
        <translation>Si è verificato un problema nella lettura dei preset. Installare HandBrake potrebbe risolverlo.</translation>
    </message>
    <message>
        <source>No folder chosen for converted movies</source>
        <comment>ltErrNoFolder</comment>
        <translation>Nessuna cartella scelta per i filmati convertiti</translation>
    </message>
    <message>
        <source>not converted because the output file is the same as the input file</source>
        <comment>ltErrSameFile</comment>
        <translation>non convertito perché il file di uscita coincide con il file di ingresso</translation>
    </message>
    <message>
        <source>Drag video files onto this window...</source>
        <comment>ltFilesDrag</comment>
        <translation>Trascina i file video su questa finestra...</translation>
    </message>
    <message>
        <source>Number of files read :</source>
        <comment>ltFilesRead</comment>
        <translation>Numero di file letti:</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <comment>ltFolderSelect</comment>
        <translation>Scegli cartella...</translation>
    </message>
    <message>
        <source>Manual ...</source>
        <comment>ltHelp</comment>
        <translation>Manuale ...</translation>
    </message>
    <message>
        <source>Movie %s converted</source>
        <comment>ltMovieConverted</comment>
        <translation>Filmato %s convertito</translation>
    </message>
    <message>
        <source>Convert movies to</source>
        <comment>ltMovieTypeSelect</comment>
        <translation>Converti i filmati in</translation>
    </message>
    <message>
        <source>A new version (v%v) is available. Would like to go to the download page?</source>
        <comment>ltNewVersion</comment>
        <translation>È disponibile una nuova versione (v%v). Vuoi andare alla pagina di download?</translation>
    </message>
    <message>
        <source>Add files...</source>
        <comment>ltOpenFile</comment>
        <translation>Aggiungi file...</translation>
    </message>
    <message>
        <source>Add selected files</source>
        <comment>ltOpenFileButton</comment>
        <translation>Aggiungi i file selezionati</translation>
    </message>
    <message>
        <source>Select one or more movie files</source>
        <comment>ltOpenFileTitle</comment>
        <translation>Seleziona uno o più filmati</translation>
    </message>
    <message>
        <source>Add a folder...</source>
        <comment>ltOpenFolder</comment>
        <translation>Aggiungi una cartella...</translation>
    </message>
    <message>
        <source>Select a Folder with Movie Files</source>
        <comment>ltOpenFolderTitle</comment>
        <translation>Seleziona una cartella con dei filmati</translation>
    </message>
    <message>
        <source>or</source>
        <comment>ltOr</comment>
        <translation>oppure</translation>
    </message>
    <message>
        <source>Choose a preset</source>
        <comment>ltPresetSelect</comment>
        <translation>Scegli un preset</translation>
    </message>
    <message>
        <source>Process</source>
        <comment>ltProcess</comment>
        <translation>Elabora</translation>
    </message>
    <message>
        <source>Only 1 file left to convert.</source>
        <comment>ltProcess1</comment>
        <translation>Resta solo 1 file da convertire.</translation>
    </message>
    <message>
        <source>Still %n files left to convert.</source>
        <comment>ltProcessCount</comment>
        <translation>Restano ancora %n file da convertire.</translation>
    </message>
    <message>
        <source>No files processed.</source>
        <comment>ltProcessedNone</comment>
        <translation>Nessun file elaborato.</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>ltProcessedReady</comment>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Processing...</source>
        <comment>ltProcessing</comment>
        <translation>Elaborazione in corso...</translation>
    </message>
    <message>
        <source>Save in source folder</source>
        <comment>ltSaveInSorce</comment>
        <translation>Salva nella cartella di origine</translation>
    </message>
    <message>
        <source>Save into</source>
        <comment>ltSaveInto</comment>
        <translation>Salva in</translation>
    </message>
    <message>
        <source>Please choose a folder where to save the converted movies.</source>
        <comment>ltSaveIntoMsg</comment>
        <translation>Scegli una cartella in cui salvare i filmati convertiti.</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>ltSelect</comment>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Select folder where to save converted movies</source>
        <comment>ltSelectPrompt</comment>
        <translation>Seleziona la cartella in cui salvare i filmati convertiti</translation>
    </message>
    <message>
        <source>Start over</source>
        <comment>ltStartOver</comment>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>ReelBatcher webpage</source>
        <comment>ltWebPage</comment>
        <translation>Sito web di ReelBatcher</translation>
    </message>
</context>
<context>
    <name>BatchKeeper</name>
    <message>
        <source>The batch that did not finish is back: %1 of %2 files done. Process converts the rest.</source>
        <translation>Il lotto non terminato è di nuovo qui: %1 file su %2 completati. Elabora converte il resto.</translation>
    </message>
    <message>
        <source>The batch cannot be kept for a later start: %1</source>
        <translation>Il lotto non può essere conservato per un avvio successivo: %1</translation>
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
        <translation>%1: avviato</translation>
    </message>
    <message>
        <source>File %1 of %2: %3</source>
        <translation>File %1 di %2: %3</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 %, about %2 left</source>
        <translation>%1 %, mancano circa %2</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>&apos;%1&apos;: not converted because another file of this batch was already converted to &apos;%2&apos;.</source>
        <translation>&apos;%1&apos;: non convertito perché un altro file di questo gruppo è già stato convertito in &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: its result is named &apos;%2&apos; because another file of this batch has the output &apos;%3&apos;.</source>
        <translation>&apos;%1&apos;: il suo risultato si chiama &apos;%2&apos; perché un altro file di questo gruppo ha l&apos;uscita &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: HandBrakeCLI ended without an error, but the output file is empty.</source>
        <translation>&apos;%1&apos;: non convertito: HandBrakeCLI è terminato senza errori, ma il file di uscita è vuoto.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: HandBrakeCLI ended without an error, but wrote no output file.</source>
        <translation>&apos;%1&apos;: non convertito: HandBrakeCLI è terminato senza errori, ma non ha scritto alcun file di uscita.</translation>
    </message>
    <message>
        <source>The conversion was stopped by the user.</source>
        <translation>La conversione è stata interrotta dall&apos;utente.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: tried again (try %2) after: %3.</source>
        <translation>&apos;%1&apos;: ritentato (tentativo %2) dopo: %3.</translation>
    </message>
    <message>
        <source>killed by signal %1 (%2)</source>
        <translation>terminato dal segnale %1 (%2)</translation>
    </message>
    <message>
        <source>killed by signal %1 (%2): %3</source>
        <translation>terminato dal segnale %1 (%2): %3</translation>
    </message>
    <message>
        <source>needs more room than the disk has: %1 written, %2 in all</source>
        <translation>richiede più spazio di quanto ne abbia il disco: %1 scritti, %2 in tutto</translation>
    </message>
    <message>
        <source>Waiting for %1 to come back…</source>
        <translation>In attesa che %1 torni disponibile…</translation>
    </message>
    <message>
        <source>The disk of %1 has %2; this file may need %3. The batch goes on when there is room.</source>
        <translation>Il disco di %1 ha %2; questo file può richiedere %3. Il lotto prosegue quando c’è spazio.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted because its output &apos;%2&apos; is the source of another file of this batch.</source>
        <translation>&apos;%1&apos;: non convertito perché il suo output &apos;%2&apos; è la sorgente di un altro file di questo gruppo.</translation>
    </message>
    <message>
        <source>another file of this batch has the same output</source>
        <translation>un altro file di questo lotto ha lo stesso output</translation>
    </message>
    <message>
        <source>its output is the source of another file of this batch</source>
        <translation>il suo output è la sorgente di un altro file di questo lotto</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: %2.</source>
        <translation>&apos;%1&apos;: non convertito: %2.</translation>
    </message>
    <message>
        <source>%1 files not converted: %2</source>
        <translation>%1 file non convertiti: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted because its output folder &apos;%2&apos; could not be made.</source>
        <translation>&apos;%1&apos;: non convertito perché non è stato possibile creare la sua cartella di destinazione &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: skipped: &apos;%2&apos; already exists.</source>
        <translation>&apos;%1&apos;: saltato: &apos;%2&apos; esiste già.</translation>
    </message>
    <message>
        <source>A conversion that an earlier start of the program did not finish placing was put at &apos;%1&apos;.</source>
        <translation>Una conversione che un avvio precedente del programma non aveva finito di collocare è stata collocata in &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>A conversion that an earlier start of the program did not finish placing could not be put at &apos;%1&apos; and was removed: %2</source>
        <translation>Una conversione che un avvio precedente del programma non aveva finito di collocare non è stata collocata in &apos;%1&apos; ed è stata rimossa: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: its folder %2 was deleted.</source>
        <translation>&apos;%1&apos;: non convertito: la sua cartella %2 è stata eliminata.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: the result could not be moved to &apos;%2&apos;: %3</source>
        <translation>&apos;%1&apos;: non convertito: non è stato possibile spostare il risultato in &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: converted, but the result was not checked: HandBrakeCLI&apos;s scan of it or of its source did not run to its end.</source>
        <translation>&apos;%1&apos;: convertito, ma il risultato non è stato verificato: l&apos;analisi di HandBrakeCLI del risultato o della sorgente non è arrivata alla fine.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: converted and checked, but the source stays where it is: its disk has no trash.</source>
        <translation>&apos;%1&apos;: convertito e verificato, ma la sorgente resta dov&apos;è: il suo disco non ha un cestino.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: converted and checked, but the source stays where it is: the file at its path changed during its conversion.</source>
        <translation>&apos;%1&apos;: convertito e verificato, ma la sorgente resta dov&apos;è: il file nel suo percorso è cambiato durante la conversione.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: HandBrakeCLI ended without an error, but the result cannot be read; the disk may be full.</source>
        <translation>&apos;%1&apos;: non convertito: HandBrakeCLI è terminato senza errori, ma il risultato non è leggibile; il disco potrebbe essere pieno.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: the result lasts %2 s, the source %3 s; the source may be damaged or cut short.</source>
        <translation>&apos;%1&apos;: non convertito: il risultato dura %2 s, la sorgente %3 s; la sorgente potrebbe essere danneggiata o troncata.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: HandBrakeCLI ended without an error, but the result holds only %2 of the %3 bytes it wrote; the disk may be full.</source>
        <translation>&apos;%1&apos;: non convertito: HandBrakeCLI è terminato senza errori, ma il risultato contiene solo %2 dei %3 byte scritti; il disco potrebbe essere pieno.</translation>
    </message>
    <message numerus="yes">
        <source>Still %n files left to convert.</source>
        <translation>
            <numerusform>Resta solo %n file da convertire.</numerusform>
            <numerusform>Restano ancora %n file da convertire.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Conversion has finished. %n movies converted.</source>
        <translation>
            <numerusform>La conversione è terminata. %n filmato convertito.</numerusform>
            <numerusform>La conversione è terminata. %n filmati convertiti.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n converted</source>
        <translation>
            <numerusform>%n convertito</numerusform>
            <numerusform>%n convertiti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n saltato</numerusform>
            <numerusform>%n saltati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n non riuscito</numerusform>
            <numerusform>%n non riusciti</numerusform>
        </translation>
    </message>
    <message>
        <source>The command after the batch %1.</source>
        <translation>Il comando dopo il lotto %1.</translation>
    </message>
    <message>
        <source>The command after &apos;%1&apos; %2.</source>
        <translation>Il comando dopo &apos;%1&apos; %2.</translation>
    </message>
    <message>
        <source>ended with status %1</source>
        <translation>è terminato con stato %1</translation>
    </message>
    <message>
        <source>was ended by a signal</source>
        <translation>è stato terminato da un segnale</translation>
    </message>
    <message>
        <source>did not end within its time limit and was ended</source>
        <translation>non è terminato entro il suo limite di tempo ed è stato terminato</translation>
    </message>
    <message>
        <source>could not start (%1)</source>
        <translation>non è potuto partire (%1)</translation>
    </message>
    <message>
        <source>was still running after Stop and was ended</source>
        <translation>era ancora in esecuzione dopo Interrompi ed è stato terminato</translation>
    </message>
    <message>
        <source>did not run, as the conversion was stopped</source>
        <translation>non è stato eseguito, perché la conversione è stata interrotta</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the subtitle file &apos;%2&apos; is left out: %3.</source>
        <translation>&apos;%1&apos;: il file di sottotitoli &apos;%2&apos; è escluso: %3.</translation>
    </message>
    <message>
        <source>it holds no subtitle text of its kind</source>
        <translation>non contiene testo di sottotitoli del suo tipo</translation>
    </message>
</context>
<context>
    <name>BatchStore</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>la cartella %1 non può essere creata</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <translation>non si può scrivere nella cartella %1</translation>
    </message>
    <message>
        <source>the folder %1 has no free place</source>
        <translation>la cartella %1 non ha posti liberi</translation>
    </message>
    <message>
        <source>The batch kept from an earlier start was too large to read. It was set aside as %1.</source>
        <translation>Il lotto conservato da un avvio precedente era troppo grande da leggere. È stato messo da parte come %1.</translation>
    </message>
    <message>
        <source>The batch kept from an earlier start was too large to read, and could not be set aside: it was removed.</source>
        <translation>Il lotto conservato da un avvio precedente era troppo grande da leggere e non è stato possibile metterlo da parte: è stato rimosso.</translation>
    </message>
    <message>
        <source>The batch kept from an earlier start could not be read. It was set aside as %1.</source>
        <translation>Non è stato possibile leggere il lotto conservato da un avvio precedente. È stato messo da parte come %1.</translation>
    </message>
    <message>
        <source>The batch kept from an earlier start could not be read, and could not be set aside: it was removed.</source>
        <translation>Non è stato possibile leggere il lotto conservato da un avvio precedente né metterlo da parte: è stato rimosso.</translation>
    </message>
    <message>
        <source>no place for it was claimed</source>
        <translation>non è stato riservato alcun posto</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Converts many video files in one go with HandBrakeCLI.</source>
        <translation>Converte molti file video in una volta sola con HandBrakeCLI.</translation>
    </message>
    <message>
        <source>Video files or folders to add to the list. A running program takes them into its window.</source>
        <translation>File video o cartelle da aggiungere all&apos;elenco. Un programma già aperto li accoglie nella sua finestra.</translation>
    </message>
    <message>
        <source>paths</source>
        <translation>percorsi</translation>
    </message>
    <message>
        <source>[paths...]</source>
        <translation>[percorsi...]</translation>
    </message>
</context>
<context>
    <name>CommandRunner</name>
    <message>
        <source>Could not start /bin/sh: %1</source>
        <translation>Impossibile avviare /bin/sh: %1</translation>
    </message>
</context>
<context>
    <name>CommandsDialog</name>
    <message>
        <source>Choose...</source>
        <translation>Scegli...</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>No program</source>
        <translation>Nessun programma</translation>
    </message>
    <message>
        <source>Its arguments, one a line</source>
        <translation>I suoi argomenti, uno per riga</translation>
    </message>
    <message>
        <source>Each program runs on this computer, for at most %1 minutes. After each file it gets its arguments, then the source, the result and the outcome (converted or failed); after the batch, its arguments and the outcome (finished, failed or stopped). The same values are in REELBATCHER_SOURCE, REELBATCHER_RESULT and REELBATCHER_OUTCOME.</source>
        <translation>Ogni programma gira su questo computer, per al massimo %1 minuti. Dopo ogni file riceve i suoi argomenti, poi la sorgente, il risultato e l&apos;esito (converted o failed); dopo il lotto, i suoi argomenti e l&apos;esito (finished, failed o stopped). Gli stessi valori sono in REELBATCHER_SOURCE, REELBATCHER_RESULT e REELBATCHER_OUTCOME.</translation>
    </message>
    <message>
        <source>After each &amp;file:</source>
        <translation>Dopo ogni &amp;file:</translation>
    </message>
    <message>
        <source>Arguments after each file</source>
        <translation>Argomenti dopo ogni file</translation>
    </message>
    <message>
        <source>After the &amp;batch:</source>
        <translation>Dopo il &amp;lotto:</translation>
    </message>
    <message>
        <source>Arguments after the batch</source>
        <translation>Argomenti dopo il lotto</translation>
    </message>
    <message>
        <source>Choose a program</source>
        <translation>Scegli un programma</translation>
    </message>
    <message>
        <source>Choose the program after each file</source>
        <translation>Scegli il programma dopo ogni file</translation>
    </message>
    <message>
        <source>Choose the program after the batch</source>
        <translation>Scegli il programma dopo il lotto</translation>
    </message>
</context>
<context>
    <name>DesktopOpener</name>
    <message>
        <source>the file is gone</source>
        <translation>il file non c&apos;è più</translation>
    </message>
    <message>
        <source>this computer has no program that opens web pages</source>
        <translation>questo computer non ha alcun programma che apra le pagine web</translation>
    </message>
    <message>
        <source>this computer has no program for this type of file (%1)</source>
        <translation>questo computer non ha alcun programma per questo tipo di file (%1)</translation>
    </message>
</context>
<context>
    <name>EndAction</name>
    <message>
        <source>The batch is done. ReelBatcher quits in %1 s.</source>
        <translation>Il lotto è finito. ReelBatcher si chiude tra %1 s.</translation>
    </message>
    <message>
        <source>The batch is done. The computer will be suspended in %1 s.</source>
        <translation>Il lotto è finito. Il computer verrà sospeso tra %1 s.</translation>
    </message>
    <message>
        <source>The batch is done. The computer will be powered off in %1 s.</source>
        <translation>Il lotto è finito. Il computer verrà spento tra %1 s.</translation>
    </message>
</context>
<context>
    <name>FileEntry</name>
    <message>
        <source>Skipped</source>
        <translation>Saltato</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>failed: %1</source>
        <translation>non riuscito: %1</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>saltato: %1</translation>
    </message>
</context>
<context>
    <name>FileRowActions</name>
    <message>
        <source>Open the result</source>
        <translation>Apri il risultato</translation>
    </message>
    <message>
        <source>Show the result in its folder</source>
        <translation>Mostra il risultato nella sua cartella</translation>
    </message>
    <message>
        <source>Show the source in its folder</source>
        <translation>Mostra la sorgente nella sua cartella</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Togli dall&apos;elenco</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be opened: %2.</source>
        <translation>Impossibile aprire &apos;%1&apos;: %2.</translation>
    </message>
</context>
<context>
    <name>InstanceHandover</name>
    <message>
        <source>The program listening at %1 runs as another user.</source>
        <translation>Il programma in ascolto su %1 è eseguito da un altro utente.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 non è una cartella.</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another user or others may write in it.</source>
        <translation>La cartella %1 appartiene a un altro utente o altri possono scriverci.</translation>
    </message>
    <message>
        <source>%1 belongs to another user.</source>
        <translation>%1 appartiene a un altro utente.</translation>
    </message>
    <message>
        <source>Files opened with ReelBatcher while it runs will open a window of their own: %1</source>
        <translation>I file aperti con ReelBatcher mentre è in esecuzione apriranno una finestra propria: %1</translation>
    </message>
    <message>
        <source>The running program did not take the files in time.</source>
        <translation>Il programma in esecuzione non ha preso i file in tempo.</translation>
    </message>
</context>
<context>
    <name>Intake</name>
    <message>
        <source>its name holds a line break</source>
        <translation>il nome contiene un a capo</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation>il nome non è UTF-8 valido</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>non esiste</translation>
    </message>
    <message>
        <source>These files were not added:</source>
        <translation>Questi file non sono stati aggiunti:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>This folder cannot take the converted movies because its name holds a line break:</source>
        <translation>Questa cartella non può ricevere i filmati convertiti perché il suo nome contiene un a capo:</translation>
    </message>
    <message>
        <source>Video files</source>
        <translation>File video</translation>
    </message>
    <message>
        <source>Files handed over during the run were added: %1</source>
        <translation>File passati durante l&apos;elaborazione, ora aggiunti: %1</translation>
    </message>
    <message>
        <source>it is not a video file</source>
        <translation>non è un file video</translation>
    </message>
    <message>
        <source>its kept entry is damaged</source>
        <translation>la sua voce conservata è danneggiata</translation>
    </message>
    <message>
        <source>These files of the kept batch were left out:</source>
        <translation>Questi file del lotto conservato sono stati esclusi:</translation>
    </message>
    <message>
        <source>The output folder of the kept batch was left out, as it is no folder here:</source>
        <translation>La cartella di uscita del lotto conservato è stata esclusa, perché qui non è una cartella:</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>il nome contiene un carattere NUL</translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleziona t&amp;utto</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Where batches run...</source>
        <translation>Dove vengono eseguiti i lotti...</translation>
    </message>
    <message>
        <source>Import presets...</source>
        <translation>Importa preset...</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Includi le sottocartelle</translation>
    </message>
    <message>
        <source>Low priority</source>
        <translation>Priorità bassa</translation>
    </message>
    <message>
        <source>Convert at low processor and disk priority, so that the computer stays responsive during a batch</source>
        <translation>Convertire con priorità bassa di processore e disco, così che il computer resti reattivo durante un lotto</translation>
    </message>
    <message>
        <source>&amp;Skip the file</source>
        <translation>&amp;Salta il file</translation>
    </message>
    <message>
        <source>&amp;Replace it</source>
        <translation>&amp;Sostituiscilo</translation>
    </message>
    <message>
        <source>&amp;Keep both</source>
        <translation>&amp;Mantieni entrambi</translation>
    </message>
    <message>
        <source>Keep the source&apos;s &amp;date</source>
        <translation>Mantieni la &amp;data della sorgente</translation>
    </message>
    <message>
        <source>Take subtitle files found beside each video</source>
        <translation>Includi i file di sottotitoli accanto a ogni video</translation>
    </message>
    <message>
        <source>When a result has been checked, the source</source>
        <translation>Quando un risultato è stato verificato, la sorgente</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>Tenerla</translation>
    </message>
    <message>
        <source>Try a failed file again</source>
        <translation>Ritenta un file non riuscito</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una volta</translation>
    </message>
    <message>
        <source>Twice</source>
        <translation>Due volte</translation>
    </message>
    <message>
        <source>3 times</source>
        <translation>3 volte</translation>
    </message>
    <message>
        <source>Move it to the trash</source>
        <translation>Spostarla nel cestino</translation>
    </message>
    <message>
        <source>Check for &amp;updates at start</source>
        <translation>Cerca &amp;aggiornamenti all&apos;avvio</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Interrompi</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>When the output already exists</source>
        <translation>Quando l&apos;output esiste già</translation>
    </message>
    <message>
        <source>&amp;Batch</source>
        <translation>&amp;Lotto</translation>
    </message>
    <message>
        <source>Retry &amp;failed</source>
        <translation>Riprova i non &amp;riusciti</translation>
    </message>
    <message>
        <source>Commands…</source>
        <translation>Comandi…</translation>
    </message>
    <message>
        <source>The manual cannot be opened: %1.</source>
        <translation>Impossibile aprire il manuale: %1.</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra dei menu</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Details:</source>
        <translation>Dettagli:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>[The text is cut here. &quot;Save report...&quot; keeps all of it.]</source>
        <translation>[Il testo è tagliato qui. &quot;Salva rapporto...&quot; lo conserva per intero.]</translation>
    </message>
    <message>
        <source>Save report...</source>
        <translation>Salva rapporto...</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Salva rapporto</translation>
    </message>
    <message>
        <source>The report could not be saved in %1: %2</source>
        <translation>Il rapporto non è stato salvato in %1: %2</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icona del programma</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
</context>
<context>
    <name>ParallelBatchRun</name>
    <message>
        <source>GNU parallel is not installed, so the files cannot be converted several at once. Install the package &apos;parallel&apos; or choose &quot;this computer, one file at a time&quot; under File &gt; Where batches run...</source>
        <translation>GNU parallel non è installato, quindi i file non possono essere convertiti più alla volta. Installa il pacchetto &apos;parallel&apos; o scegli &quot;questo computer, un file alla volta&quot; in File &gt; Dove vengono eseguiti i lotti...</translation>
    </message>
    <message>
        <source>GNU parallel could not convert the files: %1</source>
        <translation>GNU parallel non è riuscito a convertire i file: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: GNU parallel ended without running it to its end.</source>
        <translation>&apos;%1&apos;: non convertito: GNU parallel è terminato prima di finire il file.</translation>
    </message>
    <message>
        <source>%1 is not installed, so the files cannot be converted on other computers. Install the package &apos;%2&apos; or choose &quot;this computer&quot; under File &gt; Where batches run...</source>
        <translation>%1 non è installato, quindi i file non possono essere convertiti su altri computer. Installa il pacchetto &apos;%2&apos; oppure scegli &quot;questo computer&quot; in File &gt; Dove vengono eseguiti i lotti...</translation>
    </message>
    <message>
        <source>The login file &apos;%1&apos; cannot be read: %2</source>
        <translation>Impossibile leggere il file di accesso &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The login file &apos;%1&apos; names no computer.</source>
        <translation>Il file di accesso &apos;%1&apos; non indica alcun computer.</translation>
    </message>
    <message>
        <source>left out, as it is not plain words that end in [user@]computer[:port]</source>
        <translation>tralasciata, perché non è fatta di parole semplici che finiscono con [utente@]computer[:porta]</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>nessuna risposta</translation>
    </message>
    <message>
        <source>None of the computers of the login file &apos;%1&apos; could be reached, so no file was converted:</source>
        <translation>Nessuno dei computer del file di accesso &apos;%1&apos; è raggiungibile, quindi nessun file è stato convertito:</translation>
    </message>
    <message>
        <source>Files not converted:</source>
        <translation>File non convertiti:</translation>
    </message>
    <message>
        <source>These computers could not be reached and converted nothing:</source>
        <translation>Questi computer non sono raggiungibili e non hanno convertito nulla:</translation>
    </message>
    <message>
        <source>This file ran on %1.</source>
        <translation>Questo file è stato elaborato su %1.</translation>
    </message>
    <message>
        <source>the connection to %1 was lost</source>
        <translation>la connessione con %1 è andata persa</translation>
    </message>
    <message>
        <source>HandBrakeCLI on %1 does not have the preset &quot;%2&quot; that was sent with the batch.</source>
        <translation>HandBrakeCLI su %1 non ha il preset &quot;%2&quot; inviato con il lotto.</translation>
    </message>
    <message>
        <source>HandBrakeCLI on %1 lacks the encoder &quot;%2&quot; that the preset &quot;%3&quot; uses.</source>
        <translation>A HandBrakeCLI su %1 manca l&apos;encoder &quot;%2&quot; usato dal preset &quot;%3&quot;.</translation>
    </message>
</context>
<context>
    <name>PresetOffer</name>
    <message>
        <source>These presets need an encoder or hardware that HandBrakeCLI does not find on this computer, so they are not offered:</source>
        <translation>Questi preset richiedono un encoder o un hardware che HandBrakeCLI non trova su questo computer, perciò non sono offerti:</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; is not offered by the installed HandBrakeCLI; &quot;%2&quot; is chosen instead.</source>
        <translation>Il preset &quot;%1&quot; non è offerto dall&apos;HandBrakeCLI installato; al suo posto è scelto &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The presets of %1 were not imported: %2.</source>
        <translation>I preset di %1 non sono stati importati: %2.</translation>
    </message>
    <message>
        <source>The presets cannot be imported before HandBrakeCLI has told which encoders it has.</source>
        <translation>I preset non possono essere importati prima che HandBrakeCLI abbia indicato quali encoder ha.</translation>
    </message>
</context>
<context>
    <name>ProgramController</name>
    <message>
        <source>Could not save the choice of where batches run in %1.</source>
        <translation>Impossibile salvare la scelta di dove eseguire i lotti in %1.</translation>
    </message>
    <message>
        <source>Import presets</source>
        <translation>Importa preset</translation>
    </message>
    <message>
        <source>The computer could not be suspended or powered off: %1</source>
        <translation>Impossibile sospendere o spegnere il computer: %1</translation>
    </message>
    <message>
        <source>Your choices could not be saved in %1. They stay in force until the program ends.</source>
        <translation>Non è stato possibile salvare le tue scelte in %1. Restano valide fino alla chiusura del programma.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it does not exist</source>
        <translation>non esiste</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>è una named pipe, non un file</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>è un socket, non un file</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>è un dispositivo, non un file</translation>
    </message>
    <message>
        <source>it is a link, not a file</source>
        <translation>è un collegamento, non un file</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>è più grande di %1 MB</translation>
    </message>
</context>
<context>
    <name>RunEndNotice</name>
    <message>
        <source>1 file failed</source>
        <translation>Conversione non riuscita per 1 file</translation>
    </message>
    <message>
        <source>%1 files failed</source>
        <translation>Conversione non riuscita per %1 file</translation>
    </message>
</context>
<context>
    <name>RunPlaceDialog</name>
    <message>
        <source>this computer, one file at a time</source>
        <translation>questo computer, un file alla volta</translation>
    </message>
    <message>
        <source>this computer, N files at once</source>
        <translation>questo computer, N file alla volta</translation>
    </message>
    <message>
        <source>Where batches run</source>
        <translation>Dove vengono eseguiti i lotti</translation>
    </message>
    <message>
        <source>N = </source>
        <translation>N = </translation>
    </message>
    <message>
        <source>other computers</source>
        <translation>altri computer</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Scegli...</translation>
    </message>
    <message>
        <source>shared folders</source>
        <translation>cartelle condivise</translation>
    </message>
    <message>
        <source>copying</source>
        <translation>copia</translation>
    </message>
    <message>
        <source>GNU parallel login file, one computer a line: 2/user@host</source>
        <translation>File di accesso di GNU parallel, un computer per riga: 2/user@host</translation>
    </message>
    <message>
        <source>Choose a GNU parallel login file</source>
        <translation>Scegli un file di accesso di GNU parallel</translation>
    </message>
    <message>
        <source>Files at once</source>
        <translation>File alla volta</translation>
    </message>
    <message>
        <source>Login file</source>
        <translation>File di accesso</translation>
    </message>
    <message>
        <source>Choose a login file</source>
        <translation>Scegli un file di accesso</translation>
    </message>
</context>
<context>
    <name>RunProgressPanel</name>
    <message>
        <source>Files under way</source>
        <translation>File in corso</translation>
    </message>
    <message>
        <source>Current file</source>
        <translation>File corrente</translation>
    </message>
    <message>
        <source>All files:</source>
        <translation>Tutti i file:</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Stop the conversion; the files not yet converted stay in the list for a later run</source>
        <translation>Interrompi la conversione; i file non ancora convertiti restano nell&apos;elenco per una conversione successiva</translation>
    </message>
    <message>
        <source>When done:</source>
        <translation>Al termine:</translation>
    </message>
    <message>
        <source>When done</source>
        <translation>Al termine</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Non fare nulla</translation>
    </message>
    <message>
        <source>Quit the program</source>
        <translation>Uscire dal programma</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Sospendi</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Spegni</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Conversions on other computers cannot be paused from here; Stop ends them</source>
        <translation>Le conversioni su altri computer non si possono mettere in pausa da qui; Interrompi le termina</translation>
    </message>
    <message>
        <source>Let the held conversions go on</source>
        <translation>Far proseguire le conversioni in pausa</translation>
    </message>
    <message>
        <source>Hold the conversions where they are; the computer is free for other work until Resume</source>
        <translation>Sospendere le conversioni dove sono; fino a Riprendi il computer è libero per altro lavoro</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Converting videos: the computer stays awake until the batch has ended</source>
        <translation>Conversione di video: il computer resta attivo fino alla fine del lotto</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Donate...</source>
        <translation>Fai una donazione...</translation>
    </message>
    <message>
        <source>Opens the web page in your browser</source>
        <translation>Apre la pagina web nel tuo browser</translation>
    </message>
    <message>
        <source>Version, programs and release history</source>
        <translation>Versione, programmi e cronologia delle versioni</translation>
    </message>
    <message>
        <source>Donate with PayPal</source>
        <translation>Dona con PayPal</translation>
    </message>
    <message>
        <source>Buy me something</source>
        <translation>Offrimi qualcosa</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icona del programma</translation>
    </message>
</context>
<context>
    <name>Toolbar1</name>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Barra degli strumenti</translation>
    </message>
</context>
<context>
    <name>UserPresets</name>
    <message>
        <source>it is not a HandBrake preset file</source>
        <translation>non è un file di preset di HandBrake</translation>
    </message>
    <message>
        <source>it holds no preset</source>
        <translation>non contiene alcun preset</translation>
    </message>
    <message>
        <source>the preset &quot;%1&quot; uses the video encoder &quot;%2&quot;, which HandBrakeCLI on this computer does not have</source>
        <translation>il preset &quot;%1&quot; usa l&apos;encoder video &quot;%2&quot;, che HandBrakeCLI non ha su questo computer</translation>
    </message>
    <message>
        <source>the preset &quot;%1&quot; bears the name of one of HandBrakeCLI&apos;s own presets</source>
        <translation>il preset &quot;%1&quot; ha il nome di uno dei preset propri di HandBrakeCLI</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>la cartella %1 non può essere creata</translation>
    </message>
    <message>
        <source>it cannot be copied to %1</source>
        <translation>non può essere copiato in %1</translation>
    </message>
    <message>
        <source>These presets were left out, as their names hold a line break or another control character: %1</source>
        <translation>Questi preset sono stati esclusi, perché i loro nomi contengono un a capo o un altro carattere di controllo: %1</translation>
    </message>
    <message>
        <source>the name of the preset &quot;%1&quot; holds a line break or another control character</source>
        <translation>il nome del preset «%1» contiene un a capo o un altro carattere di controllo</translation>
    </message>
    <message>
        <source>its name holds a line break or another control character</source>
        <translation>il nome contiene un a capo o un altro carattere di controllo</translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Conversion settings</source>
        <translation>Impostazioni di conversione</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>File da convertire</translation>
    </message>
</context>
</TS>
