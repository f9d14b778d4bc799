<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quorvane</source>
        <extracomment>&quot;Quorvane&quot; is the program&apos;s name.</extracomment>
        <translation>Informazioni su Quorvane</translation>
    </message>
    <message>
        <source>Copyright © %1 %2</source>
        <extracomment>%1 is the year, %2 the company&apos;s name.</extracomment>
        <translation>© %1 %2</translation>
    </message>
    <message>
        <source>Special thanks to the people who have contributed to Quorvane:</source>
        <translation>Un ringraziamento speciale a chi ha contribuito a Quorvane:</translation>
    </message>
    <message>
        <source>Made in Tarvenia</source>
        <extracomment>Beside the flag of the country the program comes from.</extracomment>
        <translation>Prodotto in Tarvenia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ArchiveInstall</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Install from Archive</source>
        <translation>Installa da archivio</translation>
    </message>
    <message>
        <source>Unpacking %1...</source>
        <extracomment>%1 is the archive&apos;s name</extracomment>
        <translation>Estrazione di %1...</translation>
    </message>
    <message>
        <source>%1 unpacks to %2 GB, %3 times its own size. Archives that grow this much are often made to fill the disk.
Unpack it anyway?</source>
        <extracomment>%1 is the archive&apos;s name, %2 the gigabytes it unpacks to, %3 how many times its own size that is</extracomment>
        <translation>Una volta estratto, %1 occupa %2 GB, %3 volte la propria dimensione. Gli archivi che crescono così tanto sono spesso fatti apposta per riempire il disco.
Estrarlo comunque?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the archive&apos;s name, %2 why it was not installed</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These archives were not installed:
%1</source>
        <translation>Questi archivi non sono stati installati:
%1</translation>
    </message>
    <message>
        <source>Installation cancelled.</source>
        <translation>Installazione annullata.</translation>
    </message>
</context>
<context>
    <name>CatalogDocument</name>
    <message>
        <source>The entry &quot;%1&quot; was removed from the catalog by another program meanwhile. Nothing was changed.</source>
        <translation>Nel frattempo la voce &quot;%1&quot; è stata rimossa dal catalogo da un altro programma. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; was removed from the catalog by another program meanwhile. Nothing was changed.</source>
        <translation>Nel frattempo il gruppo &quot;%1&quot; è stato rimosso dal catalogo da un altro programma. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; or &quot;%2&quot; was removed from the catalog by another program meanwhile. Nothing was changed.</source>
        <translation>Nel frattempo il gruppo &quot;%1&quot; o &quot;%2&quot; è stato rimosso dal catalogo da un altro programma. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The DOSBox options of this entry stay in &quot;%1&quot;: the folder &quot;%2&quot; for its new name and program is there already. Both are kept.</source>
        <translation>Le opzioni DOSBox di questa voce restano in &quot;%1&quot;: la cartella &quot;%2&quot; per il nuovo nome e programma esiste già. Vengono conservate entrambe.</translation>
    </message>
    <message>
        <source>The DOSBox options of this entry could not be moved from &quot;%1&quot; to &quot;%2&quot;: %3.</source>
        <translation>Impossibile spostare le opzioni DOSBox di questa voce da &quot;%1&quot; a &quot;%2&quot;: %3.</translation>
    </message>
</context>
<context>
    <name>CatalogView</name>
    <message>
        <source>Group: %1</source>
        <extracomment>A tool tip of a match of the filter: the group it is in.</extracomment>
        <translation>Gruppo: %1</translation>
    </message>
</context>
<context>
    <name>CloseQuestion</name>
    <message>
        <source>Changes made in this window are not in the catalog file yet.

Retry tries to save them again, Save saves the catalog to another file, Discard closes the window and loses the changes.</source>
        <extracomment>Retry, Save and Discard are the message&apos;s buttons (Qt&apos;s own texts).</extracomment>
        <translation>Le modifiche fatte in questa finestra non sono ancora nel file del catalogo.

&quot;Riprova&quot; tenta di nuovo di salvarle, &quot;Salva&quot; salva il catalogo in un altro file, &quot;Scarta&quot; chiude la finestra e perde le modifiche.</translation>
    </message>
    <message>
        <source>Catalog Files (*.txt);;All Files (*)</source>
        <extracomment>A file dialog&apos;s filters: only the words are translated, the patterns in brackets and &quot;;;&quot; stay.</extracomment>
        <translation>File di catalogo (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>The catalog could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Impossibile salvare il catalogo in &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>EntryCommands</name>
    <message>
        <source>&quot;%1&quot; is marked as a favourite.</source>
        <translation>&quot;%1&quot; è stato aggiunto ai preferiti.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer marked as a favourite.</source>
        <translation>&quot;%1&quot; è stato tolto dai preferiti.</translation>
    </message>
    <message>
        <source>No DOS programs that are not in the catalog yet were found there.</source>
        <translation>Non è stato trovato nessun programma DOS che non sia già nel catalogo.</translation>
    </message>
    <message>
        <source>The DOSBox options of these entries could not be saved:</source>
        <extracomment>Followed by the entries&apos; folders, one a line, each with the reason.</extracomment>
        <translation>Impossibile salvare le opzioni DOSBox di queste voci:</translation>
    </message>
    <message numerus="yes">
        <source>%n program added to the group &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n programma aggiunto al gruppo &quot;%1&quot;.</numerusform>
            <numerusform>%n programmi aggiunti al gruppo &quot;%1&quot;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n programs added to the group &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n programma aggiunto al gruppo &quot;%1&quot;.</numerusform>
            <numerusform>%n programmi aggiunti al gruppo &quot;%1&quot;.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntryDialog</name>
    <message>
        <source>This field is required</source>
        <translation>Questo campo è obbligatorio</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Gruppo:</translation>
    </message>
    <message>
        <source>Path to &amp;Executable:</source>
        <translation>Percorso dell&apos;&amp;eseguibile:</translation>
    </message>
    <message>
        <source>Browse for an executable file</source>
        <translation>Cerca un file eseguibile</translation>
    </message>
    <message>
        <source>&amp;Parameters:</source>
        <extracomment>the command line parameters the program is started with</extracomment>
        <translation>&amp;Parametri:</translation>
    </message>
    <message>
        <source>Path to &amp;Icon:</source>
        <translation>Percorso dell&apos;&amp;icona:</translation>
    </message>
    <message>
        <source>Browse for an icon file</source>
        <translation>Cerca un file di icona</translation>
    </message>
    <message>
        <source>User &amp;Manual:</source>
        <translation>&amp;Manuale utente:</translation>
    </message>
    <message>
        <source>Browse for a user manual</source>
        <translation>Cerca un manuale utente</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Descrizione:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>DOSBox &amp;Options...</source>
        <translation>&amp;Opzioni DOSBox...</translation>
    </message>
    <message>
        <source>Game In&amp;fo...</source>
        <translation>In&amp;formazioni sul gioco...</translation>
    </message>
    <message>
        <source>Sa&amp;ved Games...</source>
        <translation>Sal&amp;vataggi...</translation>
    </message>
    <message>
        <source>All Executable Files (*.exe *.com *.bat)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Tutti i file eseguibili (*.exe *.com *.bat)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>All Executable Files (*.exe *.com *.bat *.EXE *.COM *.BAT)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Tutti i file eseguibili (*.exe *.com *.bat *.EXE *.COM *.BAT)</translation>
    </message>
    <message>
        <source>Icon Files (*.ico)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>File di icona (*.ico)</translation>
    </message>
    <message>
        <source>Icon Files (*.ico *.ICO)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>File di icona (*.ico *.ICO)</translation>
    </message>
</context>
<context>
    <name>EntryFilter</name>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Chiudi la barra di ricerca (Esc)</translation>
    </message>
    <message>
        <source>Group: %1</source>
        <extracomment>The status bar while filtering: the group of the selected match.</extracomment>
        <translation>Gruppo: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n entries</source>
        <extracomment>The status bar while filtering: how many of the catalog&apos;s entries match (&quot;5 of 120 entries&quot;).</extracomment>
        <translation>
            <numerusform>%1 su %n voce</numerusform>
            <numerusform>%1 su %n voci</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntryListModel</name>
    <message>
        <source>Name</source>
        <extracomment>A column title of the details view: the entry&apos;s name.</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Path</source>
        <extracomment>A column title of the details view: the path of the entry&apos;s program.</extracomment>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Parameters</source>
        <extracomment>A column title of the details view: the command line parameters of the entry&apos;s program.</extracomment>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Manuale utente</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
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
        <translation>auto, max, una preimpostazione o un numero di cicli (fixed N)</translation>
    </message>
    <message>
        <source>C&amp;ycles:</source>
        <extracomment>DOSBox&apos;s emulated CPU speed, in cycles</extracomment>
        <translation>C&amp;icli:</translation>
    </message>
    <message>
        <source>&amp;Machine:</source>
        <extracomment>the kind of PC and graphics card DOSBox emulates</extracomment>
        <translation>&amp;Macchina:</translation>
    </message>
    <message>
        <source>M&amp;emory size (MB):</source>
        <translation>M&amp;emoria (MB):</translation>
    </message>
    <message>
        <source>&amp;Sound card:</source>
        <translation>&amp;Scheda audio:</translation>
    </message>
    <message>
        <source>CPU co&amp;re:</source>
        <extracomment>how DOSBox emulates the CPU</extracomment>
        <translation>Co&amp;re della CPU:</translation>
    </message>
    <message>
        <source>DOSBox Options</source>
        <translation>Opzioni DOSBox</translation>
    </message>
    <message>
        <source>E&amp;ngine:</source>
        <extracomment>the program that runs the entry: DOSBox or ScummVM</extracomment>
        <translation>M&amp;otore:</translation>
    </message>
    <message>
        <source>the DOSBox of Settings</source>
        <extracomment>shown in the empty field: the DOSBox chosen in the Settings dialog is used</extracomment>
        <translation>il DOSBox delle Impostazioni</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>&amp;Program File...</source>
        <translation>&amp;File di programma...</translation>
    </message>
    <message>
        <source>&amp;Folder...</source>
        <translation>&amp;Cartella...</translation>
    </message>
    <message>
        <source>&amp;DOSBox:</source>
        <translation>&amp;DOSBox:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Aggiungi...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>a button: moves the chosen image up the list</extracomment>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>a button: moves the chosen image down the list</extracomment>
        <translation>Giù</translation>
    </message>
    <message>
        <source>&amp;CD images:</source>
        <translation>Immagini &amp;CD:</translation>
    </message>
    <message>
        <source>F&amp;loppy images:</source>
        <translation>Immagini &amp;floppy:</translation>
    </message>
    <message>
        <source>DOSBox 0.74 takes one floppy image only: it gets the first.</source>
        <translation>DOSBox 0.74 accetta una sola immagine floppy: riceve la prima.</translation>
    </message>
    <message>
        <source>the program&apos;s own folder</source>
        <extracomment>shown in the empty field: the folder the program file is in</extracomment>
        <translation>la cartella del programma</translation>
    </message>
    <message>
        <source>Program &amp;folder:</source>
        <translation>Cartella del &amp;programma:</translation>
    </message>
    <message>
        <source>for example SET BLASTER=A220 I7 D1</source>
        <extracomment>shown in the empty field; the DOS command after &quot;for example&quot; stays as it is</extracomment>
        <translation>ad esempio SET BLASTER=A220 I7 D1</translation>
    </message>
    <message>
        <source>S&amp;tart lines:</source>
        <extracomment>the DOS commands run before the program</extracomment>
        <translation>Righe di &amp;avvio:</translation>
    </message>
    <message>
        <source>An empty field means: as in DOSBox&apos;s own configuration.</source>
        <translation>Un campo vuoto mantiene il valore della configurazione di DOSBox.</translation>
    </message>
    <message>
        <source>Open Options File</source>
        <translation>Apri file delle opzioni</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Apri cartella degli screenshot</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Select the folder that becomes the program&apos;s drive</source>
        <translation>Selezionare la cartella che diventa l&apos;unità del programma</translation>
    </message>
    <message>
        <source>CD Images (*.iso *.cue)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Immagini CD (*.iso *.cue)</translation>
    </message>
    <message>
        <source>Floppy Images (*.img *.ima *.vfd *.flp)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Immagini floppy (*.img *.ima *.vfd *.flp)</translation>
    </message>
    <message>
        <source>This entry has no options file yet: press OK to save its options first.</source>
        <translation>Questa voce non ha ancora un file delle opzioni: premere prima OK per salvarne le opzioni.</translation>
    </message>
    <message>
        <source>This entry has no screenshots yet: the folder is made at its first run with options.</source>
        <translation>Questa voce non ha ancora screenshot: la cartella viene creata alla prima esecuzione con le opzioni.</translation>
    </message>
    <message>
        <source>The DOSBox of Settings: %1</source>
        <translation>Il DOSBox delle Impostazioni: %1</translation>
    </message>
    <message>
        <source>The DOSBox of Settings</source>
        <translation>Il DOSBox delle Impostazioni</translation>
    </message>
    <message>
        <source>No DOSBox at this path</source>
        <translation>Nessun DOSBox in questo percorso</translation>
    </message>
    <message>
        <source>An empty field means: ScummVM&apos;s own choice.</source>
        <translation>Un campo vuoto lascia la scelta a ScummVM.</translation>
    </message>
    <message>
        <source>ScummVM Options</source>
        <translation>Opzioni ScummVM</translation>
    </message>
    <message>
        <source>ScummVM Options - %1</source>
        <extracomment>the window&apos;s title; %1 is the entry&apos;s name</extracomment>
        <translation>Opzioni ScummVM - %1</translation>
    </message>
    <message>
        <source>DOSBox Options - %1</source>
        <translation>Opzioni DOSBox - %1</translation>
    </message>
    <message>
        <source>as ScummVM&apos;s --detect names it, for example sky</source>
        <extracomment>shown in the empty field; &quot;--detect&quot; and &quot;sky&quot; stay as they are</extracomment>
        <translation>come lo chiama --detect di ScummVM, ad esempio sky</translation>
    </message>
    <message>
        <source>&amp;Game id:</source>
        <extracomment>ScummVM&apos;s short name of a game</extracomment>
        <translation>&amp;ID del gioco:</translation>
    </message>
    <message>
        <source>en: English</source>
        <extracomment>a game&apos;s language in ScummVM: its code before the colon stays as it is</extracomment>
        <translation>en: Inglese</translation>
    </message>
    <message>
        <source>gb: English (Great Britain)</source>
        <translation>gb: Inglese (Gran Bretagna)</translation>
    </message>
    <message>
        <source>us: English (US)</source>
        <translation>us: Inglese (USA)</translation>
    </message>
    <message>
        <source>de: German</source>
        <translation>de: Tedesco</translation>
    </message>
    <message>
        <source>fr: French</source>
        <translation>fr: Francese</translation>
    </message>
    <message>
        <source>it: Italian</source>
        <translation>it: Italiano</translation>
    </message>
    <message>
        <source>es: Spanish</source>
        <translation>es: Spagnolo</translation>
    </message>
    <message>
        <source>nl: Dutch</source>
        <translation>nl: Olandese</translation>
    </message>
    <message>
        <source>pt: Portuguese</source>
        <translation>pt: Portoghese</translation>
    </message>
    <message>
        <source>br: Portuguese (Brazil)</source>
        <translation>br: Portoghese (Brasile)</translation>
    </message>
    <message>
        <source>se: Swedish</source>
        <translation>se: Svedese</translation>
    </message>
    <message>
        <source>da: Danish</source>
        <translation>da: Danese</translation>
    </message>
    <message>
        <source>fi: Finnish</source>
        <translation>fi: Finlandese</translation>
    </message>
    <message>
        <source>nb: Norwegian</source>
        <translation>nb: Norvegese</translation>
    </message>
    <message>
        <source>pl: Polish</source>
        <translation>pl: Polacco</translation>
    </message>
    <message>
        <source>cs: Czech</source>
        <translation>cs: Ceco</translation>
    </message>
    <message>
        <source>hu: Hungarian</source>
        <translation>hu: Ungherese</translation>
    </message>
    <message>
        <source>ru: Russian</source>
        <translation>ru: Russo</translation>
    </message>
    <message>
        <source>el: Greek</source>
        <translation>el: Greco</translation>
    </message>
    <message>
        <source>he: Hebrew</source>
        <translation>he: Ebraico</translation>
    </message>
    <message>
        <source>ja: Japanese</source>
        <translation>ja: Giapponese</translation>
    </message>
    <message>
        <source>ko: Korean</source>
        <translation>ko: Coreano</translation>
    </message>
    <message>
        <source>zh: Chinese</source>
        <translation>zh: Cinese</translation>
    </message>
    <message>
        <source>the game&apos;s language, for a game that comes in several</source>
        <translation>la lingua del gioco, per un gioco disponibile in più lingue</translation>
    </message>
    <message>
        <source>L&amp;anguage:</source>
        <extracomment>the game&apos;s language (not the window&apos;s)</extracomment>
        <translation>&amp;Lingua:</translation>
    </message>
    <message>
        <source>Gra&amp;phics mode:</source>
        <translation>Modalità &amp;grafica:</translation>
    </message>
    <message>
        <source>Show s&amp;ubtitles</source>
        <translation>Mostra i &amp;sottotitoli</translation>
    </message>
    <message>
        <source>Please type the game id, as ScummVM&apos;s --detect names the game.</source>
        <extracomment>&quot;--detect&quot; stays as it is</extracomment>
        <translation>Immettere l&apos;ID del gioco, come lo chiama --detect di ScummVM.</translation>
    </message>
    <message>
        <source>ScummVM cannot take this game id: %1</source>
        <translation>ScummVM non accetta questo ID del gioco: %1</translation>
    </message>
    <message>
        <source>ScummVM cannot take this setting: %1</source>
        <translation>ScummVM non accetta questa impostazione: %1</translation>
    </message>
</context>
<context>
    <name>GameInfoDialog</name>
    <message>
        <source>under 1 min</source>
        <extracomment>a time played: less than a minute</extracomment>
        <translation>meno di 1 min</translation>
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
        <translation>Mai giocato</translation>
    </message>
    <message>
        <source>Played once</source>
        <translation>Giocato una volta</translation>
    </message>
    <message>
        <source>Played once, last on %1</source>
        <extracomment>%1 is the date and time of the last start</extracomment>
        <translation>Giocato una volta, il %1</translation>
    </message>
    <message numerus="yes">
        <source>Played %n times</source>
        <translation>
            <numerusform>Giocato %n volta</numerusform>
            <numerusform>Giocato %n volte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Played %n times, last on %1</source>
        <extracomment>%1 is the date and time of the last start</extracomment>
        <translation>
            <numerusform>Giocato %n volta, il %1</numerusform>
            <numerusform>Giocato %n volte, l&apos;ultima il %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, at least %2 in all</source>
        <extracomment>%1 says how often (and when last) the game was played, %2 the least time played in all</extracomment>
        <translation>%1, almeno %2 in totale</translation>
    </message>
    <message>
        <source>%1, %2 in all</source>
        <extracomment>%1 says how often (and when last) the game was played, %2 the time played in all</extracomment>
        <translation>%1, %2 in totale</translation>
    </message>
    <message>
        <source>Game Info</source>
        <translation>Informazioni sul gioco</translation>
    </message>
    <message>
        <source>&amp;Genre:</source>
        <translation>&amp;Genere:</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;Anno:</translation>
    </message>
    <message>
        <source>&amp;Developer:</source>
        <extracomment>the company or person who made the game</extracomment>
        <translation>&amp;Sviluppatore:</translation>
    </message>
    <message>
        <source>&amp;Publisher:</source>
        <translation>&amp;Editore:</translation>
    </message>
    <message>
        <source>&amp;Series:</source>
        <extracomment>the series of games this one belongs to</extracomment>
        <translation>Se&amp;rie:</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>no rating given</extracomment>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>&amp;Rating:</source>
        <extracomment>the user&apos;s rating of the game, 1 to 5 stars</extracomment>
        <translation>&amp;Valutazione:</translation>
    </message>
    <message>
        <source>&amp;Favourite</source>
        <extracomment>a game the user marked as one of their favourites</extracomment>
        <translation>&amp;Preferito</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Note:</translation>
    </message>
    <message>
        <source>Play &amp;history:</source>
        <translation>&amp;Cronologia di gioco:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Game Info - %1</source>
        <extracomment>the window&apos;s title; %1 is the entry&apos;s name</extracomment>
        <translation>Informazioni sul gioco - %1</translation>
    </message>
</context>
<context>
    <name>GroupTabBar</name>
    <message>
        <source>Groups</source>
        <extracomment>The name a screen reader gives the group tabs.</extracomment>
        <translation>Gruppi</translation>
    </message>
</context>
<context>
    <name>ImportCommands</name>
    <message>
        <source>Import cancelled.</source>
        <translation>Importazione annullata.</translation>
    </message>
    <message>
        <source>Only the archives are installed; drop the other files on their own.</source>
        <translation>Vengono installati solo gli archivi; trascinare gli altri file separatamente.</translation>
    </message>
    <message>
        <source>Only DOS programs (.exe, .com, .bat) and archives (.zip, .7z, .rar, .lha) can be added.</source>
        <translation>Si possono aggiungere solo programmi DOS (.exe, .com, .bat) e archivi (.zip, .7z, .rar, .lha).</translation>
    </message>
    <message>
        <source>Choose the folder to import DOS programs from:</source>
        <translation>Scegliere la cartella da cui importare i programmi DOS:</translation>
    </message>
    <message>
        <source>Archives (*.zip *.7z *.rar *.lha *.lzh *.arj *.tar *.tar.gz *.tgz *.tar.bz2 *.tar.xz);;All files (*)</source>
        <extracomment>A file dialog&apos;s filters: only the words are translated, the patterns in brackets and &quot;;;&quot; stay.</extracomment>
        <translation>Archivi (*.zip *.7z *.rar *.lha *.lzh *.arj *.tar *.tar.gz *.tgz *.tar.bz2 *.tar.xz);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import Programs</source>
        <translation>Importa programmi</translation>
    </message>
    <message numerus="yes">
        <source>%n program found. Tick the ones to add; double-click a name or a program to change it.</source>
        <translation>
            <numerusform>%n programma trovato. Spuntarlo per aggiungerlo; fare doppio clic sul nome o sul programma per modificarlo.</numerusform>
            <numerusform>%n programmi trovati. Spuntare quelli da aggiungere; fare doppio clic su un nome o su un programma per modificarlo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n programs found. Tick the ones to add; double-click a name or a program to change it.</source>
        <translation>
            <numerusform>%n programma trovato. Spuntarlo per aggiungerlo; fare doppio clic sul nome o sul programma per modificarlo.</numerusform>
            <numerusform>%n programmi trovati. Spuntare quelli da aggiungere; fare doppio clic su un nome o su un programma per modificarlo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>a column header: the entry&apos;s name</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Program</source>
        <extracomment>a column header: the program file the entry runs</extracomment>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Folder</source>
        <extracomment>a column header: the folder the program was found in</extracomment>
        <translation>Cartella</translation>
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
        <translation>Gioco GOG</translation>
    </message>
    <message>
        <source>GOG tool</source>
        <extracomment>a tool that comes with a GOG game (a set-up program, an editor)</extracomment>
        <translation>Strumento GOG</translation>
    </message>
    <message>
        <source>Archive</source>
        <extracomment>an archive to unpack</extracomment>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>Unpacked into the games folder; then the programs found in it are offered</source>
        <translation>Viene estratto nella cartella dei giochi; poi vengono proposti i programmi trovati al suo interno</translation>
    </message>
    <message>
        <source>Runs with the DOSBox settings and start lines of its GOG folder</source>
        <translation>Viene eseguito con le impostazioni DOSBox e le righe di avvio della sua cartella GOG</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleziona &amp;tutto</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>&amp;Deseleziona tutto</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Gruppo:</translation>
    </message>
    <message>
        <source>the program you chose</source>
        <extracomment>why the program was chosen in its folder (the Why column)</extracomment>
        <translation>il programma scelto</translation>
    </message>
    <message>
        <source>from the GOG game&apos;s info file</source>
        <translation>dal file info del gioco GOG</translation>
    </message>
    <message>
        <source>the game&apos;s own start file</source>
        <extracomment>a batch file at the top of the game&apos;s folder that starts one of its programs</extracomment>
        <translation>il file di avvio del gioco</translation>
    </message>
    <message>
        <source>the only program</source>
        <translation>l&apos;unico programma</translation>
    </message>
    <message>
        <source>named like its folder</source>
        <translation>con il nome della sua cartella</translation>
    </message>
    <message>
        <source>its main data file, for ScummVM</source>
        <translation>il file di dati principale, per ScummVM</translation>
    </message>
    <message>
        <source>an archive to install</source>
        <translation>un archivio da installare</translation>
    </message>
    <message>
        <source>the largest .EXE</source>
        <extracomment>the program was the largest file of its kind in the folder; &quot;.EXE&quot; and &quot;.COM&quot; stay as they are</extracomment>
        <translation>il file .EXE più grande</translation>
    </message>
    <message>
        <source>the largest .COM, no .EXE</source>
        <translation>il file .COM più grande, nessun .EXE</translation>
    </message>
    <message>
        <source>the largest batch file</source>
        <translation>il file batch più grande</translation>
    </message>
    <message>
        <source>Runs in ScummVM as %1 (%2); double-click to run it in DOSBox</source>
        <extracomment>%1 is ScummVM&apos;s short name of the game, %2 ScummVM&apos;s description of it</extracomment>
        <translation>Viene eseguito in ScummVM come %1 (%2); fare doppio clic per eseguirlo in DOSBox</translation>
    </message>
    <message>
        <source>Runs in DOSBox; ScummVM knows it as %1 (double-click to choose)</source>
        <extracomment>%1 is ScummVM&apos;s short name of the game</extracomment>
        <translation>Viene eseguito in DOSBox; ScummVM lo riconosce come %1 (doppio clic per sceglierlo)</translation>
    </message>
</context>
<context>
    <name>LibraryColumns</name>
    <message>
        <source>Genre</source>
        <translation>Genere</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>A column title: the year a game came out.</extracomment>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Sviluppatore</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Editore</translation>
    </message>
    <message>
        <source>Series</source>
        <extracomment>A column title: the series of games a game belongs to.</extracomment>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Rating</source>
        <extracomment>A column title: the user&apos;s rating of a game, 1 to 5.</extracomment>
        <translation>Valutazione</translation>
    </message>
    <message>
        <source>Favourite</source>
        <extracomment>A column title: &quot;Yes&quot; where a game is one of the user&apos;s favourites.</extracomment>
        <translation>Preferito</translation>
    </message>
    <message>
        <source>Times Played</source>
        <extracomment>A column title: how many times a game was played.</extracomment>
        <translation>Partite</translation>
    </message>
    <message>
        <source>Last Played</source>
        <extracomment>A column title: the date and time a game was last played.</extracomment>
        <translation>Ultima partita</translation>
    </message>
    <message>
        <source>Play Time</source>
        <extracomment>A column title: how long a game was played in all, hours and minutes.</extracomment>
        <translation>Tempo di gioco</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>The Favourite column of a game that is one of the user&apos;s favourites.</extracomment>
        <translation>Sì</translation>
    </message>
</context>
<context>
    <name>LibraryImportDialog</name>
    <message>
        <source>Import Library</source>
        <translation>Importa libreria</translation>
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
        <translation>opzioni DOSBox</translation>
    </message>
    <message>
        <source>game details</source>
        <translation>dettagli del gioco</translation>
    </message>
    <message>
        <source>play history</source>
        <translation>cronologia di gioco</translation>
    </message>
    <message>
        <source>cover</source>
        <extracomment>a picture of the game&apos;s box</extracomment>
        <translation>copertina</translation>
    </message>
    <message>
        <source>screenshot</source>
        <translation>screenshot</translation>
    </message>
    <message numerus="yes">
        <source>%n game imported from %1.</source>
        <extracomment>%1 is the other launcher&apos;s name</extracomment>
        <translation>
            <numerusform>%n gioco importato da %1.</numerusform>
            <numerusform>%n giochi importati da %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games imported from %1.</source>
        <extracomment>%1 is the other launcher&apos;s name</extracomment>
        <translation>
            <numerusform>%n gioco importato da %1.</numerusform>
            <numerusform>%n giochi importati da %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n game imported from %1. Stopped: %2 not imported.</source>
        <extracomment>the import was stopped: %1 is the other launcher&apos;s name, %2 how many games were not imported</extracomment>
        <translation>
            <numerusform>%n gioco importato da %1. Importazione interrotta, giochi non importati: %2.</numerusform>
            <numerusform>%n giochi importati da %1. Importazione interrotta, giochi non importati: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games imported from %1. Stopped: %2 not imported.</source>
        <extracomment>the import was stopped: %1 is the other launcher&apos;s name, %2 how many games were not imported</extracomment>
        <translation>
            <numerusform>%n gioco importato da %1. Importazione interrotta, giochi non importati: %2.</numerusform>
            <numerusform>%n giochi importati da %1. Importazione interrotta, giochi non importati: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the games&apos; options, details and pictures...</source>
        <translation>Scrittura di opzioni, dettagli e immagini dei giochi...</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>a button: stops the import after the game being written</extracomment>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Import Library</source>
        <translation>Importa libreria</translation>
    </message>
    <message>
        <source>Some of what the games bring could not be saved:
%1</source>
        <translation>Non è stato possibile salvare una parte dei dati dei giochi:
%1</translation>
    </message>
</context>
<context>
    <name>LibraryPage</name>
    <message>
        <source>options</source>
        <extracomment>what a game brings (the Brings column): its DOSBox options</extracomment>
        <translation>opzioni</translation>
    </message>
    <message>
        <source>images</source>
        <extracomment>what a game brings: CD or floppy images</extracomment>
        <translation>immagini</translation>
    </message>
    <message>
        <source>cover</source>
        <extracomment>what a game brings: a picture of its box</extracomment>
        <translation>copertina</translation>
    </message>
    <message numerus="yes">
        <source>%n screenshot</source>
        <translation>
            <numerusform>%n screenshot</numerusform>
            <numerusform>%n screenshot</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n screenshots</source>
        <translation>
            <numerusform>%n screenshot</numerusform>
            <numerusform>%n screenshot</numerusform>
        </translation>
    </message>
    <message>
        <source>manual</source>
        <extracomment>what a game brings: its manual</extracomment>
        <translation>manuale</translation>
    </message>
    <message>
        <source>details</source>
        <extracomment>what a game brings: its genre, year, makers and so on</extracomment>
        <translation>dettagli</translation>
    </message>
    <message>
        <source>plays</source>
        <extracomment>what a game brings: how often and how long it was played</extracomment>
        <translation>partite</translation>
    </message>
    <message>
        <source>Library &amp;folder:</source>
        <translation>&amp;Cartella della libreria:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Sfoglia...</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <extracomment>a button: read the library in the folder</extracomment>
        <translation>&amp;Leggi</translation>
    </message>
    <message>
        <source>Reading the library...</source>
        <translation>Lettura della libreria...</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>A&amp;nnulla</translation>
    </message>
    <message>
        <source>&amp;Games:</source>
        <translation>&amp;Giochi:</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>a column header: the game&apos;s name</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Group</source>
        <extracomment>a column header: the group the game goes into</extracomment>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Program</source>
        <extracomment>a column header: the game&apos;s program file</extracomment>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Brings</source>
        <extracomment>a column header: what the game brings besides its program (options, cover, details...)</extracomment>
        <translation>Include</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>a column header: a note on the game (already in the catalog)</extracomment>
        <translation>Nota</translation>
    </message>
    <message>
        <source>&amp;Not brought over:</source>
        <translation>Non impor&amp;tato:</translation>
    </message>
    <message>
        <source>Choose the library&apos;s folder, then Read.</source>
        <translation>Scegliere la cartella della libreria, quindi premere Leggi.</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importa</translation>
    </message>
    <message>
        <source>Choose the folder of the %1 library:</source>
        <extracomment>%1 is the name of the other launcher, as in the dialog&apos;s list</extracomment>
        <translation>Scegliere la cartella della libreria di %1:</translation>
    </message>
    <message>
        <source>The library could not be read: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Impossibile leggere la libreria: %1</translation>
    </message>
    <message>
        <source>The library could not be read.</source>
        <translation>Impossibile leggere la libreria.</translation>
    </message>
    <message>
        <source>Reading cancelled.</source>
        <translation>Lettura annullata.</translation>
    </message>
    <message>
        <source>(current group)</source>
        <extracomment>the Group column of a game with no group: it goes into the group shown in the window</extracomment>
        <translation>(gruppo corrente)</translation>
    </message>
    <message>
        <source>already in the catalog</source>
        <translation>già nel catalogo</translation>
    </message>
    <message numerus="yes">
        <source>%n game found</source>
        <translation>
            <numerusform>%n gioco trovato</numerusform>
            <numerusform>%n giochi trovati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games found</source>
        <translation>
            <numerusform>%n gioco trovato</numerusform>
            <numerusform>%n giochi trovati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ticked</source>
        <extracomment>how many of the games found are ticked</extracomment>
        <translation>
            <numerusform>%n selezionato</numerusform>
            <numerusform>%n selezionati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problem</source>
        <translation>
            <numerusform>%n problema</numerusform>
            <numerusform>%n problemi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problems</source>
        <translation>
            <numerusform>%n problema</numerusform>
            <numerusform>%n problemi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the catalog</source>
        <translation>
            <numerusform>%n già nel catalogo</numerusform>
            <numerusform>%n già nel catalogo</numerusform>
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
        <translation>&amp;Aggiungi nuova voce...</translation>
    </message>
    <message>
        <source>Add New Entry</source>
        <translation>Aggiungi nuova voce</translation>
    </message>
    <message>
        <source>Add a new application entry</source>
        <translation>Aggiunge una nuova voce al catalogo</translation>
    </message>
    <message>
        <source>&amp;Edit Entry...</source>
        <translation>&amp;Modifica voce...</translation>
    </message>
    <message>
        <source>Edit Entry</source>
        <translation>Modifica voce</translation>
    </message>
    <message>
        <source>Edit the application entry</source>
        <translation>Modifica la voce selezionata</translation>
    </message>
    <message>
        <source>&amp;Delete Entry</source>
        <translation>&amp;Elimina voce</translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Elimina voce</translation>
    </message>
    <message>
        <source>Delete the application entry</source>
        <translation>Elimina la voce selezionata</translation>
    </message>
    <message>
        <source>DOSBox &amp;Options...</source>
        <translation>&amp;Opzioni DOSBox...</translation>
    </message>
    <message>
        <source>DOSBox Options</source>
        <translation>Opzioni DOSBox</translation>
    </message>
    <message>
        <source>Set the DOSBox options of the application entry</source>
        <translation>Imposta le opzioni DOSBox della voce selezionata</translation>
    </message>
    <message>
        <source>Game &amp;Info...</source>
        <translation>Informazioni sul &amp;gioco...</translation>
    </message>
    <message>
        <source>Game Info</source>
        <translation>Informazioni sul gioco</translation>
    </message>
    <message>
        <source>Edit the genre, year, rating and notes of the application entry</source>
        <translation>Modifica genere, anno, valutazione e note della voce selezionata</translation>
    </message>
    <message>
        <source>Sa&amp;ved Games...</source>
        <translation>Sal&amp;vataggi...</translation>
    </message>
    <message>
        <source>Saved Games</source>
        <translation>Salvataggi</translation>
    </message>
    <message>
        <source>Show the snapshots of the saved games of the application entry</source>
        <translation>Mostra le istantanee dei salvataggi della voce selezionata</translation>
    </message>
    <message>
        <source>&amp;Favourite</source>
        <extracomment>A command with a check mark: the selected entry is one of the user&apos;s favourite games.</extracomment>
        <translation>Pre&amp;ferito</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Preferito</translation>
    </message>
    <message>
        <source>Mark the application entry as a favourite, or remove the mark</source>
        <translation>Aggiunge la voce selezionata ai preferiti o la toglie</translation>
    </message>
    <message>
        <source>&amp;Run Application</source>
        <extracomment>The command that starts the selected program (a verb).</extracomment>
        <translation>Esegui &amp;programma</translation>
    </message>
    <message>
        <source>Run Application</source>
        <translation>Esegui programma</translation>
    </message>
    <message>
        <source>Run the selected application</source>
        <translation>Esegue il programma selezionato</translation>
    </message>
    <message>
        <source>Lar&amp;ge Icons</source>
        <extracomment>A view style of the list of programs.</extracomment>
        <translation>Icone &amp;grandi</translation>
    </message>
    <message>
        <source>Large Icons</source>
        <translation>Icone grandi</translation>
    </message>
    <message>
        <source>Use large icons for the applications list</source>
        <translation>Usa icone grandi per l&apos;elenco dei programmi</translation>
    </message>
    <message>
        <source>S&amp;mall Icons</source>
        <extracomment>A view style of the list of programs.</extracomment>
        <translation>Icone &amp;piccole</translation>
    </message>
    <message>
        <source>Small Icons</source>
        <translation>Icone piccole</translation>
    </message>
    <message>
        <source>Use small icons for the applications list</source>
        <translation>Usa icone piccole per l&apos;elenco dei programmi</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <extracomment>A view style of the list of programs: names in columns.</extracomment>
        <translation>&amp;Elenco</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Show applications in a list</source>
        <translation>Mostra i programmi in un elenco</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <extracomment>A view style of the list of programs: a table with a column for each detail.</extracomment>
        <translation>&amp;Dettagli</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Show detailed information about applications</source>
        <translation>Mostra informazioni dettagliate sui programmi</translation>
    </message>
    <message>
        <source>Edit &amp;Group Name...</source>
        <translation>&amp;Rinomina gruppo...</translation>
    </message>
    <message>
        <source>Edit Group Name</source>
        <translation>Rinomina gruppo</translation>
    </message>
    <message>
        <source>Edit the name of the current group</source>
        <translation>Modifica il nome del gruppo corrente</translation>
    </message>
    <message>
        <source>Dele&amp;te Group</source>
        <translation>Elimina gr&amp;uppo</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Elimina gruppo</translation>
    </message>
    <message>
        <source>Delete the current group completely with all of its items</source>
        <translation>Elimina il gruppo corrente con tutte le sue voci</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Impostazioni...</translation>
    </message>
    <message>
        <source>Define the program settings</source>
        <translation>Definisce le impostazioni del programma</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation>Chiude il programma</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <extracomment>View menu: shows or hides the tool bar (a check mark).</extracomment>
        <translation>&amp;Barra degli strumenti</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Mostra o nasconde la barra degli strumenti</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <extracomment>View menu: shows or hides the status bar (a check mark).</extracomment>
        <translation>Barra di &amp;stato</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Mostra o nasconde la barra di stato</translation>
    </message>
    <message>
        <source>&amp;Pictures</source>
        <extracomment>View menu: shows or hides the pane of the selected entry&apos;s cover and screenshots (a check mark).</extracomment>
        <translation>&amp;Immagini</translation>
    </message>
    <message>
        <source>Show or hide the cover and screenshots of the selected entry</source>
        <translation>Mostra o nasconde la copertina e gli screenshot della voce selezionata</translation>
    </message>
    <message>
        <source>&amp;Open Manual</source>
        <translation>Apri &amp;manuale</translation>
    </message>
    <message>
        <source>Open a user manual for the selected application</source>
        <translation>Apre il manuale utente del programma selezionato</translation>
    </message>
    <message>
        <source>Run DOSBox in the default state</source>
        <translation>Esegue DOSBox con la configurazione predefinita</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>Help menu: opens the user&apos;s guide.</extracomment>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>Display the table of contents for the program help</source>
        <translation>Mostra il sommario della guida del programma</translation>
    </message>
    <message>
        <source>&amp;Velmora Software Home Page</source>
        <extracomment>&quot;Velmora Software&quot; is the company&apos;s name.</extracomment>
        <translation>Sito web di &amp;Velmora Software</translation>
    </message>
    <message>
        <source>Visit the company&apos;s home page</source>
        <translation>Visita il sito web dell&apos;azienda</translation>
    </message>
    <message>
        <source>&amp;Quorvane Home Page</source>
        <extracomment>&quot;Quorvane&quot; is the program&apos;s name.</extracomment>
        <translation>Sito web di &amp;Quorvane</translation>
    </message>
    <message>
        <source>Visit the program home page</source>
        <translation>Visita il sito web del programma</translation>
    </message>
    <message>
        <source>&amp;About Quorvane</source>
        <extracomment>&quot;Quorvane&quot; is the program&apos;s name.</extracomment>
        <translation>&amp;Informazioni su Quorvane</translation>
    </message>
    <message>
        <source>Display the program information, version number, and copyright</source>
        <translation>Mostra le informazioni sul programma, il numero di versione e il copyright</translation>
    </message>
    <message>
        <source>&amp;Hide Toolbar</source>
        <translation>&amp;Nascondi barra degli strumenti</translation>
    </message>
    <message>
        <source>Hide the toolbar</source>
        <translation>Nasconde la barra degli strumenti</translation>
    </message>
    <message>
        <source>&amp;Filter Entries</source>
        <extracomment>Shows only the entries that hold a text typed in the filter field.</extracomment>
        <translation>&amp;Filtra voci</translation>
    </message>
    <message>
        <source>Filter Entries</source>
        <translation>Filtra voci</translation>
    </message>
    <message>
        <source>Show the entries of all groups that contain a text</source>
        <translation>Mostra le voci di tutti i gruppi che contengono un testo</translation>
    </message>
    <message>
        <source>&amp;Import Folder...</source>
        <translation>&amp;Importa cartella...</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Importa cartella</translation>
    </message>
    <message>
        <source>Add the DOS programs found in a folder and its subfolders</source>
        <translation>Aggiunge i programmi DOS trovati in una cartella e nelle sue sottocartelle</translation>
    </message>
    <message>
        <source>Import &amp;Library...</source>
        <translation>Importa &amp;libreria...</translation>
    </message>
    <message>
        <source>Import Library</source>
        <translation>Importa libreria</translation>
    </message>
    <message>
        <source>Add the games of another launcher&apos;s library with their settings, details and pictures</source>
        <translation>Aggiunge i giochi della libreria di un altro launcher con le loro impostazioni, i dettagli e le immagini</translation>
    </message>
    <message>
        <source>Install from &amp;Archive...</source>
        <translation>Installa da &amp;archivio...</translation>
    </message>
    <message>
        <source>Install from Archive</source>
        <translation>Installa da archivio</translation>
    </message>
    <message>
        <source>Unpack games that come as archives (ZIP, 7z, RAR, LHA) into the games folder and add their programs</source>
        <translation>Estrae nella cartella dei giochi i giochi distribuiti come archivi (ZIP, 7z, RAR, LHA) e ne aggiunge i programmi</translation>
    </message>
    <message>
        <source>Find &amp;Missing Programs...</source>
        <translation>Trova programmi &amp;mancanti...</translation>
    </message>
    <message>
        <source>Find Missing Programs</source>
        <translation>Trova programmi mancanti</translation>
    </message>
    <message>
        <source>Find the programs of a catalog made on another machine by pointing one of them to its place here</source>
        <translation>Ritrova i programmi di un catalogo creato su un altro computer indicando la posizione di uno di essi su questo</translation>
    </message>
    <message>
        <source>&amp;Favourites</source>
        <extracomment>The filter field&apos;s menu: shows the favourite entries.</extracomment>
        <translation>&amp;Preferiti</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Show the favourite entries of all groups (is:favourite)</source>
        <extracomment>&quot;is:favourite&quot; is what the filter field is given: keep it as it is.</extracomment>
        <translation>Mostra le voci preferite di tutti i gruppi (is:favourite)</translation>
    </message>
    <message>
        <source>Recently Pla&amp;yed</source>
        <extracomment>The filter field&apos;s menu: shows the entries that were played, the last played first.</extracomment>
        <translation>&amp;Giocati di recente</translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation>Giocati di recente</translation>
    </message>
    <message>
        <source>Show the entries of all groups that were played (is:played)</source>
        <extracomment>&quot;is:played&quot; is what the filter field is given: keep it as it is.</extracomment>
        <translation>Mostra le voci di tutti i gruppi già giocate (is:played)</translation>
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
        <source>&amp;View</source>
        <extracomment>The menu bar&apos;s menu of the view styles, bars and panes.</extracomment>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <extracomment>The menu bar&apos;s menu of the commands that start programs.</extracomment>
        <translation>&amp;Esegui</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The catalog file does not hold every change made in this window yet.</source>
        <translation>Il file del catalogo non contiene ancora tutte le modifiche fatte in questa finestra.</translation>
    </message>
    <message>
        <source>Catalog reloaded: changed on disk.</source>
        <translation>Catalogo ricaricato: modificato su disco.</translation>
    </message>
    <message>
        <source>The catalog file was changed on disk but does not read whole; it is left as it is until it does.</source>
        <translation>Il file del catalogo è stato modificato su disco ma non si legge per intero; viene lasciato com&apos;è finché non sarà leggibile.</translation>
    </message>
    <message>
        <source>The catalog could not be saved: %1. Your changes are kept in this window and will be saved when it becomes possible.</source>
        <translation>Impossibile salvare il catalogo: %1. Le modifiche restano in questa finestra e verranno salvate non appena possibile.</translation>
    </message>
    <message>
        <source>Changes not saved</source>
        <translation>Modifiche non salvate</translation>
    </message>
</context>
<context>
    <name>MissingPrograms</name>
    <message>
        <source>The places of this machine&apos;s folders could not be written to &quot;%1&quot;: %2.</source>
        <translation>Impossibile scrivere in &quot;%1&quot; le posizioni delle cartelle di questo computer: %2.</translation>
    </message>
    <message>
        <source>Every program of the catalog is where its entry says.</source>
        <translation>Tutti i programmi del catalogo si trovano dove indicano le rispettive voci.</translation>
    </message>
</context>
<context>
    <name>MissingProgramsDialog</name>
    <message>
        <source>Find Missing Programs</source>
        <translation>Trova programmi mancanti</translation>
    </message>
    <message>
        <source>These entries&apos; programs are not where the catalog says. Point one of them to its place on this machine: the others in the same folders are found by the same change.</source>
        <translation>I programmi di queste voci non si trovano dove indica il catalogo. Indicare la posizione di uno di essi su questo computer: gli altri nelle stesse cartelle vengono ritrovati con la stessa modifica.</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column titles: the entry&apos;s name, its program as the catalog says, the program found on this machine.</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Found Here</source>
        <translation>Trovato qui</translation>
    </message>
    <message>
        <source>&amp;Point to Its Place...</source>
        <translation>&amp;Indica posizione...</translation>
    </message>
    <message>
        <source>&amp;Rewrite Paths</source>
        <translation>&amp;Riscrivi percorsi</translation>
    </message>
    <message>
        <source>&amp;Keep for This Machine</source>
        <translation>&amp;Mantieni per questo computer</translation>
    </message>
    <message>
        <source>Write the programs&apos; places here into the catalog</source>
        <translation>Scrive nel catalogo le posizioni dei programmi su questo computer</translation>
    </message>
    <message>
        <source>Keep the change in this machine&apos;s own file, so that a catalog shared with another machine works on both</source>
        <translation>Conserva la modifica in un file proprio di questo computer, così un catalogo condiviso con un altro computer funziona su entrambi</translation>
    </message>
    <message>
        <source>DOS Programs (*.exe *.com *.bat *.EXE *.COM *.BAT);;All Files (*)</source>
        <extracomment>A file dialog&apos;s filters: only the words are translated, the patterns in brackets and &quot;;;&quot; stay.</extracomment>
        <translation>Programmi DOS (*.exe *.com *.bat *.EXE *.COM *.BAT);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not another place of &quot;%2&quot;: the file names differ.</source>
        <translation>&quot;%1&quot; non è un&apos;altra posizione di &quot;%2&quot;: i nomi dei file sono diversi.</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is &quot;%2&quot; here: %3 of %n missing programs are found.</source>
        <extracomment>%1 is a folder as the catalog names it, %2 the same folder on this machine.</extracomment>
        <translation>
            <numerusform>Qui &quot;%1&quot; è &quot;%2&quot;: trovati %3 su %n programma mancante.</numerusform>
            <numerusform>Qui &quot;%1&quot; è &quot;%2&quot;: trovati %3 su %n programmi mancanti.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PicturesPane</name>
    <message>
        <source>No pictures for this entry.

Drop a picture here or choose Set Cover... to give it a cover. Screenshots taken in DOSBox (Ctrl+F5) show here.</source>
        <extracomment>&quot;Set Cover...&quot; is the button under this text.</extracomment>
        <translation>Nessuna immagine per questa voce.

Trascinare qui un&apos;immagine o scegliere Imposta copertina... per assegnarle una copertina. Gli screenshot catturati in DOSBox (Ctrl+F5) compaiono qui.</translation>
    </message>
    <message>
        <source>Set Cover...</source>
        <translation>Imposta copertina...</translation>
    </message>
    <message>
        <source>Choose a picture as the cover of the selected entry</source>
        <translation>Sceglie un&apos;immagine come copertina della voce selezionata</translation>
    </message>
    <message>
        <source>Cover</source>
        <extracomment>The caption of the entry&apos;s cover picture among its screenshots.</extracomment>
        <translation>Copertina</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture Quorvane can show.</source>
        <translation>&quot;%1&quot; non è un&apos;immagine che Quorvane può mostrare.</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.PNG *.JPG *.JPEG *.BMP *.GIF);;All Files (*)</source>
        <extracomment>A file dialog&apos;s filters: only the words are translated, the patterns in brackets and &quot;;;&quot; stay.</extracomment>
        <translation>Immagini (*.png *.jpg *.jpeg *.bmp *.gif *.PNG *.JPG *.JPEG *.BMP *.GIF);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Played once, last %1</source>
        <extracomment>Under the pictures: how often the entry was played; %1 is the date and time of the last play.</extracomment>
        <translation>Giocato una volta, il %1</translation>
    </message>
    <message numerus="yes">
        <source>Played %n times, last %1</source>
        <translation>
            <numerusform>Giocato %n volta, il %1</numerusform>
            <numerusform>Giocato %n volte, l&apos;ultima il %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayRecorder</name>
    <message>
        <source>A game is running.</source>
        <extracomment>The status bar while a game runs that was started before this window (its name unknown).</extracomment>
        <translation>Un gioco è in esecuzione.</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <extracomment>The status bar while a game runs: %1 is its name.</extracomment>
        <translation>%1 è in esecuzione.</translation>
    </message>
    <message numerus="yes">
        <source>%n games are running.</source>
        <translation>
            <numerusform>%n gioco in esecuzione.</numerusform>
            <numerusform>%n giochi in esecuzione.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Processes</name>
    <message>
        <source>The program could not be started</source>
        <translation>Impossibile avviare il programma</translation>
    </message>
    <message>
        <source>Timed out: the program did not end within %1 seconds and was stopped</source>
        <extracomment>%1 is a number of seconds (&quot;1.5&quot;).</extracomment>
        <translation>Tempo scaduto: il programma non è terminato entro %1 secondi ed è stato fermato</translation>
    </message>
</context>
<context>
    <name>ProgramImport</name>
    <message>
        <source>Looking for DOS programs...</source>
        <translation>Ricerca dei programmi DOS...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Importa cartella</translation>
    </message>
    <message numerus="yes">
        <source>Looking for DOS programs...
%1 folders, %n programs found</source>
        <extracomment>%1 is the number of folders searched so far, %n the number of programs found in them</extracomment>
        <translation>
            <numerusform>Ricerca dei programmi DOS...
Cartelle esaminate: %1, programmi trovati: %n</numerusform>
            <numerusform>Ricerca dei programmi DOS...
Cartelle esaminate: %1, programmi trovati: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramScanJob</name>
    <message>
        <source>The search for DOS programs failed: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>La ricerca dei programmi DOS non è riuscita: %1</translation>
    </message>
    <message>
        <source>The search for DOS programs failed.</source>
        <translation>La ricerca dei programmi DOS non è riuscita.</translation>
    </message>
</context>
<context>
    <name>SavedGames</name>
    <message>
        <source>The saved games of %1 could not be kept: %2</source>
        <translation>Impossibile conservare i salvataggi di %1: %2</translation>
    </message>
    <message>
        <source>Old saved games of %1 could not be removed: %2</source>
        <translation>Impossibile rimuovere i vecchi salvataggi di %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Saved games of %1: %2 has more than %n files and was not kept.</source>
        <extracomment>%1 is the entry&apos;s name, %2 a folder.</extracomment>
        <translation>
            <numerusform>Salvataggi di %1: %2 contiene più di %n file e non è stata conservata.</numerusform>
            <numerusform>Salvataggi di %1: %2 contiene più di %n file e non è stata conservata.</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved games of %1: %2 was not kept (too large, or a name a snapshot cannot hold).</source>
        <extracomment>%1 is the entry&apos;s name, %2 a file.</extracomment>
        <translation>Salvataggi di %1: %2 non è stato conservato (troppo grande, o con un nome che un&apos;istantanea non può contenere).</translation>
    </message>
    <message>
        <source>%1 is running. Saved games can be restored once it has ended.</source>
        <translation>%1 è in esecuzione. I salvataggi si potranno ripristinare quando sarà terminato.</translation>
    </message>
    <message>
        <source>Put the saved games of %1 back as they were then? The files they replace are kept as a snapshot of their own.</source>
        <translation>Ripristinare i salvataggi di %1 com&apos;erano allora? I file che vengono sostituiti sono conservati in un&apos;istantanea a parte.</translation>
    </message>
    <message>
        <source>The saved games could not be restored: %1</source>
        <translation>Impossibile ripristinare i salvataggi: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file was restored.</source>
        <translation>
            <numerusform>%n file ripristinato.</numerusform>
            <numerusform>%n file ripristinati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were restored.</source>
        <translation>
            <numerusform>%n file ripristinato.</numerusform>
            <numerusform>%n file ripristinati.</numerusform>
        </translation>
    </message>
    <message>
        <source>The files they replaced were kept as a snapshot.</source>
        <translation>I file sostituiti sono stati conservati in un&apos;istantanea.</translation>
    </message>
    <message numerus="yes">
        <source>%n files of folders this entry no longer mounts were left out.</source>
        <translation>
            <numerusform>%n file di cartelle che questa voce non monta più è stato tralasciato.</numerusform>
            <numerusform>%n file di cartelle che questa voce non monta più sono stati tralasciati.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SavedGamesDialog</name>
    <message>
        <source>Saved Games</source>
        <translation>Salvataggi</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column titles of the snapshots: when each was taken, how many files it holds and their size.</extracomment>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Apri cartella</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n byte</numerusform>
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
        <translation>Salvataggi - %1</translation>
    </message>
    <message>
        <source>All saved games: %1</source>
        <extracomment>The size of every entry&apos;s saved games together (&quot;All saved games: 1.5 MB&quot;).</extracomment>
        <translation>Tutti i salvataggi: %1</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>the page of the settings that apply everywhere</extracomment>
        <translation>Generale</translation>
    </message>
    <message>
        <source>DOSBox Folder</source>
        <translation>Cartella di DOSBox</translation>
    </message>
    <message>
        <source>Folder &amp;Path:</source>
        <translation>&amp;Percorso cartella:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Find</source>
        <extracomment>a button: look for DOSBox installations on this computer</extracomment>
        <translation>Trova</translation>
    </message>
    <message>
        <source>List the DOSBox installations found on this computer</source>
        <translation>Elenca le installazioni di DOSBox trovate su questo computer</translation>
    </message>
    <message>
        <source>Config Options</source>
        <translation>Opzioni di configurazione</translation>
    </message>
    <message>
        <source>Mounting &amp;Drive Letter:</source>
        <translation>Lettera dell&apos;&amp;unità montata:</translation>
    </message>
    <message>
        <source>Run programs directly in &amp;fullscreen mode</source>
        <translation>Avvia i programmi direttamente a &amp;schermo intero</translation>
    </message>
    <message>
        <source>&amp;Keep aspect ratio when in fullscreen (useful for wide screens)</source>
        <translation>Mantieni le pr&amp;oporzioni a schermo intero (utile per gli schermi panoramici)</translation>
    </message>
    <message>
        <source>&amp;Hide console</source>
        <extracomment>DOSBox&apos;s console window, the text window beside its own</extracomment>
        <translation>Nascondi la co&amp;nsole</translation>
    </message>
    <message>
        <source>Automatically &amp;close DOSBox at ending of execution</source>
        <translation>&amp;Chiudi automaticamente DOSBox al termine dell&apos;esecuzione</translation>
    </message>
    <message>
        <source>Saved games</source>
        <translation>Salvataggi</translation>
    </message>
    <message>
        <source>L&amp;argest file kept:</source>
        <extracomment>the largest saved-game file a snapshot keeps, in megabytes</extracomment>
        <translation>Dimensione m&amp;assima di un file:</translation>
    </message>
    <message>
        <source> MB</source>
        <extracomment>after a number of megabytes, with its blank before it</extracomment>
        <translation> MB</translation>
    </message>
    <message>
        <source>Most files in a f&amp;older:</source>
        <translation>Numero massimo di file per ca&amp;rtella:</translation>
    </message>
    <message>
        <source>Snapshots p&amp;er entry:</source>
        <translation>Istantanee conservate per &amp;voce:</translation>
    </message>
    <message>
        <source>Games from archives</source>
        <translation>Giochi da archivi</translation>
    </message>
    <message>
        <source>&amp;Games folder:</source>
        <translation>Cartella dei &amp;giochi:</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>S&amp;foglia...</translation>
    </message>
    <message>
        <source>Choose the folder to unpack games into:</source>
        <translation>Scegliere la cartella in cui estrarre i giochi:</translation>
    </message>
    <message>
        <source>found by itself</source>
        <extracomment>shown in the empty field: the program finds ScummVM itself</extracomment>
        <translation>trovato automaticamente</translation>
    </message>
    <message>
        <source>ScummVM progra&amp;m:</source>
        <translation>Programma ScummV&amp;M:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>ScummVM found: %1</source>
        <translation>ScummVM trovato: %1</translation>
    </message>
    <message>
        <source>No ScummVM found</source>
        <translation>Nessun ScummVM trovato</translation>
    </message>
    <message>
        <source>ScummVM found: %1 (ScummVM %2)</source>
        <translation>ScummVM trovato: %1 (ScummVM %2)</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>the window&apos;s language: the one the system is set to</extracomment>
        <translation>Predefinita di sistema</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Lingua:</translation>
    </message>
    <message>
        <source>The language changes at the next start of Quorvane.</source>
        <translation>La lingua cambierà al prossimo avvio di Quorvane.</translation>
    </message>
</context>
<context>
    <name>SetupOfferDialog</name>
    <message>
        <source>Set Up DOSBox</source>
        <translation>Configura DOSBox</translation>
    </message>
    <message>
        <source>This DOSBox was found on this computer. Use it to run your DOS programs?</source>
        <translation>Su questo computer è stato trovato questo DOSBox. Usarlo per eseguire i programmi DOS?</translation>
    </message>
    <message>
        <source>These DOSBox programs were found on this computer. Choose the one to run your DOS programs with.</source>
        <translation>Su questo computer sono stati trovati questi programmi DOSBox. Scegliere quello con cui eseguire i programmi DOS.</translation>
    </message>
    <message>
        <source>You can change this later in Edit &gt; Settings.</source>
        <translation>È possibile cambiare questa scelta in seguito da Modifica &gt; Impostazioni.</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>&amp;DOSBox:</source>
        <translation>&amp;DOSBox:</translation>
    </message>
    <message>
        <source>Also use &amp;ScummVM for the adventure games it knows</source>
        <translation>Usa anche &amp;ScummVM per i giochi d&apos;avventura che supporta</translation>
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
        <translation>File</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Non ora</translation>
    </message>
    <message>
        <source>&amp;Use These</source>
        <translation>&amp;Usa questi</translation>
    </message>
    <message>
        <source>&amp;Use This</source>
        <translation>&amp;Usa questo</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Invalid file format of the database.</source>
        <translation>Formato del file del database non valido.</translation>
    </message>
    <message>
        <source>Error on reading the database: %s</source>
        <translation>Errore durante la lettura del database: %s</translation>
    </message>
    <message>
        <source>Database was successfully updated from the version %d to %d.</source>
        <translation>Il database è stato aggiornato correttamente dalla versione %d alla versione %d.</translation>
    </message>
    <message>
        <source>Error on writing the updated database: %s</source>
        <translation>Errore durante la scrittura del database aggiornato: %s</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Valore numerico non valido</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accesso al file negato</translation>
    </message>
    <message>
        <source>There are no entries to display</source>
        <translation>Nessuna voce da visualizzare</translation>
    </message>
    <message>
        <source>This operation cannot be undone. Are you sure you want to delete the current group with all of its items?</source>
        <translation>L&apos;operazione non può essere annullata. Eliminare davvero il gruppo corrente con tutte le sue voci?</translation>
    </message>
    <message>
        <source>This operation cannot be undone. Are you sure you want to delete the currently selected entry?</source>
        <translation>L&apos;operazione non può essere annullata. Eliminare davvero la voce selezionata?</translation>
    </message>
    <message>
        <source>Edit Group Name</source>
        <translation>Rinomina gruppo</translation>
    </message>
    <message>
        <source>Enter a new name:</source>
        <translation>Immettere un nuovo nome:</translation>
    </message>
    <message>
        <source>Add New Entry</source>
        <translation>Aggiungi nuova voce</translation>
    </message>
    <message>
        <source>Edit Entry</source>
        <translation>Modifica voce</translation>
    </message>
    <message>
        <source>File &apos;%s&apos; doesn&apos;t exist.<byte value="xd"/>
Please enter a correct full path to an executable or use the button &quot;Browse&quot; to select it.</source>
        <translation>Il file &apos;%s&apos; non esiste.<byte value="xd"/>
Immettere il percorso completo corretto di un eseguibile o usare il pulsante &quot;Sfoglia&quot; per selezionarlo.</translation>
    </message>
    <message>
        <source>Entry with the name &apos;%s&apos; already exists. Do you want to overwrite it?</source>
        <translation>Esiste già una voce con il nome &apos;%s&apos;. Sovrascriverla?</translation>
    </message>
    <message>
        <source>The DOSBox folder has not been specified or doesn&apos;t exist. Please set it on the panel accessible through the toolbar menu &quot;Edit&quot; -- &quot;Settings&quot;.</source>
        <translation>La cartella di DOSBox non è stata specificata o non esiste. Impostarla nel pannello accessibile dal menu &quot;Modifica&quot; -- &quot;Impostazioni&quot;.</translation>
    </message>
    <message>
        <source>&amp;Select DOSBox directory:</source>
        <translation>&amp;Seleziona la cartella di DOSBox:</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%s&quot;. %s</source>
        <translation>Impossibile aprire il file &quot;%s&quot;. %s</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%s&quot;. %s</source>
        <translation>Impossibile creare il file &quot;%s&quot;. %s</translation>
    </message>
    <message>
        <source>Unable to write to %s</source>
        <translation>Impossibile scrivere in %s</translation>
    </message>
    <message>
        <source>Cannot find the DOSBox&apos;s main executable. Please set the folder path on the panel accessible through the toolbar menu &quot;Edit&quot; -- &quot;Settings&quot;.</source>
        <translation>Impossibile trovare l&apos;eseguibile principale di DOSBox. Impostare il percorso della cartella nel pannello accessibile dal menu &quot;Modifica&quot; -- &quot;Impostazioni&quot;.</translation>
    </message>
    <message>
        <source>Cannot run DOSBox to get the configuration file path.<byte value="xd"/>
Error %x: %s</source>
        <translation>Impossibile eseguire DOSBox per ottenere il percorso del file di configurazione.<byte value="xd"/>
Errore %x: %s</translation>
    </message>
    <message>
        <source>Error on getting the configuration file path: DOSBox returned a nonzero code %u.</source>
        <translation>Errore nel recupero del percorso del file di configurazione: DOSBox ha restituito un codice di uscita diverso da zero (%u).</translation>
    </message>
    <message>
        <source>Cannot read the DOSBox&apos;s output at:<byte value="xd"/>
%s</source>
        <translation>Impossibile leggere l&apos;output di DOSBox in:<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>Cannot find the DOSBox&apos;s configuration file. Try to use the Reset Options command in the DOSBox&apos;s Start menu folder.</source>
        <translation>Impossibile trovare il file di configurazione di DOSBox. Provare a usare il comando Reset Options nella cartella di DOSBox del menu Start.</translation>
    </message>
    <message>
        <source>The Flatpak DOSBox can read files only inside your home folder, but the run configuration is written to:<byte value="xd"/>
%s<byte value="xd"/>
Keep the catalog file &quot;apps.txt&quot; inside your home folder, or choose a DOSBox installed without Flatpak.</source>
        <translation>Il DOSBox Flatpak può leggere file solo all&apos;interno della cartella home, ma la configurazione di esecuzione viene scritta in:<byte value="xd"/>
%s<byte value="xd"/>
Tenere il file del catalogo &quot;apps.txt&quot; all&apos;interno della cartella home, oppure scegliere un DOSBox installato senza Flatpak.</translation>
    </message>
    <message>
        <source>(Flatpak)</source>
        <translation>(Flatpak)</translation>
    </message>
    <message>
        <source>No DOSBox in this folder</source>
        <translation>Nessun DOSBox in questa cartella</translation>
    </message>
    <message>
        <source>Find DOSBox</source>
        <translation>Trova DOSBox</translation>
    </message>
    <message>
        <source>Looking for DOSBox on this computer...</source>
        <translation>Ricerca di DOSBox su questo computer...</translation>
    </message>
    <message>
        <source>No DOSBox was found on this computer.</source>
        <translation>Su questo computer non è stato trovato nessun DOSBox.</translation>
    </message>
    <message>
        <source>Cannot find the file:<byte value="xd"/>
%s</source>
        <translation>Impossibile trovare il file:<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>Cannot find ScummVM. Please install it or choose its program on the panel accessible through the toolbar menu &quot;Edit&quot; -- &quot;Settings&quot;.</source>
        <translation>Impossibile trovare ScummVM. Installarlo o sceglierne il programma nel pannello accessibile dal menu &quot;Modifica&quot; -- &quot;Impostazioni&quot;.</translation>
    </message>
    <message>
        <source>The entry&apos;s options name no ScummVM game. Please choose the game in the entry&apos;s options.</source>
        <translation>Le opzioni della voce non indicano alcun gioco ScummVM. Scegliere il gioco nelle opzioni della voce.</translation>
    </message>
    <message>
        <source>Cannot find the game&apos;s folder:<byte value="xd"/>
%s</source>
        <translation>Impossibile trovare la cartella del gioco:<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>Genre, developer, publisher, year, favourite and play figures are not brought over: gameboxes keep none.</source>
        <translation>Genere, sviluppatore, editore, anno, preferiti e statistiche di gioco non vengono importati: i gamebox non li conservano.</translation>
    </message>
    <message>
        <source>A gamebox&apos;s custom icon is not brought over as its cover: it lives in the Mac&apos;s own file data.</source>
        <translation>L&apos;icona personalizzata di un gamebox non viene importata come copertina: è memorizzata nei metadati dei file del Mac.</translation>
    </message>
    <message>
        <source>Boxer&apos;s shared DOSBox settings for all games and its list of a game&apos;s other programs are not brought over.</source>
        <translation>Le impostazioni DOSBox di Boxer condivise da tutti i giochi e l&apos;elenco degli altri programmi di un gioco non vengono importati.</translation>
    </message>
    <message>
        <source>Profiles kept only in DBGL&apos;s own database are not read: export them from DBGL first (a GamePack, unpacked into a folder).</source>
        <translation>I profili conservati solo nel database di DBGL non vengono letti: esportarli prima da DBGL (un GamePack, estratto in una cartella).</translation>
    </message>
    <message>
        <source>Play counts and play time are not brought over: DBGL&apos;s export holds none.</source>
        <translation>Numero di partite e tempo di gioco non vengono importati: l&apos;esportazione di DBGL non li contiene.</translation>
    </message>
    <message>
        <source>Status, custom fields and links are not brought over.</source>
        <translation>Stato, campi personalizzati e collegamenti non vengono importati.</translation>
    </message>
    <message>
        <source>The DOSBox build a profile names is not brought over: games run with the DOSBox of Settings.</source>
        <translation>La versione di DOSBox indicata da un profilo non viene importata: i giochi vengono eseguiti con il DOSBox delle Impostazioni.</translation>
    </message>
    <message>
        <source>Play statistics are not brought over: D-Fend Reloaded keeps none in its profiles.</source>
        <translation>Le statistiche di gioco non vengono importate: D-Fend Reloaded non le conserva nei profili.</translation>
    </message>
    <message>
        <source>ScummVM and Windows profiles are not brought over.</source>
        <translation>I profili ScummVM e Windows non vengono importati.</translation>
    </message>
    <message>
        <source>Setup programs, extra programs, the commands run before and after DOSBox, and the choice of DOSBox build are not brought over.</source>
        <translation>Programmi di installazione, programmi aggiuntivi, comandi eseguiti prima e dopo DOSBox e la scelta della versione di DOSBox non vengono importati.</translation>
    </message>
    <message>
        <source>Profile keys of D-Fend Reloaded&apos;s own without a DOSBox 0.74 setting (mouse, lock keys, DOS32A, printer, glide) are not brought over.</source>
        <translation>Le chiavi di profilo proprie di D-Fend Reloaded senza un&apos;impostazione corrispondente in DOSBox 0.74 (mouse, tasti di blocco, DOS32A, stampante, glide) non vengono importate.</translation>
    </message>
    <message>
        <source>Additional applications (a game&apos;s extras and alternate launchers) are not brought over.</source>
        <translation>Le applicazioni aggiuntive (extra di un gioco e launcher alternativi) non vengono importate.</translation>
    </message>
    <message>
        <source>Videos, music, box backs, discs, logos and background art are not brought over.</source>
        <translation>Video, musica, retro delle confezioni, dischi, loghi e immagini di sfondo non vengono importati.</translation>
    </message>
    <message>
        <source>The DOSBox build the collection picks per game is not brought over: games run with the DOSBox of Settings.</source>
        <translation>La versione di DOSBox che la raccolta sceglie per ogni gioco non viene importata: i giochi vengono eseguiti con il DOSBox delle Impostazioni.</translation>
    </message>
    <message>
        <source>Custom fields, alternate names, ratings, regions and the date a game was added are not brought over.</source>
        <translation>Campi personalizzati, nomi alternativi, valutazioni, regioni e data di aggiunta di un gioco non vengono importati.</translation>
    </message>
    <message>
        <source>Games of other runners than DOSBox are not brought over.</source>
        <translation>I giochi di runner diversi da DOSBox non vengono importati.</translation>
    </message>
    <message>
        <source>Genre, developer and publisher are not brought over: Lutris keeps none per game.</source>
        <translation>Genere, sviluppatore ed editore non vengono importati: Lutris non li conserva per i singoli giochi.</translation>
    </message>
    <message>
        <source>A game&apos;s other launch configurations, its system options and the DOSBox build it names are not brought over.</source>
        <translation>Le altre configurazioni di avvio di un gioco, le sue opzioni di sistema e la versione di DOSBox indicata non vengono importate.</translation>
    </message>
    <message>
        <source>Play counts are not brought over: Lutris keeps only the play time.</source>
        <translation>Il numero di partite non viene importato: Lutris conserva solo il tempo di gioco.</translation>
    </message>
    <message>
        <source>Files outside the chosen folder are not read: choose the folder that holds both Lutris&apos;s folders and the games.</source>
        <translation>I file esterni alla cartella scelta non vengono letti: scegliere la cartella che contiene sia le cartelle di Lutris sia i giochi.</translation>
    </message>
    <message>
        <source>%s found</source>
        <extracomment>%s is a DOSBox program&apos;s name and version, e.g. &quot;DOSBox Staging 0.81.0 (Flatpak)&quot;</extracomment>
        <translation>Trovato: %s</translation>
    </message>
    <message>
        <source>Snapshots of saved games are not made on this system.</source>
        <translation>Su questo sistema non vengono create istantanee dei salvataggi.</translation>
    </message>
    <message>
        <source>Cannot read %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Impossibile leggere %s: %s</translation>
    </message>
    <message>
        <source>Cannot write %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Impossibile scrivere %s: %s</translation>
    </message>
    <message>
        <source>Cannot write in %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Impossibile scrivere in %s: %s</translation>
    </message>
    <message>
        <source>Cannot make the folder %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Impossibile creare la cartella %s: %s</translation>
    </message>
    <message>
        <source>Cannot make a folder in %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Impossibile creare una cartella in %s: %s</translation>
    </message>
    <message>
        <source>Cannot name the snapshot %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Impossibile rinominare l&apos;istantanea %s: %s</translation>
    </message>
    <message>
        <source>Cannot remove %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Impossibile rimuovere %s: %s</translation>
    </message>
    <message>
        <source>The snapshot %s lacks %s</source>
        <extracomment>the first %s is a snapshot&apos;s name (its date and time), the second a file&apos;s path in it</extracomment>
        <translation>Nell&apos;istantanea %s manca %s</translation>
    </message>
    <message>
        <source>The snapshot %s cannot be read.</source>
        <extracomment>%s is a snapshot&apos;s name (its date and time)</extracomment>
        <translation>Impossibile leggere l&apos;istantanea %s.</translation>
    </message>
    <message>
        <source>The files to be replaced could not be kept first, so nothing was restored. %s</source>
        <extracomment>%s is the reason, a sentence of its own</extracomment>
        <translation>Non è stato possibile conservare prima i file da sostituire, quindi non è stato ripristinato nulla. %s</translation>
    </message>
    <message>
        <source>The unpacking was cancelled.</source>
        <translation>L&apos;estrazione è stata annullata.</translation>
    </message>
    <message>
        <source>The archive is protected by a password.</source>
        <translation>L&apos;archivio è protetto da password.</translation>
    </message>
    <message>
        <source>The archive is damaged or is no archive: %s</source>
        <extracomment>%s is the reason the archive library gives (in English), else &quot;unreadable&quot;</extracomment>
        <translation>L&apos;archivio è danneggiato o non è un archivio: %s</translation>
    </message>
    <message>
        <source>The archive is damaged: %s</source>
        <extracomment>%s is the reason the archive library gives (in English), else &quot;unreadable&quot;</extracomment>
        <translation>L&apos;archivio è danneggiato: %s</translation>
    </message>
    <message>
        <source>unreadable</source>
        <extracomment>the reason an archive cannot be read when the archive library gives none</extracomment>
        <translation>illeggibile</translation>
    </message>
    <message>
        <source>it changed while read</source>
        <extracomment>the reason an archive cannot be read when the archive library gives none</extracomment>
        <translation>è cambiato durante la lettura</translation>
    </message>
    <message>
        <source>The archive is damaged: it changed while read.</source>
        <translation>L&apos;archivio è danneggiato: è cambiato durante la lettura.</translation>
    </message>
    <message>
        <source>The archive is protected by a password (%s).</source>
        <extracomment>%s is the entry&apos;s path in the archive</extracomment>
        <translation>L&apos;archivio è protetto da password (%s).</translation>
    </message>
    <message>
        <source>The archive is damaged (%s): %s</source>
        <extracomment>the first %s is the entry&apos;s path in the archive, the second the archive library&apos;s (English) reason</extracomment>
        <translation>L&apos;archivio è danneggiato (%s): %s</translation>
    </message>
    <message>
        <source>The archive is not installed: its entry &quot;%s&quot; would be written outside the game&apos;s folder.</source>
        <extracomment>%s is the entry&apos;s path in the archive</extracomment>
        <translation>L&apos;archivio non viene installato: il suo elemento &quot;%s&quot; verrebbe scritto fuori dalla cartella del gioco.</translation>
    </message>
    <message>
        <source>The archive is not installed: its entry &quot;%s&quot; is a hard link to a file outside it.</source>
        <extracomment>%s is the entry&apos;s path in the archive</extracomment>
        <translation>L&apos;archivio non viene installato: il suo elemento &quot;%s&quot; è un hard link a un file esterno all&apos;archivio.</translation>
    </message>
    <message>
        <source>The archive is not installed: its link &quot;%s&quot; points outside the game&apos;s folder.</source>
        <extracomment>%s is the link&apos;s path in the archive</extracomment>
        <translation>L&apos;archivio non viene installato: il suo collegamento &quot;%s&quot; punta fuori dalla cartella del gioco.</translation>
    </message>
    <message>
        <source>The archive is not installed: its entry &quot;%s&quot; is a device or another special file.</source>
        <extracomment>%s is the entry&apos;s path in the archive</extracomment>
        <translation>L&apos;archivio non viene installato: il suo elemento &quot;%s&quot; è un dispositivo o un altro file speciale.</translation>
    </message>
    <message numerus="yes">
        <source>The archive unpacks to %n bytes.</source>
        <translation>
            <numerusform>Una volta estratto, l&apos;archivio occupa %n byte.</numerusform>
            <numerusform>Una volta estratto, l&apos;archivio occupa %n byte.</numerusform>
        </translation>
    </message>
    <message>
        <source>The archive unpacks to more than it says.</source>
        <translation>Una volta estratto, l&apos;archivio occupa più di quanto dichiara.</translation>
    </message>
    <message>
        <source>The game could not be written (%s): %s.</source>
        <extracomment>the first %s is the file&apos;s path in the game&apos;s folder, the second the system&apos;s reason</extracomment>
        <translation>Impossibile scrivere il gioco (%s): %s.</translation>
    </message>
    <message>
        <source>Archives cannot be read here: libarchive could not be loaded (%s).</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>Su questo sistema non è possibile leggere gli archivi: impossibile caricare libarchive (%s).</translation>
    </message>
    <message>
        <source>libarchive was not found</source>
        <translation>libarchive non trovata</translation>
    </message>
    <message>
        <source>archive.dll was not found</source>
        <translation>archive.dll non trovata</translation>
    </message>
    <message>
        <source>libarchive lacks functions this program uses</source>
        <translation>in libarchive mancano funzioni usate da questo programma</translation>
    </message>
    <message>
        <source>The archive cannot be read: %s.</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>Impossibile leggere l&apos;archivio: %s.</translation>
    </message>
    <message>
        <source>The archive cannot be read again: %s</source>
        <extracomment>%s is the archive library&apos;s (English) reason, else &quot;unreadable&quot;</extracomment>
        <translation>Impossibile rileggere l&apos;archivio: %s</translation>
    </message>
    <message>
        <source>The games folder cannot be made: %s.</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>Impossibile creare la cartella dei giochi: %s.</translation>
    </message>
    <message>
        <source>The games folder takes no new folder: %s.</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>Impossibile creare una nuova cartella nella cartella dei giochi: %s.</translation>
    </message>
    <message>
        <source>The game&apos;s folder cannot be put in place: %s.</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>Impossibile collocare la cartella del gioco: %s.</translation>
    </message>
    <message>
        <source>The unpacking failed: %s</source>
        <extracomment>%s is the reason, in English</extracomment>
        <translation>Estrazione non riuscita: %s</translation>
    </message>
    <message>
        <source>the file is no XML: %s</source>
        <extracomment>%s is the XML reader&apos;s own (English) description of the fault</extracomment>
        <translation>il file non è XML: %s</translation>
    </message>
    <message>
        <source>the file&apos;s root element is no &lt;%s&gt;</source>
        <extracomment>%s is the XML element&apos;s name, which stays as it is</extracomment>
        <translation>l&apos;elemento radice del file non è &lt;%s&gt;</translation>
    </message>
    <message>
        <source>the file cannot be read: %s</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>impossibile leggere il file: %s</translation>
    </message>
    <message>
        <source>there is no such file in the library</source>
        <translation>il file non esiste nella libreria</translation>
    </message>
    <message>
        <source>the file is larger than %s MB</source>
        <extracomment>%s is a number of megabytes</extracomment>
        <translation>il file supera %s MB</translation>
    </message>
    <message>
        <source>its program lies outside the library: %s</source>
        <extracomment>%s is the program&apos;s path as the library writes it</extracomment>
        <translation>il suo programma si trova fuori dalla libreria: %s</translation>
    </message>
    <message>
        <source>its program lies outside the gamebox: %s</source>
        <extracomment>a gamebox is a game&apos;s folder in Boxer; %s is the program&apos;s path as the gamebox writes it</extracomment>
        <translation>il suo programma si trova fuori dal gamebox: %s</translation>
    </message>
    <message>
        <source>a drive whose path holds a double quote cannot be written as a start line</source>
        <extracomment>a start line is one of the DOS commands run before the program</extracomment>
        <translation>un&apos;unità il cui percorso contiene le virgolette non può essere scritta come riga di avvio</translation>
    </message>
    <message>
        <source>its DOSBox configuration %s cannot be read: %s</source>
        <extracomment>the first %s is the configuration file&apos;s path, the second the reason</extracomment>
        <translation>impossibile leggere la sua configurazione DOSBox %s: %s</translation>
    </message>
    <message>
        <source>its DOSBox configuration starts no program and is left out</source>
        <translation>la sua configurazione DOSBox non avvia alcun programma e viene esclusa</translation>
    </message>
    <message>
        <source>a mount of a place outside the library is left out: %s</source>
        <extracomment>%s is the mount line as the library writes it</extracomment>
        <translation>un montaggio di una posizione fuori dalla libreria viene escluso: %s</translation>
    </message>
    <message>
        <source>the program&apos;s name cannot stand in a DOS command line: %s</source>
        <extracomment>%s is the program&apos;s path</extracomment>
        <translation>il nome del programma non può comparire in una riga di comando DOS: %s</translation>
    </message>
    <message>
        <source>a binary property list is not read</source>
        <translation>una property list binaria non viene letta</translation>
    </message>
    <message>
        <source>the gamebox names no program and is left out</source>
        <translation>il gamebox non indica alcun programma e viene escluso</translation>
    </message>
    <message>
        <source>a CD folder without %s is not brought over</source>
        <extracomment>%s is a file name, which stays as it is</extracomment>
        <translation>una cartella CD senza %s non viene importata</translation>
    </message>
    <message>
        <source>a second drive %s: is not brought over</source>
        <extracomment>%s is the drive&apos;s letter</extracomment>
        <translation>una seconda unità %s: non viene importata</translation>
    </message>
    <message>
        <source>its DOSBox settings cannot be read: %s</source>
        <extracomment>%s is the reason</extracomment>
        <translation>impossibile leggere le sue impostazioni DOSBox: %s</translation>
    </message>
    <message>
        <source>there is no gamebox (%s) in the folder</source>
        <extracomment>%s is the gameboxes&apos; file name ending, which stays as it is</extracomment>
        <translation>nella cartella non c&apos;è alcun gamebox (%s)</translation>
    </message>
    <message>
        <source>a profile without a title is left out</source>
        <translation>un profilo senza titolo viene escluso</translation>
    </message>
    <message>
        <source>the profile holds no DOSBox configuration and is left out</source>
        <translation>il profilo non contiene alcuna configurazione DOSBox e viene escluso</translation>
    </message>
    <message>
        <source>a GamePack is read once unpacked: unpack %s into a folder of its own and choose that folder</source>
        <extracomment>%s is the GamePack&apos;s file name</extracomment>
        <translation>un GamePack si legge solo dopo averlo estratto: estrarre %s in una cartella a parte e scegliere quella cartella</translation>
    </message>
    <message>
        <source>the profile holds a NUL byte: it is no text file</source>
        <translation>il profilo contiene un byte NUL: non è un file di testo</translation>
    </message>
    <message>
        <source>a key before the first section</source>
        <translation>una chiave prima della prima sezione</translation>
    </message>
    <message>
        <source>a line that is no key=value</source>
        <translation>una riga che non ha la forma key=value</translation>
    </message>
    <message>
        <source>a %s profile is no DOSBox game and is left out</source>
        <extracomment>%s is the profile&apos;s mode as the profile writes it (ScummVM, Windows...)</extracomment>
        <translation>un profilo %s non è un gioco DOSBox e viene escluso</translation>
    </message>
    <message>
        <source>the profile names no program and is left out</source>
        <translation>il profilo non indica alcun programma e viene escluso</translation>
    </message>
    <message>
        <source>a drive that cannot be read is left out: %s</source>
        <extracomment>%s is the drive as the profile writes it</extracomment>
        <translation>un&apos;unità illeggibile viene esclusa: %s</translation>
    </message>
    <message>
        <source>an image on a disk controller (for booting) is not brought over</source>
        <translation>un&apos;immagine su un controller del disco (per l&apos;avvio) non viene importata</translation>
    </message>
    <message>
        <source>a real CD drive asked for at the start is not brought over</source>
        <translation>un&apos;unità CD reale richiesta all&apos;avvio non viene importata</translation>
    </message>
    <message>
        <source>a drive of a place outside the library is left out: %s</source>
        <extracomment>%s is the drive&apos;s folder as the profile writes it</extracomment>
        <translation>un&apos;unità in una posizione fuori dalla libreria viene esclusa: %s</translation>
    </message>
    <message>
        <source>a drive of type %s is not brought over</source>
        <extracomment>%s is the drive&apos;s type as the profile writes it</extracomment>
        <translation>un&apos;unità di tipo %s non viene importata</translation>
    </message>
    <message>
        <source>its program names no file: %s</source>
        <extracomment>%s is the program as the profile writes it</extracomment>
        <translation>il suo programma non indica alcun file: %s</translation>
    </message>
    <message>
        <source>booting from a disk image is not brought over</source>
        <translation>l&apos;avvio da un&apos;immagine disco non viene importato</translation>
    </message>
    <message>
        <source>there is no profile (%s) in the library</source>
        <extracomment>%s is the profiles&apos; file name ending, which stays as it is</extracomment>
        <translation>nella libreria non c&apos;è alcun profilo (%s)</translation>
    </message>
    <message>
        <source>the profile cannot be read: %s</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>impossibile leggere il profilo: %s</translation>
    </message>
    <message>
        <source>a game without a title is left out</source>
        <translation>un gioco senza titolo viene escluso</translation>
    </message>
    <message>
        <source>the game has no application path and is left out</source>
        <translation>il gioco non ha un percorso dell&apos;applicazione e viene escluso</translation>
    </message>
    <message>
        <source>its application path leads outside the library: %s</source>
        <extracomment>%s is the application path as the library writes it</extracomment>
        <translation>il suo percorso dell&apos;applicazione porta fuori dalla libreria: %s</translation>
    </message>
    <message>
        <source>its application path names no file: %s</source>
        <extracomment>%s is the application path as the library writes it</extracomment>
        <translation>il suo percorso dell&apos;applicazione non indica alcun file: %s</translation>
    </message>
    <message>
        <source>its DOSBox configuration starts no program</source>
        <translation>la sua configurazione DOSBox non avvia alcun programma</translation>
    </message>
    <message>
        <source>no DOSBox configuration beside its launcher %s</source>
        <extracomment>%s is the launcher&apos;s path</extracomment>
        <translation>nessuna configurazione DOSBox accanto al suo launcher %s</translation>
    </message>
    <message>
        <source>its DOSBox configuration is not in the library: %s</source>
        <extracomment>%s is the configuration&apos;s path as the library writes it</extracomment>
        <translation>la sua configurazione DOSBox non è nella libreria: %s</translation>
    </message>
    <message numerus="yes">
        <source>%n additional applications (extras, alternate launchers) are not brought over</source>
        <translation>
            <numerusform>%n applicazione aggiuntiva (extra, launcher alternativi) non viene importata</numerusform>
            <numerusform>%n applicazioni aggiuntive (extra, launcher alternativi) non vengono importate</numerusform>
        </translation>
    </message>
    <message>
        <source>the database cannot be opened</source>
        <translation>impossibile aprire il database</translation>
    </message>
    <message>
        <source>the file is no SQLite database</source>
        <translation>il file non è un database SQLite</translation>
    </message>
    <message>
        <source>the database cannot be read: %s</source>
        <extracomment>%s is the database&apos;s (English) reason</extracomment>
        <translation>impossibile leggere il database: %s</translation>
    </message>
    <message>
        <source>the database has no %s table</source>
        <extracomment>%s is a table&apos;s name, which stays as it is</extracomment>
        <translation>nel database manca la tabella %s</translation>
    </message>
    <message>
        <source>the %s table has no %s column</source>
        <extracomment>the first %s is a table&apos;s name, the second a column&apos;s, which stay as they are</extracomment>
        <translation>nella tabella %s manca la colonna %s</translation>
    </message>
    <message>
        <source>the %s table cannot be read: %s</source>
        <extracomment>the first %s is a table&apos;s name, which stays as it is; the second the database&apos;s (English) reason</extracomment>
        <translation>impossibile leggere la tabella %s: %s</translation>
    </message>
    <message>
        <source>the category tables cannot be read: %s</source>
        <extracomment>%s is the database&apos;s (English) reason</extracomment>
        <translation>impossibile leggere le tabelle delle categorie: %s</translation>
    </message>
    <message>
        <source>the file is no YAML: %s</source>
        <extracomment>%s is the YAML reader&apos;s own (English) description of the fault</extracomment>
        <translation>il file non è YAML: %s</translation>
    </message>
    <message>
        <source>the file has no %s section</source>
        <extracomment>%s is a section&apos;s name, which stays as it is</extracomment>
        <translation>nel file manca la sezione %s</translation>
    </message>
    <message>
        <source>it names a place outside the chosen folder (choose a folder that holds it): %s</source>
        <extracomment>%s is the path as the game file writes it</extracomment>
        <translation>indica una posizione fuori dalla cartella scelta (scegliere una cartella che la contenga): %s</translation>
    </message>
    <message>
        <source>the game names no file for DOSBox and is left out</source>
        <translation>il gioco non indica alcun file per DOSBox e viene escluso</translation>
    </message>
    <message>
        <source>the game&apos;s other launch configurations are not brought over</source>
        <translation>le altre configurazioni di avvio del gioco non vengono importate</translation>
    </message>
    <message>
        <source>the game is not installed in Lutris and is left out</source>
        <translation>il gioco non è installato in Lutris e viene escluso</translation>
    </message>
    <message>
        <source>its game file %s.yml is not in the library</source>
        <extracomment>%s is the game file&apos;s name without its ending</extracomment>
        <translation>il suo file di gioco %s.yml non è nella libreria</translation>
    </message>
    <message>
        <source>the game file cannot be read: %s</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>impossibile leggere il file di gioco: %s</translation>
    </message>
    <message numerus="yes">
        <source>%n games of other runners than DOSBox are not brought over</source>
        <translation>
            <numerusform>%n gioco di un runner diverso da DOSBox non viene importato</numerusform>
            <numerusform>%n giochi di runner diversi da DOSBox non vengono importati</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no Lutris game file or database in the folder</source>
        <translation>nella cartella non c&apos;è alcun file di gioco o database di Lutris</translation>
    </message>
</context>
<context>
    <name>ToolBarArea</name>
    <message>
        <source>Filter (Ctrl+F)</source>
        <translation>Filtro (Ctrl+F)</translation>
    </message>
</context>
</TS>
