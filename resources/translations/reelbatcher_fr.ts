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
        <source>Add ReelBatcher to System Preferences-&gt;Security &amp; Privacy-&gt;Privacy-&gt;Full Disk Access, or uncheck/check when its already in there, and try again</source>
        <comment>ltErrFDA</comment>
        <translation>Ajoutez ReelBatcher dans Préférences Système-&gt;Sécurité et confidentialité-&gt;Confidentialité-&gt;Accès complet au disque, ou décochez-le puis recochez-le s&apos;il y figure déjà, et réessayez</translation>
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
        <source>There was an error processing your movie files</source>
        <comment>ltErrProcessing</comment>
        <translation>Une erreur s&apos;est produite lors du traitement de vos fichiers vidéo</translation>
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
    <name>BatchProgress</name>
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
        <source>&apos;%1&apos;: not converted because its output &apos;%2&apos; is the source of another file of this batch.</source>
        <translation>&apos;%1&apos; : non converti, car sa sortie &apos;%2&apos; est la source d&apos;un autre fichier de ce lot.</translation>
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
</context>
<context>
    <name>CommandRunner</name>
    <message>
        <source>Could not start /bin/sh: %1</source>
        <translation>Impossible de démarrer /bin/sh : %1</translation>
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
        <translation>d'autres ordinateurs</translation>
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
</context>
<context>
    <name>Intake</name>
    <message>
        <source>its name holds a line break</source>
        <translation>son nom contient un saut de ligne</translation>
    </message>
    <message>
        <source>its name holds &quot;~~~&quot;</source>
        <translation>son nom contient « ~~~ »</translation>
    </message>
    <message>
        <source>its name ends with &quot;~&quot;</source>
        <translation>son nom se termine par « ~ »</translation>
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
        <source>&amp;Batch</source>
        <translation>&amp;Lot</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
    <name>RunProgressPanel</name>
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
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Donate...</source>
        <translation>Faire un don...</translation>
    </message>
</context>
<context>
    <name>StartupSequence</name>
    <message>
        <source>Could not save the choice of where batches run in %1.</source>
        <translation>Impossible d&apos;enregistrer le choix du lieu de traitement des lots dans %1.</translation>
    </message>
    <message>
        <source>Your choices could not be saved in %1. They stay in force until the program ends.</source>
        <translation>Vos choix n&apos;ont pas pu être enregistrés dans %1. Ils restent valables jusqu&apos;à la fermeture du programme.</translation>
    </message>
</context>
<context>
    <name>Toolbar1</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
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
