<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutContent</name>
    <message>
        <source>ReelBatcher comes without any warranty; you use it at your own risk.</source>
        <translation>ReelBatcher se ofrece sin ninguna garantía; su uso corre por su cuenta y riesgo.</translation>
    </message>
    <message>
        <source>Linux version : </source>
        <translation>Versión de Linux: </translation>
    </message>
    <message>
        <source>using : </source>
        <translation>usando: </translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>About ReelBatcher...</source>
        <comment>ltAbout</comment>
        <translation>Acerca de ReelBatcher...</translation>
    </message>
    <message>
        <source>Auto-crop</source>
        <comment>ltAutoCrop</comment>
        <translation>Recorte automático</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>ltCancel</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>ltClose</comment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <comment>ltConversionFin</comment>
        <translation>Conversión finalizada</translation>
    </message>
    <message>
        <source>Conversion has finished.</source>
        <comment>ltConversionFin1</comment>
        <translation>La conversión ha finalizado.</translation>
    </message>
    <message>
        <source>movies converted.</source>
        <comment>ltConversionFin2</comment>
        <translation>películas convertidas.</translation>
    </message>
    <message>
        <source>Drag movies onto this window...</source>
        <comment>ltDragFiles</comment>
        <translation>Arrastre películas a esta ventana...</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>ltErr</comment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Some files are not accepted because of a / in the name.</source>
        <comment>ltErrFileName</comment>
        <translation>Algunos archivos no se aceptan porque su nombre contiene una /.</translation>
    </message>
    <message>
        <source>fr.handbrake.HandBrakeCLI not found. Didi you install it using FlatPak?</source>
        <comment>ltErrHBinstall</comment>
        <translation>No se encontró fr.handbrake.HandBrakeCLI. ¿Lo instaló con FlatPak?</translation>
    </message>
    <message>
        <source>There is a problem with reading presets. Installing HandBrake might solve it.</source>
        <comment>ltErrHBpresets</comment>
        <translation>Hay un problema al leer los ajustes preestablecidos. Instalar HandBrake podría solucionarlo.</translation>
    </message>
    <message>
        <source>No folder chosen for converted movies</source>
        <comment>ltErrNoFolder</comment>
        <translation>No se ha elegido ninguna carpeta para las películas convertidas</translation>
    </message>
    <message>
        <source>not converted because the output file is the same as the input file</source>
        <comment>ltErrSameFile</comment>
        <translation>no convertido porque el archivo de salida es el mismo que el de entrada</translation>
    </message>
    <message>
        <source>Drag video files onto this window...</source>
        <comment>ltFilesDrag</comment>
        <translation>Arrastre archivos de vídeo a esta ventana...</translation>
    </message>
    <message>
        <source>Number of files read :</source>
        <comment>ltFilesRead</comment>
        <translation>Número de archivos leídos:</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <comment>ltFolderSelect</comment>
        <translation>Elegir carpeta...</translation>
    </message>
    <message>
        <source>Manual ...</source>
        <comment>ltHelp</comment>
        <translation>Manual ...</translation>
    </message>
    <message>
        <source>Movie %s converted</source>
        <comment>ltMovieConverted</comment>
        <translation>Película %s convertida</translation>
    </message>
    <message>
        <source>Convert movies to</source>
        <comment>ltMovieTypeSelect</comment>
        <translation>Convertir películas a</translation>
    </message>
    <message>
        <source>A new version (v%v) is available. Would like to go to the download page?</source>
        <comment>ltNewVersion</comment>
        <translation>Hay una nueva versión (v%v) disponible. ¿Desea ir a la página de descarga?</translation>
    </message>
    <message>
        <source>Add files...</source>
        <comment>ltOpenFile</comment>
        <translation>Añadir archivos...</translation>
    </message>
    <message>
        <source>Add selected files</source>
        <comment>ltOpenFileButton</comment>
        <translation>Añadir los archivos seleccionados</translation>
    </message>
    <message>
        <source>Select one or more movie files</source>
        <comment>ltOpenFileTitle</comment>
        <translation>Seleccione uno o más archivos de película</translation>
    </message>
    <message>
        <source>Add a folder...</source>
        <comment>ltOpenFolder</comment>
        <translation>Añadir una carpeta...</translation>
    </message>
    <message>
        <source>Select a Folder with Movie Files</source>
        <comment>ltOpenFolderTitle</comment>
        <translation>Seleccione una carpeta con archivos de película</translation>
    </message>
    <message>
        <source>or</source>
        <comment>ltOr</comment>
        <translation>o</translation>
    </message>
    <message>
        <source>Choose a preset</source>
        <comment>ltPresetSelect</comment>
        <translation>Elija un ajuste preestablecido</translation>
    </message>
    <message>
        <source>Process</source>
        <comment>ltProcess</comment>
        <translation>Procesar</translation>
    </message>
    <message>
        <source>Only 1 file left to convert.</source>
        <comment>ltProcess1</comment>
        <translation>Solo queda 1 archivo por convertir.</translation>
    </message>
    <message>
        <source>Still %n files left to convert.</source>
        <comment>ltProcessCount</comment>
        <translation>Aún quedan %n archivos por convertir.</translation>
    </message>
    <message>
        <source>No files processed.</source>
        <comment>ltProcessedNone</comment>
        <translation>No se procesó ningún archivo.</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>ltProcessedReady</comment>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Processing...</source>
        <comment>ltProcessing</comment>
        <translation>Procesando...</translation>
    </message>
    <message>
        <source>Save in source folder</source>
        <comment>ltSaveInSorce</comment>
        <translation>Guardar en la carpeta de origen</translation>
    </message>
    <message>
        <source>Save into</source>
        <comment>ltSaveInto</comment>
        <translation>Guardar en</translation>
    </message>
    <message>
        <source>Please choose a folder where to save the converted movies.</source>
        <comment>ltSaveIntoMsg</comment>
        <translation>Elija una carpeta donde guardar las películas convertidas.</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>ltSelect</comment>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Select folder where to save converted movies</source>
        <comment>ltSelectPrompt</comment>
        <translation>Seleccione la carpeta donde guardar las películas convertidas</translation>
    </message>
    <message>
        <source>Start over</source>
        <comment>ltStartOver</comment>
        <translation>Empezar de nuevo</translation>
    </message>
    <message>
        <source>ReelBatcher webpage</source>
        <comment>ltWebPage</comment>
        <translation>Página web de ReelBatcher</translation>
    </message>
</context>
<context>
    <name>BatchKeeper</name>
    <message>
        <source>The batch that did not finish is back: %1 of %2 files done. Process converts the rest.</source>
        <translation>El lote sin terminar ha vuelto: %1 de %2 archivos listos. Procesar convierte el resto.</translation>
    </message>
    <message>
        <source>The batch cannot be kept for a later start: %1</source>
        <translation>El lote no se puede guardar para un inicio posterior: %1</translation>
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
        <translation>%1: iniciado</translation>
    </message>
    <message>
        <source>File %1 of %2: %3</source>
        <translation>Archivo %1 de %2: %3</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 %, about %2 left</source>
        <translation>%1 %, quedan unos %2</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>&apos;%1&apos;: not converted because another file of this batch was already converted to &apos;%2&apos;.</source>
        <translation>&apos;%1&apos;: no convertido porque otro archivo de este lote ya se convirtió en &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: its result is named &apos;%2&apos; because another file of this batch has the output &apos;%3&apos;.</source>
        <translation>&apos;%1&apos;: su resultado se llama &apos;%2&apos; porque otro archivo de este lote tiene la salida &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: HandBrakeCLI ended without an error, but the output file is empty.</source>
        <translation>&apos;%1&apos;: no convertido: HandBrakeCLI terminó sin errores, pero el archivo de salida está vacío.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: HandBrakeCLI ended without an error, but wrote no output file.</source>
        <translation>&apos;%1&apos;: no convertido: HandBrakeCLI terminó sin errores, pero no escribió ningún archivo de salida.</translation>
    </message>
    <message>
        <source>The conversion was stopped by the user.</source>
        <translation>El usuario ha detenido la conversión.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: tried again (try %2) after: %3.</source>
        <translation>&apos;%1&apos;: se volvió a intentar (intento %2) tras: %3.</translation>
    </message>
    <message>
        <source>killed by signal %1 (%2)</source>
        <translation>terminado por la señal %1 (%2)</translation>
    </message>
    <message>
        <source>killed by signal %1 (%2): %3</source>
        <translation>terminado por la señal %1 (%2): %3</translation>
    </message>
    <message>
        <source>needs more room than the disk has: %1 written, %2 in all</source>
        <translation>necesita más espacio del que tiene el disco: %1 escritos, %2 en total</translation>
    </message>
    <message>
        <source>Waiting for %1 to come back…</source>
        <translation>Esperando a que %1 vuelva…</translation>
    </message>
    <message>
        <source>The disk of %1 has %2; this file may need %3. The batch goes on when there is room.</source>
        <translation>El disco de %1 tiene %2; este archivo puede necesitar %3. El lote continúa cuando haya espacio.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted because its output &apos;%2&apos; is the source of another file of this batch.</source>
        <translation>&apos;%1&apos;: no convertido porque su salida &apos;%2&apos; es el origen de otro archivo de este lote.</translation>
    </message>
    <message>
        <source>another file of this batch has the same output</source>
        <translation>otro archivo de este lote tiene la misma salida</translation>
    </message>
    <message>
        <source>its output is the source of another file of this batch</source>
        <translation>su salida es el origen de otro archivo de este lote</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: %2.</source>
        <translation>&apos;%1&apos;: no convertido: %2.</translation>
    </message>
    <message>
        <source>%1 files not converted: %2</source>
        <translation>%1 archivos no convertidos: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted because its output folder &apos;%2&apos; could not be made.</source>
        <translation>&apos;%1&apos;: no convertido porque no se pudo crear su carpeta de salida &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: skipped: &apos;%2&apos; already exists.</source>
        <translation>&apos;%1&apos;: omitido: &apos;%2&apos; ya existe.</translation>
    </message>
    <message>
        <source>A conversion that an earlier start of the program did not finish placing was put at &apos;%1&apos;.</source>
        <translation>Una conversión que un inicio anterior del programa no terminó de colocar se colocó en &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>A conversion that an earlier start of the program did not finish placing could not be put at &apos;%1&apos; and was removed: %2</source>
        <translation>Una conversión que un inicio anterior del programa no terminó de colocar no se pudo colocar en &apos;%1&apos; y se eliminó: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: its folder %2 was deleted.</source>
        <translation>&apos;%1&apos;: no convertido: su carpeta %2 fue eliminada.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: the result could not be moved to &apos;%2&apos;: %3</source>
        <translation>&apos;%1&apos;: no convertido: el resultado no se pudo mover a &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: converted, but the result was not checked: HandBrakeCLI&apos;s scan of it or of its source did not run to its end.</source>
        <translation>&apos;%1&apos;: convertido, pero el resultado no se comprobó: el análisis de HandBrakeCLI del resultado o del origen no llegó a su fin.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: converted and checked, but the source stays where it is: its disk has no trash.</source>
        <translation>&apos;%1&apos;: convertido y comprobado, pero el origen se queda donde está: su disco no tiene papelera.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: converted and checked, but the source stays where it is: the file at its path changed during its conversion.</source>
        <translation>&apos;%1&apos;: convertido y comprobado, pero el origen se queda donde está: el archivo de su ruta cambió durante la conversión.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: HandBrakeCLI ended without an error, but the result cannot be read; the disk may be full.</source>
        <translation>&apos;%1&apos;: no convertido: HandBrakeCLI terminó sin error, pero el resultado no se puede leer; puede que el disco esté lleno.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: the result lasts %2 s, the source %3 s; the source may be damaged or cut short.</source>
        <translation>&apos;%1&apos;: no convertido: el resultado dura %2 s, el origen %3 s; el origen puede estar dañado o cortado.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: HandBrakeCLI ended without an error, but the result holds only %2 of the %3 bytes it wrote; the disk may be full.</source>
        <translation>&apos;%1&apos;: no convertido: HandBrakeCLI terminó sin error, pero el resultado contiene solo %2 de los %3 bytes que escribió; puede que el disco esté lleno.</translation>
    </message>
    <message numerus="yes">
        <source>Still %n files left to convert.</source>
        <translation>
            <numerusform>Solo queda %n archivo por convertir.</numerusform>
            <numerusform>Quedan %n archivos por convertir.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Conversion has finished. %n movies converted.</source>
        <translation>
            <numerusform>La conversión ha finalizado. %n película convertida.</numerusform>
            <numerusform>La conversión ha finalizado. %n películas convertidas.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n converted</source>
        <translation>
            <numerusform>%n convertido</numerusform>
            <numerusform>%n convertidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n omitido</numerusform>
            <numerusform>%n omitidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fallido</numerusform>
            <numerusform>%n fallidos</numerusform>
        </translation>
    </message>
    <message>
        <source>The command after the batch %1.</source>
        <translation>El comando después del lote %1.</translation>
    </message>
    <message>
        <source>The command after &apos;%1&apos; %2.</source>
        <translation>El comando después de &apos;%1&apos; %2.</translation>
    </message>
    <message>
        <source>ended with status %1</source>
        <translation>terminó con el estado %1</translation>
    </message>
    <message>
        <source>was ended by a signal</source>
        <translation>fue terminado por una señal</translation>
    </message>
    <message>
        <source>did not end within its time limit and was ended</source>
        <translation>no terminó dentro de su límite de tiempo y fue terminado</translation>
    </message>
    <message>
        <source>could not start (%1)</source>
        <translation>no pudo iniciarse (%1)</translation>
    </message>
    <message>
        <source>was still running after Stop and was ended</source>
        <translation>seguía en marcha tras Detener y fue terminado</translation>
    </message>
    <message>
        <source>did not run, as the conversion was stopped</source>
        <translation>no se ejecutó, porque la conversión se detuvo</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the subtitle file &apos;%2&apos; is left out: %3.</source>
        <translation>&apos;%1&apos;: el archivo de subtítulos &apos;%2&apos; se deja fuera: %3.</translation>
    </message>
    <message>
        <source>it holds no subtitle text of its kind</source>
        <translation>no contiene texto de subtítulos de su tipo</translation>
    </message>
</context>
<context>
    <name>BatchStore</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <translation>no se puede escribir en la carpeta %1</translation>
    </message>
    <message>
        <source>the folder %1 has no free place</source>
        <translation>la carpeta %1 no tiene ningún lugar libre</translation>
    </message>
    <message>
        <source>The batch kept from an earlier start was too large to read. It was set aside as %1.</source>
        <translation>El lote guardado de un inicio anterior era demasiado grande para leerlo. Se apartó como %1.</translation>
    </message>
    <message>
        <source>The batch kept from an earlier start was too large to read, and could not be set aside: it was removed.</source>
        <translation>El lote guardado de un inicio anterior era demasiado grande para leerlo y no se pudo apartar: se eliminó.</translation>
    </message>
    <message>
        <source>The batch kept from an earlier start could not be read. It was set aside as %1.</source>
        <translation>El lote guardado de un inicio anterior no se pudo leer. Se apartó como %1.</translation>
    </message>
    <message>
        <source>The batch kept from an earlier start could not be read, and could not be set aside: it was removed.</source>
        <translation>El lote guardado de un inicio anterior no se pudo leer ni apartar: se eliminó.</translation>
    </message>
    <message>
        <source>no place for it was claimed</source>
        <translation>no se reservó ningún lugar para él</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Converts many video files in one go with HandBrakeCLI.</source>
        <translation>Convierte muchos archivos de vídeo de una vez con HandBrakeCLI.</translation>
    </message>
    <message>
        <source>Video files or folders to add to the list. A running program takes them into its window.</source>
        <translation>Archivos de vídeo o carpetas que añadir a la lista. Un programa ya abierto los recibe en su ventana.</translation>
    </message>
    <message>
        <source>paths</source>
        <translation>rutas</translation>
    </message>
    <message>
        <source>[paths...]</source>
        <translation>[rutas...]</translation>
    </message>
</context>
<context>
    <name>CommandRunner</name>
    <message>
        <source>Could not start /bin/sh: %1</source>
        <translation>No se pudo iniciar /bin/sh: %1</translation>
    </message>
</context>
<context>
    <name>CommandsDialog</name>
    <message>
        <source>Choose...</source>
        <translation>Elegir...</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>No program</source>
        <translation>Ningún programa</translation>
    </message>
    <message>
        <source>Its arguments, one a line</source>
        <translation>Sus argumentos, uno por línea</translation>
    </message>
    <message>
        <source>Each program runs on this computer, for at most %1 minutes. After each file it gets its arguments, then the source, the result and the outcome (converted or failed); after the batch, its arguments and the outcome (finished, failed or stopped). The same values are in REELBATCHER_SOURCE, REELBATCHER_RESULT and REELBATCHER_OUTCOME.</source>
        <translation>Cada programa se ejecuta en este ordenador, durante %1 minutos como máximo. Después de cada archivo recibe sus argumentos, luego el origen, el resultado y el desenlace (converted o failed); después del lote, sus argumentos y el desenlace (finished, failed o stopped). Los mismos valores están en REELBATCHER_SOURCE, REELBATCHER_RESULT y REELBATCHER_OUTCOME.</translation>
    </message>
    <message>
        <source>After each &amp;file:</source>
        <translation>Después de cada &amp;archivo:</translation>
    </message>
    <message>
        <source>Arguments after each file</source>
        <translation>Argumentos después de cada archivo</translation>
    </message>
    <message>
        <source>After the &amp;batch:</source>
        <translation>Después del &amp;lote:</translation>
    </message>
    <message>
        <source>Arguments after the batch</source>
        <translation>Argumentos después del lote</translation>
    </message>
    <message>
        <source>Choose a program</source>
        <translation>Elegir un programa</translation>
    </message>
    <message>
        <source>Choose the program after each file</source>
        <translation>Elegir el programa después de cada archivo</translation>
    </message>
    <message>
        <source>Choose the program after the batch</source>
        <translation>Elegir el programa después del lote</translation>
    </message>
</context>
<context>
    <name>DesktopOpener</name>
    <message>
        <source>the file is gone</source>
        <translation>el archivo ya no está</translation>
    </message>
    <message>
        <source>this computer has no program that opens web pages</source>
        <translation>este ordenador no tiene ningún programa que abra páginas web</translation>
    </message>
    <message>
        <source>this computer has no program for this type of file (%1)</source>
        <translation>este ordenador no tiene ningún programa para este tipo de archivo (%1)</translation>
    </message>
</context>
<context>
    <name>EndAction</name>
    <message>
        <source>The batch is done. ReelBatcher quits in %1 s.</source>
        <translation>El lote ha terminado. ReelBatcher se cerrará en %1 s.</translation>
    </message>
    <message>
        <source>The batch is done. The computer will be suspended in %1 s.</source>
        <translation>El lote ha terminado. El equipo se suspenderá en %1 s.</translation>
    </message>
    <message>
        <source>The batch is done. The computer will be powered off in %1 s.</source>
        <translation>El lote ha terminado. El equipo se apagará en %1 s.</translation>
    </message>
</context>
<context>
    <name>FileEntry</name>
    <message>
        <source>Skipped</source>
        <translation>Omitido</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>failed: %1</source>
        <translation>falló: %1</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>omitido: %1</translation>
    </message>
</context>
<context>
    <name>FileRowActions</name>
    <message>
        <source>Open the result</source>
        <translation>Abrir el resultado</translation>
    </message>
    <message>
        <source>Show the result in its folder</source>
        <translation>Mostrar el resultado en su carpeta</translation>
    </message>
    <message>
        <source>Show the source in its folder</source>
        <translation>Mostrar el origen en su carpeta</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Quitar de la lista</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be opened: %2.</source>
        <translation>No se puede abrir &apos;%1&apos;: %2.</translation>
    </message>
</context>
<context>
    <name>InstanceHandover</name>
    <message>
        <source>The program listening at %1 runs as another user.</source>
        <translation>El programa que escucha en %1 se ejecuta como otro usuario.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 no es una carpeta.</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another user or others may write in it.</source>
        <translation>La carpeta %1 pertenece a otro usuario u otros pueden escribir en ella.</translation>
    </message>
    <message>
        <source>%1 belongs to another user.</source>
        <translation>%1 pertenece a otro usuario.</translation>
    </message>
    <message>
        <source>Files opened with ReelBatcher while it runs will open a window of their own: %1</source>
        <translation>Los archivos abiertos con ReelBatcher mientras se ejecuta abrirán una ventana propia: %1</translation>
    </message>
    <message>
        <source>The running program did not take the files in time.</source>
        <translation>El programa en ejecución no tomó los archivos a tiempo.</translation>
    </message>
</context>
<context>
    <name>Intake</name>
    <message>
        <source>its name holds a line break</source>
        <translation>su nombre contiene un salto de línea</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation>su nombre no es UTF-8 válido</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>These files were not added:</source>
        <translation>Estos archivos no se añadieron:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>This folder cannot take the converted movies because its name holds a line break:</source>
        <translation>Esta carpeta no puede recibir las películas convertidas porque su nombre contiene un salto de línea:</translation>
    </message>
    <message>
        <source>Video files</source>
        <translation>Archivos de vídeo</translation>
    </message>
    <message>
        <source>Files handed over during the run were added: %1</source>
        <translation>Archivos entregados durante el proceso, ahora añadidos: %1</translation>
    </message>
    <message>
        <source>it is not a video file</source>
        <translation>no es un archivo de vídeo</translation>
    </message>
    <message>
        <source>its kept entry is damaged</source>
        <translation>su entrada guardada está dañada</translation>
    </message>
    <message>
        <source>These files of the kept batch were left out:</source>
        <translation>Estos archivos del lote guardado se omitieron:</translation>
    </message>
    <message>
        <source>The output folder of the kept batch was left out, as it is no folder here:</source>
        <translation>La carpeta de salida del lote guardado se omitió, porque aquí no es una carpeta:</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>su nombre contiene un carácter NUL</translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar t&amp;odo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Where batches run...</source>
        <translation>Dónde se ejecutan los lotes...</translation>
    </message>
    <message>
        <source>Import presets...</source>
        <translation>Importar ajustes preestablecidos...</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Incluir subcarpetas</translation>
    </message>
    <message>
        <source>Low priority</source>
        <translation>Prioridad baja</translation>
    </message>
    <message>
        <source>Convert at low processor and disk priority, so that the computer stays responsive during a batch</source>
        <translation>Convertir con prioridad baja de procesador y disco, para que el equipo siga respondiendo durante un lote</translation>
    </message>
    <message>
        <source>&amp;Skip the file</source>
        <translation>&amp;Omitir el archivo</translation>
    </message>
    <message>
        <source>&amp;Replace it</source>
        <translation>&amp;Reemplazarlo</translation>
    </message>
    <message>
        <source>&amp;Keep both</source>
        <translation>&amp;Conservar ambos</translation>
    </message>
    <message>
        <source>Keep the source&apos;s &amp;date</source>
        <translation>Conservar la &amp;fecha del origen</translation>
    </message>
    <message>
        <source>Take subtitle files found beside each video</source>
        <translation>Incluir los archivos de subtítulos junto a cada vídeo</translation>
    </message>
    <message>
        <source>When a result has been checked, the source</source>
        <translation>Cuando un resultado se ha comprobado, el origen</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>Conservarlo</translation>
    </message>
    <message>
        <source>Try a failed file again</source>
        <translation>Volver a intentar un archivo fallido</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una vez</translation>
    </message>
    <message>
        <source>Twice</source>
        <translation>Dos veces</translation>
    </message>
    <message>
        <source>3 times</source>
        <translation>3 veces</translation>
    </message>
    <message>
        <source>Move it to the trash</source>
        <translation>Moverlo a la papelera</translation>
    </message>
    <message>
        <source>Check for &amp;updates at start</source>
        <translation>Buscar &amp;actualizaciones al iniciar</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>When the output already exists</source>
        <translation>Cuando la salida ya existe</translation>
    </message>
    <message>
        <source>&amp;Batch</source>
        <translation>&amp;Lote</translation>
    </message>
    <message>
        <source>Retry &amp;failed</source>
        <translation>Reintentar los &amp;fallidos</translation>
    </message>
    <message>
        <source>Commands…</source>
        <translation>Comandos…</translation>
    </message>
    <message>
        <source>The manual cannot be opened: %1.</source>
        <translation>No se puede abrir el manual: %1.</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menús</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Details:</source>
        <translation>Detalles:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>[The text is cut here. &quot;Save report...&quot; keeps all of it.]</source>
        <translation>[El texto se corta aquí. «Guardar informe...» lo conserva entero.]</translation>
    </message>
    <message>
        <source>Save report...</source>
        <translation>Guardar informe...</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Guardar informe</translation>
    </message>
    <message>
        <source>The report could not be saved in %1: %2</source>
        <translation>No se pudo guardar el informe en %1: %2</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
</context>
<context>
    <name>ParallelBatchRun</name>
    <message>
        <source>GNU parallel is not installed, so the files cannot be converted several at once. Install the package &apos;parallel&apos; or choose &quot;this computer, one file at a time&quot; under File &gt; Where batches run...</source>
        <translation>GNU parallel no está instalado, así que los archivos no se pueden convertir varios a la vez. Instale el paquete &apos;parallel&apos; o elija &quot;este ordenador, un archivo cada vez&quot; en Archivo &gt; Dónde se ejecutan los lotes...</translation>
    </message>
    <message>
        <source>GNU parallel could not convert the files: %1</source>
        <translation>GNU parallel no pudo convertir los archivos: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: not converted: GNU parallel ended without running it to its end.</source>
        <translation>&apos;%1&apos;: no convertido: GNU parallel terminó antes de acabar el archivo.</translation>
    </message>
    <message>
        <source>%1 is not installed, so the files cannot be converted on other computers. Install the package &apos;%2&apos; or choose &quot;this computer&quot; under File &gt; Where batches run...</source>
        <translation>%1 no está instalado, así que los archivos no se pueden convertir en otros ordenadores. Instale el paquete &apos;%2&apos; o elija &quot;este ordenador&quot; en Archivo &gt; Dónde se ejecutan los lotes...</translation>
    </message>
    <message>
        <source>The login file &apos;%1&apos; cannot be read: %2</source>
        <translation>No se puede leer el archivo de acceso &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The login file &apos;%1&apos; names no computer.</source>
        <translation>El archivo de acceso &apos;%1&apos; no nombra ningún ordenador.</translation>
    </message>
    <message>
        <source>left out, as it is not plain words that end in [user@]computer[:port]</source>
        <translation>omitida, porque no son palabras simples que terminen en [usuario@]equipo[:puerto]</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>None of the computers of the login file &apos;%1&apos; could be reached, so no file was converted:</source>
        <translation>No se pudo acceder a ninguno de los ordenadores del archivo de acceso &apos;%1&apos;, así que no se convirtió ningún archivo:</translation>
    </message>
    <message>
        <source>Files not converted:</source>
        <translation>Archivos no convertidos:</translation>
    </message>
    <message>
        <source>These computers could not be reached and converted nothing:</source>
        <translation>No se pudo acceder a estos ordenadores y no convirtieron nada:</translation>
    </message>
    <message>
        <source>This file ran on %1.</source>
        <translation>Este archivo se procesó en %1.</translation>
    </message>
    <message>
        <source>the connection to %1 was lost</source>
        <translation>se perdió la conexión con %1</translation>
    </message>
    <message>
        <source>HandBrakeCLI on %1 does not have the preset &quot;%2&quot; that was sent with the batch.</source>
        <translation>HandBrakeCLI en %1 no tiene el ajuste &quot;%2&quot; enviado con el lote.</translation>
    </message>
    <message>
        <source>HandBrakeCLI on %1 lacks the encoder &quot;%2&quot; that the preset &quot;%3&quot; uses.</source>
        <translation>A HandBrakeCLI en %1 le falta el codificador &quot;%2&quot; que usa el ajuste &quot;%3&quot;.</translation>
    </message>
</context>
<context>
    <name>PresetOffer</name>
    <message>
        <source>These presets need an encoder or hardware that HandBrakeCLI does not find on this computer, so they are not offered:</source>
        <translation>Estos ajustes necesitan un codificador o un hardware que HandBrakeCLI no encuentra en este equipo, por eso no se ofrecen:</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; is not offered by the installed HandBrakeCLI; &quot;%2&quot; is chosen instead.</source>
        <translation>El HandBrakeCLI instalado no ofrece el ajuste &quot;%1&quot;; en su lugar se elige &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The presets of %1 were not imported: %2.</source>
        <translation>Los ajustes de %1 no se importaron: %2.</translation>
    </message>
    <message>
        <source>The presets cannot be imported before HandBrakeCLI has told which encoders it has.</source>
        <translation>Los ajustes no se pueden importar antes de que HandBrakeCLI indique qué codificadores tiene.</translation>
    </message>
</context>
<context>
    <name>ProgramController</name>
    <message>
        <source>Could not save the choice of where batches run in %1.</source>
        <translation>No se pudo guardar la elección de dónde se ejecutan los lotes en %1.</translation>
    </message>
    <message>
        <source>Import presets</source>
        <translation>Importar ajustes preestablecidos</translation>
    </message>
    <message>
        <source>The computer could not be suspended or powered off: %1</source>
        <translation>No se pudo suspender ni apagar el equipo: %1</translation>
    </message>
    <message>
        <source>Your choices could not be saved in %1. They stay in force until the program ends.</source>
        <translation>No se pudieron guardar sus opciones en %1. Siguen vigentes hasta que se cierre el programa.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>es una tubería con nombre, no un archivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es un socket, no un archivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>it is a link, not a file</source>
        <translation>es un enlace, no un archivo</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>ocupa más de %1 MB</translation>
    </message>
</context>
<context>
    <name>RunEndNotice</name>
    <message>
        <source>1 file failed</source>
        <translation>No se pudo convertir 1 archivo</translation>
    </message>
    <message>
        <source>%1 files failed</source>
        <translation>No se pudieron convertir %1 archivos</translation>
    </message>
</context>
<context>
    <name>RunPlaceDialog</name>
    <message>
        <source>this computer, one file at a time</source>
        <translation>este ordenador, un archivo cada vez</translation>
    </message>
    <message>
        <source>this computer, N files at once</source>
        <translation>este ordenador, N archivos a la vez</translation>
    </message>
    <message>
        <source>Where batches run</source>
        <translation>Dónde se ejecutan los lotes</translation>
    </message>
    <message>
        <source>N = </source>
        <translation>N = </translation>
    </message>
    <message>
        <source>other computers</source>
        <translation>otros ordenadores</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Elegir...</translation>
    </message>
    <message>
        <source>shared folders</source>
        <translation>carpetas compartidas</translation>
    </message>
    <message>
        <source>copying</source>
        <translation>copiando</translation>
    </message>
    <message>
        <source>GNU parallel login file, one computer a line: 2/user@host</source>
        <translation>Archivo de acceso de GNU parallel, un ordenador por línea: 2/user@host</translation>
    </message>
    <message>
        <source>Choose a GNU parallel login file</source>
        <translation>Elegir un archivo de acceso de GNU parallel</translation>
    </message>
    <message>
        <source>Files at once</source>
        <translation>Archivos a la vez</translation>
    </message>
    <message>
        <source>Login file</source>
        <translation>Archivo de acceso</translation>
    </message>
    <message>
        <source>Choose a login file</source>
        <translation>Elegir un archivo de acceso</translation>
    </message>
</context>
<context>
    <name>RunProgressPanel</name>
    <message>
        <source>Files under way</source>
        <translation>Archivos en curso</translation>
    </message>
    <message>
        <source>Current file</source>
        <translation>Archivo actual</translation>
    </message>
    <message>
        <source>All files:</source>
        <translation>Todos los archivos:</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stop the conversion; the files not yet converted stay in the list for a later run</source>
        <translation>Detener la conversión; los archivos aún no convertidos permanecen en la lista para una conversión posterior</translation>
    </message>
    <message>
        <source>When done:</source>
        <translation>Al terminar:</translation>
    </message>
    <message>
        <source>When done</source>
        <translation>Al terminar</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>No hacer nada</translation>
    </message>
    <message>
        <source>Quit the program</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Suspender</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Conversions on other computers cannot be paused from here; Stop ends them</source>
        <translation>Las conversiones en otros equipos no se pueden pausar desde aquí; Detener las termina</translation>
    </message>
    <message>
        <source>Let the held conversions go on</source>
        <translation>Continuar las conversiones en pausa</translation>
    </message>
    <message>
        <source>Hold the conversions where they are; the computer is free for other work until Resume</source>
        <translation>Retener las conversiones donde están; hasta Reanudar el equipo queda libre para otro trabajo</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Converting videos: the computer stays awake until the batch has ended</source>
        <translation>Convirtiendo vídeos: el equipo permanece activo hasta que termine el lote</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Donate...</source>
        <translation>Donar...</translation>
    </message>
    <message>
        <source>Opens the web page in your browser</source>
        <translation>Abre la página web en su navegador</translation>
    </message>
    <message>
        <source>Version, programs and release history</source>
        <translation>Versión, programas e historial de versiones</translation>
    </message>
    <message>
        <source>Donate with PayPal</source>
        <translation>Donar con PayPal</translation>
    </message>
    <message>
        <source>Buy me something</source>
        <translation>Invíteme a algo</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
</context>
<context>
    <name>Toolbar1</name>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Barra de herramientas</translation>
    </message>
</context>
<context>
    <name>UserPresets</name>
    <message>
        <source>it is not a HandBrake preset file</source>
        <translation>no es un archivo de ajustes de HandBrake</translation>
    </message>
    <message>
        <source>it holds no preset</source>
        <translation>no contiene ningún ajuste</translation>
    </message>
    <message>
        <source>the preset &quot;%1&quot; uses the video encoder &quot;%2&quot;, which HandBrakeCLI on this computer does not have</source>
        <translation>el ajuste &quot;%1&quot; usa el codificador de vídeo &quot;%2&quot;, que HandBrakeCLI no tiene en este equipo</translation>
    </message>
    <message>
        <source>the preset &quot;%1&quot; bears the name of one of HandBrakeCLI&apos;s own presets</source>
        <translation>el ajuste &quot;%1&quot; lleva el nombre de uno de los ajustes propios de HandBrakeCLI</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>it cannot be copied to %1</source>
        <translation>no se puede copiar a %1</translation>
    </message>
    <message>
        <source>These presets were left out, as their names hold a line break or another control character: %1</source>
        <translation>Estos ajustes preestablecidos se omitieron, porque sus nombres contienen un salto de línea u otro carácter de control: %1</translation>
    </message>
    <message>
        <source>the name of the preset &quot;%1&quot; holds a line break or another control character</source>
        <translation>el nombre del ajuste preestablecido «%1» contiene un salto de línea u otro carácter de control</translation>
    </message>
    <message>
        <source>its name holds a line break or another control character</source>
        <translation>su nombre contiene un salto de línea u otro carácter de control</translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Conversion settings</source>
        <translation>Ajustes de conversión</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>Archivos por convertir</translation>
    </message>
</context>
</TS>
