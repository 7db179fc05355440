<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutContent</name>
    <message>
        <source>ReelBatcher comes without any warranty; you use it at your own risk.</source>
        <translation>ReelBatcher est fourni sans aucune garantie ; vous l&apos;utilisez à vos propres risques.</translation>
    </message>
    <message>
        <source>Linux version : </source>
        <translation>Version de Linux : </translation>
    </message>
    <message>
        <source>using : </source>
        <translation>utilise : </translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>About ReelBatcher...</source>
        <comment>ltAbout</comment>
        <translation>À propos de ReelBatcher...</translation>
    </message>
    <message>
        <source>Auto-crop</source>
        <comment>ltAutoCrop</comment>
        <translation>Recadrage automatique</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>ltCancel</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>ltClose</comment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <comment>ltConversionFin</comment>
        <translation>Conversion terminée</translation>
    </message>
    <message>
        <source>Conversion has finished.</source>
        <comment>ltConversionFin1</comment>
        <translation>La conversion est terminée.</translation>
    </message>
    <message>
        <source>movies converted.</source>
        <comment>ltConversionFin2</comment>
        <translation>vidéos converties.</translation>
    </message>
    <message>
        <source>Drag movies onto this window...</source>
        <comment>ltDragFiles</comment>
        <translation>Faites glisser des vidéos sur cette fenêtre...</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>ltErr</comment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Some files are not accepted because of a / in the name.</source>
        <comment>ltErrFileName</comment>
        <translation>Certains fichiers ne sont pas acceptés car leur nom contient un /.</translation>
    </message>
    <message>
        <source>fr.handbrake.HandBrakeCLI not found. Didi you install it using FlatPak?</source>
        <comment>ltErrHBinstall</comment>
        <translation>fr.handbrake.HandBrakeCLI introuvable. L&apos;avez-vous installé avec FlatPak ?</translation>
    </message>
    <message>
        <source>There is a problem with reading presets. Installing HandBrake might solve it.</source>
        <comment>ltErrHBpresets</comment>
        <translation>Un problème est survenu lors de la lecture des préréglages. Installer HandBrake pourrait le résoudre.</translation>
    </message>
    <message>
        <source>No folder chosen for converted movies</source>
        <comment>ltErrNoFolder</comment>
        <translation>Aucun dossier choisi pour les vidéos converties</translation>
    </message>
    <message>
        <source>not converted because the output file is the same as the input file</source>
        <comment>ltErrSameFile</comment>
        <translation>non converti car le fichier de sortie est le même que le fichier d&apos;entrée</translation>
    </message>
    <message>
        <source>Drag video files onto this window...</source>
        <comment>ltFilesDrag</comment>
        <translation>Faites glisser des fichiers vidéo sur cette fenêtre...</translation>
    </message>
    <message>
        <source>Number of files read :</source>
        <comment>ltFilesRead</comment>
        <translation>Nombre de fichiers lus :</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <comment>ltFolderSelect</comment>
        <translation>Choisir un dossier...</translation>
    </message>
    <message>
        <source>Manual ...</source>
        <comment>ltHelp</comment>
        <translation>Manuel ...</translation>
    </message>
    <message>
        <source>Movie %s converted</source>
        <comment>ltMovieConverted</comment>
        <translation>Vidéo %s convertie</translation>
    </message>
    <message>
        <source>Convert movies to</source>
        <comment>ltMovieTypeSelect</comment>
        <translation>Convertir les vidéos en</translation>
    </message>
    <message>
        <source>A new version (v%v) is available. Would like to go to the download page?</source>
        <comment>ltNewVersion</comment>
        <translation>Une nouvelle version (v%v) est disponible. Voulez-vous aller à la page de téléchargement ?</translation>
    </message>
    <message>
        <source>Add files...</source>
        <comment>ltOpenFile</comment>
        <translation>Ajouter des fichiers...</translation>
    </message>
    <message>
        <source>Add selected files</source>
        <comment>ltOpenFileButton</comment>
        <translation>Ajouter les fichiers sélectionnés</translation>
    </message>
    <message>
        <source>Select one or more movie files</source>
        <comment>ltOpenFileTitle</comment>
        <translation>Sélectionnez un ou plusieurs fichiers vidéo</translation>
    </message>
    <message>
        <source>Add a folder...</source>
        <comment>ltOpenFolder</comment>
        <translation>Ajouter un dossier...</translation>
    </message>
    <message>
        <source>Select a Folder with Movie Files</source>
        <comment>ltOpenFolderTitle</comment>
        <translation>Sélectionnez un dossier contenant des fichiers vidéo</translation>
    </message>
    <message>
        <source>or</source>
        <comment>ltOr</comment>
        <translation>ou</translation>
    </message>
    <message>
        <source>Choose a preset</source>
        <comment>ltPresetSelect</comment>
        <translation>Choisir un préréglage</translation>
    </message>
    <message>
        <source>Process</source>
        <comment>ltProcess</comment>
        <translation>Traiter</translation>
    </message>
    <message>
        <source>Only 1 file left to convert.</source>
        <comment>ltProcess1</comment>
        <translation>Plus qu&apos;un fichier à convertir.</translation>
    </message>
    <message>
        <source>Still %n files left to convert.</source>
        <comment>ltProcessCount</comment>
        <translation>Encore %n fichiers à convertir.</translation>
    </message>
    <message>
        <source>No files processed.</source>
        <comment>ltProcessedNone</comment>
        <translation>Aucun fichier traité.</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>ltProcessedReady</comment>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Processing...</source>
        <comment>ltProcessing</comment>
        <translation>Traitement en cours...</translation>
    </message>
    <message>
        <source>Save in source folder</source>
        <comment>ltSaveInSorce</comment>
        <translation>Enregistrer dans le dossier source</translation>
    </message>
    <message>
        <source>Save into</source>
        <comment>ltSaveInto</comment>
        <translation>Enregistrer dans</translation>
    </message>
    <message>
        <source>Please choose a folder where to save the converted movies.</source>
        <comment>ltSaveIntoMsg</comment>
        <translation>Veuillez choisir un dossier où enregistrer les vidéos converties.</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>ltSelect</comment>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Select folder where to save converted movies</source>
        <comment>ltSelectPrompt</comment>
        <translation>Sélectionnez le dossier où enregistrer les vidéos converties</translation>
    </message>
    <message>
        <source>Start over</source>
        <comment>ltStartOver</comment>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>ReelBatcher webpage</source>
        <comment>ltWebPage</comment>
        <translation>Site web de ReelBatcher</translation>
    </message>
</context>
<context>
    <name>BatchKeeper</name>
    <message>
        <source>The batch that did not finish is back: %1 of %2 files done. Process converts the rest.</source>
        <translation>Le lot inachevé est de retour : %1 fichiers sur %2 terminés. Traiter convertit le reste.</translation>
    </message>
    <message>
        <source>The batch cannot be kept for a later start: %1</source>
        <translation>Le lot ne peut pas être conservé pour un prochain lancement : %1</translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1: started</source>
        <translation>%1 : commencé</translation>
    </message>
    <message>
        <source>File %1 of %2: %3</source>
        <translation>Fichier %1 sur %2 : %3</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 %, about %2 left</source>
        <translation>%1 %, encore environ %2</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>&apos;%1&apos;: not converted because another file of this batch was already converted to &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; : non converti car un autre fichier de ce lot a déjà été converti en &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: its result is named &apos;%2&apos; because another file of this batch has the output &apos;%3&apos;.</source>
        <translation>&apos;%1&apos; : son résultat est nommé &apos;%2&apos; car un autre fichier de ce lot a la sortie &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: HandBrakeCLI ended without an error, but the output file is empty.</source>
        <translation>&apos;%1&apos; : non converti : HandBrakeCLI s&apos;est terminé sans erreur, mais le fichier de sortie est vide.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: HandBrakeCLI ended without an error, but wrote no output file.</source>
        <translation>&apos;%1&apos; : non converti : HandBrakeCLI s&apos;est terminé sans erreur, mais n&apos;a écrit aucun fichier de sortie.</translation>
    </message>
    <message>
        <source>The conversion was stopped by the user.</source>
        <translation>La conversion a été arrêtée par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: tried again (try %2) after: %3.</source>
        <translation>&apos;%1&apos; : nouvel essai (essai %2) après : %3.</translation>
    </message>
    <message>
        <source>killed by signal %1 (%2)</source>
        <translation>tué par le signal %1 (%2)</translation>
    </message>
    <message>
        <source>killed by signal %1 (%2): %3</source>
        <translation>tué par le signal %1 (%2) : %3</translation>
    </message>
    <message>
        <source>needs more room than the disk has: %1 written, %2 in all</source>
        <translation>demande plus de place que le disque n&apos;en a : %1 écrits, %2 en tout</translation>
    </message>
    <message>
        <source>Waiting for %1 to come back…</source>
        <translation>En attente du retour de %1…</translation>
    </message>
    <message>
        <source>The disk of %1 has %2; this file may need %3. The batch goes on when there is room.</source>
        <translation>Le disque de %1 a %2 ; ce fichier peut demander %3. Le lot reprend dès qu’il y a de la place.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted because its output &apos;%2&apos; is the source of another file of this batch.</source>
        <translation>&apos;%1&apos; : non converti, car sa sortie &apos;%2&apos; est la source d&apos;un autre fichier de ce lot.</translation>
    </message>
    <message>
        <source>another file of this batch has the same output</source>
        <translation>un autre fichier de ce lot a la même sortie</translation>
    </message>
    <message>
        <source>its output is the source of another file of this batch</source>
        <translation>sa sortie est la source d&apos;un autre fichier de ce lot</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: %2.</source>
        <translation>&apos;%1&apos; : non converti : %2.</translation>
    </message>
    <message>
        <source>%1 files not converted: %2</source>
        <translation>%1 fichiers non convertis : %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted because its output folder &apos;%2&apos; could not be made.</source>
        <translation>&apos;%1&apos; : non converti car son dossier de sortie &apos;%2&apos; n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: skipped: &apos;%2&apos; already exists.</source>
        <translation>&apos;%1&apos; : ignoré : &apos;%2&apos; existe déjà.</translation>
    </message>
    <message>
        <source>A conversion that an earlier start of the program did not finish placing was put at &apos;%1&apos;.</source>
        <translation>Une conversion qu&apos;un lancement précédent du programme n&apos;avait pas fini de placer a été placée à &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>A conversion that an earlier start of the program did not finish placing could not be put at &apos;%1&apos; and was removed: %2</source>
        <translation>Une conversion qu&apos;un lancement précédent du programme n&apos;avait pas fini de placer n&apos;a pas pu être placée à &apos;%1&apos; et a été supprimée : %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: its folder %2 was deleted.</source>
        <translation>&apos;%1&apos; : non converti : son dossier %2 a été supprimé.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: the result could not be moved to &apos;%2&apos;: %3</source>
        <translation>&apos;%1&apos; : non converti : le résultat n&apos;a pas pu être déplacé vers &apos;%2&apos; : %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: converted, but the result was not checked: HandBrakeCLI&apos;s scan of it or of its source did not run to its end.</source>
        <translation>&apos;%1&apos; : converti, mais le résultat n&apos;a pas été vérifié : l&apos;analyse du résultat ou de la source par HandBrakeCLI n&apos;est pas allée jusqu&apos;au bout.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: converted and checked, but the source stays where it is: its disk has no trash.</source>
        <translation>&apos;%1&apos; : converti et vérifié, mais la source reste à sa place : son disque n&apos;a pas de corbeille.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: converted and checked, but the source stays where it is: the file at its path changed during its conversion.</source>
        <translation>&apos;%1&apos; : converti et vérifié, mais la source reste à sa place : le fichier à son chemin a changé pendant sa conversion.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: HandBrakeCLI ended without an error, but the result cannot be read; the disk may be full.</source>
        <translation>&apos;%1&apos; : non converti : HandBrakeCLI s&apos;est terminé sans erreur, mais le résultat est illisible ; le disque est peut-être plein.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: the result lasts %2 s, the source %3 s; the source may be damaged or cut short.</source>
        <translation>&apos;%1&apos; : non converti : le résultat dure %2 s, la source %3 s ; la source est peut-être endommagée ou tronquée.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: HandBrakeCLI ended without an error, but the result holds only %2 of the %3 bytes it wrote; the disk may be full.</source>
        <translation>&apos;%1&apos; : non converti : HandBrakeCLI s&apos;est terminé sans erreur, mais le résultat ne contient que %2 des %3 octets écrits ; le disque est peut-être plein.</translation>
    </message>
    <message numerus="yes">
        <source>Still %n files left to convert.</source>
        <translation>
            <numerusform>Plus que %n fichier à convertir.</numerusform>
            <numerusform>Encore %n fichiers à convertir.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Conversion has finished. %n movies converted.</source>
        <translation>
            <numerusform>La conversion est terminée. %n vidéo convertie.</numerusform>
            <numerusform>La conversion est terminée. %n vidéos converties.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n converted</source>
        <translation>
            <numerusform>%n converti</numerusform>
            <numerusform>%n convertis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n ignoré</numerusform>
            <numerusform>%n ignorés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n en échec</numerusform>
            <numerusform>%n en échec</numerusform>
        </translation>
    </message>
    <message>
        <source>The command after the batch %1.</source>
        <translation>La commande après le lot %1.</translation>
    </message>
    <message>
        <source>The command after &apos;%1&apos; %2.</source>
        <translation>La commande après « %1 » %2.</translation>
    </message>
    <message>
        <source>ended with status %1</source>
        <translation>s&apos;est terminée avec le statut %1</translation>
    </message>
    <message>
        <source>was ended by a signal</source>
        <translation>a été arrêtée par un signal</translation>
    </message>
    <message>
        <source>did not end within its time limit and was ended</source>
        <translation>ne s&apos;est pas terminée dans le temps imparti et a été arrêtée</translation>
    </message>
    <message>
        <source>could not start (%1)</source>
        <translation>n&apos;a pas pu démarrer (%1)</translation>
    </message>
    <message>
        <source>was still running after Stop and was ended</source>
        <translation>tournait encore après Arrêter et a été arrêtée</translation>
    </message>
    <message>
        <source>did not run, as the conversion was stopped</source>
        <translation>n&apos;a pas été lancée, la conversion ayant été arrêtée</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the subtitle file &apos;%2&apos; is left out: %3.</source>
        <translation>&apos;%1&apos; : le fichier de sous-titres &apos;%2&apos; est laissé de côté : %3.</translation>
    </message>
    <message>
        <source>it holds no subtitle text of its kind</source>
        <translation>il ne contient pas de texte de sous-titres de son type</translation>
    </message>
</context>
<context>
    <name>BatchStore</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <translation>le dossier %1 n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>the folder %1 has no free place</source>
        <translation>le dossier %1 n&apos;a plus de place libre</translation>
    </message>
    <message>
        <source>The batch kept from an earlier start was too large to read. It was set aside as %1.</source>
        <translation>Le lot conservé d&apos;un lancement précédent était trop grand pour être lu. Il a été mis de côté sous le nom %1.</translation>
    </message>
    <message>
        <source>The batch kept from an earlier start was too large to read, and could not be set aside: it was removed.</source>
        <translation>Le lot conservé d&apos;un lancement précédent était trop grand pour être lu et n&apos;a pas pu être mis de côté : il a été supprimé.</translation>
    </message>
    <message>
        <source>The batch kept from an earlier start could not be read. It was set aside as %1.</source>
        <translation>Le lot conservé d&apos;un lancement précédent n&apos;a pas pu être lu. Il a été mis de côté sous le nom %1.</translation>
    </message>
    <message>
        <source>The batch kept from an earlier start could not be read, and could not be set aside: it was removed.</source>
        <translation>Le lot conservé d&apos;un lancement précédent n&apos;a pas pu être lu ni mis de côté : il a été supprimé.</translation>
    </message>
    <message>
        <source>no place for it was claimed</source>
        <translation>aucune place ne lui a été réservée</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Converts many video files in one go with HandBrakeCLI.</source>
        <translation>Convertit de nombreux fichiers vidéo en une seule fois avec HandBrakeCLI.</translation>
    </message>
    <message>
        <source>Video files or folders to add to the list. A running program takes them into its window.</source>
        <translation>Fichiers vidéo ou dossiers à ajouter à la liste. Un programme déjà ouvert les reprend dans sa fenêtre.</translation>
    </message>
    <message>
        <source>paths</source>
        <translation>chemins</translation>
    </message>
    <message>
        <source>[paths...]</source>
        <translation>[chemins...]</translation>
    </message>
</context>
<context>
    <name>CommandRunner</name>
    <message>
        <source>Could not start /bin/sh: %1</source>
        <translation>Impossible de démarrer /bin/sh : %1</translation>
    </message>
</context>
<context>
    <name>CommandsDialog</name>
    <message>
        <source>Choose...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>No program</source>
        <translation>Aucun programme</translation>
    </message>
    <message>
        <source>Its arguments, one a line</source>
        <translation>Ses arguments, un par ligne</translation>
    </message>
    <message>
        <source>Each program runs on this computer, for at most %1 minutes. After each file it gets its arguments, then the source, the result and the outcome (converted or failed); after the batch, its arguments and the outcome (finished, failed or stopped). The same values are in REELBATCHER_SOURCE, REELBATCHER_RESULT and REELBATCHER_OUTCOME.</source>
        <translation>Chaque programme s&apos;exécute sur cet ordinateur, pendant %1 minutes au plus. Après chaque fichier, il reçoit ses arguments, puis la source, le résultat et l&apos;issue (converted ou failed) ; après le lot, ses arguments et l&apos;issue (finished, failed ou stopped). Les mêmes valeurs sont dans REELBATCHER_SOURCE, REELBATCHER_RESULT et REELBATCHER_OUTCOME.</translation>
    </message>
    <message>
        <source>After each &amp;file:</source>
        <translation>Après chaque &amp;fichier :</translation>
    </message>
    <message>
        <source>Arguments after each file</source>
        <translation>Arguments après chaque fichier</translation>
    </message>
    <message>
        <source>After the &amp;batch:</source>
        <translation>Après le &amp;lot :</translation>
    </message>
    <message>
        <source>Arguments after the batch</source>
        <translation>Arguments après le lot</translation>
    </message>
    <message>
        <source>Choose a program</source>
        <translation>Choisir un programme</translation>
    </message>
    <message>
        <source>Choose the program after each file</source>
        <translation>Choisir le programme après chaque fichier</translation>
    </message>
    <message>
        <source>Choose the program after the batch</source>
        <translation>Choisir le programme après le lot</translation>
    </message>
</context>
<context>
    <name>DesktopOpener</name>
    <message>
        <source>the file is gone</source>
        <translation>le fichier n&apos;existe plus</translation>
    </message>
    <message>
        <source>this computer has no program that opens web pages</source>
        <translation>cet ordinateur n&apos;a aucun programme qui ouvre les pages web</translation>
    </message>
    <message>
        <source>this computer has no program for this type of file (%1)</source>
        <translation>cet ordinateur n&apos;a aucun programme pour ce type de fichier (%1)</translation>
    </message>
</context>
<context>
    <name>EndAction</name>
    <message>
        <source>The batch is done. ReelBatcher quits in %1 s.</source>
        <translation>Le lot est terminé. ReelBatcher se ferme dans %1 s.</translation>
    </message>
    <message>
        <source>The batch is done. The computer will be suspended in %1 s.</source>
        <translation>Le lot est terminé. L’ordinateur sera mis en veille dans %1 s.</translation>
    </message>
    <message>
        <source>The batch is done. The computer will be powered off in %1 s.</source>
        <translation>Le lot est terminé. L’ordinateur sera éteint dans %1 s.</translation>
    </message>
</context>
<context>
    <name>FileEntry</name>
    <message>
        <source>Skipped</source>
        <translation>Ignoré</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>failed: %1</source>
        <translation>échec : %1</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>ignoré : %1</translation>
    </message>
</context>
<context>
    <name>FileRowActions</name>
    <message>
        <source>Open the result</source>
        <translation>Ouvrir le résultat</translation>
    </message>
    <message>
        <source>Show the result in its folder</source>
        <translation>Montrer le résultat dans son dossier</translation>
    </message>
    <message>
        <source>Show the source in its folder</source>
        <translation>Montrer la source dans son dossier</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Retirer de la liste</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be opened: %2.</source>
        <translation>Impossible d&apos;ouvrir &apos;%1&apos; : %2.</translation>
    </message>
</context>
<context>
    <name>InstanceHandover</name>
    <message>
        <source>The program listening at %1 runs as another user.</source>
        <translation>Le programme à l&apos;écoute sur %1 s&apos;exécute sous un autre utilisateur.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another user or others may write in it.</source>
        <translation>Le dossier %1 appartient à un autre utilisateur ou d&apos;autres peuvent y écrire.</translation>
    </message>
    <message>
        <source>%1 belongs to another user.</source>
        <translation>%1 appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>Files opened with ReelBatcher while it runs will open a window of their own: %1</source>
        <translation>Les fichiers ouverts avec ReelBatcher pendant qu&apos;il tourne ouvriront leur propre fenêtre : %1</translation>
    </message>
    <message>
        <source>The running program did not take the files in time.</source>
        <translation>Le programme en cours n&apos;a pas pris les fichiers à temps.</translation>
    </message>
</context>
<context>
    <name>Intake</name>
    <message>
        <source>its name holds a line break</source>
        <translation>son nom contient un saut de ligne</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation>son nom n&apos;est pas en UTF-8 valide</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>il n&apos;existe pas</translation>
    </message>
    <message>
        <source>These files were not added:</source>
        <translation>Ces fichiers n&apos;ont pas été ajoutés :</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>This folder cannot take the converted movies because its name holds a line break:</source>
        <translation>Ce dossier ne peut pas recevoir les vidéos converties car son nom contient un saut de ligne :</translation>
    </message>
    <message>
        <source>Video files</source>
        <translation>Fichiers vidéo</translation>
    </message>
    <message>
        <source>Files handed over during the run were added: %1</source>
        <translation>Fichiers transmis pendant le traitement, maintenant ajoutés : %1</translation>
    </message>
    <message>
        <source>it is not a video file</source>
        <translation>ce n’est pas un fichier vidéo</translation>
    </message>
    <message>
        <source>its kept entry is damaged</source>
        <translation>son entrée conservée est endommagée</translation>
    </message>
    <message>
        <source>These files of the kept batch were left out:</source>
        <translation>Ces fichiers du lot conservé ont été écartés :</translation>
    </message>
    <message>
        <source>The output folder of the kept batch was left out, as it is no folder here:</source>
        <translation>Le dossier de sortie du lot conservé a été écarté, car ce n&apos;est pas un dossier ici :</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>son nom contient un caractère NUL</translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Where batches run...</source>
        <translation>Où les lots sont traités...</translation>
    </message>
    <message>
        <source>Import presets...</source>
        <translation>Importer des préréglages...</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Inclure les sous-dossiers</translation>
    </message>
    <message>
        <source>Low priority</source>
        <translation>Priorité basse</translation>
    </message>
    <message>
        <source>Convert at low processor and disk priority, so that the computer stays responsive during a batch</source>
        <translation>Convertir avec une priorité processeur et disque basse, pour que l’ordinateur reste réactif pendant un lot</translation>
    </message>
    <message>
        <source>&amp;Skip the file</source>
        <translation>&amp;Ignorer le fichier</translation>
    </message>
    <message>
        <source>&amp;Replace it</source>
        <translation>&amp;Le remplacer</translation>
    </message>
    <message>
        <source>&amp;Keep both</source>
        <translation>&amp;Garder les deux</translation>
    </message>
    <message>
        <source>Keep the source&apos;s &amp;date</source>
        <translation>Conserver la &amp;date de la source</translation>
    </message>
    <message>
        <source>Take subtitle files found beside each video</source>
        <translation>Inclure les fichiers de sous-titres placés à côté de chaque vidéo</translation>
    </message>
    <message>
        <source>When a result has been checked, the source</source>
        <translation>Quand un résultat a été vérifié, la source</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>La conserver</translation>
    </message>
    <message>
        <source>Try a failed file again</source>
        <translation>Réessayer un fichier en échec</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Une fois</translation>
    </message>
    <message>
        <source>Twice</source>
        <translation>Deux fois</translation>
    </message>
    <message>
        <source>3 times</source>
        <translation>3 fois</translation>
    </message>
    <message>
        <source>Move it to the trash</source>
        <translation>La mettre à la corbeille</translation>
    </message>
    <message>
        <source>Check for &amp;updates at start</source>
        <translation>Rechercher les mises à jour au &amp;démarrage</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>When the output already exists</source>
        <translation>Quand la sortie existe déjà</translation>
    </message>
    <message>
        <source>&amp;Batch</source>
        <translation>&amp;Lot</translation>
    </message>
    <message>
        <source>Retry &amp;failed</source>
        <translation>Réessayer les &amp;échecs</translation>
    </message>
    <message>
        <source>Commands…</source>
        <translation>Commandes…</translation>
    </message>
    <message>
        <source>The manual cannot be opened: %1.</source>
        <translation>Impossible d&apos;ouvrir le manuel : %1.</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Details:</source>
        <translation>Détails :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>[The text is cut here. &quot;Save report...&quot; keeps all of it.]</source>
        <translation>[Le texte est coupé ici. « Enregistrer le rapport... » le conserve en entier.]</translation>
    </message>
    <message>
        <source>Save report...</source>
        <translation>Enregistrer le rapport...</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>The report could not be saved in %1: %2</source>
        <translation>Le rapport n&apos;a pas pu être enregistré dans %1 : %2</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>ParallelBatchRun</name>
    <message>
        <source>GNU parallel is not installed, so the files cannot be converted several at once. Install the package &apos;parallel&apos; or choose &quot;this computer, one file at a time&quot; under File &gt; Where batches run...</source>
        <translation>GNU parallel n&apos;est pas installé : les fichiers ne peuvent pas être convertis plusieurs à la fois. Installez le paquet &apos;parallel&apos; ou choisissez « cet ordinateur, un fichier à la fois » dans Fichier &gt; Où les lots sont traités...</translation>
    </message>
    <message>
        <source>GNU parallel could not convert the files: %1</source>
        <translation>GNU parallel n&apos;a pas pu convertir les fichiers : %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: GNU parallel ended without running it to its end.</source>
        <translation>&apos;%1&apos; : non converti : GNU parallel s&apos;est arrêté avant la fin de ce fichier.</translation>
    </message>
    <message>
        <source>%1 is not installed, so the files cannot be converted on other computers. Install the package &apos;%2&apos; or choose &quot;this computer&quot; under File &gt; Where batches run...</source>
        <translation>%1 n&apos;est pas installé : les fichiers ne peuvent donc pas être convertis sur d&apos;autres ordinateurs. Installez le paquet &apos;%2&apos; ou choisissez &quot;cet ordinateur&quot; dans Fichier &gt; Où les lots sont traités...</translation>
    </message>
    <message>
        <source>The login file &apos;%1&apos; cannot be read: %2</source>
        <translation>Le fichier de connexion &apos;%1&apos; ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>The login file &apos;%1&apos; names no computer.</source>
        <translation>Le fichier de connexion &apos;%1&apos; ne nomme aucun ordinateur.</translation>
    </message>
    <message>
        <source>left out, as it is not plain words that end in [user@]computer[:port]</source>
        <translation>ignorée, car ce ne sont pas des mots simples se terminant par [utilisateur@]ordinateur[:port]</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>pas de réponse</translation>
    </message>
    <message>
        <source>None of the computers of the login file &apos;%1&apos; could be reached, so no file was converted:</source>
        <translation>Aucun des ordinateurs du fichier de connexion &apos;%1&apos; n&apos;a pu être joint : aucun fichier n&apos;a été converti :</translation>
    </message>
    <message>
        <source>Files not converted:</source>
        <translation>Fichiers non convertis :</translation>
    </message>
    <message>
        <source>These computers could not be reached and converted nothing:</source>
        <translation>Ces ordinateurs n&apos;ont pas pu être joints et n&apos;ont rien converti :</translation>
    </message>
    <message>
        <source>This file ran on %1.</source>
        <translation>Ce fichier a été traité sur %1.</translation>
    </message>
    <message>
        <source>the connection to %1 was lost</source>
        <translation>la connexion à %1 a été perdue</translation>
    </message>
    <message>
        <source>HandBrakeCLI on %1 does not have the preset &quot;%2&quot; that was sent with the batch.</source>
        <translation>HandBrakeCLI sur %1 n&apos;a pas le préréglage &quot;%2&quot; envoyé avec le lot.</translation>
    </message>
    <message>
        <source>HandBrakeCLI on %1 lacks the encoder &quot;%2&quot; that the preset &quot;%3&quot; uses.</source>
        <translation>HandBrakeCLI sur %1 n&apos;a pas l&apos;encodeur &quot;%2&quot; qu&apos;utilise le préréglage &quot;%3&quot;.</translation>
    </message>
</context>
<context>
    <name>PresetOffer</name>
    <message>
        <source>These presets need an encoder or hardware that HandBrakeCLI does not find on this computer, so they are not offered:</source>
        <translation>Ces préréglages demandent un encodeur ou un matériel que HandBrakeCLI ne trouve pas sur cet ordinateur ; ils ne sont donc pas proposés :</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; is not offered by the installed HandBrakeCLI; &quot;%2&quot; is chosen instead.</source>
        <translation>Le préréglage &quot;%1&quot; n&apos;est pas proposé par le HandBrakeCLI installé ; &quot;%2&quot; est choisi à la place.</translation>
    </message>
    <message>
        <source>The presets of %1 were not imported: %2.</source>
        <translation>Les préréglages de %1 n&apos;ont pas été importés : %2.</translation>
    </message>
    <message>
        <source>The presets cannot be imported before HandBrakeCLI has told which encoders it has.</source>
        <translation>Les préréglages ne peuvent pas être importés avant que HandBrakeCLI ait indiqué ses encodeurs.</translation>
    </message>
</context>
<context>
    <name>ProgramController</name>
    <message>
        <source>Could not save the choice of where batches run in %1.</source>
        <translation>Impossible d&apos;enregistrer le choix du lieu de traitement des lots dans %1.</translation>
    </message>
    <message>
        <source>Import presets</source>
        <translation>Importer des préréglages</translation>
    </message>
    <message>
        <source>The computer could not be suspended or powered off: %1</source>
        <translation>Impossible de mettre l’ordinateur en veille ou de l’éteindre : %1</translation>
    </message>
    <message>
        <source>Your choices could not be saved in %1. They stay in force until the program ends.</source>
        <translation>Vos choix n&apos;ont pas pu être enregistrés dans %1. Ils restent valables jusqu&apos;à la fermeture du programme.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it does not exist</source>
        <translation>il n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>c&apos;est un tube nommé, pas un fichier</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>c&apos;est un socket, pas un fichier</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>c&apos;est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>it is a link, not a file</source>
        <translation>c&apos;est un lien, pas un fichier</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>il dépasse %1 Mo</translation>
    </message>
</context>
<context>
    <name>RunEndNotice</name>
    <message>
        <source>1 file failed</source>
        <translation>1 fichier n&apos;a pas pu être converti</translation>
    </message>
    <message>
        <source>%1 files failed</source>
        <translation>%1 fichiers n&apos;ont pas pu être convertis</translation>
    </message>
</context>
<context>
    <name>RunPlaceDialog</name>
    <message>
        <source>this computer, one file at a time</source>
        <translation>cet ordinateur, un fichier à la fois</translation>
    </message>
    <message>
        <source>this computer, N files at once</source>
        <translation>cet ordinateur, N fichiers à la fois</translation>
    </message>
    <message>
        <source>Where batches run</source>
        <translation>Où les lots sont traités</translation>
    </message>
    <message>
        <source>N = </source>
        <translation>N = </translation>
    </message>
    <message>
        <source>other computers</source>
        <translation>d&apos;autres ordinateurs</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>shared folders</source>
        <translation>dossiers partagés</translation>
    </message>
    <message>
        <source>copying</source>
        <translation>copie</translation>
    </message>
    <message>
        <source>GNU parallel login file, one computer a line: 2/user@host</source>
        <translation>Fichier de connexion GNU parallel, un ordinateur par ligne : 2/user@host</translation>
    </message>
    <message>
        <source>Choose a GNU parallel login file</source>
        <translation>Choisir un fichier de connexion GNU parallel</translation>
    </message>
    <message>
        <source>Files at once</source>
        <translation>Fichiers à la fois</translation>
    </message>
    <message>
        <source>Login file</source>
        <translation>Fichier de connexion</translation>
    </message>
    <message>
        <source>Choose a login file</source>
        <translation>Choisir un fichier de connexion</translation>
    </message>
</context>
<context>
    <name>RunProgressPanel</name>
    <message>
        <source>Files under way</source>
        <translation>Fichiers en cours</translation>
    </message>
    <message>
        <source>Current file</source>
        <translation>Fichier en cours</translation>
    </message>
    <message>
        <source>All files:</source>
        <translation>Tous les fichiers :</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stop the conversion; the files not yet converted stay in the list for a later run</source>
        <translation>Arrêter la conversion ; les fichiers pas encore convertis restent dans la liste pour une conversion ultérieure</translation>
    </message>
    <message>
        <source>When done:</source>
        <translation>Une fois terminé :</translation>
    </message>
    <message>
        <source>When done</source>
        <translation>Une fois terminé</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Ne rien faire</translation>
    </message>
    <message>
        <source>Quit the program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Mettre en veille</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Conversions on other computers cannot be paused from here; Stop ends them</source>
        <translation>Les conversions sur d’autres ordinateurs ne peuvent pas être mises en pause d’ici ; Arrêter les termine</translation>
    </message>
    <message>
        <source>Let the held conversions go on</source>
        <translation>Poursuivre les conversions en pause</translation>
    </message>
    <message>
        <source>Hold the conversions where they are; the computer is free for other work until Resume</source>
        <translation>Suspendre les conversions là où elles en sont ; l’ordinateur reste libre pour d’autres tâches jusqu’à Reprendre</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Converting videos: the computer stays awake until the batch has ended</source>
        <translation>Conversion de vidéos : l’ordinateur reste éveillé jusqu’à la fin du lot</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Donate...</source>
        <translation>Faire un don...</translation>
    </message>
    <message>
        <source>Opens the web page in your browser</source>
        <translation>Ouvre la page web dans votre navigateur</translation>
    </message>
    <message>
        <source>Version, programs and release history</source>
        <translation>Version, programmes et historique des versions</translation>
    </message>
    <message>
        <source>Donate with PayPal</source>
        <translation>Faire un don avec PayPal</translation>
    </message>
    <message>
        <source>Buy me something</source>
        <translation>Offrez-moi quelque chose</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
    </message>
</context>
<context>
    <name>Toolbar1</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
</context>
<context>
    <name>UserPresets</name>
    <message>
        <source>it is not a HandBrake preset file</source>
        <translation>ce n&apos;est pas un fichier de préréglages HandBrake</translation>
    </message>
    <message>
        <source>it holds no preset</source>
        <translation>il ne contient aucun préréglage</translation>
    </message>
    <message>
        <source>the preset &quot;%1&quot; uses the video encoder &quot;%2&quot;, which HandBrakeCLI on this computer does not have</source>
        <translation>le préréglage &quot;%1&quot; utilise l&apos;encodeur vidéo &quot;%2&quot;, que HandBrakeCLI n&apos;a pas sur cet ordinateur</translation>
    </message>
    <message>
        <source>the preset &quot;%1&quot; bears the name of one of HandBrakeCLI&apos;s own presets</source>
        <translation>le préréglage &quot;%1&quot; porte le nom d&apos;un préréglage propre à HandBrakeCLI</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>it cannot be copied to %1</source>
        <translation>il ne peut pas être copié dans %1</translation>
    </message>
    <message>
        <source>These presets were left out, as their names hold a line break or another control character: %1</source>
        <translation>Ces préréglages ont été écartés, car leurs noms contiennent un saut de ligne ou un autre caractère de contrôle : %1</translation>
    </message>
    <message>
        <source>the name of the preset &quot;%1&quot; holds a line break or another control character</source>
        <translation>le nom du préréglage « %1 » contient un saut de ligne ou un autre caractère de contrôle</translation>
    </message>
    <message>
        <source>its name holds a line break or another control character</source>
        <translation>son nom contient un saut de ligne ou un autre caractère de contrôle</translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Conversion settings</source>
        <translation>Réglages de conversion</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>Fichiers à convertir</translation>
    </message>
</context>
</TS>
