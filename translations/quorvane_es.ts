<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quorvane</source>
        <extracomment>&quot;Quorvane&quot; is the program&apos;s name.</extracomment>
        <translation>Acerca de Quorvane</translation>
    </message>
    <message>
        <source>Copyright © %1 %2</source>
        <extracomment>%1 is the year, %2 the company&apos;s name.</extracomment>
        <translation>© %1 %2</translation>
    </message>
    <message>
        <source>Special thanks to the people who have contributed to Quorvane:</source>
        <translation>Agradecimientos especiales a las personas que han contribuido a Quorvane:</translation>
    </message>
    <message>
        <source>Made in Tarvenia</source>
        <extracomment>Beside the flag of the country the program comes from.</extracomment>
        <translation>Hecho en Tarvenia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ArchiveInstall</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Install from Archive</source>
        <translation>Instalar desde archivo comprimido</translation>
    </message>
    <message>
        <source>Unpacking %1...</source>
        <extracomment>%1 is the archive&apos;s name</extracomment>
        <translation>Descomprimiendo %1...</translation>
    </message>
    <message>
        <source>%1 unpacks to %2 GB, %3 times its own size. Archives that grow this much are often made to fill the disk.
Unpack it anyway?</source>
        <extracomment>%1 is the archive&apos;s name, %2 the gigabytes it unpacks to, %3 how many times its own size that is</extracomment>
        <translation>Descomprimido, %1 ocupa %2 GB, %3 veces su propio tamaño. Los archivos comprimidos que crecen tanto suelen estar hechos para llenar el disco.
¿Desea descomprimirlo de todos modos?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the archive&apos;s name, %2 why it was not installed</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These archives were not installed:
%1</source>
        <translation>No se han instalado estos archivos comprimidos:
%1</translation>
    </message>
    <message>
        <source>Installation cancelled.</source>
        <translation>Instalación cancelada.</translation>
    </message>
</context>
<context>
    <name>CatalogDocument</name>
    <message>
        <source>The entry &quot;%1&quot; was removed from the catalog by another program meanwhile. Nothing was changed.</source>
        <translation>Otro programa ha eliminado mientras tanto la entrada &quot;%1&quot; del catálogo. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; was removed from the catalog by another program meanwhile. Nothing was changed.</source>
        <translation>Otro programa ha eliminado mientras tanto el grupo &quot;%1&quot; del catálogo. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; or &quot;%2&quot; was removed from the catalog by another program meanwhile. Nothing was changed.</source>
        <translation>Otro programa ha eliminado mientras tanto el grupo &quot;%1&quot; o &quot;%2&quot; del catálogo. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The DOSBox options of this entry stay in &quot;%1&quot;: the folder &quot;%2&quot; for its new name and program is there already. Both are kept.</source>
        <translation>Las opciones de DOSBox de esta entrada se quedan en &quot;%1&quot;: la carpeta &quot;%2&quot; para su nuevo nombre y programa ya existe. Se conservan ambas.</translation>
    </message>
    <message>
        <source>The DOSBox options of this entry could not be moved from &quot;%1&quot; to &quot;%2&quot;: %3.</source>
        <translation>No se han podido mover las opciones de DOSBox de esta entrada de &quot;%1&quot; a &quot;%2&quot;: %3.</translation>
    </message>
</context>
<context>
    <name>CatalogView</name>
    <message>
        <source>Group: %1</source>
        <extracomment>A tool tip of a match of the filter: the group it is in.</extracomment>
        <translation>Grupo: %1</translation>
    </message>
</context>
<context>
    <name>CloseQuestion</name>
    <message>
        <source>Changes made in this window are not in the catalog file yet.

Retry tries to save them again, Save saves the catalog to another file, Discard closes the window and loses the changes.</source>
        <extracomment>Retry, Save and Discard are the message&apos;s buttons (Qt&apos;s own texts).</extracomment>
        <translation>Los cambios hechos en esta ventana aún no están en el archivo del catálogo.

Reintentar vuelve a intentar guardarlos, Guardar guarda el catálogo en otro archivo y Descartar cierra la ventana y pierde los cambios.</translation>
    </message>
    <message>
        <source>Catalog Files (*.txt);;All Files (*)</source>
        <extracomment>A file dialog&apos;s filters: only the words are translated, the patterns in brackets and &quot;;;&quot; stay.</extracomment>
        <translation>Archivos de catálogo (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The catalog could not be saved to &quot;%1&quot;: %2.</source>
        <translation>No se ha podido guardar el catálogo en &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>EntryCommands</name>
    <message>
        <source>&quot;%1&quot; is marked as a favourite.</source>
        <translation>&quot;%1&quot; se ha marcado como favorito.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer marked as a favourite.</source>
        <translation>&quot;%1&quot; ya no está marcado como favorito.</translation>
    </message>
    <message>
        <source>No DOS programs that are not in the catalog yet were found there.</source>
        <translation>No se han encontrado allí programas DOS que no estén ya en el catálogo.</translation>
    </message>
    <message>
        <source>The DOSBox options of these entries could not be saved:</source>
        <extracomment>Followed by the entries&apos; folders, one a line, each with the reason.</extracomment>
        <translation>No se han podido guardar las opciones de DOSBox de estas entradas:</translation>
    </message>
    <message numerus="yes">
        <source>%n program added to the group &quot;%1&quot;.</source>
        <translation>
            <numerusform>Se ha añadido %n programa al grupo &quot;%1&quot;.</numerusform>
            <numerusform>Se han añadido %n programas al grupo &quot;%1&quot;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n programs added to the group &quot;%1&quot;.</source>
        <translation>
            <numerusform>Se ha añadido %n programa al grupo &quot;%1&quot;.</numerusform>
            <numerusform>Se han añadido %n programas al grupo &quot;%1&quot;.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntryDialog</name>
    <message>
        <source>This field is required</source>
        <translation>Este campo es obligatorio</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Grupo:</translation>
    </message>
    <message>
        <source>Path to &amp;Executable:</source>
        <translation>Ruta del &amp;ejecutable:</translation>
    </message>
    <message>
        <source>Browse for an executable file</source>
        <translation>Buscar un archivo ejecutable</translation>
    </message>
    <message>
        <source>&amp;Parameters:</source>
        <extracomment>the command line parameters the program is started with</extracomment>
        <translation>&amp;Parámetros:</translation>
    </message>
    <message>
        <source>Path to &amp;Icon:</source>
        <translation>Ruta del &amp;icono:</translation>
    </message>
    <message>
        <source>Browse for an icon file</source>
        <translation>Buscar un archivo de icono</translation>
    </message>
    <message>
        <source>User &amp;Manual:</source>
        <translation>&amp;Manual de usuario:</translation>
    </message>
    <message>
        <source>Browse for a user manual</source>
        <translation>Buscar un manual de usuario</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Descripción:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>DOSBox &amp;Options...</source>
        <translation>&amp;Opciones de DOSBox...</translation>
    </message>
    <message>
        <source>Game In&amp;fo...</source>
        <translation>In&amp;formación del juego...</translation>
    </message>
    <message>
        <source>Sa&amp;ved Games...</source>
        <translation>Partidas g&amp;uardadas...</translation>
    </message>
    <message>
        <source>All Executable Files (*.exe *.com *.bat)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Todos los archivos ejecutables (*.exe *.com *.bat)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>All Executable Files (*.exe *.com *.bat *.EXE *.COM *.BAT)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Todos los archivos ejecutables (*.exe *.com *.bat *.EXE *.COM *.BAT)</translation>
    </message>
    <message>
        <source>Icon Files (*.ico)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Archivos de icono (*.ico)</translation>
    </message>
    <message>
        <source>Icon Files (*.ico *.ICO)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Archivos de icono (*.ico *.ICO)</translation>
    </message>
</context>
<context>
    <name>EntryFilter</name>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Cerrar la barra de búsqueda (Esc)</translation>
    </message>
    <message>
        <source>Group: %1</source>
        <extracomment>The status bar while filtering: the group of the selected match.</extracomment>
        <translation>Grupo: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n entries</source>
        <extracomment>The status bar while filtering: how many of the catalog&apos;s entries match (&quot;5 of 120 entries&quot;).</extracomment>
        <translation>
            <numerusform>%1 de %n entrada</numerusform>
            <numerusform>%1 de %n entradas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntryListModel</name>
    <message>
        <source>Name</source>
        <extracomment>A column title of the details view: the entry&apos;s name.</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Path</source>
        <extracomment>A column title of the details view: the path of the entry&apos;s program.</extracomment>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Parameters</source>
        <extracomment>A column title of the details view: the command line parameters of the entry&apos;s program.</extracomment>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Manual de usuario</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>EntryOptionsDialog</name>
    <message>
        <source>8088 (4.77 MHz): fixed 300</source>
        <extracomment>a speed preset: a PC of old and its speed; &quot;fixed 300&quot; is DOSBox&apos;s own setting and stays</extracomment>
        <translation>8088 (4,77 MHz): fixed 300</translation>
    </message>
    <message>
        <source>286 (12 MHz): fixed 1500</source>
        <translation>286 (12 MHz): fixed 1500</translation>
    </message>
    <message>
        <source>386DX-33: fixed 6000</source>
        <translation>386DX-33: fixed 6000</translation>
    </message>
    <message>
        <source>486DX2-66: fixed 25000</source>
        <translation>486DX2-66: fixed 25000</translation>
    </message>
    <message>
        <source>Pentium 90: fixed 50000</source>
        <translation>Pentium 90: fixed 50000</translation>
    </message>
    <message>
        <source>auto, max, a preset, or a number of cycles (fixed N)</source>
        <extracomment>&quot;auto&quot;, &quot;max&quot; and &quot;fixed N&quot; are DOSBox&apos;s own values of its cycles setting and stay as they are</extracomment>
        <translation>auto, max, un valor predefinido o un número de ciclos (fixed N)</translation>
    </message>
    <message>
        <source>C&amp;ycles:</source>
        <extracomment>DOSBox&apos;s emulated CPU speed, in cycles</extracomment>
        <translation>C&amp;iclos:</translation>
    </message>
    <message>
        <source>&amp;Machine:</source>
        <extracomment>the kind of PC and graphics card DOSBox emulates</extracomment>
        <translation>&amp;Máquina:</translation>
    </message>
    <message>
        <source>M&amp;emory size (MB):</source>
        <translation>Tamaño de m&amp;emoria (MB):</translation>
    </message>
    <message>
        <source>&amp;Sound card:</source>
        <translation>&amp;Tarjeta de sonido:</translation>
    </message>
    <message>
        <source>CPU co&amp;re:</source>
        <extracomment>how DOSBox emulates the CPU</extracomment>
        <translation>&amp;Núcleo de CPU:</translation>
    </message>
    <message>
        <source>DOSBox Options</source>
        <translation>Opciones de DOSBox</translation>
    </message>
    <message>
        <source>E&amp;ngine:</source>
        <extracomment>the program that runs the entry: DOSBox or ScummVM</extracomment>
        <translation>M&amp;otor:</translation>
    </message>
    <message>
        <source>the DOSBox of Settings</source>
        <extracomment>shown in the empty field: the DOSBox chosen in the Settings dialog is used</extracomment>
        <translation>el DOSBox de Configuración</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>&amp;Program File...</source>
        <translation>Archivo de &amp;programa...</translation>
    </message>
    <message>
        <source>&amp;Folder...</source>
        <translation>&amp;Carpeta...</translation>
    </message>
    <message>
        <source>&amp;DOSBox:</source>
        <translation>&amp;DOSBox:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Añadir...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>a button: moves the chosen image up the list</extracomment>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>a button: moves the chosen image down the list</extracomment>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>&amp;CD images:</source>
        <translation>Imágenes de &amp;CD:</translation>
    </message>
    <message>
        <source>F&amp;loppy images:</source>
        <translation>Imágenes de dis&amp;quete:</translation>
    </message>
    <message>
        <source>DOSBox 0.74 takes one floppy image only: it gets the first.</source>
        <translation>DOSBox 0.74 solo admite una imagen de disquete: recibe la primera.</translation>
    </message>
    <message>
        <source>the program&apos;s own folder</source>
        <extracomment>shown in the empty field: the folder the program file is in</extracomment>
        <translation>la carpeta del propio programa</translation>
    </message>
    <message>
        <source>Program &amp;folder:</source>
        <translation>Carpeta del &amp;programa:</translation>
    </message>
    <message>
        <source>for example SET BLASTER=A220 I7 D1</source>
        <extracomment>shown in the empty field; the DOS command after &quot;for example&quot; stays as it is</extracomment>
        <translation>por ejemplo SET BLASTER=A220 I7 D1</translation>
    </message>
    <message>
        <source>S&amp;tart lines:</source>
        <extracomment>the DOS commands run before the program</extracomment>
        <translation>&amp;Líneas de inicio:</translation>
    </message>
    <message>
        <source>An empty field means: as in DOSBox&apos;s own configuration.</source>
        <translation>Un campo vacío significa: como en la configuración propia de DOSBox.</translation>
    </message>
    <message>
        <source>Open Options File</source>
        <translation>Abrir archivo de opciones</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Abrir carpeta de capturas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Select the folder that becomes the program&apos;s drive</source>
        <translation>Seleccione la carpeta que será la unidad del programa</translation>
    </message>
    <message>
        <source>CD Images (*.iso *.cue)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Imágenes de CD (*.iso *.cue)</translation>
    </message>
    <message>
        <source>Floppy Images (*.img *.ima *.vfd *.flp)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Imágenes de disquete (*.img *.ima *.vfd *.flp)</translation>
    </message>
    <message>
        <source>This entry has no options file yet: press OK to save its options first.</source>
        <translation>Esta entrada aún no tiene archivo de opciones: pulse Aceptar para guardar antes sus opciones.</translation>
    </message>
    <message>
        <source>This entry has no screenshots yet: the folder is made at its first run with options.</source>
        <translation>Esta entrada aún no tiene capturas de pantalla: la carpeta se crea la primera vez que se ejecuta con opciones.</translation>
    </message>
    <message>
        <source>The DOSBox of Settings: %1</source>
        <translation>El DOSBox de Configuración: %1</translation>
    </message>
    <message>
        <source>The DOSBox of Settings</source>
        <translation>El DOSBox de Configuración</translation>
    </message>
    <message>
        <source>No DOSBox at this path</source>
        <translation>No hay ningún DOSBox en esta ruta</translation>
    </message>
    <message>
        <source>An empty field means: ScummVM&apos;s own choice.</source>
        <translation>Un campo vacío significa: lo que elija ScummVM.</translation>
    </message>
    <message>
        <source>ScummVM Options</source>
        <translation>Opciones de ScummVM</translation>
    </message>
    <message>
        <source>ScummVM Options - %1</source>
        <extracomment>the window&apos;s title; %1 is the entry&apos;s name</extracomment>
        <translation>Opciones de ScummVM - %1</translation>
    </message>
    <message>
        <source>DOSBox Options - %1</source>
        <translation>Opciones de DOSBox - %1</translation>
    </message>
    <message>
        <source>as ScummVM&apos;s --detect names it, for example sky</source>
        <extracomment>shown in the empty field; &quot;--detect&quot; and &quot;sky&quot; stay as they are</extracomment>
        <translation>como lo llama --detect de ScummVM, por ejemplo sky</translation>
    </message>
    <message>
        <source>&amp;Game id:</source>
        <extracomment>ScummVM&apos;s short name of a game</extracomment>
        <translation>ID del &amp;juego:</translation>
    </message>
    <message>
        <source>en: English</source>
        <extracomment>a game&apos;s language in ScummVM: its code before the colon stays as it is</extracomment>
        <translation>en: Inglés</translation>
    </message>
    <message>
        <source>gb: English (Great Britain)</source>
        <translation>gb: Inglés (Gran Bretaña)</translation>
    </message>
    <message>
        <source>us: English (US)</source>
        <translation>us: Inglés (EE. UU.)</translation>
    </message>
    <message>
        <source>de: German</source>
        <translation>de: Alemán</translation>
    </message>
    <message>
        <source>fr: French</source>
        <translation>fr: Francés</translation>
    </message>
    <message>
        <source>it: Italian</source>
        <translation>it: Italiano</translation>
    </message>
    <message>
        <source>es: Spanish</source>
        <translation>es: Español</translation>
    </message>
    <message>
        <source>nl: Dutch</source>
        <translation>nl: Neerlandés</translation>
    </message>
    <message>
        <source>pt: Portuguese</source>
        <translation>pt: Portugués</translation>
    </message>
    <message>
        <source>br: Portuguese (Brazil)</source>
        <translation>br: Portugués (Brasil)</translation>
    </message>
    <message>
        <source>se: Swedish</source>
        <translation>se: Sueco</translation>
    </message>
    <message>
        <source>da: Danish</source>
        <translation>da: Danés</translation>
    </message>
    <message>
        <source>fi: Finnish</source>
        <translation>fi: Finés</translation>
    </message>
    <message>
        <source>nb: Norwegian</source>
        <translation>nb: Noruego</translation>
    </message>
    <message>
        <source>pl: Polish</source>
        <translation>pl: Polaco</translation>
    </message>
    <message>
        <source>cs: Czech</source>
        <translation>cs: Checo</translation>
    </message>
    <message>
        <source>hu: Hungarian</source>
        <translation>hu: Húngaro</translation>
    </message>
    <message>
        <source>ru: Russian</source>
        <translation>ru: Ruso</translation>
    </message>
    <message>
        <source>el: Greek</source>
        <translation>el: Griego</translation>
    </message>
    <message>
        <source>he: Hebrew</source>
        <translation>he: Hebreo</translation>
    </message>
    <message>
        <source>ja: Japanese</source>
        <translation>ja: Japonés</translation>
    </message>
    <message>
        <source>ko: Korean</source>
        <translation>ko: Coreano</translation>
    </message>
    <message>
        <source>zh: Chinese</source>
        <translation>zh: Chino</translation>
    </message>
    <message>
        <source>the game&apos;s language, for a game that comes in several</source>
        <translation>el idioma del juego, si viene en varios</translation>
    </message>
    <message>
        <source>L&amp;anguage:</source>
        <extracomment>the game&apos;s language (not the window&apos;s)</extracomment>
        <translation>Idiom&amp;a:</translation>
    </message>
    <message>
        <source>Gra&amp;phics mode:</source>
        <translation>Modo &amp;gráfico:</translation>
    </message>
    <message>
        <source>Show s&amp;ubtitles</source>
        <translation>Mostrar s&amp;ubtítulos</translation>
    </message>
    <message>
        <source>Please type the game id, as ScummVM&apos;s --detect names the game.</source>
        <extracomment>&quot;--detect&quot; stays as it is</extracomment>
        <translation>Escriba el ID del juego, tal como lo llama --detect de ScummVM.</translation>
    </message>
    <message>
        <source>ScummVM cannot take this game id: %1</source>
        <translation>ScummVM no admite este ID de juego: %1</translation>
    </message>
    <message>
        <source>ScummVM cannot take this setting: %1</source>
        <translation>ScummVM no admite este ajuste: %1</translation>
    </message>
</context>
<context>
    <name>GameInfoDialog</name>
    <message>
        <source>under 1 min</source>
        <extracomment>a time played: less than a minute</extracomment>
        <translation>menos de 1 min</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>a time played, in minutes</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>a time played, in hours and minutes</extracomment>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>Never played</source>
        <translation>Nunca jugado</translation>
    </message>
    <message>
        <source>Played once</source>
        <translation>Jugado una vez</translation>
    </message>
    <message>
        <source>Played once, last on %1</source>
        <extracomment>%1 is the date and time of the last start</extracomment>
        <translation>Jugado una vez, el %1</translation>
    </message>
    <message numerus="yes">
        <source>Played %n times</source>
        <translation>
            <numerusform>Jugado %n vez</numerusform>
            <numerusform>Jugado %n veces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Played %n times, last on %1</source>
        <extracomment>%1 is the date and time of the last start</extracomment>
        <translation>
            <numerusform>Jugado %n vez, la última el %1</numerusform>
            <numerusform>Jugado %n veces, la última el %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, at least %2 in all</source>
        <extracomment>%1 says how often (and when last) the game was played, %2 the least time played in all</extracomment>
        <translation>%1, al menos %2 en total</translation>
    </message>
    <message>
        <source>%1, %2 in all</source>
        <extracomment>%1 says how often (and when last) the game was played, %2 the time played in all</extracomment>
        <translation>%1, %2 en total</translation>
    </message>
    <message>
        <source>Game Info</source>
        <translation>Información del juego</translation>
    </message>
    <message>
        <source>&amp;Genre:</source>
        <translation>&amp;Género:</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;Año:</translation>
    </message>
    <message>
        <source>&amp;Developer:</source>
        <extracomment>the company or person who made the game</extracomment>
        <translation>&amp;Desarrollador:</translation>
    </message>
    <message>
        <source>&amp;Publisher:</source>
        <translation>&amp;Editor:</translation>
    </message>
    <message>
        <source>&amp;Series:</source>
        <extracomment>the series of games this one belongs to</extracomment>
        <translation>&amp;Serie:</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>no rating given</extracomment>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>&amp;Rating:</source>
        <extracomment>the user&apos;s rating of the game, 1 to 5 stars</extracomment>
        <translation>&amp;Valoración:</translation>
    </message>
    <message>
        <source>&amp;Favourite</source>
        <extracomment>a game the user marked as one of their favourites</extracomment>
        <translation>&amp;Favorito</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notas:</translation>
    </message>
    <message>
        <source>Play &amp;history:</source>
        <translation>&amp;Historial de partidas:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Game Info - %1</source>
        <extracomment>the window&apos;s title; %1 is the entry&apos;s name</extracomment>
        <translation>Información del juego - %1</translation>
    </message>
</context>
<context>
    <name>GroupTabBar</name>
    <message>
        <source>Groups</source>
        <extracomment>The name a screen reader gives the group tabs.</extracomment>
        <translation>Grupos</translation>
    </message>
</context>
<context>
    <name>ImportCommands</name>
    <message>
        <source>Import cancelled.</source>
        <translation>Importación cancelada.</translation>
    </message>
    <message>
        <source>Only the archives are installed; drop the other files on their own.</source>
        <translation>Solo se instalan los archivos comprimidos; suelte los demás archivos por separado.</translation>
    </message>
    <message>
        <source>Only DOS programs (.exe, .com, .bat) and archives (.zip, .7z, .rar, .lha) can be added.</source>
        <translation>Solo se pueden añadir programas DOS (.exe, .com, .bat) y archivos comprimidos (.zip, .7z, .rar, .lha).</translation>
    </message>
    <message>
        <source>Choose the folder to import DOS programs from:</source>
        <translation>Elija la carpeta de la que importar programas DOS:</translation>
    </message>
    <message>
        <source>Archives (*.zip *.7z *.rar *.lha *.lzh *.arj *.tar *.tar.gz *.tgz *.tar.bz2 *.tar.xz);;All files (*)</source>
        <extracomment>A file dialog&apos;s filters: only the words are translated, the patterns in brackets and &quot;;;&quot; stay.</extracomment>
        <translation>Archivos comprimidos (*.zip *.7z *.rar *.lha *.lzh *.arj *.tar *.tar.gz *.tgz *.tar.bz2 *.tar.xz);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import Programs</source>
        <translation>Importar programas</translation>
    </message>
    <message numerus="yes">
        <source>%n program found. Tick the ones to add; double-click a name or a program to change it.</source>
        <translation>
            <numerusform>Se ha encontrado %n programa. Márquelo para añadirlo; haga doble clic en el nombre o el programa para cambiarlo.</numerusform>
            <numerusform>Se han encontrado %n programas. Marque los que desee añadir; haga doble clic en un nombre o un programa para cambiarlo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n programs found. Tick the ones to add; double-click a name or a program to change it.</source>
        <translation>
            <numerusform>Se ha encontrado %n programa. Márquelo para añadirlo; haga doble clic en el nombre o el programa para cambiarlo.</numerusform>
            <numerusform>Se han encontrado %n programas. Marque los que desee añadir; haga doble clic en un nombre o un programa para cambiarlo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>a column header: the entry&apos;s name</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Program</source>
        <extracomment>a column header: the program file the entry runs</extracomment>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Folder</source>
        <extracomment>a column header: the folder the program was found in</extracomment>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>a column header: what kind of game it is (a GOG game, an archive) or what runs it (DOSBox, ScummVM)</extracomment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Why</source>
        <extracomment>a column header: why this program was chosen in its folder</extracomment>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>GOG game</source>
        <translation>Juego de GOG</translation>
    </message>
    <message>
        <source>GOG tool</source>
        <extracomment>a tool that comes with a GOG game (a set-up program, an editor)</extracomment>
        <translation>Herramienta de GOG</translation>
    </message>
    <message>
        <source>Archive</source>
        <extracomment>an archive to unpack</extracomment>
        <translation>Archivo comprimido</translation>
    </message>
    <message>
        <source>Unpacked into the games folder; then the programs found in it are offered</source>
        <translation>Se descomprime en la carpeta de juegos; después se ofrecen los programas que contenga</translation>
    </message>
    <message>
        <source>Runs with the DOSBox settings and start lines of its GOG folder</source>
        <translation>Se ejecuta con la configuración de DOSBox y las líneas de inicio de su carpeta de GOG</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Marcar &amp;todos</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>&amp;Desmarcar todos</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Grupo:</translation>
    </message>
    <message>
        <source>the program you chose</source>
        <extracomment>why the program was chosen in its folder (the Why column)</extracomment>
        <translation>el programa que eligió</translation>
    </message>
    <message>
        <source>from the GOG game&apos;s info file</source>
        <translation>del archivo de información del juego de GOG</translation>
    </message>
    <message>
        <source>the game&apos;s own start file</source>
        <extracomment>a batch file at the top of the game&apos;s folder that starts one of its programs</extracomment>
        <translation>el archivo de inicio del propio juego</translation>
    </message>
    <message>
        <source>the only program</source>
        <translation>el único programa</translation>
    </message>
    <message>
        <source>named like its folder</source>
        <translation>se llama como su carpeta</translation>
    </message>
    <message>
        <source>its main data file, for ScummVM</source>
        <translation>su archivo de datos principal, para ScummVM</translation>
    </message>
    <message>
        <source>an archive to install</source>
        <translation>un archivo comprimido para instalar</translation>
    </message>
    <message>
        <source>the largest .EXE</source>
        <extracomment>the program was the largest file of its kind in the folder; &quot;.EXE&quot; and &quot;.COM&quot; stay as they are</extracomment>
        <translation>el .EXE más grande</translation>
    </message>
    <message>
        <source>the largest .COM, no .EXE</source>
        <translation>el .COM más grande, sin .EXE</translation>
    </message>
    <message>
        <source>the largest batch file</source>
        <translation>el archivo por lotes más grande</translation>
    </message>
    <message>
        <source>Runs in ScummVM as %1 (%2); double-click to run it in DOSBox</source>
        <extracomment>%1 is ScummVM&apos;s short name of the game, %2 ScummVM&apos;s description of it</extracomment>
        <translation>Se ejecuta en ScummVM como %1 (%2); haga doble clic para ejecutarlo en DOSBox</translation>
    </message>
    <message>
        <source>Runs in DOSBox; ScummVM knows it as %1 (double-click to choose)</source>
        <extracomment>%1 is ScummVM&apos;s short name of the game</extracomment>
        <translation>Se ejecuta en DOSBox; ScummVM lo reconoce como %1 (doble clic para elegir)</translation>
    </message>
</context>
<context>
    <name>LibraryColumns</name>
    <message>
        <source>Genre</source>
        <translation>Género</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>A column title: the year a game came out.</extracomment>
        <translation>Año</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Desarrollador</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Series</source>
        <extracomment>A column title: the series of games a game belongs to.</extracomment>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Rating</source>
        <extracomment>A column title: the user&apos;s rating of a game, 1 to 5.</extracomment>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>Favourite</source>
        <extracomment>A column title: &quot;Yes&quot; where a game is one of the user&apos;s favourites.</extracomment>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>Times Played</source>
        <extracomment>A column title: how many times a game was played.</extracomment>
        <translation>Veces jugado</translation>
    </message>
    <message>
        <source>Last Played</source>
        <extracomment>A column title: the date and time a game was last played.</extracomment>
        <translation>Última partida</translation>
    </message>
    <message>
        <source>Play Time</source>
        <extracomment>A column title: how long a game was played in all, hours and minutes.</extracomment>
        <translation>Tiempo de juego</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>The Favourite column of a game that is one of the user&apos;s favourites.</extracomment>
        <translation>Sí</translation>
    </message>
</context>
<context>
    <name>LibraryImportDialog</name>
    <message>
        <source>Import Library</source>
        <translation>Importar biblioteca</translation>
    </message>
</context>
<context>
    <name>LibraryImporter</name>
    <message>
        <source>%1: %2: %3</source>
        <extracomment>%1 is the entry&apos;s name, %2 what of it could not be saved, %3 the system&apos;s reason</extracomment>
        <translation>%1: %2: %3</translation>
    </message>
    <message>
        <source>DOSBox options</source>
        <extracomment>what of a game could not be saved, in the list of failures</extracomment>
        <translation>opciones de DOSBox</translation>
    </message>
    <message>
        <source>game details</source>
        <translation>datos del juego</translation>
    </message>
    <message>
        <source>play history</source>
        <translation>historial de partidas</translation>
    </message>
    <message>
        <source>cover</source>
        <extracomment>a picture of the game&apos;s box</extracomment>
        <translation>portada</translation>
    </message>
    <message>
        <source>screenshot</source>
        <translation>captura de pantalla</translation>
    </message>
    <message numerus="yes">
        <source>%n game imported from %1.</source>
        <extracomment>%1 is the other launcher&apos;s name</extracomment>
        <translation>
            <numerusform>%n juego importado de %1.</numerusform>
            <numerusform>%n juegos importados de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games imported from %1.</source>
        <extracomment>%1 is the other launcher&apos;s name</extracomment>
        <translation>
            <numerusform>%n juego importado de %1.</numerusform>
            <numerusform>%n juegos importados de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n game imported from %1. Stopped: %2 not imported.</source>
        <extracomment>the import was stopped: %1 is the other launcher&apos;s name, %2 how many games were not imported</extracomment>
        <translation>
            <numerusform>%n juego importado de %1. Importación detenida: %2 sin importar.</numerusform>
            <numerusform>%n juegos importados de %1. Importación detenida: %2 sin importar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games imported from %1. Stopped: %2 not imported.</source>
        <extracomment>the import was stopped: %1 is the other launcher&apos;s name, %2 how many games were not imported</extracomment>
        <translation>
            <numerusform>%n juego importado de %1. Importación detenida: %2 sin importar.</numerusform>
            <numerusform>%n juegos importados de %1. Importación detenida: %2 sin importar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the games&apos; options, details and pictures...</source>
        <translation>Escribiendo las opciones, los datos y las imágenes de los juegos...</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>a button: stops the import after the game being written</extracomment>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Import Library</source>
        <translation>Importar biblioteca</translation>
    </message>
    <message>
        <source>Some of what the games bring could not be saved:
%1</source>
        <translation>No se ha podido guardar parte de lo que traen los juegos:
%1</translation>
    </message>
</context>
<context>
    <name>LibraryPage</name>
    <message>
        <source>options</source>
        <extracomment>what a game brings (the Brings column): its DOSBox options</extracomment>
        <translation>opciones</translation>
    </message>
    <message>
        <source>images</source>
        <extracomment>what a game brings: CD or floppy images</extracomment>
        <translation>imágenes de disco</translation>
    </message>
    <message>
        <source>cover</source>
        <extracomment>what a game brings: a picture of its box</extracomment>
        <translation>portada</translation>
    </message>
    <message numerus="yes">
        <source>%n screenshot</source>
        <translation>
            <numerusform>%n captura</numerusform>
            <numerusform>%n capturas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n screenshots</source>
        <translation>
            <numerusform>%n captura</numerusform>
            <numerusform>%n capturas</numerusform>
        </translation>
    </message>
    <message>
        <source>manual</source>
        <extracomment>what a game brings: its manual</extracomment>
        <translation>manual</translation>
    </message>
    <message>
        <source>details</source>
        <extracomment>what a game brings: its genre, year, makers and so on</extracomment>
        <translation>datos</translation>
    </message>
    <message>
        <source>plays</source>
        <extracomment>what a game brings: how often and how long it was played</extracomment>
        <translation>partidas</translation>
    </message>
    <message>
        <source>Library &amp;folder:</source>
        <translation>Carpeta de la &amp;biblioteca:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>E&amp;xaminar...</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <extracomment>a button: read the library in the folder</extracomment>
        <translation>&amp;Leer</translation>
    </message>
    <message>
        <source>Reading the library...</source>
        <translation>Leyendo la biblioteca...</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Games:</source>
        <translation>&amp;Juegos:</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>a column header: the game&apos;s name</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Group</source>
        <extracomment>a column header: the group the game goes into</extracomment>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Program</source>
        <extracomment>a column header: the game&apos;s program file</extracomment>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Brings</source>
        <extracomment>a column header: what the game brings besides its program (options, cover, details...)</extracomment>
        <translation>Incluye</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>a column header: a note on the game (already in the catalog)</extracomment>
        <translation>Nota</translation>
    </message>
    <message>
        <source>&amp;Not brought over:</source>
        <translation>Lo que &amp;no se importa:</translation>
    </message>
    <message>
        <source>Choose the library&apos;s folder, then Read.</source>
        <translation>Elija la carpeta de la biblioteca y pulse Leer.</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Choose the folder of the %1 library:</source>
        <extracomment>%1 is the name of the other launcher, as in the dialog&apos;s list</extracomment>
        <translation>Elija la carpeta de la biblioteca de %1:</translation>
    </message>
    <message>
        <source>The library could not be read: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>No se ha podido leer la biblioteca: %1</translation>
    </message>
    <message>
        <source>The library could not be read.</source>
        <translation>No se ha podido leer la biblioteca.</translation>
    </message>
    <message>
        <source>Reading cancelled.</source>
        <translation>Lectura cancelada.</translation>
    </message>
    <message>
        <source>(current group)</source>
        <extracomment>the Group column of a game with no group: it goes into the group shown in the window</extracomment>
        <translation>(grupo actual)</translation>
    </message>
    <message>
        <source>already in the catalog</source>
        <translation>ya está en el catálogo</translation>
    </message>
    <message numerus="yes">
        <source>%n game found</source>
        <translation>
            <numerusform>%n juego encontrado</numerusform>
            <numerusform>%n juegos encontrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games found</source>
        <translation>
            <numerusform>%n juego encontrado</numerusform>
            <numerusform>%n juegos encontrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ticked</source>
        <extracomment>how many of the games found are ticked</extracomment>
        <translation>
            <numerusform>%n marcado</numerusform>
            <numerusform>%n marcados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problem</source>
        <translation>
            <numerusform>%n problema</numerusform>
            <numerusform>%n problemas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problems</source>
        <translation>
            <numerusform>%n problema</numerusform>
            <numerusform>%n problemas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the catalog</source>
        <translation>
            <numerusform>%n ya en el catálogo</numerusform>
            <numerusform>%n ya en el catálogo</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3; %4.</source>
        <extracomment>%1 the games found, %2 how many are ticked, %3 how many are in the catalog already, %4 the problems</extracomment>
        <translation>%1, %2, %3; %4.</translation>
    </message>
    <message>
        <source>%1, %2; %3.</source>
        <extracomment>%1 the games found, %2 how many are ticked, %3 the problems</extracomment>
        <translation>%1, %2; %3.</translation>
    </message>
</context>
<context>
    <name>MainActions</name>
    <message>
        <source>&amp;Add New Entry...</source>
        <translation>&amp;Añadir nueva entrada...</translation>
    </message>
    <message>
        <source>Add New Entry</source>
        <translation>Añadir nueva entrada</translation>
    </message>
    <message>
        <source>Add a new application entry</source>
        <translation>Añade una nueva entrada de aplicación</translation>
    </message>
    <message>
        <source>&amp;Edit Entry...</source>
        <translation>&amp;Editar entrada...</translation>
    </message>
    <message>
        <source>Edit Entry</source>
        <translation>Editar entrada</translation>
    </message>
    <message>
        <source>Edit the application entry</source>
        <translation>Edita la entrada de aplicación</translation>
    </message>
    <message>
        <source>&amp;Delete Entry</source>
        <translation>Eli&amp;minar entrada</translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Eliminar entrada</translation>
    </message>
    <message>
        <source>Delete the application entry</source>
        <translation>Elimina la entrada de aplicación</translation>
    </message>
    <message>
        <source>DOSBox &amp;Options...</source>
        <translation>&amp;Opciones de DOSBox...</translation>
    </message>
    <message>
        <source>DOSBox Options</source>
        <translation>Opciones de DOSBox</translation>
    </message>
    <message>
        <source>Set the DOSBox options of the application entry</source>
        <translation>Establece las opciones de DOSBox de la entrada de aplicación</translation>
    </message>
    <message>
        <source>Game &amp;Info...</source>
        <translation>&amp;Información del juego...</translation>
    </message>
    <message>
        <source>Game Info</source>
        <translation>Información del juego</translation>
    </message>
    <message>
        <source>Edit the genre, year, rating and notes of the application entry</source>
        <translation>Edita el género, el año, la valoración y las notas de la entrada de aplicación</translation>
    </message>
    <message>
        <source>Sa&amp;ved Games...</source>
        <translation>Partidas &amp;guardadas...</translation>
    </message>
    <message>
        <source>Saved Games</source>
        <translation>Partidas guardadas</translation>
    </message>
    <message>
        <source>Show the snapshots of the saved games of the application entry</source>
        <translation>Muestra las instantáneas de las partidas guardadas de la entrada de aplicación</translation>
    </message>
    <message>
        <source>&amp;Favourite</source>
        <extracomment>A command with a check mark: the selected entry is one of the user&apos;s favourite games.</extracomment>
        <translation>&amp;Favorito</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>Mark the application entry as a favourite, or remove the mark</source>
        <translation>Marca la entrada de aplicación como favorita o le quita la marca</translation>
    </message>
    <message>
        <source>&amp;Run Application</source>
        <extracomment>The command that starts the selected program (a verb).</extracomment>
        <translation>E&amp;jecutar aplicación</translation>
    </message>
    <message>
        <source>Run Application</source>
        <translation>Ejecutar aplicación</translation>
    </message>
    <message>
        <source>Run the selected application</source>
        <translation>Ejecuta la aplicación seleccionada</translation>
    </message>
    <message>
        <source>Lar&amp;ge Icons</source>
        <extracomment>A view style of the list of programs.</extracomment>
        <translation>Iconos &amp;grandes</translation>
    </message>
    <message>
        <source>Large Icons</source>
        <translation>Iconos grandes</translation>
    </message>
    <message>
        <source>Use large icons for the applications list</source>
        <translation>Usa iconos grandes en la lista de aplicaciones</translation>
    </message>
    <message>
        <source>S&amp;mall Icons</source>
        <extracomment>A view style of the list of programs.</extracomment>
        <translation>Iconos &amp;pequeños</translation>
    </message>
    <message>
        <source>Small Icons</source>
        <translation>Iconos pequeños</translation>
    </message>
    <message>
        <source>Use small icons for the applications list</source>
        <translation>Usa iconos pequeños en la lista de aplicaciones</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <extracomment>A view style of the list of programs: names in columns.</extracomment>
        <translation>&amp;Lista</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Show applications in a list</source>
        <translation>Muestra las aplicaciones en una lista</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <extracomment>A view style of the list of programs: a table with a column for each detail.</extracomment>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Show detailed information about applications</source>
        <translation>Muestra información detallada de las aplicaciones</translation>
    </message>
    <message>
        <source>Edit &amp;Group Name...</source>
        <translation>Cambiar &amp;nombre del grupo...</translation>
    </message>
    <message>
        <source>Edit Group Name</source>
        <translation>Cambiar nombre del grupo</translation>
    </message>
    <message>
        <source>Edit the name of the current group</source>
        <translation>Cambia el nombre del grupo actual</translation>
    </message>
    <message>
        <source>Dele&amp;te Group</source>
        <translation>Eliminar g&amp;rupo</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Eliminar grupo</translation>
    </message>
    <message>
        <source>Delete the current group completely with all of its items</source>
        <translation>Elimina por completo el grupo actual con todos sus elementos</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Configuración...</translation>
    </message>
    <message>
        <source>Define the program settings</source>
        <translation>Define la configuración del programa</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation>Sale de la aplicación</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <extracomment>View menu: shows or hides the tool bar (a check mark).</extracomment>
        <translation>&amp;Barra de herramientas</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Muestra u oculta la barra de herramientas</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <extracomment>View menu: shows or hides the status bar (a check mark).</extracomment>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Muestra u oculta la barra de estado</translation>
    </message>
    <message>
        <source>&amp;Pictures</source>
        <extracomment>View menu: shows or hides the pane of the selected entry&apos;s cover and screenshots (a check mark).</extracomment>
        <translation>&amp;Imágenes</translation>
    </message>
    <message>
        <source>Show or hide the cover and screenshots of the selected entry</source>
        <translation>Muestra u oculta la portada y las capturas de pantalla de la entrada seleccionada</translation>
    </message>
    <message>
        <source>&amp;Open Manual</source>
        <translation>Abrir &amp;manual</translation>
    </message>
    <message>
        <source>Open a user manual for the selected application</source>
        <translation>Abre el manual de usuario de la aplicación seleccionada</translation>
    </message>
    <message>
        <source>Run DOSBox in the default state</source>
        <translation>Ejecuta DOSBox en su estado predeterminado</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>Help menu: opens the user&apos;s guide.</extracomment>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Display the table of contents for the program help</source>
        <translation>Muestra el índice de la ayuda del programa</translation>
    </message>
    <message>
        <source>&amp;Velmora Software Home Page</source>
        <extracomment>&quot;Velmora Software&quot; is the company&apos;s name.</extracomment>
        <translation>Página web de &amp;Velmora Software</translation>
    </message>
    <message>
        <source>Visit the company&apos;s home page</source>
        <translation>Visita la página web de la empresa</translation>
    </message>
    <message>
        <source>&amp;Quorvane Home Page</source>
        <extracomment>&quot;Quorvane&quot; is the program&apos;s name.</extracomment>
        <translation>Página web de &amp;Quorvane</translation>
    </message>
    <message>
        <source>Visit the program home page</source>
        <translation>Visita la página web del programa</translation>
    </message>
    <message>
        <source>&amp;About Quorvane</source>
        <extracomment>&quot;Quorvane&quot; is the program&apos;s name.</extracomment>
        <translation>&amp;Acerca de Quorvane</translation>
    </message>
    <message>
        <source>Display the program information, version number, and copyright</source>
        <translation>Muestra la información del programa, el número de versión y el copyright</translation>
    </message>
    <message>
        <source>&amp;Hide Toolbar</source>
        <translation>&amp;Ocultar barra de herramientas</translation>
    </message>
    <message>
        <source>Hide the toolbar</source>
        <translation>Oculta la barra de herramientas</translation>
    </message>
    <message>
        <source>&amp;Filter Entries</source>
        <extracomment>Shows only the entries that hold a text typed in the filter field.</extracomment>
        <translation>&amp;Filtrar entradas</translation>
    </message>
    <message>
        <source>Filter Entries</source>
        <translation>Filtrar entradas</translation>
    </message>
    <message>
        <source>Show the entries of all groups that contain a text</source>
        <translation>Muestra las entradas de todos los grupos que contienen un texto</translation>
    </message>
    <message>
        <source>&amp;Import Folder...</source>
        <translation>&amp;Importar carpeta...</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Importar carpeta</translation>
    </message>
    <message>
        <source>Add the DOS programs found in a folder and its subfolders</source>
        <translation>Añade los programas DOS que se encuentren en una carpeta y sus subcarpetas</translation>
    </message>
    <message>
        <source>Import &amp;Library...</source>
        <translation>Importar &amp;biblioteca...</translation>
    </message>
    <message>
        <source>Import Library</source>
        <translation>Importar biblioteca</translation>
    </message>
    <message>
        <source>Add the games of another launcher&apos;s library with their settings, details and pictures</source>
        <translation>Añade los juegos de la biblioteca de otro lanzador con su configuración, sus datos y sus imágenes</translation>
    </message>
    <message>
        <source>Install from &amp;Archive...</source>
        <translation>Instalar desde archivo &amp;comprimido...</translation>
    </message>
    <message>
        <source>Install from Archive</source>
        <translation>Instalar desde archivo comprimido</translation>
    </message>
    <message>
        <source>Unpack games that come as archives (ZIP, 7z, RAR, LHA) into the games folder and add their programs</source>
        <translation>Descomprime en la carpeta de juegos los juegos que vienen en archivos comprimidos (ZIP, 7z, RAR, LHA) y añade sus programas</translation>
    </message>
    <message>
        <source>Find &amp;Missing Programs...</source>
        <translation>Buscar programas que &amp;faltan...</translation>
    </message>
    <message>
        <source>Find Missing Programs</source>
        <translation>Buscar programas que faltan</translation>
    </message>
    <message>
        <source>Find the programs of a catalog made on another machine by pointing one of them to its place here</source>
        <translation>Busca los programas de un catálogo creado en otro equipo indicando dónde está uno de ellos en este</translation>
    </message>
    <message>
        <source>&amp;Favourites</source>
        <extracomment>The filter field&apos;s menu: shows the favourite entries.</extracomment>
        <translation>&amp;Favoritos</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Show the favourite entries of all groups (is:favourite)</source>
        <extracomment>&quot;is:favourite&quot; is what the filter field is given: keep it as it is.</extracomment>
        <translation>Muestra las entradas favoritas de todos los grupos (is:favourite)</translation>
    </message>
    <message>
        <source>Recently Pla&amp;yed</source>
        <extracomment>The filter field&apos;s menu: shows the entries that were played, the last played first.</extracomment>
        <translation>&amp;Jugados recientemente</translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation>Jugados recientemente</translation>
    </message>
    <message>
        <source>Show the entries of all groups that were played (is:played)</source>
        <extracomment>&quot;is:played&quot; is what the filter field is given: keep it as it is.</extracomment>
        <translation>Muestra las entradas de todos los grupos que se han jugado (is:played)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>The menu bar&apos;s menu of the view styles, bars and panes.</extracomment>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <extracomment>The menu bar&apos;s menu of the commands that start programs.</extracomment>
        <translation>E&amp;jecutar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The catalog file does not hold every change made in this window yet.</source>
        <translation>El archivo del catálogo aún no contiene todos los cambios hechos en esta ventana.</translation>
    </message>
    <message>
        <source>Catalog reloaded: changed on disk.</source>
        <translation>Catálogo recargado: ha cambiado en el disco.</translation>
    </message>
    <message>
        <source>The catalog file was changed on disk but does not read whole; it is left as it is until it does.</source>
        <translation>El archivo del catálogo ha cambiado en el disco, pero no se puede leer completo; se deja como está hasta que se pueda.</translation>
    </message>
    <message>
        <source>The catalog could not be saved: %1. Your changes are kept in this window and will be saved when it becomes possible.</source>
        <translation>No se ha podido guardar el catálogo: %1. Sus cambios se conservan en esta ventana y se guardarán en cuanto sea posible.</translation>
    </message>
    <message>
        <source>Changes not saved</source>
        <translation>Cambios sin guardar</translation>
    </message>
</context>
<context>
    <name>MissingPrograms</name>
    <message>
        <source>The places of this machine&apos;s folders could not be written to &quot;%1&quot;: %2.</source>
        <translation>No se han podido escribir en &quot;%1&quot; las ubicaciones de las carpetas de este equipo: %2.</translation>
    </message>
    <message>
        <source>Every program of the catalog is where its entry says.</source>
        <translation>Todos los programas del catálogo están donde indica su entrada.</translation>
    </message>
</context>
<context>
    <name>MissingProgramsDialog</name>
    <message>
        <source>Find Missing Programs</source>
        <translation>Buscar programas que faltan</translation>
    </message>
    <message>
        <source>These entries&apos; programs are not where the catalog says. Point one of them to its place on this machine: the others in the same folders are found by the same change.</source>
        <translation>Los programas de estas entradas no están donde indica el catálogo. Indique dónde está uno de ellos en este equipo: los demás de las mismas carpetas se encuentran con el mismo cambio.</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column titles: the entry&apos;s name, its program as the catalog says, the program found on this machine.</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Found Here</source>
        <translation>Encontrado aquí</translation>
    </message>
    <message>
        <source>&amp;Point to Its Place...</source>
        <translation>&amp;Indicar su ubicación...</translation>
    </message>
    <message>
        <source>&amp;Rewrite Paths</source>
        <translation>&amp;Reescribir rutas</translation>
    </message>
    <message>
        <source>&amp;Keep for This Machine</source>
        <translation>&amp;Mantener en este equipo</translation>
    </message>
    <message>
        <source>Write the programs&apos; places here into the catalog</source>
        <translation>Escribe en el catálogo las ubicaciones de los programas en este equipo</translation>
    </message>
    <message>
        <source>Keep the change in this machine&apos;s own file, so that a catalog shared with another machine works on both</source>
        <translation>Guarda el cambio en un archivo propio de este equipo, para que un catálogo compartido con otro equipo funcione en ambos</translation>
    </message>
    <message>
        <source>DOS Programs (*.exe *.com *.bat *.EXE *.COM *.BAT);;All Files (*)</source>
        <extracomment>A file dialog&apos;s filters: only the words are translated, the patterns in brackets and &quot;;;&quot; stay.</extracomment>
        <translation>Programas DOS (*.exe *.com *.bat *.EXE *.COM *.BAT);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not another place of &quot;%2&quot;: the file names differ.</source>
        <translation>&quot;%1&quot; no es otra ubicación de &quot;%2&quot;: los nombres de archivo son distintos.</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is &quot;%2&quot; here: %3 of %n missing programs are found.</source>
        <extracomment>%1 is a folder as the catalog names it, %2 the same folder on this machine.</extracomment>
        <translation>
            <numerusform>&quot;%1&quot; es &quot;%2&quot; aquí: se ha encontrado %3 de %n programa que falta.</numerusform>
            <numerusform>&quot;%1&quot; es &quot;%2&quot; aquí: se han encontrado %3 de %n programas que faltan.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PicturesPane</name>
    <message>
        <source>No pictures for this entry.

Drop a picture here or choose Set Cover... to give it a cover. Screenshots taken in DOSBox (Ctrl+F5) show here.</source>
        <extracomment>&quot;Set Cover...&quot; is the button under this text.</extracomment>
        <translation>Esta entrada no tiene imágenes.

Suelte una imagen aquí o elija Establecer portada... para darle una portada. Aquí aparecen las capturas de pantalla hechas en DOSBox (Ctrl+F5).</translation>
    </message>
    <message>
        <source>Set Cover...</source>
        <translation>Establecer portada...</translation>
    </message>
    <message>
        <source>Choose a picture as the cover of the selected entry</source>
        <translation>Elige una imagen como portada de la entrada seleccionada</translation>
    </message>
    <message>
        <source>Cover</source>
        <extracomment>The caption of the entry&apos;s cover picture among its screenshots.</extracomment>
        <translation>Portada</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture Quorvane can show.</source>
        <translation>&quot;%1&quot; no es una imagen que Quorvane pueda mostrar.</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.PNG *.JPG *.JPEG *.BMP *.GIF);;All Files (*)</source>
        <extracomment>A file dialog&apos;s filters: only the words are translated, the patterns in brackets and &quot;;;&quot; stay.</extracomment>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.gif *.PNG *.JPG *.JPEG *.BMP *.GIF);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Played once, last %1</source>
        <extracomment>Under the pictures: how often the entry was played; %1 is the date and time of the last play.</extracomment>
        <translation>Jugado una vez, el %1</translation>
    </message>
    <message numerus="yes">
        <source>Played %n times, last %1</source>
        <translation>
            <numerusform>Jugado %n vez, la última el %1</numerusform>
            <numerusform>Jugado %n veces, la última el %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayRecorder</name>
    <message>
        <source>A game is running.</source>
        <extracomment>The status bar while a game runs that was started before this window (its name unknown).</extracomment>
        <translation>Hay un juego en ejecución.</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <extracomment>The status bar while a game runs: %1 is its name.</extracomment>
        <translation>%1 está en ejecución.</translation>
    </message>
    <message numerus="yes">
        <source>%n games are running.</source>
        <translation>
            <numerusform>Hay %n juego en ejecución.</numerusform>
            <numerusform>Hay %n juegos en ejecución.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Processes</name>
    <message>
        <source>The program could not be started</source>
        <translation>No se ha podido iniciar el programa</translation>
    </message>
    <message>
        <source>Timed out: the program did not end within %1 seconds and was stopped</source>
        <extracomment>%1 is a number of seconds (&quot;1.5&quot;).</extracomment>
        <translation>Tiempo agotado: el programa no ha terminado en %1 segundos y se ha detenido</translation>
    </message>
</context>
<context>
    <name>ProgramImport</name>
    <message>
        <source>Looking for DOS programs...</source>
        <translation>Buscando programas DOS...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Importar carpeta</translation>
    </message>
    <message numerus="yes">
        <source>Looking for DOS programs...
%1 folders, %n programs found</source>
        <extracomment>%1 is the number of folders searched so far, %n the number of programs found in them</extracomment>
        <translation>
            <numerusform>Buscando programas DOS...
%1 carpetas, %n programa encontrado</numerusform>
            <numerusform>Buscando programas DOS...
%1 carpetas, %n programas encontrados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramScanJob</name>
    <message>
        <source>The search for DOS programs failed: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>La búsqueda de programas DOS ha fallado: %1</translation>
    </message>
    <message>
        <source>The search for DOS programs failed.</source>
        <translation>La búsqueda de programas DOS ha fallado.</translation>
    </message>
</context>
<context>
    <name>SavedGames</name>
    <message>
        <source>The saved games of %1 could not be kept: %2</source>
        <translation>No se han podido conservar las partidas guardadas de %1: %2</translation>
    </message>
    <message>
        <source>Old saved games of %1 could not be removed: %2</source>
        <translation>No se han podido eliminar las partidas guardadas antiguas de %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Saved games of %1: %2 has more than %n files and was not kept.</source>
        <extracomment>%1 is the entry&apos;s name, %2 a folder.</extracomment>
        <translation>
            <numerusform>Partidas guardadas de %1: %2 tiene más de %n archivo y no se ha conservado.</numerusform>
            <numerusform>Partidas guardadas de %1: %2 tiene más de %n archivos y no se ha conservado.</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved games of %1: %2 was not kept (too large, or a name a snapshot cannot hold).</source>
        <extracomment>%1 is the entry&apos;s name, %2 a file.</extracomment>
        <translation>Partidas guardadas de %1: %2 no se ha conservado (es demasiado grande o tiene un nombre que una instantánea no admite).</translation>
    </message>
    <message>
        <source>%1 is running. Saved games can be restored once it has ended.</source>
        <translation>%1 está en ejecución. Las partidas guardadas se pueden restaurar cuando termine.</translation>
    </message>
    <message>
        <source>Put the saved games of %1 back as they were then? The files they replace are kept as a snapshot of their own.</source>
        <translation>¿Desea devolver las partidas guardadas de %1 al estado de entonces? Los archivos que se sustituyan se conservan en una instantánea propia.</translation>
    </message>
    <message>
        <source>The saved games could not be restored: %1</source>
        <translation>No se han podido restaurar las partidas guardadas: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file was restored.</source>
        <translation>
            <numerusform>Se ha restaurado %n archivo.</numerusform>
            <numerusform>Se han restaurado %n archivos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were restored.</source>
        <translation>
            <numerusform>Se ha restaurado %n archivo.</numerusform>
            <numerusform>Se han restaurado %n archivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The files they replaced were kept as a snapshot.</source>
        <translation>Los archivos sustituidos se han conservado en una instantánea.</translation>
    </message>
    <message numerus="yes">
        <source>%n files of folders this entry no longer mounts were left out.</source>
        <translation>
            <numerusform>Se ha omitido %n archivo de carpetas que esta entrada ya no monta.</numerusform>
            <numerusform>Se han omitido %n archivos de carpetas que esta entrada ya no monta.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SavedGamesDialog</name>
    <message>
        <source>Saved Games</source>
        <translation>Partidas guardadas</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column titles of the snapshots: when each was taken, how many files it holds and their size.</extracomment>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Abrir carpeta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <extracomment>Kilobytes.</extracomment>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <extracomment>Megabytes.</extracomment>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <extracomment>Gigabytes.</extracomment>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Saved Games - %1</source>
        <extracomment>The window&apos;s title: %1 is the entry&apos;s name.</extracomment>
        <translation>Partidas guardadas - %1</translation>
    </message>
    <message>
        <source>All saved games: %1</source>
        <extracomment>The size of every entry&apos;s saved games together (&quot;All saved games: 1.5 MB&quot;).</extracomment>
        <translation>Todas las partidas guardadas: %1</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>the page of the settings that apply everywhere</extracomment>
        <translation>General</translation>
    </message>
    <message>
        <source>DOSBox Folder</source>
        <translation>Carpeta de DOSBox</translation>
    </message>
    <message>
        <source>Folder &amp;Path:</source>
        <translation>&amp;Ruta de la carpeta:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Find</source>
        <extracomment>a button: look for DOSBox installations on this computer</extracomment>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>List the DOSBox installations found on this computer</source>
        <translation>Muestra las instalaciones de DOSBox encontradas en este equipo</translation>
    </message>
    <message>
        <source>Config Options</source>
        <translation>Opciones de configuración</translation>
    </message>
    <message>
        <source>Mounting &amp;Drive Letter:</source>
        <translation>&amp;Letra de unidad de montaje:</translation>
    </message>
    <message>
        <source>Run programs directly in &amp;fullscreen mode</source>
        <translation>Ejecutar los programas directamente en &amp;pantalla completa</translation>
    </message>
    <message>
        <source>&amp;Keep aspect ratio when in fullscreen (useful for wide screens)</source>
        <translation>&amp;Mantener la relación de aspecto en pantalla completa (útil en pantallas panorámicas)</translation>
    </message>
    <message>
        <source>&amp;Hide console</source>
        <extracomment>DOSBox&apos;s console window, the text window beside its own</extracomment>
        <translation>&amp;Ocultar la consola</translation>
    </message>
    <message>
        <source>Automatically &amp;close DOSBox at ending of execution</source>
        <translation>&amp;Cerrar DOSBox automáticamente al terminar la ejecución</translation>
    </message>
    <message>
        <source>Saved games</source>
        <translation>Partidas guardadas</translation>
    </message>
    <message>
        <source>L&amp;argest file kept:</source>
        <extracomment>the largest saved-game file a snapshot keeps, in megabytes</extracomment>
        <translation>&amp;Tamaño máximo de archivo:</translation>
    </message>
    <message>
        <source> MB</source>
        <extracomment>after a number of megabytes, with its blank before it</extracomment>
        <translation> MB</translation>
    </message>
    <message>
        <source>Most files in a f&amp;older:</source>
        <translation>Máximo de &amp;archivos por carpeta:</translation>
    </message>
    <message>
        <source>Snapshots p&amp;er entry:</source>
        <translation>I&amp;nstantáneas por entrada:</translation>
    </message>
    <message>
        <source>Games from archives</source>
        <translation>Juegos en archivos comprimidos</translation>
    </message>
    <message>
        <source>&amp;Games folder:</source>
        <translation>Carpeta de &amp;juegos:</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>E&amp;xaminar...</translation>
    </message>
    <message>
        <source>Choose the folder to unpack games into:</source>
        <translation>Elija la carpeta en la que descomprimir los juegos:</translation>
    </message>
    <message>
        <source>found by itself</source>
        <extracomment>shown in the empty field: the program finds ScummVM itself</extracomment>
        <translation>se busca automáticamente</translation>
    </message>
    <message>
        <source>ScummVM progra&amp;m:</source>
        <translation>Programa de &amp;ScummVM:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>ScummVM found: %1</source>
        <translation>ScummVM encontrado: %1</translation>
    </message>
    <message>
        <source>No ScummVM found</source>
        <translation>No se ha encontrado ScummVM</translation>
    </message>
    <message>
        <source>ScummVM found: %1 (ScummVM %2)</source>
        <translation>ScummVM encontrado: %1 (ScummVM %2)</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>the window&apos;s language: the one the system is set to</extracomment>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>The language changes at the next start of Quorvane.</source>
        <translation>El idioma cambiará la próxima vez que se inicie Quorvane.</translation>
    </message>
</context>
<context>
    <name>SetupOfferDialog</name>
    <message>
        <source>Set Up DOSBox</source>
        <translation>Configurar DOSBox</translation>
    </message>
    <message>
        <source>This DOSBox was found on this computer. Use it to run your DOS programs?</source>
        <translation>Se ha encontrado este DOSBox en el equipo. ¿Desea usarlo para ejecutar sus programas DOS?</translation>
    </message>
    <message>
        <source>These DOSBox programs were found on this computer. Choose the one to run your DOS programs with.</source>
        <translation>Se han encontrado estos programas DOSBox en el equipo. Elija con cuál desea ejecutar sus programas DOS.</translation>
    </message>
    <message>
        <source>You can change this later in Edit &gt; Settings.</source>
        <translation>Puede cambiarlo más adelante en Edición &gt; Configuración.</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>&amp;DOSBox:</source>
        <translation>&amp;DOSBox:</translation>
    </message>
    <message>
        <source>Also use &amp;ScummVM for the adventure games it knows</source>
        <translation>Usar también &amp;ScummVM para las aventuras gráficas que reconoce</translation>
    </message>
    <message>
        <source>ScummVM</source>
        <translation>ScummVM</translation>
    </message>
    <message>
        <source>ScummVM %1</source>
        <translation>ScummVM %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>Ahora &amp;no</translation>
    </message>
    <message>
        <source>&amp;Use These</source>
        <translation>&amp;Usar estos</translation>
    </message>
    <message>
        <source>&amp;Use This</source>
        <translation>&amp;Usar este</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Invalid file format of the database.</source>
        <translation>El formato de archivo de la base de datos no es válido.</translation>
    </message>
    <message>
        <source>Error on reading the database: %s</source>
        <translation>Error al leer la base de datos: %s</translation>
    </message>
    <message>
        <source>Database was successfully updated from the version %d to %d.</source>
        <translation>La base de datos se ha actualizado correctamente de la versión %d a la %d.</translation>
    </message>
    <message>
        <source>Error on writing the updated database: %s</source>
        <translation>Error al escribir la base de datos actualizada: %s</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Valor numérico no válido</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>There are no entries to display</source>
        <translation>No hay entradas que mostrar</translation>
    </message>
    <message>
        <source>This operation cannot be undone. Are you sure you want to delete the current group with all of its items?</source>
        <translation>Esta operación no se puede deshacer. ¿Seguro que desea eliminar el grupo actual con todos sus elementos?</translation>
    </message>
    <message>
        <source>This operation cannot be undone. Are you sure you want to delete the currently selected entry?</source>
        <translation>Esta operación no se puede deshacer. ¿Seguro que desea eliminar la entrada seleccionada?</translation>
    </message>
    <message>
        <source>Edit Group Name</source>
        <translation>Cambiar nombre del grupo</translation>
    </message>
    <message>
        <source>Enter a new name:</source>
        <translation>Escriba un nombre nuevo:</translation>
    </message>
    <message>
        <source>Add New Entry</source>
        <translation>Añadir nueva entrada</translation>
    </message>
    <message>
        <source>Edit Entry</source>
        <translation>Editar entrada</translation>
    </message>
    <message>
        <source>File &apos;%s&apos; doesn&apos;t exist.<byte value="xd"/>
Please enter a correct full path to an executable or use the button &quot;Browse&quot; to select it.</source>
        <translation>El archivo &apos;%s&apos; no existe.<byte value="xd"/>
Escriba una ruta completa correcta a un ejecutable o use el botón &quot;Examinar&quot; para seleccionarlo.</translation>
    </message>
    <message>
        <source>Entry with the name &apos;%s&apos; already exists. Do you want to overwrite it?</source>
        <translation>Ya existe una entrada con el nombre &apos;%s&apos;. ¿Desea sobrescribirla?</translation>
    </message>
    <message>
        <source>The DOSBox folder has not been specified or doesn&apos;t exist. Please set it on the panel accessible through the toolbar menu &quot;Edit&quot; -- &quot;Settings&quot;.</source>
        <translation>No se ha especificado la carpeta de DOSBox o no existe. Establézcala en el panel al que se accede desde el menú &quot;Edición&quot; -- &quot;Configuración&quot;.</translation>
    </message>
    <message>
        <source>&amp;Select DOSBox directory:</source>
        <translation>&amp;Seleccione la carpeta de DOSBox:</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%s&quot;. %s</source>
        <translation>No se puede abrir el archivo &quot;%s&quot;. %s</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%s&quot;. %s</source>
        <translation>No se puede crear el archivo &quot;%s&quot;. %s</translation>
    </message>
    <message>
        <source>Unable to write to %s</source>
        <translation>No se puede escribir en %s</translation>
    </message>
    <message>
        <source>Cannot find the DOSBox&apos;s main executable. Please set the folder path on the panel accessible through the toolbar menu &quot;Edit&quot; -- &quot;Settings&quot;.</source>
        <translation>No se encuentra el ejecutable principal de DOSBox. Establezca la ruta de la carpeta en el panel al que se accede desde el menú &quot;Edición&quot; -- &quot;Configuración&quot;.</translation>
    </message>
    <message>
        <source>Cannot run DOSBox to get the configuration file path.<byte value="xd"/>
Error %x: %s</source>
        <translation>No se puede ejecutar DOSBox para obtener la ruta del archivo de configuración.<byte value="xd"/>
Error %x: %s</translation>
    </message>
    <message>
        <source>Error on getting the configuration file path: DOSBox returned a nonzero code %u.</source>
        <translation>Error al obtener la ruta del archivo de configuración: DOSBox ha devuelto el código %u, distinto de cero.</translation>
    </message>
    <message>
        <source>Cannot read the DOSBox&apos;s output at:<byte value="xd"/>
%s</source>
        <translation>No se puede leer la salida de DOSBox en:<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>Cannot find the DOSBox&apos;s configuration file. Try to use the Reset Options command in the DOSBox&apos;s Start menu folder.</source>
        <translation>No se encuentra el archivo de configuración de DOSBox. Pruebe el comando Reset Options de la carpeta de DOSBox del menú Inicio.</translation>
    </message>
    <message>
        <source>The Flatpak DOSBox can read files only inside your home folder, but the run configuration is written to:<byte value="xd"/>
%s<byte value="xd"/>
Keep the catalog file &quot;apps.txt&quot; inside your home folder, or choose a DOSBox installed without Flatpak.</source>
        <translation>El DOSBox de Flatpak solo puede leer archivos dentro de su carpeta personal, pero la configuración de ejecución se escribe en:<byte value="xd"/>
%s<byte value="xd"/>
Guarde el archivo de catálogo &quot;apps.txt&quot; dentro de su carpeta personal o elija un DOSBox instalado sin Flatpak.</translation>
    </message>
    <message>
        <source>(Flatpak)</source>
        <translation>(Flatpak)</translation>
    </message>
    <message>
        <source>No DOSBox in this folder</source>
        <translation>No hay ningún DOSBox en esta carpeta</translation>
    </message>
    <message>
        <source>Find DOSBox</source>
        <translation>Buscar DOSBox</translation>
    </message>
    <message>
        <source>Looking for DOSBox on this computer...</source>
        <translation>Buscando DOSBox en este equipo...</translation>
    </message>
    <message>
        <source>No DOSBox was found on this computer.</source>
        <translation>No se ha encontrado ningún DOSBox en este equipo.</translation>
    </message>
    <message>
        <source>Cannot find the file:<byte value="xd"/>
%s</source>
        <translation>No se encuentra el archivo:<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>Cannot find ScummVM. Please install it or choose its program on the panel accessible through the toolbar menu &quot;Edit&quot; -- &quot;Settings&quot;.</source>
        <translation>No se encuentra ScummVM. Instálelo o elija su programa en el panel al que se accede desde el menú &quot;Edición&quot; -- &quot;Configuración&quot;.</translation>
    </message>
    <message>
        <source>The entry&apos;s options name no ScummVM game. Please choose the game in the entry&apos;s options.</source>
        <translation>Las opciones de la entrada no indican ningún juego de ScummVM. Elija el juego en las opciones de la entrada.</translation>
    </message>
    <message>
        <source>Cannot find the game&apos;s folder:<byte value="xd"/>
%s</source>
        <translation>No se encuentra la carpeta del juego:<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>Genre, developer, publisher, year, favourite and play figures are not brought over: gameboxes keep none.</source>
        <translation>No se importan el género, el desarrollador, el editor, el año, el favorito ni las cifras de juego: los gameboxes no guardan ninguno de ellos.</translation>
    </message>
    <message>
        <source>A gamebox&apos;s custom icon is not brought over as its cover: it lives in the Mac&apos;s own file data.</source>
        <translation>El icono personalizado de un gamebox no se importa como portada: se guarda en los datos de archivo propios del Mac.</translation>
    </message>
    <message>
        <source>Boxer&apos;s shared DOSBox settings for all games and its list of a game&apos;s other programs are not brought over.</source>
        <translation>No se importan la configuración de DOSBox que Boxer comparte entre todos los juegos ni su lista de los demás programas de un juego.</translation>
    </message>
    <message>
        <source>Profiles kept only in DBGL&apos;s own database are not read: export them from DBGL first (a GamePack, unpacked into a folder).</source>
        <translation>No se leen los perfiles guardados solo en la base de datos propia de DBGL: expórtelos antes desde DBGL (un GamePack, descomprimido en una carpeta).</translation>
    </message>
    <message>
        <source>Play counts and play time are not brought over: DBGL&apos;s export holds none.</source>
        <translation>No se importan el número de partidas ni el tiempo de juego: la exportación de DBGL no los contiene.</translation>
    </message>
    <message>
        <source>Status, custom fields and links are not brought over.</source>
        <translation>No se importan el estado, los campos personalizados ni los enlaces.</translation>
    </message>
    <message>
        <source>The DOSBox build a profile names is not brought over: games run with the DOSBox of Settings.</source>
        <translation>No se importa la versión de DOSBox que indica un perfil: los juegos se ejecutan con el DOSBox de Configuración.</translation>
    </message>
    <message>
        <source>Play statistics are not brought over: D-Fend Reloaded keeps none in its profiles.</source>
        <translation>No se importan las estadísticas de juego: D-Fend Reloaded no las guarda en sus perfiles.</translation>
    </message>
    <message>
        <source>ScummVM and Windows profiles are not brought over.</source>
        <translation>No se importan los perfiles de ScummVM ni de Windows.</translation>
    </message>
    <message>
        <source>Setup programs, extra programs, the commands run before and after DOSBox, and the choice of DOSBox build are not brought over.</source>
        <translation>No se importan los programas de instalación, los programas adicionales, los comandos que se ejecutan antes y después de DOSBox ni la versión de DOSBox elegida.</translation>
    </message>
    <message>
        <source>Profile keys of D-Fend Reloaded&apos;s own without a DOSBox 0.74 setting (mouse, lock keys, DOS32A, printer, glide) are not brought over.</source>
        <translation>No se importan las claves de perfil propias de D-Fend Reloaded sin equivalente en DOSBox 0.74 (ratón, teclas de bloqueo, DOS32A, impresora, glide).</translation>
    </message>
    <message>
        <source>Additional applications (a game&apos;s extras and alternate launchers) are not brought over.</source>
        <translation>No se importan las aplicaciones adicionales (extras de un juego y lanzadores alternativos).</translation>
    </message>
    <message>
        <source>Videos, music, box backs, discs, logos and background art are not brought over.</source>
        <translation>No se importan vídeos, música, contraportadas, discos, logotipos ni imágenes de fondo.</translation>
    </message>
    <message>
        <source>The DOSBox build the collection picks per game is not brought over: games run with the DOSBox of Settings.</source>
        <translation>No se importa la versión de DOSBox que la colección elige para cada juego: los juegos se ejecutan con el DOSBox de Configuración.</translation>
    </message>
    <message>
        <source>Custom fields, alternate names, ratings, regions and the date a game was added are not brought over.</source>
        <translation>No se importan los campos personalizados, los nombres alternativos, las valoraciones, las regiones ni la fecha en que se añadió un juego.</translation>
    </message>
    <message>
        <source>Games of other runners than DOSBox are not brought over.</source>
        <translation>No se importan los juegos de ejecutores distintos de DOSBox.</translation>
    </message>
    <message>
        <source>Genre, developer and publisher are not brought over: Lutris keeps none per game.</source>
        <translation>No se importan el género, el desarrollador ni el editor: Lutris no los guarda por juego.</translation>
    </message>
    <message>
        <source>A game&apos;s other launch configurations, its system options and the DOSBox build it names are not brought over.</source>
        <translation>No se importan las demás configuraciones de inicio de un juego, sus opciones de sistema ni la versión de DOSBox que indica.</translation>
    </message>
    <message>
        <source>Play counts are not brought over: Lutris keeps only the play time.</source>
        <translation>No se importa el número de partidas: Lutris solo guarda el tiempo de juego.</translation>
    </message>
    <message>
        <source>Files outside the chosen folder are not read: choose the folder that holds both Lutris&apos;s folders and the games.</source>
        <translation>No se leen los archivos que están fuera de la carpeta elegida: elija la carpeta que contiene tanto las carpetas de Lutris como los juegos.</translation>
    </message>
    <message>
        <source>%s found</source>
        <extracomment>%s is a DOSBox program&apos;s name and version, e.g. &quot;DOSBox Staging 0.81.0 (Flatpak)&quot;</extracomment>
        <translation>Encontrado: %s</translation>
    </message>
    <message>
        <source>Snapshots of saved games are not made on this system.</source>
        <translation>En este sistema no se hacen instantáneas de las partidas guardadas.</translation>
    </message>
    <message>
        <source>Cannot read %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>No se puede leer %s: %s</translation>
    </message>
    <message>
        <source>Cannot write %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>No se puede escribir %s: %s</translation>
    </message>
    <message>
        <source>Cannot write in %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>No se puede escribir en %s: %s</translation>
    </message>
    <message>
        <source>Cannot make the folder %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>No se puede crear la carpeta %s: %s</translation>
    </message>
    <message>
        <source>Cannot make a folder in %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>No se puede crear una carpeta en %s: %s</translation>
    </message>
    <message>
        <source>Cannot name the snapshot %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>No se puede dar nombre a la instantánea %s: %s</translation>
    </message>
    <message>
        <source>Cannot remove %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>No se puede eliminar %s: %s</translation>
    </message>
    <message>
        <source>The snapshot %s lacks %s</source>
        <extracomment>the first %s is a snapshot&apos;s name (its date and time), the second a file&apos;s path in it</extracomment>
        <translation>A la instantánea %s le falta %s</translation>
    </message>
    <message>
        <source>The snapshot %s cannot be read.</source>
        <extracomment>%s is a snapshot&apos;s name (its date and time)</extracomment>
        <translation>No se puede leer la instantánea %s.</translation>
    </message>
    <message>
        <source>The files to be replaced could not be kept first, so nothing was restored. %s</source>
        <extracomment>%s is the reason, a sentence of its own</extracomment>
        <translation>No se han podido conservar antes los archivos que se iban a sustituir, así que no se ha restaurado nada. %s</translation>
    </message>
    <message>
        <source>The unpacking was cancelled.</source>
        <translation>Se ha cancelado la descompresión.</translation>
    </message>
    <message>
        <source>The archive is protected by a password.</source>
        <translation>El archivo comprimido está protegido con contraseña.</translation>
    </message>
    <message>
        <source>The archive is damaged or is no archive: %s</source>
        <extracomment>%s is the reason the archive library gives (in English), else &quot;unreadable&quot;</extracomment>
        <translation>El archivo comprimido está dañado o no es un archivo comprimido: %s</translation>
    </message>
    <message>
        <source>The archive is damaged: %s</source>
        <extracomment>%s is the reason the archive library gives (in English), else &quot;unreadable&quot;</extracomment>
        <translation>El archivo comprimido está dañado: %s</translation>
    </message>
    <message>
        <source>unreadable</source>
        <extracomment>the reason an archive cannot be read when the archive library gives none</extracomment>
        <translation>ilegible</translation>
    </message>
    <message>
        <source>it changed while read</source>
        <extracomment>the reason an archive cannot be read when the archive library gives none</extracomment>
        <translation>ha cambiado durante la lectura</translation>
    </message>
    <message>
        <source>The archive is damaged: it changed while read.</source>
        <translation>El archivo comprimido está dañado: ha cambiado durante la lectura.</translation>
    </message>
    <message>
        <source>The archive is protected by a password (%s).</source>
        <extracomment>%s is the entry&apos;s path in the archive</extracomment>
        <translation>El archivo comprimido está protegido con contraseña (%s).</translation>
    </message>
    <message>
        <source>The archive is damaged (%s): %s</source>
        <extracomment>the first %s is the entry&apos;s path in the archive, the second the archive library&apos;s (English) reason</extracomment>
        <translation>El archivo comprimido está dañado (%s): %s</translation>
    </message>
    <message>
        <source>The archive is not installed: its entry &quot;%s&quot; would be written outside the game&apos;s folder.</source>
        <extracomment>%s is the entry&apos;s path in the archive</extracomment>
        <translation>El archivo comprimido no se instala: su elemento &quot;%s&quot; se escribiría fuera de la carpeta del juego.</translation>
    </message>
    <message>
        <source>The archive is not installed: its entry &quot;%s&quot; is a hard link to a file outside it.</source>
        <extracomment>%s is the entry&apos;s path in the archive</extracomment>
        <translation>El archivo comprimido no se instala: su elemento &quot;%s&quot; es un enlace duro a un archivo que está fuera de él.</translation>
    </message>
    <message>
        <source>The archive is not installed: its link &quot;%s&quot; points outside the game&apos;s folder.</source>
        <extracomment>%s is the link&apos;s path in the archive</extracomment>
        <translation>El archivo comprimido no se instala: su enlace &quot;%s&quot; apunta fuera de la carpeta del juego.</translation>
    </message>
    <message>
        <source>The archive is not installed: its entry &quot;%s&quot; is a device or another special file.</source>
        <extracomment>%s is the entry&apos;s path in the archive</extracomment>
        <translation>El archivo comprimido no se instala: su elemento &quot;%s&quot; es un dispositivo u otro archivo especial.</translation>
    </message>
    <message numerus="yes">
        <source>The archive unpacks to %n bytes.</source>
        <translation>
            <numerusform>El contenido del archivo comprimido ocupa %n byte.</numerusform>
            <numerusform>El contenido del archivo comprimido ocupa %n bytes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The archive unpacks to more than it says.</source>
        <translation>El contenido del archivo comprimido ocupa más de lo que indica.</translation>
    </message>
    <message>
        <source>The game could not be written (%s): %s.</source>
        <extracomment>the first %s is the file&apos;s path in the game&apos;s folder, the second the system&apos;s reason</extracomment>
        <translation>No se ha podido escribir el juego (%s): %s.</translation>
    </message>
    <message>
        <source>Archives cannot be read here: libarchive could not be loaded (%s).</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>Aquí no se pueden leer archivos comprimidos: no se ha podido cargar libarchive (%s).</translation>
    </message>
    <message>
        <source>libarchive was not found</source>
        <translation>no se ha encontrado libarchive</translation>
    </message>
    <message>
        <source>archive.dll was not found</source>
        <translation>no se ha encontrado archive.dll</translation>
    </message>
    <message>
        <source>libarchive lacks functions this program uses</source>
        <translation>a libarchive le faltan funciones que usa este programa</translation>
    </message>
    <message>
        <source>The archive cannot be read: %s.</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>No se puede leer el archivo comprimido: %s.</translation>
    </message>
    <message>
        <source>The archive cannot be read again: %s</source>
        <extracomment>%s is the archive library&apos;s (English) reason, else &quot;unreadable&quot;</extracomment>
        <translation>No se puede volver a leer el archivo comprimido: %s</translation>
    </message>
    <message>
        <source>The games folder cannot be made: %s.</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>No se puede crear la carpeta de juegos: %s.</translation>
    </message>
    <message>
        <source>The games folder takes no new folder: %s.</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>La carpeta de juegos no admite carpetas nuevas: %s.</translation>
    </message>
    <message>
        <source>The game&apos;s folder cannot be put in place: %s.</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>No se puede colocar la carpeta del juego en su sitio: %s.</translation>
    </message>
    <message>
        <source>The unpacking failed: %s</source>
        <extracomment>%s is the reason, in English</extracomment>
        <translation>La descompresión ha fallado: %s</translation>
    </message>
    <message>
        <source>the file is no XML: %s</source>
        <extracomment>%s is the XML reader&apos;s own (English) description of the fault</extracomment>
        <translation>el archivo no es XML: %s</translation>
    </message>
    <message>
        <source>the file&apos;s root element is no &lt;%s&gt;</source>
        <extracomment>%s is the XML element&apos;s name, which stays as it is</extracomment>
        <translation>el elemento raíz del archivo no es &lt;%s&gt;</translation>
    </message>
    <message>
        <source>the file cannot be read: %s</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>no se puede leer el archivo: %s</translation>
    </message>
    <message>
        <source>there is no such file in the library</source>
        <translation>ese archivo no existe en la biblioteca</translation>
    </message>
    <message>
        <source>the file is larger than %s MB</source>
        <extracomment>%s is a number of megabytes</extracomment>
        <translation>el archivo ocupa más de %s MB</translation>
    </message>
    <message>
        <source>its program lies outside the library: %s</source>
        <extracomment>%s is the program&apos;s path as the library writes it</extracomment>
        <translation>su programa está fuera de la biblioteca: %s</translation>
    </message>
    <message>
        <source>its program lies outside the gamebox: %s</source>
        <extracomment>a gamebox is a game&apos;s folder in Boxer; %s is the program&apos;s path as the gamebox writes it</extracomment>
        <translation>su programa está fuera del gamebox: %s</translation>
    </message>
    <message>
        <source>a drive whose path holds a double quote cannot be written as a start line</source>
        <extracomment>a start line is one of the DOS commands run before the program</extracomment>
        <translation>una unidad cuya ruta contiene comillas dobles no se puede escribir como línea de inicio</translation>
    </message>
    <message>
        <source>its DOSBox configuration %s cannot be read: %s</source>
        <extracomment>the first %s is the configuration file&apos;s path, the second the reason</extracomment>
        <translation>no se puede leer su configuración de DOSBox %s: %s</translation>
    </message>
    <message>
        <source>its DOSBox configuration starts no program and is left out</source>
        <translation>su configuración de DOSBox no inicia ningún programa y se omite</translation>
    </message>
    <message>
        <source>a mount of a place outside the library is left out: %s</source>
        <extracomment>%s is the mount line as the library writes it</extracomment>
        <translation>se omite un montaje de una ubicación fuera de la biblioteca: %s</translation>
    </message>
    <message>
        <source>the program&apos;s name cannot stand in a DOS command line: %s</source>
        <extracomment>%s is the program&apos;s path</extracomment>
        <translation>el nombre del programa no puede figurar en una línea de comandos de DOS: %s</translation>
    </message>
    <message>
        <source>a binary property list is not read</source>
        <translation>no se lee una lista de propiedades binaria</translation>
    </message>
    <message>
        <source>the gamebox names no program and is left out</source>
        <translation>el gamebox no indica ningún programa y se omite</translation>
    </message>
    <message>
        <source>a CD folder without %s is not brought over</source>
        <extracomment>%s is a file name, which stays as it is</extracomment>
        <translation>no se importa una carpeta de CD sin %s</translation>
    </message>
    <message>
        <source>a second drive %s: is not brought over</source>
        <extracomment>%s is the drive&apos;s letter</extracomment>
        <translation>no se importa una segunda unidad %s:</translation>
    </message>
    <message>
        <source>its DOSBox settings cannot be read: %s</source>
        <extracomment>%s is the reason</extracomment>
        <translation>no se puede leer su configuración de DOSBox: %s</translation>
    </message>
    <message>
        <source>there is no gamebox (%s) in the folder</source>
        <extracomment>%s is the gameboxes&apos; file name ending, which stays as it is</extracomment>
        <translation>no hay ningún gamebox (%s) en la carpeta</translation>
    </message>
    <message>
        <source>a profile without a title is left out</source>
        <translation>se omite un perfil sin título</translation>
    </message>
    <message>
        <source>the profile holds no DOSBox configuration and is left out</source>
        <translation>el perfil no contiene ninguna configuración de DOSBox y se omite</translation>
    </message>
    <message>
        <source>a GamePack is read once unpacked: unpack %s into a folder of its own and choose that folder</source>
        <extracomment>%s is the GamePack&apos;s file name</extracomment>
        <translation>un GamePack se lee una vez descomprimido: descomprima %s en una carpeta propia y elija esa carpeta</translation>
    </message>
    <message>
        <source>the profile holds a NUL byte: it is no text file</source>
        <translation>el perfil contiene un byte NUL: no es un archivo de texto</translation>
    </message>
    <message>
        <source>a key before the first section</source>
        <translation>una clave antes de la primera sección</translation>
    </message>
    <message>
        <source>a line that is no key=value</source>
        <translation>una línea que no es key=value</translation>
    </message>
    <message>
        <source>a %s profile is no DOSBox game and is left out</source>
        <extracomment>%s is the profile&apos;s mode as the profile writes it (ScummVM, Windows...)</extracomment>
        <translation>un perfil %s no es un juego de DOSBox y se omite</translation>
    </message>
    <message>
        <source>the profile names no program and is left out</source>
        <translation>el perfil no indica ningún programa y se omite</translation>
    </message>
    <message>
        <source>a drive that cannot be read is left out: %s</source>
        <extracomment>%s is the drive as the profile writes it</extracomment>
        <translation>se omite una unidad que no se puede leer: %s</translation>
    </message>
    <message>
        <source>an image on a disk controller (for booting) is not brought over</source>
        <translation>no se importa una imagen en un controlador de disco (para arrancar)</translation>
    </message>
    <message>
        <source>a real CD drive asked for at the start is not brought over</source>
        <translation>no se importa una unidad de CD real solicitada al inicio</translation>
    </message>
    <message>
        <source>a drive of a place outside the library is left out: %s</source>
        <extracomment>%s is the drive&apos;s folder as the profile writes it</extracomment>
        <translation>se omite una unidad de una ubicación fuera de la biblioteca: %s</translation>
    </message>
    <message>
        <source>a drive of type %s is not brought over</source>
        <extracomment>%s is the drive&apos;s type as the profile writes it</extracomment>
        <translation>no se importa una unidad de tipo %s</translation>
    </message>
    <message>
        <source>its program names no file: %s</source>
        <extracomment>%s is the program as the profile writes it</extracomment>
        <translation>su programa no indica ningún archivo: %s</translation>
    </message>
    <message>
        <source>booting from a disk image is not brought over</source>
        <translation>no se importa el arranque desde una imagen de disco</translation>
    </message>
    <message>
        <source>there is no profile (%s) in the library</source>
        <extracomment>%s is the profiles&apos; file name ending, which stays as it is</extracomment>
        <translation>no hay ningún perfil (%s) en la biblioteca</translation>
    </message>
    <message>
        <source>the profile cannot be read: %s</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>no se puede leer el perfil: %s</translation>
    </message>
    <message>
        <source>a game without a title is left out</source>
        <translation>se omite un juego sin título</translation>
    </message>
    <message>
        <source>the game has no application path and is left out</source>
        <translation>el juego no tiene ruta de aplicación y se omite</translation>
    </message>
    <message>
        <source>its application path leads outside the library: %s</source>
        <extracomment>%s is the application path as the library writes it</extracomment>
        <translation>su ruta de aplicación lleva fuera de la biblioteca: %s</translation>
    </message>
    <message>
        <source>its application path names no file: %s</source>
        <extracomment>%s is the application path as the library writes it</extracomment>
        <translation>su ruta de aplicación no indica ningún archivo: %s</translation>
    </message>
    <message>
        <source>its DOSBox configuration starts no program</source>
        <translation>su configuración de DOSBox no inicia ningún programa</translation>
    </message>
    <message>
        <source>no DOSBox configuration beside its launcher %s</source>
        <extracomment>%s is the launcher&apos;s path</extracomment>
        <translation>no hay configuración de DOSBox junto a su lanzador %s</translation>
    </message>
    <message>
        <source>its DOSBox configuration is not in the library: %s</source>
        <extracomment>%s is the configuration&apos;s path as the library writes it</extracomment>
        <translation>su configuración de DOSBox no está en la biblioteca: %s</translation>
    </message>
    <message numerus="yes">
        <source>%n additional applications (extras, alternate launchers) are not brought over</source>
        <translation>
            <numerusform>no se importa %n aplicación adicional (extras, lanzadores alternativos)</numerusform>
            <numerusform>no se importan %n aplicaciones adicionales (extras, lanzadores alternativos)</numerusform>
        </translation>
    </message>
    <message>
        <source>the database cannot be opened</source>
        <translation>no se puede abrir la base de datos</translation>
    </message>
    <message>
        <source>the file is no SQLite database</source>
        <translation>el archivo no es una base de datos SQLite</translation>
    </message>
    <message>
        <source>the database cannot be read: %s</source>
        <extracomment>%s is the database&apos;s (English) reason</extracomment>
        <translation>no se puede leer la base de datos: %s</translation>
    </message>
    <message>
        <source>the database has no %s table</source>
        <extracomment>%s is a table&apos;s name, which stays as it is</extracomment>
        <translation>la base de datos no tiene la tabla %s</translation>
    </message>
    <message>
        <source>the %s table has no %s column</source>
        <extracomment>the first %s is a table&apos;s name, the second a column&apos;s, which stay as they are</extracomment>
        <translation>la tabla %s no tiene la columna %s</translation>
    </message>
    <message>
        <source>the %s table cannot be read: %s</source>
        <extracomment>the first %s is a table&apos;s name, which stays as it is; the second the database&apos;s (English) reason</extracomment>
        <translation>no se puede leer la tabla %s: %s</translation>
    </message>
    <message>
        <source>the category tables cannot be read: %s</source>
        <extracomment>%s is the database&apos;s (English) reason</extracomment>
        <translation>no se pueden leer las tablas de categorías: %s</translation>
    </message>
    <message>
        <source>the file is no YAML: %s</source>
        <extracomment>%s is the YAML reader&apos;s own (English) description of the fault</extracomment>
        <translation>el archivo no es YAML: %s</translation>
    </message>
    <message>
        <source>the file has no %s section</source>
        <extracomment>%s is a section&apos;s name, which stays as it is</extracomment>
        <translation>el archivo no tiene la sección %s</translation>
    </message>
    <message>
        <source>it names a place outside the chosen folder (choose a folder that holds it): %s</source>
        <extracomment>%s is the path as the game file writes it</extracomment>
        <translation>indica una ubicación fuera de la carpeta elegida (elija una carpeta que la contenga): %s</translation>
    </message>
    <message>
        <source>the game names no file for DOSBox and is left out</source>
        <translation>el juego no indica ningún archivo para DOSBox y se omite</translation>
    </message>
    <message>
        <source>the game&apos;s other launch configurations are not brought over</source>
        <translation>no se importan las demás configuraciones de inicio del juego</translation>
    </message>
    <message>
        <source>the game is not installed in Lutris and is left out</source>
        <translation>el juego no está instalado en Lutris y se omite</translation>
    </message>
    <message>
        <source>its game file %s.yml is not in the library</source>
        <extracomment>%s is the game file&apos;s name without its ending</extracomment>
        <translation>su archivo de juego %s.yml no está en la biblioteca</translation>
    </message>
    <message>
        <source>the game file cannot be read: %s</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>no se puede leer el archivo de juego: %s</translation>
    </message>
    <message numerus="yes">
        <source>%n games of other runners than DOSBox are not brought over</source>
        <translation>
            <numerusform>no se importa %n juego de un ejecutor distinto de DOSBox</numerusform>
            <numerusform>no se importan %n juegos de ejecutores distintos de DOSBox</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no Lutris game file or database in the folder</source>
        <translation>no hay ningún archivo de juego ni base de datos de Lutris en la carpeta</translation>
    </message>
</context>
<context>
    <name>ToolBarArea</name>
    <message>
        <source>Filter (Ctrl+F)</source>
        <translation>Filtrar (Ctrl+F)</translation>
    </message>
</context>
</TS>
