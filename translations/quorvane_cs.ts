<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quorvane</source>
        <extracomment>&quot;Quorvane&quot; is the program&apos;s name.</extracomment>
        <translation>O programu Quorvane</translation>
    </message>
    <message>
        <source>Copyright © %1 %2</source>
        <extracomment>%1 is the year, %2 the company&apos;s name.</extracomment>
        <translation>Autorská práva © %1 %2</translation>
    </message>
    <message>
        <source>Special thanks to the people who have contributed to Quorvane:</source>
        <translation>Zvláštní poděkování všem, kdo k vývoji Quorvane přispěli:</translation>
    </message>
    <message>
        <source>Made in Tarvenia</source>
        <extracomment>Beside the flag of the country the program comes from.</extracomment>
        <translation>Vyrobeno v Tarvenii</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Install from Archive</source>
        <translation>Instalovat z archivu</translation>
    </message>
    <message>
        <source>Unpacking %1...</source>
        <extracomment>%1 is the archive&apos;s name</extracomment>
        <translation>Rozbaluje se %1...</translation>
    </message>
    <message>
        <source>%1 unpacks to %2 GB, %3 times its own size. Archives that grow this much are often made to fill the disk.
Unpack it anyway?</source>
        <extracomment>%1 is the archive&apos;s name, %2 the gigabytes it unpacks to, %3 how many times its own size that is</extracomment>
        <translation>%1 se rozbalí na %2 GB, což je %3× víc než jeho vlastní velikost. Archivy, které se takto zvětší, bývají vytvořeny k zaplnění disku.
Přesto ho rozbalit?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the archive&apos;s name, %2 why it was not installed</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These archives were not installed:
%1</source>
        <translation>Tyto archivy nebyly nainstalovány:
%1</translation>
    </message>
    <message>
        <source>Installation cancelled.</source>
        <translation>Instalace byla zrušena.</translation>
    </message>
</context>
<context>
    <name>CatalogDocument</name>
    <message>
        <source>The entry &quot;%1&quot; was removed from the catalog by another program meanwhile. Nothing was changed.</source>
        <translation>Položku „%1“ mezitím z katalogu odstranil jiný program. Nic nebylo změněno.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; was removed from the catalog by another program meanwhile. Nothing was changed.</source>
        <translation>Skupinu „%1“ mezitím z katalogu odstranil jiný program. Nic nebylo změněno.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; or &quot;%2&quot; was removed from the catalog by another program meanwhile. Nothing was changed.</source>
        <translation>Skupinu „%1“ nebo „%2“ mezitím z katalogu odstranil jiný program. Nic nebylo změněno.</translation>
    </message>
    <message>
        <source>The DOSBox options of this entry stay in &quot;%1&quot;: the folder &quot;%2&quot; for its new name and program is there already. Both are kept.</source>
        <translation>Možnosti DOSBoxu této položky zůstávají v „%1“: složka „%2“ pro její nový název a program už existuje. Ponechány jsou obě.</translation>
    </message>
    <message>
        <source>The DOSBox options of this entry could not be moved from &quot;%1&quot; to &quot;%2&quot;: %3.</source>
        <translation>Možnosti DOSBoxu této položky nebylo možné přesunout z „%1“ do „%2“: %3.</translation>
    </message>
</context>
<context>
    <name>CatalogView</name>
    <message>
        <source>Group: %1</source>
        <extracomment>A tool tip of a match of the filter: the group it is in.</extracomment>
        <translation>Skupina: %1</translation>
    </message>
</context>
<context>
    <name>CloseQuestion</name>
    <message>
        <source>Changes made in this window are not in the catalog file yet.

Retry tries to save them again, Save saves the catalog to another file, Discard closes the window and loses the changes.</source>
        <extracomment>Retry, Save and Discard are the message&apos;s buttons (Qt&apos;s own texts).</extracomment>
        <translation>Změny provedené v tomto okně zatím nejsou v souboru katalogu.

Opakovat je zkusí uložit znovu, Uložit uloží katalog do jiného souboru a Zahodit zavře okno a změny zahodí.</translation>
    </message>
    <message>
        <source>Catalog Files (*.txt);;All Files (*)</source>
        <extracomment>A file dialog&apos;s filters: only the words are translated, the patterns in brackets and &quot;;;&quot; stay.</extracomment>
        <translation>Soubory katalogu (*.txt);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>The catalog could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Katalog nebylo možné uložit do „%1“: %2.</translation>
    </message>
</context>
<context>
    <name>EntryCommands</name>
    <message>
        <source>&quot;%1&quot; is marked as a favourite.</source>
        <translation>Položka „%1“ je označena jako oblíbená.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer marked as a favourite.</source>
        <translation>Položka „%1“ už není označena jako oblíbená.</translation>
    </message>
    <message>
        <source>No DOS programs that are not in the catalog yet were found there.</source>
        <translation>Nebyly nalezeny žádné programy pro DOS, které by ještě nebyly v katalogu.</translation>
    </message>
    <message>
        <source>The DOSBox options of these entries could not be saved:</source>
        <extracomment>Followed by the entries&apos; folders, one a line, each with the reason.</extracomment>
        <translation>Možnosti DOSBoxu těchto položek nebylo možné uložit:</translation>
    </message>
    <message numerus="yes">
        <source>%n program added to the group &quot;%1&quot;.</source>
        <translation>
            <numerusform>Do skupiny „%1“ byl přidán %n program.</numerusform>
            <numerusform>Do skupiny „%1“ byly přidány %n programy.</numerusform>
            <numerusform>Do skupiny „%1“ bylo přidáno %n programů.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n programs added to the group &quot;%1&quot;.</source>
        <translation>
            <numerusform>Do skupiny „%1“ byl přidán %n program.</numerusform>
            <numerusform>Do skupiny „%1“ byly přidány %n programy.</numerusform>
            <numerusform>Do skupiny „%1“ bylo přidáno %n programů.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntryDialog</name>
    <message>
        <source>This field is required</source>
        <translation>Toto pole je povinné</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Název:</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Skupina:</translation>
    </message>
    <message>
        <source>Path to &amp;Executable:</source>
        <translation>&amp;Cesta ke spustitelnému souboru:</translation>
    </message>
    <message>
        <source>Browse for an executable file</source>
        <translation>Vyhledat spustitelný soubor</translation>
    </message>
    <message>
        <source>&amp;Parameters:</source>
        <extracomment>the command line parameters the program is started with</extracomment>
        <translation>&amp;Parametry:</translation>
    </message>
    <message>
        <source>Path to &amp;Icon:</source>
        <translation>Cesta k &amp;ikoně:</translation>
    </message>
    <message>
        <source>Browse for an icon file</source>
        <translation>Vyhledat soubor ikony</translation>
    </message>
    <message>
        <source>User &amp;Manual:</source>
        <translation>&amp;Uživatelská příručka:</translation>
    </message>
    <message>
        <source>Browse for a user manual</source>
        <translation>Vyhledat uživatelskou příručku</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>P&amp;opis:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>DOSBox &amp;Options...</source>
        <translation>&amp;Možnosti DOSBoxu...</translation>
    </message>
    <message>
        <source>Game In&amp;fo...</source>
        <translation>Informace o &amp;hře...</translation>
    </message>
    <message>
        <source>Sa&amp;ved Games...</source>
        <translation>Uložené h&amp;ry...</translation>
    </message>
    <message>
        <source>All Executable Files (*.exe *.com *.bat)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Všechny spustitelné soubory (*.exe *.com *.bat)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>All Executable Files (*.exe *.com *.bat *.EXE *.COM *.BAT)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Všechny spustitelné soubory (*.exe *.com *.bat *.EXE *.COM *.BAT)</translation>
    </message>
    <message>
        <source>Icon Files (*.ico)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Soubory ikon (*.ico)</translation>
    </message>
    <message>
        <source>Icon Files (*.ico *.ICO)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Soubory ikon (*.ico *.ICO)</translation>
    </message>
</context>
<context>
    <name>EntryFilter</name>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Zavřít panel hledání (Esc)</translation>
    </message>
    <message>
        <source>Group: %1</source>
        <extracomment>The status bar while filtering: the group of the selected match.</extracomment>
        <translation>Skupina: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n entries</source>
        <extracomment>The status bar while filtering: how many of the catalog&apos;s entries match (&quot;5 of 120 entries&quot;).</extracomment>
        <translation>
            <numerusform>Položky: %1 z %n</numerusform>
            <numerusform>Položky: %1 z %n</numerusform>
            <numerusform>Položky: %1 z %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntryListModel</name>
    <message>
        <source>Name</source>
        <extracomment>A column title of the details view: the entry&apos;s name.</extracomment>
        <translation>Název</translation>
    </message>
    <message>
        <source>Path</source>
        <extracomment>A column title of the details view: the path of the entry&apos;s program.</extracomment>
        <translation>Cesta</translation>
    </message>
    <message>
        <source>Parameters</source>
        <extracomment>A column title of the details view: the command line parameters of the entry&apos;s program.</extracomment>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Uživatelská příručka</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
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
        <translation>auto, max, předvolba nebo počet cyklů (fixed N)</translation>
    </message>
    <message>
        <source>C&amp;ycles:</source>
        <extracomment>DOSBox&apos;s emulated CPU speed, in cycles</extracomment>
        <translation>C&amp;ykly:</translation>
    </message>
    <message>
        <source>&amp;Machine:</source>
        <extracomment>the kind of PC and graphics card DOSBox emulates</extracomment>
        <translation>&amp;Typ stroje:</translation>
    </message>
    <message>
        <source>M&amp;emory size (MB):</source>
        <translation>Velikost &amp;paměti (MB):</translation>
    </message>
    <message>
        <source>&amp;Sound card:</source>
        <translation>&amp;Zvuková karta:</translation>
    </message>
    <message>
        <source>CPU co&amp;re:</source>
        <extracomment>how DOSBox emulates the CPU</extracomment>
        <translation>Jádro &amp;CPU:</translation>
    </message>
    <message>
        <source>DOSBox Options</source>
        <translation>Možnosti DOSBoxu</translation>
    </message>
    <message>
        <source>E&amp;ngine:</source>
        <extracomment>the program that runs the entry: DOSBox or ScummVM</extracomment>
        <translation>Spouštět &amp;v:</translation>
    </message>
    <message>
        <source>the DOSBox of Settings</source>
        <extracomment>shown in the empty field: the DOSBox chosen in the Settings dialog is used</extracomment>
        <translation>DOSBox z Nastavení</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procházet...</translation>
    </message>
    <message>
        <source>&amp;Program File...</source>
        <translation>&amp;Programový soubor...</translation>
    </message>
    <message>
        <source>&amp;Folder...</source>
        <translation>&amp;Složka...</translation>
    </message>
    <message>
        <source>&amp;DOSBox:</source>
        <translation>&amp;DOSBox:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Přidat...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>a button: moves the chosen image up the list</extracomment>
        <translation>Nahoru</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>a button: moves the chosen image down the list</extracomment>
        <translation>Dolů</translation>
    </message>
    <message>
        <source>&amp;CD images:</source>
        <translation>&amp;Obrazy CD:</translation>
    </message>
    <message>
        <source>F&amp;loppy images:</source>
        <translation>Obrazy dis&amp;ket:</translation>
    </message>
    <message>
        <source>DOSBox 0.74 takes one floppy image only: it gets the first.</source>
        <translation>DOSBox 0.74 přijímá jen jeden obraz diskety: použije první.</translation>
    </message>
    <message>
        <source>the program&apos;s own folder</source>
        <extracomment>shown in the empty field: the folder the program file is in</extracomment>
        <translation>vlastní složka programu</translation>
    </message>
    <message>
        <source>Program &amp;folder:</source>
        <translation>S&amp;ložka programu:</translation>
    </message>
    <message>
        <source>for example SET BLASTER=A220 I7 D1</source>
        <extracomment>shown in the empty field; the DOS command after &quot;for example&quot; stays as it is</extracomment>
        <translation>například SET BLASTER=A220 I7 D1</translation>
    </message>
    <message>
        <source>S&amp;tart lines:</source>
        <extracomment>the DOS commands run before the program</extracomment>
        <translation>Příkazy před &amp;spuštěním:</translation>
    </message>
    <message>
        <source>An empty field means: as in DOSBox&apos;s own configuration.</source>
        <translation>Prázdné pole znamená: stejně jako ve vlastní konfiguraci DOSBoxu.</translation>
    </message>
    <message>
        <source>Open Options File</source>
        <translation>Otevřít soubor možností</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Otevřít složku snímků obrazovky</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Select the folder that becomes the program&apos;s drive</source>
        <translation>Vyberte složku, která se stane jednotkou programu</translation>
    </message>
    <message>
        <source>CD Images (*.iso *.cue)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Obrazy CD (*.iso *.cue)</translation>
    </message>
    <message>
        <source>Floppy Images (*.img *.ima *.vfd *.flp)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Obrazy disket (*.img *.ima *.vfd *.flp)</translation>
    </message>
    <message>
        <source>This entry has no options file yet: press OK to save its options first.</source>
        <translation>Tato položka zatím nemá soubor možností: nejprve její možnosti uložte tlačítkem OK.</translation>
    </message>
    <message>
        <source>This entry has no screenshots yet: the folder is made at its first run with options.</source>
        <translation>Tato položka zatím nemá žádné snímky obrazovky: složka vznikne při jejím prvním spuštění s možnostmi.</translation>
    </message>
    <message>
        <source>The DOSBox of Settings: %1</source>
        <translation>DOSBox z Nastavení: %1</translation>
    </message>
    <message>
        <source>The DOSBox of Settings</source>
        <translation>DOSBox z Nastavení</translation>
    </message>
    <message>
        <source>No DOSBox at this path</source>
        <translation>Na této cestě není žádný DOSBox</translation>
    </message>
    <message>
        <source>An empty field means: ScummVM&apos;s own choice.</source>
        <translation>Prázdné pole znamená: podle vlastní volby ScummVM.</translation>
    </message>
    <message>
        <source>ScummVM Options</source>
        <translation>Možnosti ScummVM</translation>
    </message>
    <message>
        <source>ScummVM Options - %1</source>
        <extracomment>the window&apos;s title; %1 is the entry&apos;s name</extracomment>
        <translation>Možnosti ScummVM – %1</translation>
    </message>
    <message>
        <source>DOSBox Options - %1</source>
        <translation>Možnosti DOSBoxu – %1</translation>
    </message>
    <message>
        <source>as ScummVM&apos;s --detect names it, for example sky</source>
        <extracomment>shown in the empty field; &quot;--detect&quot; and &quot;sky&quot; stay as they are</extracomment>
        <translation>jak hru pojmenuje ScummVM pomocí --detect, například sky</translation>
    </message>
    <message>
        <source>&amp;Game id:</source>
        <extracomment>ScummVM&apos;s short name of a game</extracomment>
        <translation>&amp;ID hry:</translation>
    </message>
    <message>
        <source>en: English</source>
        <extracomment>a game&apos;s language in ScummVM: its code before the colon stays as it is</extracomment>
        <translation>en: angličtina</translation>
    </message>
    <message>
        <source>gb: English (Great Britain)</source>
        <translation>gb: angličtina (Velká Británie)</translation>
    </message>
    <message>
        <source>us: English (US)</source>
        <translation>us: angličtina (USA)</translation>
    </message>
    <message>
        <source>de: German</source>
        <translation>de: němčina</translation>
    </message>
    <message>
        <source>fr: French</source>
        <translation>fr: francouzština</translation>
    </message>
    <message>
        <source>it: Italian</source>
        <translation>it: italština</translation>
    </message>
    <message>
        <source>es: Spanish</source>
        <translation>es: španělština</translation>
    </message>
    <message>
        <source>nl: Dutch</source>
        <translation>nl: nizozemština</translation>
    </message>
    <message>
        <source>pt: Portuguese</source>
        <translation>pt: portugalština</translation>
    </message>
    <message>
        <source>br: Portuguese (Brazil)</source>
        <translation>br: portugalština (Brazílie)</translation>
    </message>
    <message>
        <source>se: Swedish</source>
        <translation>se: švédština</translation>
    </message>
    <message>
        <source>da: Danish</source>
        <translation>da: dánština</translation>
    </message>
    <message>
        <source>fi: Finnish</source>
        <translation>fi: finština</translation>
    </message>
    <message>
        <source>nb: Norwegian</source>
        <translation>nb: norština</translation>
    </message>
    <message>
        <source>pl: Polish</source>
        <translation>pl: polština</translation>
    </message>
    <message>
        <source>cs: Czech</source>
        <translation>cs: čeština</translation>
    </message>
    <message>
        <source>hu: Hungarian</source>
        <translation>hu: maďarština</translation>
    </message>
    <message>
        <source>ru: Russian</source>
        <translation>ru: ruština</translation>
    </message>
    <message>
        <source>el: Greek</source>
        <translation>el: řečtina</translation>
    </message>
    <message>
        <source>he: Hebrew</source>
        <translation>he: hebrejština</translation>
    </message>
    <message>
        <source>ja: Japanese</source>
        <translation>ja: japonština</translation>
    </message>
    <message>
        <source>ko: Korean</source>
        <translation>ko: korejština</translation>
    </message>
    <message>
        <source>zh: Chinese</source>
        <translation>zh: čínština</translation>
    </message>
    <message>
        <source>the game&apos;s language, for a game that comes in several</source>
        <translation>jazyk hry, pokud vyšla ve více jazycích</translation>
    </message>
    <message>
        <source>L&amp;anguage:</source>
        <extracomment>the game&apos;s language (not the window&apos;s)</extracomment>
        <translation>&amp;Jazyk:</translation>
    </message>
    <message>
        <source>Gra&amp;phics mode:</source>
        <translation>&amp;Grafický režim:</translation>
    </message>
    <message>
        <source>Show s&amp;ubtitles</source>
        <translation>Zo&amp;brazovat titulky</translation>
    </message>
    <message>
        <source>Please type the game id, as ScummVM&apos;s --detect names the game.</source>
        <extracomment>&quot;--detect&quot; stays as it is</extracomment>
        <translation>Zadejte ID hry tak, jak hru pojmenuje ScummVM pomocí --detect.</translation>
    </message>
    <message>
        <source>ScummVM cannot take this game id: %1</source>
        <translation>ScummVM toto ID hry nepřijímá: %1</translation>
    </message>
    <message>
        <source>ScummVM cannot take this setting: %1</source>
        <translation>ScummVM toto nastavení nepřijímá: %1</translation>
    </message>
</context>
<context>
    <name>GameInfoDialog</name>
    <message>
        <source>under 1 min</source>
        <extracomment>a time played: less than a minute</extracomment>
        <translation>méně než 1 min</translation>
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
        <translation>Nikdy nehráno</translation>
    </message>
    <message>
        <source>Played once</source>
        <translation>Hráno jednou</translation>
    </message>
    <message>
        <source>Played once, last on %1</source>
        <extracomment>%1 is the date and time of the last start</extracomment>
        <translation>Hráno jednou, naposledy %1</translation>
    </message>
    <message numerus="yes">
        <source>Played %n times</source>
        <translation>
            <numerusform>Hráno %nkrát</numerusform>
            <numerusform>Hráno %nkrát</numerusform>
            <numerusform>Hráno %nkrát</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Played %n times, last on %1</source>
        <extracomment>%1 is the date and time of the last start</extracomment>
        <translation>
            <numerusform>Hráno %nkrát, naposledy %1</numerusform>
            <numerusform>Hráno %nkrát, naposledy %1</numerusform>
            <numerusform>Hráno %nkrát, naposledy %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, at least %2 in all</source>
        <extracomment>%1 says how often (and when last) the game was played, %2 the least time played in all</extracomment>
        <translation>%1, celkem alespoň %2</translation>
    </message>
    <message>
        <source>%1, %2 in all</source>
        <extracomment>%1 says how often (and when last) the game was played, %2 the time played in all</extracomment>
        <translation>%1, celkem %2</translation>
    </message>
    <message>
        <source>Game Info</source>
        <translation>Informace o hře</translation>
    </message>
    <message>
        <source>&amp;Genre:</source>
        <translation>Žá&amp;nr:</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;Rok:</translation>
    </message>
    <message>
        <source>&amp;Developer:</source>
        <extracomment>the company or person who made the game</extracomment>
        <translation>&amp;Vývojář:</translation>
    </message>
    <message>
        <source>&amp;Publisher:</source>
        <translation>V&amp;ydavatel:</translation>
    </message>
    <message>
        <source>&amp;Series:</source>
        <extracomment>the series of games this one belongs to</extracomment>
        <translation>&amp;Série:</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>no rating given</extracomment>
        <translation>Žádné</translation>
    </message>
    <message>
        <source>&amp;Rating:</source>
        <extracomment>the user&apos;s rating of the game, 1 to 5 stars</extracomment>
        <translation>&amp;Hodnocení:</translation>
    </message>
    <message>
        <source>&amp;Favourite</source>
        <extracomment>a game the user marked as one of their favourites</extracomment>
        <translation>&amp;Oblíbená</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>Po&amp;známky:</translation>
    </message>
    <message>
        <source>Play &amp;history:</source>
        <translation>Historie hr&amp;aní:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Game Info - %1</source>
        <extracomment>the window&apos;s title; %1 is the entry&apos;s name</extracomment>
        <translation>Informace o hře – %1</translation>
    </message>
</context>
<context>
    <name>GroupTabBar</name>
    <message>
        <source>Groups</source>
        <extracomment>The name a screen reader gives the group tabs.</extracomment>
        <translation>Skupiny</translation>
    </message>
</context>
<context>
    <name>ImportCommands</name>
    <message>
        <source>Import cancelled.</source>
        <translation>Import byl zrušen.</translation>
    </message>
    <message>
        <source>Only the archives are installed; drop the other files on their own.</source>
        <translation>Instalují se pouze archivy; ostatní soubory přetáhněte samostatně.</translation>
    </message>
    <message>
        <source>Only DOS programs (.exe, .com, .bat) and archives (.zip, .7z, .rar, .lha) can be added.</source>
        <translation>Přidat lze pouze programy pro DOS (.exe, .com, .bat) a archivy (.zip, .7z, .rar, .lha).</translation>
    </message>
    <message>
        <source>Choose the folder to import DOS programs from:</source>
        <translation>Zvolte složku, ze které se mají importovat programy pro DOS:</translation>
    </message>
    <message>
        <source>Archives (*.zip *.7z *.rar *.lha *.lzh *.arj *.tar *.tar.gz *.tgz *.tar.bz2 *.tar.xz);;All files (*)</source>
        <extracomment>A file dialog&apos;s filters: only the words are translated, the patterns in brackets and &quot;;;&quot; stay.</extracomment>
        <translation>Archivy (*.zip *.7z *.rar *.lha *.lzh *.arj *.tar *.tar.gz *.tgz *.tar.bz2 *.tar.xz);;Všechny soubory (*)</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import Programs</source>
        <translation>Importovat programy</translation>
    </message>
    <message numerus="yes">
        <source>%n program found. Tick the ones to add; double-click a name or a program to change it.</source>
        <translation>
            <numerusform>Nalezen %n program. Zaškrtněte ty, které chcete přidat; dvojitým kliknutím na název nebo program je můžete změnit.</numerusform>
            <numerusform>Nalezeny %n programy. Zaškrtněte ty, které chcete přidat; dvojitým kliknutím na název nebo program je můžete změnit.</numerusform>
            <numerusform>Nalezeno %n programů. Zaškrtněte ty, které chcete přidat; dvojitým kliknutím na název nebo program je můžete změnit.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n programs found. Tick the ones to add; double-click a name or a program to change it.</source>
        <translation>
            <numerusform>Nalezen %n program. Zaškrtněte ty, které chcete přidat; dvojitým kliknutím na název nebo program je můžete změnit.</numerusform>
            <numerusform>Nalezeny %n programy. Zaškrtněte ty, které chcete přidat; dvojitým kliknutím na název nebo program je můžete změnit.</numerusform>
            <numerusform>Nalezeno %n programů. Zaškrtněte ty, které chcete přidat; dvojitým kliknutím na název nebo program je můžete změnit.</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>a column header: the entry&apos;s name</extracomment>
        <translation>Název</translation>
    </message>
    <message>
        <source>Program</source>
        <extracomment>a column header: the program file the entry runs</extracomment>
        <translation>Soubor programu</translation>
    </message>
    <message>
        <source>Folder</source>
        <extracomment>a column header: the folder the program was found in</extracomment>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>a column header: what kind of game it is (a GOG game, an archive) or what runs it (DOSBox, ScummVM)</extracomment>
        <translation>Druh</translation>
    </message>
    <message>
        <source>Why</source>
        <extracomment>a column header: why this program was chosen in its folder</extracomment>
        <translation>Proč</translation>
    </message>
    <message>
        <source>GOG game</source>
        <translation>Hra z GOG</translation>
    </message>
    <message>
        <source>GOG tool</source>
        <extracomment>a tool that comes with a GOG game (a set-up program, an editor)</extracomment>
        <translation>Nástroj z GOG</translation>
    </message>
    <message>
        <source>Archive</source>
        <extracomment>an archive to unpack</extracomment>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Unpacked into the games folder; then the programs found in it are offered</source>
        <translation>Rozbalí se do složky pro hry; poté se nabídnou programy, které se v něm najdou</translation>
    </message>
    <message>
        <source>Runs with the DOSBox settings and start lines of its GOG folder</source>
        <translation>Spouští se s nastavením DOSBoxu a příkazy před spuštěním ze své složky GOG</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Vybrat &amp;vše</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>&amp;Zrušit výběr</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Skupina:</translation>
    </message>
    <message>
        <source>the program you chose</source>
        <extracomment>why the program was chosen in its folder (the Why column)</extracomment>
        <translation>program, který jste zvolili</translation>
    </message>
    <message>
        <source>from the GOG game&apos;s info file</source>
        <translation>z informačního souboru hry GOG</translation>
    </message>
    <message>
        <source>the game&apos;s own start file</source>
        <extracomment>a batch file at the top of the game&apos;s folder that starts one of its programs</extracomment>
        <translation>vlastní spouštěcí soubor hry</translation>
    </message>
    <message>
        <source>the only program</source>
        <translation>jediný program</translation>
    </message>
    <message>
        <source>named like its folder</source>
        <translation>pojmenovaný stejně jako jeho složka</translation>
    </message>
    <message>
        <source>its main data file, for ScummVM</source>
        <translation>její hlavní datový soubor, pro ScummVM</translation>
    </message>
    <message>
        <source>an archive to install</source>
        <translation>archiv k instalaci</translation>
    </message>
    <message>
        <source>the largest .EXE</source>
        <extracomment>the program was the largest file of its kind in the folder; &quot;.EXE&quot; and &quot;.COM&quot; stay as they are</extracomment>
        <translation>největší .EXE</translation>
    </message>
    <message>
        <source>the largest .COM, no .EXE</source>
        <translation>největší .COM, žádný .EXE</translation>
    </message>
    <message>
        <source>the largest batch file</source>
        <translation>největší dávkový soubor</translation>
    </message>
    <message>
        <source>Runs in ScummVM as %1 (%2); double-click to run it in DOSBox</source>
        <extracomment>%1 is ScummVM&apos;s short name of the game, %2 ScummVM&apos;s description of it</extracomment>
        <translation>Spouští se ve ScummVM jako %1 (%2); dvojitým kliknutím přepnete na DOSBox</translation>
    </message>
    <message>
        <source>Runs in DOSBox; ScummVM knows it as %1 (double-click to choose)</source>
        <extracomment>%1 is ScummVM&apos;s short name of the game</extracomment>
        <translation>Spouští se v DOSBoxu; ScummVM hru zná jako %1 (dvojitým kliknutím ji zvolíte)</translation>
    </message>
</context>
<context>
    <name>LibraryColumns</name>
    <message>
        <source>Genre</source>
        <translation>Žánr</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>A column title: the year a game came out.</extracomment>
        <translation>Rok</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Vývojář</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Vydavatel</translation>
    </message>
    <message>
        <source>Series</source>
        <extracomment>A column title: the series of games a game belongs to.</extracomment>
        <translation>Série</translation>
    </message>
    <message>
        <source>Rating</source>
        <extracomment>A column title: the user&apos;s rating of a game, 1 to 5.</extracomment>
        <translation>Hodnocení</translation>
    </message>
    <message>
        <source>Favourite</source>
        <extracomment>A column title: &quot;Yes&quot; where a game is one of the user&apos;s favourites.</extracomment>
        <translation>Oblíbená</translation>
    </message>
    <message>
        <source>Times Played</source>
        <extracomment>A column title: how many times a game was played.</extracomment>
        <translation>Počet hraní</translation>
    </message>
    <message>
        <source>Last Played</source>
        <extracomment>A column title: the date and time a game was last played.</extracomment>
        <translation>Naposledy hráno</translation>
    </message>
    <message>
        <source>Play Time</source>
        <extracomment>A column title: how long a game was played in all, hours and minutes.</extracomment>
        <translation>Doba hraní</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>The Favourite column of a game that is one of the user&apos;s favourites.</extracomment>
        <translation>Ano</translation>
    </message>
</context>
<context>
    <name>LibraryImportDialog</name>
    <message>
        <source>Import Library</source>
        <translation>Importovat knihovnu</translation>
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
        <translation>možnosti DOSBoxu</translation>
    </message>
    <message>
        <source>game details</source>
        <translation>údaje o hře</translation>
    </message>
    <message>
        <source>play history</source>
        <translation>historie hraní</translation>
    </message>
    <message>
        <source>cover</source>
        <extracomment>a picture of the game&apos;s box</extracomment>
        <translation>obal</translation>
    </message>
    <message>
        <source>screenshot</source>
        <translation>snímek obrazovky</translation>
    </message>
    <message numerus="yes">
        <source>%n game imported from %1.</source>
        <extracomment>%1 is the other launcher&apos;s name</extracomment>
        <translation>
            <numerusform>Z knihovny %1 byla importována %n hra.</numerusform>
            <numerusform>Z knihovny %1 byly importovány %n hry.</numerusform>
            <numerusform>Z knihovny %1 bylo importováno %n her.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games imported from %1.</source>
        <extracomment>%1 is the other launcher&apos;s name</extracomment>
        <translation>
            <numerusform>Z knihovny %1 byla importována %n hra.</numerusform>
            <numerusform>Z knihovny %1 byly importovány %n hry.</numerusform>
            <numerusform>Z knihovny %1 bylo importováno %n her.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n game imported from %1. Stopped: %2 not imported.</source>
        <extracomment>the import was stopped: %1 is the other launcher&apos;s name, %2 how many games were not imported</extracomment>
        <translation>
            <numerusform>Z knihovny %1 byla importována %n hra. Zastaveno: neimportováno %2.</numerusform>
            <numerusform>Z knihovny %1 byly importovány %n hry. Zastaveno: neimportováno %2.</numerusform>
            <numerusform>Z knihovny %1 bylo importováno %n her. Zastaveno: neimportováno %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games imported from %1. Stopped: %2 not imported.</source>
        <extracomment>the import was stopped: %1 is the other launcher&apos;s name, %2 how many games were not imported</extracomment>
        <translation>
            <numerusform>Z knihovny %1 byla importována %n hra. Zastaveno: neimportováno %2.</numerusform>
            <numerusform>Z knihovny %1 byly importovány %n hry. Zastaveno: neimportováno %2.</numerusform>
            <numerusform>Z knihovny %1 bylo importováno %n her. Zastaveno: neimportováno %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the games&apos; options, details and pictures...</source>
        <translation>Zapisují se možnosti, údaje a obrázky her...</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>a button: stops the import after the game being written</extracomment>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Import Library</source>
        <translation>Importovat knihovnu</translation>
    </message>
    <message>
        <source>Some of what the games bring could not be saved:
%1</source>
        <translation>Některé věci, které hry přinášejí, nebylo možné uložit:
%1</translation>
    </message>
</context>
<context>
    <name>LibraryPage</name>
    <message>
        <source>options</source>
        <extracomment>what a game brings (the Brings column): its DOSBox options</extracomment>
        <translation>možnosti</translation>
    </message>
    <message>
        <source>images</source>
        <extracomment>what a game brings: CD or floppy images</extracomment>
        <translation>obrazy</translation>
    </message>
    <message>
        <source>cover</source>
        <extracomment>what a game brings: a picture of its box</extracomment>
        <translation>obal</translation>
    </message>
    <message numerus="yes">
        <source>%n screenshot</source>
        <translation>
            <numerusform>%n snímek obrazovky</numerusform>
            <numerusform>%n snímky obrazovky</numerusform>
            <numerusform>%n snímků obrazovky</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n screenshots</source>
        <translation>
            <numerusform>%n snímek obrazovky</numerusform>
            <numerusform>%n snímky obrazovky</numerusform>
            <numerusform>%n snímků obrazovky</numerusform>
        </translation>
    </message>
    <message>
        <source>manual</source>
        <extracomment>what a game brings: its manual</extracomment>
        <translation>příručka</translation>
    </message>
    <message>
        <source>details</source>
        <extracomment>what a game brings: its genre, year, makers and so on</extracomment>
        <translation>údaje</translation>
    </message>
    <message>
        <source>plays</source>
        <extracomment>what a game brings: how often and how long it was played</extracomment>
        <translation>hraní</translation>
    </message>
    <message>
        <source>Library &amp;folder:</source>
        <translation>&amp;Složka knihovny:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Procházet...</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <extracomment>a button: read the library in the folder</extracomment>
        <translation>&amp;Načíst</translation>
    </message>
    <message>
        <source>Reading the library...</source>
        <translation>Načítá se knihovna...</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>&amp;Games:</source>
        <translation>&amp;Hry:</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>a column header: the game&apos;s name</extracomment>
        <translation>Název</translation>
    </message>
    <message>
        <source>Group</source>
        <extracomment>a column header: the group the game goes into</extracomment>
        <translation>Skupina</translation>
    </message>
    <message>
        <source>Program</source>
        <extracomment>a column header: the game&apos;s program file</extracomment>
        <translation>Soubor programu</translation>
    </message>
    <message>
        <source>Brings</source>
        <extracomment>a column header: what the game brings besides its program (options, cover, details...)</extracomment>
        <translation>Přináší</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>a column header: a note on the game (already in the catalog)</extracomment>
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>&amp;Not brought over:</source>
        <translation>&amp;Co se nepřenese:</translation>
    </message>
    <message>
        <source>Choose the library&apos;s folder, then Read.</source>
        <translation>Zvolte složku knihovny a klikněte na Načíst.</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importovat</translation>
    </message>
    <message>
        <source>Choose the folder of the %1 library:</source>
        <extracomment>%1 is the name of the other launcher, as in the dialog&apos;s list</extracomment>
        <translation>Zvolte složku knihovny %1:</translation>
    </message>
    <message>
        <source>The library could not be read: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Knihovnu nebylo možné načíst: %1</translation>
    </message>
    <message>
        <source>The library could not be read.</source>
        <translation>Knihovnu nebylo možné načíst.</translation>
    </message>
    <message>
        <source>Reading cancelled.</source>
        <translation>Načítání bylo zrušeno.</translation>
    </message>
    <message>
        <source>(current group)</source>
        <extracomment>the Group column of a game with no group: it goes into the group shown in the window</extracomment>
        <translation>(aktuální skupina)</translation>
    </message>
    <message>
        <source>already in the catalog</source>
        <translation>už v katalogu</translation>
    </message>
    <message numerus="yes">
        <source>%n game found</source>
        <translation>
            <numerusform>%n nalezená hra</numerusform>
            <numerusform>%n nalezené hry</numerusform>
            <numerusform>%n nalezených her</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games found</source>
        <translation>
            <numerusform>%n nalezená hra</numerusform>
            <numerusform>%n nalezené hry</numerusform>
            <numerusform>%n nalezených her</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ticked</source>
        <extracomment>how many of the games found are ticked</extracomment>
        <translation>
            <numerusform>%n zaškrtnutá</numerusform>
            <numerusform>%n zaškrtnuté</numerusform>
            <numerusform>%n zaškrtnutých</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problem</source>
        <translation>
            <numerusform>%n problém</numerusform>
            <numerusform>%n problémy</numerusform>
            <numerusform>%n problémů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problems</source>
        <translation>
            <numerusform>%n problém</numerusform>
            <numerusform>%n problémy</numerusform>
            <numerusform>%n problémů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the catalog</source>
        <translation>
            <numerusform>%n už v katalogu</numerusform>
            <numerusform>%n už v katalogu</numerusform>
            <numerusform>%n už v katalogu</numerusform>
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
        <translation>&amp;Přidat novou položku...</translation>
    </message>
    <message>
        <source>Add New Entry</source>
        <translation>Přidat novou položku</translation>
    </message>
    <message>
        <source>Add a new application entry</source>
        <translation>Přidat novou položku aplikace</translation>
    </message>
    <message>
        <source>&amp;Edit Entry...</source>
        <translation>&amp;Upravit položku...</translation>
    </message>
    <message>
        <source>Edit Entry</source>
        <translation>Upravit položku</translation>
    </message>
    <message>
        <source>Edit the application entry</source>
        <translation>Upravit položku aplikace</translation>
    </message>
    <message>
        <source>&amp;Delete Entry</source>
        <translation>&amp;Odstranit položku</translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Odstranit položku</translation>
    </message>
    <message>
        <source>Delete the application entry</source>
        <translation>Odstranit položku aplikace</translation>
    </message>
    <message>
        <source>DOSBox &amp;Options...</source>
        <translation>&amp;Možnosti DOSBoxu...</translation>
    </message>
    <message>
        <source>DOSBox Options</source>
        <translation>Možnosti DOSBoxu</translation>
    </message>
    <message>
        <source>Set the DOSBox options of the application entry</source>
        <translation>Nastavit možnosti DOSBoxu pro položku aplikace</translation>
    </message>
    <message>
        <source>Game &amp;Info...</source>
        <translation>&amp;Informace o hře...</translation>
    </message>
    <message>
        <source>Game Info</source>
        <translation>Informace o hře</translation>
    </message>
    <message>
        <source>Edit the genre, year, rating and notes of the application entry</source>
        <translation>Upravit žánr, rok, hodnocení a poznámky položky aplikace</translation>
    </message>
    <message>
        <source>Sa&amp;ved Games...</source>
        <translation>Uložené &amp;hry...</translation>
    </message>
    <message>
        <source>Saved Games</source>
        <translation>Uložené hry</translation>
    </message>
    <message>
        <source>Show the snapshots of the saved games of the application entry</source>
        <translation>Zobrazit zálohy uložených her položky aplikace</translation>
    </message>
    <message>
        <source>&amp;Favourite</source>
        <extracomment>A command with a check mark: the selected entry is one of the user&apos;s favourite games.</extracomment>
        <translation>O&amp;blíbená</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Oblíbená</translation>
    </message>
    <message>
        <source>Mark the application entry as a favourite, or remove the mark</source>
        <translation>Označit položku aplikace jako oblíbenou nebo označení zrušit</translation>
    </message>
    <message>
        <source>&amp;Run Application</source>
        <extracomment>The command that starts the selected program (a verb).</extracomment>
        <translation>&amp;Spustit aplikaci</translation>
    </message>
    <message>
        <source>Run Application</source>
        <translation>Spustit aplikaci</translation>
    </message>
    <message>
        <source>Run the selected application</source>
        <translation>Spustit vybranou aplikaci</translation>
    </message>
    <message>
        <source>Lar&amp;ge Icons</source>
        <extracomment>A view style of the list of programs.</extracomment>
        <translation>&amp;Velké ikony</translation>
    </message>
    <message>
        <source>Large Icons</source>
        <translation>Velké ikony</translation>
    </message>
    <message>
        <source>Use large icons for the applications list</source>
        <translation>Zobrazit seznam aplikací s velkými ikonami</translation>
    </message>
    <message>
        <source>S&amp;mall Icons</source>
        <extracomment>A view style of the list of programs.</extracomment>
        <translation>&amp;Malé ikony</translation>
    </message>
    <message>
        <source>Small Icons</source>
        <translation>Malé ikony</translation>
    </message>
    <message>
        <source>Use small icons for the applications list</source>
        <translation>Zobrazit seznam aplikací s malými ikonami</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <extracomment>A view style of the list of programs: names in columns.</extracomment>
        <translation>Sezn&amp;am</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Seznam</translation>
    </message>
    <message>
        <source>Show applications in a list</source>
        <translation>Zobrazit aplikace v seznamu</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <extracomment>A view style of the list of programs: a table with a column for each detail.</extracomment>
        <translation>Po&amp;drobnosti</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Podrobnosti</translation>
    </message>
    <message>
        <source>Show detailed information about applications</source>
        <translation>Zobrazit podrobné informace o aplikacích</translation>
    </message>
    <message>
        <source>Edit &amp;Group Name...</source>
        <translation>Upravit &amp;název skupiny...</translation>
    </message>
    <message>
        <source>Edit Group Name</source>
        <translation>Upravit název skupiny</translation>
    </message>
    <message>
        <source>Edit the name of the current group</source>
        <translation>Upravit název aktuální skupiny</translation>
    </message>
    <message>
        <source>Dele&amp;te Group</source>
        <translation>Odstranit &amp;skupinu</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Odstranit skupinu</translation>
    </message>
    <message>
        <source>Delete the current group completely with all of its items</source>
        <translation>Zcela odstranit aktuální skupinu se všemi jejími položkami</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>Nas&amp;tavení...</translation>
    </message>
    <message>
        <source>Define the program settings</source>
        <translation>Upravit nastavení programu</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>K&amp;onec</translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation>Ukončit aplikaci</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <extracomment>View menu: shows or hides the tool bar (a check mark).</extracomment>
        <translation>&amp;Panel nástrojů</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Zobrazit nebo skrýt panel nástrojů</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <extracomment>View menu: shows or hides the status bar (a check mark).</extracomment>
        <translation>&amp;Stavový řádek</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Zobrazit nebo skrýt stavový řádek</translation>
    </message>
    <message>
        <source>&amp;Pictures</source>
        <extracomment>View menu: shows or hides the pane of the selected entry&apos;s cover and screenshots (a check mark).</extracomment>
        <translation>&amp;Obrázky</translation>
    </message>
    <message>
        <source>Show or hide the cover and screenshots of the selected entry</source>
        <translation>Zobrazit nebo skrýt obal a snímky obrazovky vybrané položky</translation>
    </message>
    <message>
        <source>&amp;Open Manual</source>
        <translation>Otevřít &amp;příručku</translation>
    </message>
    <message>
        <source>Open a user manual for the selected application</source>
        <translation>Otevřít uživatelskou příručku vybrané aplikace</translation>
    </message>
    <message>
        <source>Run DOSBox in the default state</source>
        <translation>Spustit DOSBox ve výchozím stavu</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>Help menu: opens the user&apos;s guide.</extracomment>
        <translation>&amp;Obsah</translation>
    </message>
    <message>
        <source>Display the table of contents for the program help</source>
        <translation>Zobrazit obsah nápovědy programu</translation>
    </message>
    <message>
        <source>&amp;Velmora Software Home Page</source>
        <extracomment>&quot;Velmora Software&quot; is the company&apos;s name.</extracomment>
        <translation>Domovská stránka &amp;Velmora Software</translation>
    </message>
    <message>
        <source>Visit the company&apos;s home page</source>
        <translation>Navštívit domovskou stránku společnosti</translation>
    </message>
    <message>
        <source>&amp;Quorvane Home Page</source>
        <extracomment>&quot;Quorvane&quot; is the program&apos;s name.</extracomment>
        <translation>Domovská stránka &amp;Quorvane</translation>
    </message>
    <message>
        <source>Visit the program home page</source>
        <translation>Navštívit domovskou stránku programu</translation>
    </message>
    <message>
        <source>&amp;About Quorvane</source>
        <extracomment>&quot;Quorvane&quot; is the program&apos;s name.</extracomment>
        <translation>O p&amp;rogramu Quorvane</translation>
    </message>
    <message>
        <source>Display the program information, version number, and copyright</source>
        <translation>Zobrazit informace o programu, číslo verze a autorská práva</translation>
    </message>
    <message>
        <source>&amp;Hide Toolbar</source>
        <translation>&amp;Skrýt panel nástrojů</translation>
    </message>
    <message>
        <source>Hide the toolbar</source>
        <translation>Skrýt panel nástrojů</translation>
    </message>
    <message>
        <source>&amp;Filter Entries</source>
        <extracomment>Shows only the entries that hold a text typed in the filter field.</extracomment>
        <translation>&amp;Filtrovat položky</translation>
    </message>
    <message>
        <source>Filter Entries</source>
        <translation>Filtrovat položky</translation>
    </message>
    <message>
        <source>Show the entries of all groups that contain a text</source>
        <translation>Zobrazit položky všech skupin, které obsahují zadaný text</translation>
    </message>
    <message>
        <source>&amp;Import Folder...</source>
        <translation>&amp;Importovat složku...</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Importovat složku</translation>
    </message>
    <message>
        <source>Add the DOS programs found in a folder and its subfolders</source>
        <translation>Přidat programy pro DOS nalezené ve složce a jejích podsložkách</translation>
    </message>
    <message>
        <source>Import &amp;Library...</source>
        <translation>Importovat &amp;knihovnu...</translation>
    </message>
    <message>
        <source>Import Library</source>
        <translation>Importovat knihovnu</translation>
    </message>
    <message>
        <source>Add the games of another launcher&apos;s library with their settings, details and pictures</source>
        <translation>Přidat hry z knihovny jiného spouštěče i s jejich nastavením, údaji a obrázky</translation>
    </message>
    <message>
        <source>Install from &amp;Archive...</source>
        <translation>Instalovat z &amp;archivu...</translation>
    </message>
    <message>
        <source>Install from Archive</source>
        <translation>Instalovat z archivu</translation>
    </message>
    <message>
        <source>Unpack games that come as archives (ZIP, 7z, RAR, LHA) into the games folder and add their programs</source>
        <translation>Rozbalit hry dodávané jako archivy (ZIP, 7z, RAR, LHA) do složky pro hry a přidat jejich programy</translation>
    </message>
    <message>
        <source>Find &amp;Missing Programs...</source>
        <translation>Najít &amp;chybějící programy...</translation>
    </message>
    <message>
        <source>Find Missing Programs</source>
        <translation>Najít chybějící programy</translation>
    </message>
    <message>
        <source>Find the programs of a catalog made on another machine by pointing one of them to its place here</source>
        <translation>Najít programy katalogu vytvořeného na jiném počítači tak, že jeden z nich nasměrujete na jeho umístění zde</translation>
    </message>
    <message>
        <source>&amp;Favourites</source>
        <extracomment>The filter field&apos;s menu: shows the favourite entries.</extracomment>
        <translation>&amp;Oblíbené</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Oblíbené</translation>
    </message>
    <message>
        <source>Show the favourite entries of all groups (is:favourite)</source>
        <extracomment>&quot;is:favourite&quot; is what the filter field is given: keep it as it is.</extracomment>
        <translation>Zobrazit oblíbené položky všech skupin (is:favourite)</translation>
    </message>
    <message>
        <source>Recently Pla&amp;yed</source>
        <extracomment>The filter field&apos;s menu: shows the entries that were played, the last played first.</extracomment>
        <translation>Nedávno &amp;hrané</translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation>Nedávno hrané</translation>
    </message>
    <message>
        <source>Show the entries of all groups that were played (is:played)</source>
        <extracomment>&quot;is:played&quot; is what the filter field is given: keep it as it is.</extracomment>
        <translation>Zobrazit položky všech skupin, které byly hrány (is:played)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Ú&amp;pravy</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>The menu bar&apos;s menu of the view styles, bars and panes.</extracomment>
        <translation>&amp;Zobrazit</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <extracomment>The menu bar&apos;s menu of the commands that start programs.</extracomment>
        <translation>Spus&amp;tit</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Nápo&amp;věda</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The catalog file does not hold every change made in this window yet.</source>
        <translation>Soubor katalogu zatím neobsahuje všechny změny provedené v tomto okně.</translation>
    </message>
    <message>
        <source>Catalog reloaded: changed on disk.</source>
        <translation>Katalog byl znovu načten: na disku se změnil.</translation>
    </message>
    <message>
        <source>The catalog file was changed on disk but does not read whole; it is left as it is until it does.</source>
        <translation>Soubor katalogu se na disku změnil, ale nelze ho načíst celý; zůstává, jak je, dokud to nepůjde.</translation>
    </message>
    <message>
        <source>The catalog could not be saved: %1. Your changes are kept in this window and will be saved when it becomes possible.</source>
        <translation>Katalog nebylo možné uložit: %1. Vaše změny zůstávají v tomto okně a uloží se, jakmile to bude možné.</translation>
    </message>
    <message>
        <source>Changes not saved</source>
        <translation>Změny nejsou uloženy</translation>
    </message>
</context>
<context>
    <name>MissingPrograms</name>
    <message>
        <source>The places of this machine&apos;s folders could not be written to &quot;%1&quot;: %2.</source>
        <translation>Umístění složek tohoto počítače nebylo možné zapsat do „%1“: %2.</translation>
    </message>
    <message>
        <source>Every program of the catalog is where its entry says.</source>
        <translation>Všechny programy katalogu jsou tam, kde uvádí jejich položka.</translation>
    </message>
</context>
<context>
    <name>MissingProgramsDialog</name>
    <message>
        <source>Find Missing Programs</source>
        <translation>Najít chybějící programy</translation>
    </message>
    <message>
        <source>These entries&apos; programs are not where the catalog says. Point one of them to its place on this machine: the others in the same folders are found by the same change.</source>
        <translation>Programy těchto položek nejsou tam, kde uvádí katalog. Nasměrujte jeden z nich na jeho umístění v tomto počítači: ostatní ve stejných složkách najde stejná změna.</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column titles: the entry&apos;s name, its program as the catalog says, the program found on this machine.</extracomment>
        <translation>Název</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program v katalogu</translation>
    </message>
    <message>
        <source>Found Here</source>
        <translation>Nalezeno zde</translation>
    </message>
    <message>
        <source>&amp;Point to Its Place...</source>
        <translation>&amp;Najít jeho umístění...</translation>
    </message>
    <message>
        <source>&amp;Rewrite Paths</source>
        <translation>&amp;Přepsat cesty</translation>
    </message>
    <message>
        <source>&amp;Keep for This Machine</source>
        <translation>Uložit jen pro &amp;tento počítač</translation>
    </message>
    <message>
        <source>Write the programs&apos; places here into the catalog</source>
        <translation>Zapsat umístění programů v tomto počítači do katalogu</translation>
    </message>
    <message>
        <source>Keep the change in this machine&apos;s own file, so that a catalog shared with another machine works on both</source>
        <translation>Uložit změnu do vlastního souboru tohoto počítače, aby katalog sdílený s jiným počítačem fungoval na obou</translation>
    </message>
    <message>
        <source>DOS Programs (*.exe *.com *.bat *.EXE *.COM *.BAT);;All Files (*)</source>
        <extracomment>A file dialog&apos;s filters: only the words are translated, the patterns in brackets and &quot;;;&quot; stay.</extracomment>
        <translation>Programy pro DOS (*.exe *.com *.bat *.EXE *.COM *.BAT);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not another place of &quot;%2&quot;: the file names differ.</source>
        <translation>„%1“ není jiné umístění „%2“: názvy souborů se liší.</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is &quot;%2&quot; here: %3 of %n missing programs are found.</source>
        <extracomment>%1 is a folder as the catalog names it, %2 the same folder on this machine.</extracomment>
        <translation>
            <numerusform>„%1“ je zde „%2“: nalezeno %3 z %n chybějícího programu.</numerusform>
            <numerusform>„%1“ je zde „%2“: nalezeno %3 z %n chybějících programů.</numerusform>
            <numerusform>„%1“ je zde „%2“: nalezeno %3 z %n chybějících programů.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PicturesPane</name>
    <message>
        <source>No pictures for this entry.

Drop a picture here or choose Set Cover... to give it a cover. Screenshots taken in DOSBox (Ctrl+F5) show here.</source>
        <extracomment>&quot;Set Cover...&quot; is the button under this text.</extracomment>
        <translation>Pro tuto položku nejsou žádné obrázky.

Přetáhněte sem obrázek nebo zvolte Nastavit obal... a dejte jí obal. Zobrazí se zde i snímky obrazovky pořízené v DOSBoxu (Ctrl+F5).</translation>
    </message>
    <message>
        <source>Set Cover...</source>
        <translation>Nastavit obal...</translation>
    </message>
    <message>
        <source>Choose a picture as the cover of the selected entry</source>
        <translation>Zvolit obrázek jako obal vybrané položky</translation>
    </message>
    <message>
        <source>Cover</source>
        <extracomment>The caption of the entry&apos;s cover picture among its screenshots.</extracomment>
        <translation>Obal</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture Quorvane can show.</source>
        <translation>„%1“ není obrázek, který Quorvane umí zobrazit.</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.PNG *.JPG *.JPEG *.BMP *.GIF);;All Files (*)</source>
        <extracomment>A file dialog&apos;s filters: only the words are translated, the patterns in brackets and &quot;;;&quot; stay.</extracomment>
        <translation>Obrázky (*.png *.jpg *.jpeg *.bmp *.gif *.PNG *.JPG *.JPEG *.BMP *.GIF);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Played once, last %1</source>
        <extracomment>Under the pictures: how often the entry was played; %1 is the date and time of the last play.</extracomment>
        <translation>Hráno jednou, naposledy %1</translation>
    </message>
    <message numerus="yes">
        <source>Played %n times, last %1</source>
        <translation>
            <numerusform>Hráno %nkrát, naposledy %1</numerusform>
            <numerusform>Hráno %nkrát, naposledy %1</numerusform>
            <numerusform>Hráno %nkrát, naposledy %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayRecorder</name>
    <message>
        <source>A game is running.</source>
        <extracomment>The status bar while a game runs that was started before this window (its name unknown).</extracomment>
        <translation>Běží hra.</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <extracomment>The status bar while a game runs: %1 is its name.</extracomment>
        <translation>Běží %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n games are running.</source>
        <translation>
            <numerusform>Běží %n hra.</numerusform>
            <numerusform>Běží %n hry.</numerusform>
            <numerusform>Běží %n her.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Processes</name>
    <message>
        <source>The program could not be started</source>
        <translation>Program nebylo možné spustit</translation>
    </message>
    <message>
        <source>Timed out: the program did not end within %1 seconds and was stopped</source>
        <extracomment>%1 is a number of seconds (&quot;1.5&quot;).</extracomment>
        <translation>Vypršel časový limit: program neskončil do %1 s a byl zastaven</translation>
    </message>
</context>
<context>
    <name>ProgramImport</name>
    <message>
        <source>Looking for DOS programs...</source>
        <translation>Hledají se programy pro DOS...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Importovat složku</translation>
    </message>
    <message numerus="yes">
        <source>Looking for DOS programs...
%1 folders, %n programs found</source>
        <extracomment>%1 is the number of folders searched so far, %n the number of programs found in them</extracomment>
        <translation>
            <numerusform>Hledají se programy pro DOS...
Prohledané složky: %1, nalezené programy: %n</numerusform>
            <numerusform>Hledají se programy pro DOS...
Prohledané složky: %1, nalezené programy: %n</numerusform>
            <numerusform>Hledají se programy pro DOS...
Prohledané složky: %1, nalezené programy: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramScanJob</name>
    <message>
        <source>The search for DOS programs failed: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Hledání programů pro DOS selhalo: %1</translation>
    </message>
    <message>
        <source>The search for DOS programs failed.</source>
        <translation>Hledání programů pro DOS selhalo.</translation>
    </message>
</context>
<context>
    <name>SavedGames</name>
    <message>
        <source>The saved games of %1 could not be kept: %2</source>
        <translation>Uložené hry položky %1 nebylo možné zachovat: %2</translation>
    </message>
    <message>
        <source>Old saved games of %1 could not be removed: %2</source>
        <translation>Staré uložené hry položky %1 nebylo možné odstranit: %2</translation>
    </message>
    <message numerus="yes">
        <source>Saved games of %1: %2 has more than %n files and was not kept.</source>
        <extracomment>%1 is the entry&apos;s name, %2 a folder.</extracomment>
        <translation>
            <numerusform>Uložené hry položky %1: složka %2 obsahuje více než %n soubor a nebyla zachována.</numerusform>
            <numerusform>Uložené hry položky %1: složka %2 obsahuje více než %n soubory a nebyla zachována.</numerusform>
            <numerusform>Uložené hry položky %1: složka %2 obsahuje více než %n souborů a nebyla zachována.</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved games of %1: %2 was not kept (too large, or a name a snapshot cannot hold).</source>
        <extracomment>%1 is the entry&apos;s name, %2 a file.</extracomment>
        <translation>Uložené hry položky %1: soubor %2 nebyl zachován (je příliš velký nebo má název, který záloha nemůže obsahovat).</translation>
    </message>
    <message>
        <source>%1 is running. Saved games can be restored once it has ended.</source>
        <translation>%1 běží. Uložené hry lze obnovit, až skončí.</translation>
    </message>
    <message>
        <source>Put the saved games of %1 back as they were then? The files they replace are kept as a snapshot of their own.</source>
        <translation>Vrátit uložené hry položky %1 do tehdejšího stavu? Soubory, které se tím nahradí, se zachovají jako samostatná záloha.</translation>
    </message>
    <message>
        <source>The saved games could not be restored: %1</source>
        <translation>Uložené hry nebylo možné obnovit: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file was restored.</source>
        <translation>
            <numerusform>Obnoven %n soubor.</numerusform>
            <numerusform>Obnoveny %n soubory.</numerusform>
            <numerusform>Obnoveno %n souborů.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were restored.</source>
        <translation>
            <numerusform>Obnoven %n soubor.</numerusform>
            <numerusform>Obnoveny %n soubory.</numerusform>
            <numerusform>Obnoveno %n souborů.</numerusform>
        </translation>
    </message>
    <message>
        <source>The files they replaced were kept as a snapshot.</source>
        <translation>Nahrazené soubory byly zachovány jako záloha.</translation>
    </message>
    <message numerus="yes">
        <source>%n files of folders this entry no longer mounts were left out.</source>
        <translation>
            <numerusform>%n soubor ze složek, které tato položka už nepřipojuje, byl vynechán.</numerusform>
            <numerusform>%n soubory ze složek, které tato položka už nepřipojuje, byly vynechány.</numerusform>
            <numerusform>%n souborů ze složek, které tato položka už nepřipojuje, bylo vynecháno.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SavedGamesDialog</name>
    <message>
        <source>Saved Games</source>
        <translation>Uložené hry</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column titles of the snapshots: when each was taken, how many files it holds and their size.</extracomment>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Soubory</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Obnovit</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>Otevřít &amp;složku</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n bajt</numerusform>
            <numerusform>%n bajty</numerusform>
            <numerusform>%n bajtů</numerusform>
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
        <translation>Uložené hry – %1</translation>
    </message>
    <message>
        <source>All saved games: %1</source>
        <extracomment>The size of every entry&apos;s saved games together (&quot;All saved games: 1.5 MB&quot;).</extracomment>
        <translation>Všechny uložené hry: %1</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>the page of the settings that apply everywhere</extracomment>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>DOSBox Folder</source>
        <translation>Složka DOSBoxu</translation>
    </message>
    <message>
        <source>Folder &amp;Path:</source>
        <translation>&amp;Cesta ke složce:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procházet...</translation>
    </message>
    <message>
        <source>Find</source>
        <extracomment>a button: look for DOSBox installations on this computer</extracomment>
        <translation>Najít</translation>
    </message>
    <message>
        <source>List the DOSBox installations found on this computer</source>
        <translation>Vypsat instalace DOSBoxu nalezené v tomto počítači</translation>
    </message>
    <message>
        <source>Config Options</source>
        <translation>Možnosti konfigurace</translation>
    </message>
    <message>
        <source>Mounting &amp;Drive Letter:</source>
        <translation>&amp;Písmeno jednotky pro připojení:</translation>
    </message>
    <message>
        <source>Run programs directly in &amp;fullscreen mode</source>
        <translation>Spouštět programy přímo na celou &amp;obrazovku</translation>
    </message>
    <message>
        <source>&amp;Keep aspect ratio when in fullscreen (useful for wide screens)</source>
        <translation>&amp;Zachovat poměr stran na celé obrazovce (vhodné pro širokoúhlé monitory)</translation>
    </message>
    <message>
        <source>&amp;Hide console</source>
        <extracomment>DOSBox&apos;s console window, the text window beside its own</extracomment>
        <translation>S&amp;krýt konzoli</translation>
    </message>
    <message>
        <source>Automatically &amp;close DOSBox at ending of execution</source>
        <translation>Po skončení programu DOSBox automaticky &amp;ukončit</translation>
    </message>
    <message>
        <source>Saved games</source>
        <translation>Uložené hry</translation>
    </message>
    <message>
        <source>L&amp;argest file kept:</source>
        <extracomment>the largest saved-game file a snapshot keeps, in megabytes</extracomment>
        <translation>&amp;Největší uchovaný soubor:</translation>
    </message>
    <message>
        <source> MB</source>
        <extracomment>after a number of megabytes, with its blank before it</extracomment>
        <translation> MB</translation>
    </message>
    <message>
        <source>Most files in a f&amp;older:</source>
        <translation>Nejvíce souborů ve &amp;složce:</translation>
    </message>
    <message>
        <source>Snapshots p&amp;er entry:</source>
        <translation>Zá&amp;loh na položku:</translation>
    </message>
    <message>
        <source>Games from archives</source>
        <translation>Hry z archivů</translation>
    </message>
    <message>
        <source>&amp;Games folder:</source>
        <translation>Složka pro &amp;hry:</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>P&amp;rocházet...</translation>
    </message>
    <message>
        <source>Choose the folder to unpack games into:</source>
        <translation>Zvolte složku, do které se mají rozbalovat hry:</translation>
    </message>
    <message>
        <source>found by itself</source>
        <extracomment>shown in the empty field: the program finds ScummVM itself</extracomment>
        <translation>najde se sám</translation>
    </message>
    <message>
        <source>ScummVM progra&amp;m:</source>
        <translation>Program Scumm&amp;VM:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>ScummVM found: %1</source>
        <translation>Nalezen ScummVM: %1</translation>
    </message>
    <message>
        <source>No ScummVM found</source>
        <translation>ScummVM nebyl nalezen</translation>
    </message>
    <message>
        <source>ScummVM found: %1 (ScummVM %2)</source>
        <translation>Nalezen ScummVM: %1 (ScummVM %2)</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>the window&apos;s language: the one the system is set to</extracomment>
        <translation>Podle systému</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Jazyk:</translation>
    </message>
    <message>
        <source>The language changes at the next start of Quorvane.</source>
        <translation>Jazyk se změní při příštím spuštění Quorvane.</translation>
    </message>
</context>
<context>
    <name>SetupOfferDialog</name>
    <message>
        <source>Set Up DOSBox</source>
        <translation>Nastavit DOSBox</translation>
    </message>
    <message>
        <source>This DOSBox was found on this computer. Use it to run your DOS programs?</source>
        <translation>V tomto počítači byl nalezen tento DOSBox. Chcete ho používat ke spouštění svých programů pro DOS?</translation>
    </message>
    <message>
        <source>These DOSBox programs were found on this computer. Choose the one to run your DOS programs with.</source>
        <translation>V tomto počítači byly nalezeny tyto programy DOSBox. Zvolte ten, kterým chcete spouštět své programy pro DOS.</translation>
    </message>
    <message>
        <source>You can change this later in Edit &gt; Settings.</source>
        <translation>Později to můžete změnit v nabídce Úpravy &gt; Nastavení.</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Název programu</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>&amp;DOSBox:</source>
        <translation>&amp;DOSBox:</translation>
    </message>
    <message>
        <source>Also use &amp;ScummVM for the adventure games it knows</source>
        <translation>Používat také &amp;ScummVM pro adventury, které zná</translation>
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
        <translation>Soubor</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Teď ne</translation>
    </message>
    <message>
        <source>&amp;Use These</source>
        <translation>&amp;Použít tyto</translation>
    </message>
    <message>
        <source>&amp;Use This</source>
        <translation>&amp;Použít tento</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Potvrzení</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Invalid file format of the database.</source>
        <translation>Neplatný formát souboru databáze.</translation>
    </message>
    <message>
        <source>Error on reading the database: %s</source>
        <translation>Chyba při čtení databáze: %s</translation>
    </message>
    <message>
        <source>Database was successfully updated from the version %d to %d.</source>
        <translation>Databáze byla úspěšně aktualizována z verze %d na %d.</translation>
    </message>
    <message>
        <source>Error on writing the updated database: %s</source>
        <translation>Chyba při zápisu aktualizované databáze: %s</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Neplatný číselný údaj</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Přístup k souboru byl odepřen</translation>
    </message>
    <message>
        <source>There are no entries to display</source>
        <translation>Nejsou žádné položky k zobrazení</translation>
    </message>
    <message>
        <source>This operation cannot be undone. Are you sure you want to delete the current group with all of its items?</source>
        <translation>Tuto operaci nelze vrátit zpět. Opravdu chcete odstranit aktuální skupinu se všemi jejími položkami?</translation>
    </message>
    <message>
        <source>This operation cannot be undone. Are you sure you want to delete the currently selected entry?</source>
        <translation>Tuto operaci nelze vrátit zpět. Opravdu chcete odstranit vybranou položku?</translation>
    </message>
    <message>
        <source>Edit Group Name</source>
        <translation>Upravit název skupiny</translation>
    </message>
    <message>
        <source>Enter a new name:</source>
        <translation>Zadejte nový název:</translation>
    </message>
    <message>
        <source>Add New Entry</source>
        <translation>Přidat novou položku</translation>
    </message>
    <message>
        <source>Edit Entry</source>
        <translation>Upravit položku</translation>
    </message>
    <message>
        <source>File &apos;%s&apos; doesn&apos;t exist.<byte value="xd"/>
Please enter a correct full path to an executable or use the button &quot;Browse&quot; to select it.</source>
        <translation>Soubor „%s“ neexistuje.<byte value="xd"/>
Zadejte správnou úplnou cestu ke spustitelnému souboru nebo ho vyberte tlačítkem „Procházet“.</translation>
    </message>
    <message>
        <source>Entry with the name &apos;%s&apos; already exists. Do you want to overwrite it?</source>
        <translation>Položka s názvem „%s“ už existuje. Chcete ji přepsat?</translation>
    </message>
    <message>
        <source>The DOSBox folder has not been specified or doesn&apos;t exist. Please set it on the panel accessible through the toolbar menu &quot;Edit&quot; -- &quot;Settings&quot;.</source>
        <translation>Složka DOSBoxu nebyla zadána nebo neexistuje. Nastavte ji v okně, které otevřete z nabídky „Úpravy“ -- „Nastavení“.</translation>
    </message>
    <message>
        <source>&amp;Select DOSBox directory:</source>
        <translation>&amp;Vyberte složku DOSBoxu:</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%s&quot;. %s</source>
        <translation>Soubor „%s“ nelze otevřít. %s</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%s&quot;. %s</source>
        <translation>Soubor „%s“ nelze vytvořit. %s</translation>
    </message>
    <message>
        <source>Unable to write to %s</source>
        <translation>Do %s nelze zapisovat</translation>
    </message>
    <message>
        <source>Cannot find the DOSBox&apos;s main executable. Please set the folder path on the panel accessible through the toolbar menu &quot;Edit&quot; -- &quot;Settings&quot;.</source>
        <translation>Nelze najít hlavní spustitelný soubor DOSBoxu. Nastavte cestu ke složce v okně, které otevřete z nabídky „Úpravy“ -- „Nastavení“.</translation>
    </message>
    <message>
        <source>Cannot run DOSBox to get the configuration file path.<byte value="xd"/>
Error %x: %s</source>
        <translation>DOSBox nelze spustit ke zjištění cesty ke konfiguračnímu souboru.<byte value="xd"/>
Chyba %x: %s</translation>
    </message>
    <message>
        <source>Error on getting the configuration file path: DOSBox returned a nonzero code %u.</source>
        <translation>Chyba při zjišťování cesty ke konfiguračnímu souboru: DOSBox vrátil nenulový kód %u.</translation>
    </message>
    <message>
        <source>Cannot read the DOSBox&apos;s output at:<byte value="xd"/>
%s</source>
        <translation>Nelze přečíst výstup DOSBoxu v:<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>Cannot find the DOSBox&apos;s configuration file. Try to use the Reset Options command in the DOSBox&apos;s Start menu folder.</source>
        <translation>Nelze najít konfigurační soubor DOSBoxu. Zkuste použít příkaz Reset Options ve složce DOSBoxu v nabídce Start.</translation>
    </message>
    <message>
        <source>The Flatpak DOSBox can read files only inside your home folder, but the run configuration is written to:<byte value="xd"/>
%s<byte value="xd"/>
Keep the catalog file &quot;apps.txt&quot; inside your home folder, or choose a DOSBox installed without Flatpak.</source>
        <translation>DOSBox z Flatpaku může číst soubory jen ve vaší domovské složce, ale konfigurace pro spuštění se zapisuje do:<byte value="xd"/>
%s<byte value="xd"/>
Ponechte soubor katalogu „apps.txt“ ve své domovské složce, nebo zvolte DOSBox nainstalovaný bez Flatpaku.</translation>
    </message>
    <message>
        <source>(Flatpak)</source>
        <translation>(Flatpak)</translation>
    </message>
    <message>
        <source>No DOSBox in this folder</source>
        <translation>V této složce není žádný DOSBox</translation>
    </message>
    <message>
        <source>Find DOSBox</source>
        <translation>Najít DOSBox</translation>
    </message>
    <message>
        <source>Looking for DOSBox on this computer...</source>
        <translation>Hledá se DOSBox v tomto počítači...</translation>
    </message>
    <message>
        <source>No DOSBox was found on this computer.</source>
        <translation>V tomto počítači nebyl nalezen žádný DOSBox.</translation>
    </message>
    <message>
        <source>Cannot find the file:<byte value="xd"/>
%s</source>
        <translation>Nelze najít soubor:<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>Cannot find ScummVM. Please install it or choose its program on the panel accessible through the toolbar menu &quot;Edit&quot; -- &quot;Settings&quot;.</source>
        <translation>Nelze najít ScummVM. Nainstalujte ho nebo zvolte jeho program v okně, které otevřete z nabídky „Úpravy“ -- „Nastavení“.</translation>
    </message>
    <message>
        <source>The entry&apos;s options name no ScummVM game. Please choose the game in the entry&apos;s options.</source>
        <translation>Možnosti položky neuvádějí žádnou hru ScummVM. Zvolte hru v možnostech položky.</translation>
    </message>
    <message>
        <source>Cannot find the game&apos;s folder:<byte value="xd"/>
%s</source>
        <translation>Nelze najít složku hry:<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>Genre, developer, publisher, year, favourite and play figures are not brought over: gameboxes keep none.</source>
        <translation>Žánr, vývojář, vydavatel, rok, oblíbenost a statistiky hraní se nepřenášejí: gameboxy nic z toho neuchovávají.</translation>
    </message>
    <message>
        <source>A gamebox&apos;s custom icon is not brought over as its cover: it lives in the Mac&apos;s own file data.</source>
        <translation>Vlastní ikona gameboxu se nepřenáší jako obal: je uložena ve vlastních datech souboru systému Mac.</translation>
    </message>
    <message>
        <source>Boxer&apos;s shared DOSBox settings for all games and its list of a game&apos;s other programs are not brought over.</source>
        <translation>Sdílená nastavení DOSBoxu, která Boxer používá pro všechny hry, a jeho seznam dalších programů hry se nepřenášejí.</translation>
    </message>
    <message>
        <source>Profiles kept only in DBGL&apos;s own database are not read: export them from DBGL first (a GamePack, unpacked into a folder).</source>
        <translation>Profily uložené pouze ve vlastní databázi DBGL se nenačítají: nejprve je z DBGL exportujte (jako GamePack rozbalený do složky).</translation>
    </message>
    <message>
        <source>Play counts and play time are not brought over: DBGL&apos;s export holds none.</source>
        <translation>Počty a doba hraní se nepřenášejí: export z DBGL je neobsahuje.</translation>
    </message>
    <message>
        <source>Status, custom fields and links are not brought over.</source>
        <translation>Stav, vlastní pole a odkazy se nepřenášejí.</translation>
    </message>
    <message>
        <source>The DOSBox build a profile names is not brought over: games run with the DOSBox of Settings.</source>
        <translation>Sestavení DOSBoxu, které profil uvádí, se nepřenáší: hry se spouštějí s DOSBoxem z Nastavení.</translation>
    </message>
    <message>
        <source>Play statistics are not brought over: D-Fend Reloaded keeps none in its profiles.</source>
        <translation>Statistiky hraní se nepřenášejí: D-Fend Reloaded je ve svých profilech neuchovává.</translation>
    </message>
    <message>
        <source>ScummVM and Windows profiles are not brought over.</source>
        <translation>Profily ScummVM a Windows se nepřenášejí.</translation>
    </message>
    <message>
        <source>Setup programs, extra programs, the commands run before and after DOSBox, and the choice of DOSBox build are not brought over.</source>
        <translation>Instalační programy, další programy, příkazy spouštěné před DOSBoxem a po něm a volba sestavení DOSBoxu se nepřenášejí.</translation>
    </message>
    <message>
        <source>Profile keys of D-Fend Reloaded&apos;s own without a DOSBox 0.74 setting (mouse, lock keys, DOS32A, printer, glide) are not brought over.</source>
        <translation>Vlastní klíče profilů D-Fend Reloaded bez odpovídajícího nastavení DOSBoxu 0.74 (myš, zámky kláves, DOS32A, tiskárna, glide) se nepřenášejí.</translation>
    </message>
    <message>
        <source>Additional applications (a game&apos;s extras and alternate launchers) are not brought over.</source>
        <translation>Další aplikace (doplňky hry a alternativní spouštěče) se nepřenášejí.</translation>
    </message>
    <message>
        <source>Videos, music, box backs, discs, logos and background art are not brought over.</source>
        <translation>Videa, hudba, zadní strany krabic, disky, loga a obrázky pozadí se nepřenášejí.</translation>
    </message>
    <message>
        <source>The DOSBox build the collection picks per game is not brought over: games run with the DOSBox of Settings.</source>
        <translation>Sestavení DOSBoxu, které kolekce volí pro každou hru, se nepřenáší: hry se spouštějí s DOSBoxem z Nastavení.</translation>
    </message>
    <message>
        <source>Custom fields, alternate names, ratings, regions and the date a game was added are not brought over.</source>
        <translation>Vlastní pole, alternativní názvy, hodnocení, regiony a datum přidání hry se nepřenášejí.</translation>
    </message>
    <message>
        <source>Games of other runners than DOSBox are not brought over.</source>
        <translation>Hry pro jiná prostředí než DOSBox se nepřenášejí.</translation>
    </message>
    <message>
        <source>Genre, developer and publisher are not brought over: Lutris keeps none per game.</source>
        <translation>Žánr, vývojář a vydavatel se nepřenášejí: Lutris je u jednotlivých her neuchovává.</translation>
    </message>
    <message>
        <source>A game&apos;s other launch configurations, its system options and the DOSBox build it names are not brought over.</source>
        <translation>Další konfigurace spuštění hry, její systémové možnosti a sestavení DOSBoxu, které uvádí, se nepřenášejí.</translation>
    </message>
    <message>
        <source>Play counts are not brought over: Lutris keeps only the play time.</source>
        <translation>Počty hraní se nepřenášejí: Lutris uchovává pouze dobu hraní.</translation>
    </message>
    <message>
        <source>Files outside the chosen folder are not read: choose the folder that holds both Lutris&apos;s folders and the games.</source>
        <translation>Soubory mimo zvolenou složku se nenačítají: zvolte složku, která obsahuje složky Lutrisu i hry.</translation>
    </message>
    <message>
        <source>%s found</source>
        <extracomment>%s is a DOSBox program&apos;s name and version, e.g. &quot;DOSBox Staging 0.81.0 (Flatpak)&quot;</extracomment>
        <translation>Nalezen: %s</translation>
    </message>
    <message>
        <source>Snapshots of saved games are not made on this system.</source>
        <translation>Zálohy uložených her se v tomto systému nevytvářejí.</translation>
    </message>
    <message>
        <source>Cannot read %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Nelze přečíst %s: %s</translation>
    </message>
    <message>
        <source>Cannot write %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Nelze zapsat %s: %s</translation>
    </message>
    <message>
        <source>Cannot write in %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Nelze zapisovat do %s: %s</translation>
    </message>
    <message>
        <source>Cannot make the folder %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Nelze vytvořit složku %s: %s</translation>
    </message>
    <message>
        <source>Cannot make a folder in %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Nelze vytvořit složku v %s: %s</translation>
    </message>
    <message>
        <source>Cannot name the snapshot %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Nelze pojmenovat zálohu %s: %s</translation>
    </message>
    <message>
        <source>Cannot remove %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Nelze odstranit %s: %s</translation>
    </message>
    <message>
        <source>The snapshot %s lacks %s</source>
        <extracomment>the first %s is a snapshot&apos;s name (its date and time), the second a file&apos;s path in it</extracomment>
        <translation>V záloze %s chybí %s</translation>
    </message>
    <message>
        <source>The snapshot %s cannot be read.</source>
        <extracomment>%s is a snapshot&apos;s name (its date and time)</extracomment>
        <translation>Zálohu %s nelze přečíst.</translation>
    </message>
    <message>
        <source>The files to be replaced could not be kept first, so nothing was restored. %s</source>
        <extracomment>%s is the reason, a sentence of its own</extracomment>
        <translation>Soubory, které se mají nahradit, nebylo možné nejprve zachovat, proto nebylo nic obnoveno. %s</translation>
    </message>
    <message>
        <source>The unpacking was cancelled.</source>
        <translation>Rozbalování bylo zrušeno.</translation>
    </message>
    <message>
        <source>The archive is protected by a password.</source>
        <translation>Archiv je chráněn heslem.</translation>
    </message>
    <message>
        <source>The archive is damaged or is no archive: %s</source>
        <extracomment>%s is the reason the archive library gives (in English), else &quot;unreadable&quot;</extracomment>
        <translation>Archiv je poškozený nebo to není archiv: %s</translation>
    </message>
    <message>
        <source>The archive is damaged: %s</source>
        <extracomment>%s is the reason the archive library gives (in English), else &quot;unreadable&quot;</extracomment>
        <translation>Archiv je poškozený: %s</translation>
    </message>
    <message>
        <source>unreadable</source>
        <extracomment>the reason an archive cannot be read when the archive library gives none</extracomment>
        <translation>nečitelný</translation>
    </message>
    <message>
        <source>it changed while read</source>
        <extracomment>the reason an archive cannot be read when the archive library gives none</extracomment>
        <translation>během čtení se změnil</translation>
    </message>
    <message>
        <source>The archive is damaged: it changed while read.</source>
        <translation>Archiv je poškozený: během čtení se změnil.</translation>
    </message>
    <message>
        <source>The archive is protected by a password (%s).</source>
        <extracomment>%s is the entry&apos;s path in the archive</extracomment>
        <translation>Archiv je chráněn heslem (%s).</translation>
    </message>
    <message>
        <source>The archive is damaged (%s): %s</source>
        <extracomment>the first %s is the entry&apos;s path in the archive, the second the archive library&apos;s (English) reason</extracomment>
        <translation>Archiv je poškozený (%s): %s</translation>
    </message>
    <message>
        <source>The archive is not installed: its entry &quot;%s&quot; would be written outside the game&apos;s folder.</source>
        <extracomment>%s is the entry&apos;s path in the archive</extracomment>
        <translation>Archiv se neinstaluje: jeho položka „%s“ by se zapsala mimo složku hry.</translation>
    </message>
    <message>
        <source>The archive is not installed: its entry &quot;%s&quot; is a hard link to a file outside it.</source>
        <extracomment>%s is the entry&apos;s path in the archive</extracomment>
        <translation>Archiv se neinstaluje: jeho položka „%s“ je pevný odkaz na soubor mimo archiv.</translation>
    </message>
    <message>
        <source>The archive is not installed: its link &quot;%s&quot; points outside the game&apos;s folder.</source>
        <extracomment>%s is the link&apos;s path in the archive</extracomment>
        <translation>Archiv se neinstaluje: jeho odkaz „%s“ směřuje mimo složku hry.</translation>
    </message>
    <message>
        <source>The archive is not installed: its entry &quot;%s&quot; is a device or another special file.</source>
        <extracomment>%s is the entry&apos;s path in the archive</extracomment>
        <translation>Archiv se neinstaluje: jeho položka „%s“ je zařízení nebo jiný speciální soubor.</translation>
    </message>
    <message numerus="yes">
        <source>The archive unpacks to %n bytes.</source>
        <translation>
            <numerusform>Archiv se rozbalí na %n bajt.</numerusform>
            <numerusform>Archiv se rozbalí na %n bajty.</numerusform>
            <numerusform>Archiv se rozbalí na %n bajtů.</numerusform>
        </translation>
    </message>
    <message>
        <source>The archive unpacks to more than it says.</source>
        <translation>Archiv se rozbalí na víc, než uvádí.</translation>
    </message>
    <message>
        <source>The game could not be written (%s): %s.</source>
        <extracomment>the first %s is the file&apos;s path in the game&apos;s folder, the second the system&apos;s reason</extracomment>
        <translation>Hru nebylo možné zapsat (%s): %s.</translation>
    </message>
    <message>
        <source>Archives cannot be read here: libarchive could not be loaded (%s).</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>Archivy zde nelze číst: knihovnu libarchive nebylo možné načíst (%s).</translation>
    </message>
    <message>
        <source>libarchive was not found</source>
        <translation>knihovna libarchive nebyla nalezena</translation>
    </message>
    <message>
        <source>archive.dll was not found</source>
        <translation>archive.dll nebyl nalezen</translation>
    </message>
    <message>
        <source>libarchive lacks functions this program uses</source>
        <translation>knihovně libarchive chybějí funkce, které tento program používá</translation>
    </message>
    <message>
        <source>The archive cannot be read: %s.</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>Archiv nelze přečíst: %s.</translation>
    </message>
    <message>
        <source>The archive cannot be read again: %s</source>
        <extracomment>%s is the archive library&apos;s (English) reason, else &quot;unreadable&quot;</extracomment>
        <translation>Archiv nelze přečíst znovu: %s</translation>
    </message>
    <message>
        <source>The games folder cannot be made: %s.</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>Složku pro hry nelze vytvořit: %s.</translation>
    </message>
    <message>
        <source>The games folder takes no new folder: %s.</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>Ve složce pro hry nelze vytvořit novou složku: %s.</translation>
    </message>
    <message>
        <source>The game&apos;s folder cannot be put in place: %s.</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>Složku hry nelze přesunout na její místo: %s.</translation>
    </message>
    <message>
        <source>The unpacking failed: %s</source>
        <extracomment>%s is the reason, in English</extracomment>
        <translation>Rozbalování selhalo: %s</translation>
    </message>
    <message>
        <source>the file is no XML: %s</source>
        <extracomment>%s is the XML reader&apos;s own (English) description of the fault</extracomment>
        <translation>soubor není XML: %s</translation>
    </message>
    <message>
        <source>the file&apos;s root element is no &lt;%s&gt;</source>
        <extracomment>%s is the XML element&apos;s name, which stays as it is</extracomment>
        <translation>kořenový prvek souboru není &lt;%s&gt;</translation>
    </message>
    <message>
        <source>the file cannot be read: %s</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>soubor nelze přečíst: %s</translation>
    </message>
    <message>
        <source>there is no such file in the library</source>
        <translation>takový soubor v knihovně není</translation>
    </message>
    <message>
        <source>the file is larger than %s MB</source>
        <extracomment>%s is a number of megabytes</extracomment>
        <translation>soubor je větší než %s MB</translation>
    </message>
    <message>
        <source>its program lies outside the library: %s</source>
        <extracomment>%s is the program&apos;s path as the library writes it</extracomment>
        <translation>její program leží mimo knihovnu: %s</translation>
    </message>
    <message>
        <source>its program lies outside the gamebox: %s</source>
        <extracomment>a gamebox is a game&apos;s folder in Boxer; %s is the program&apos;s path as the gamebox writes it</extracomment>
        <translation>její program leží mimo gamebox: %s</translation>
    </message>
    <message>
        <source>a drive whose path holds a double quote cannot be written as a start line</source>
        <extracomment>a start line is one of the DOS commands run before the program</extracomment>
        <translation>jednotku, jejíž cesta obsahuje uvozovky, nelze zapsat jako příkaz před spuštěním</translation>
    </message>
    <message>
        <source>its DOSBox configuration %s cannot be read: %s</source>
        <extracomment>the first %s is the configuration file&apos;s path, the second the reason</extracomment>
        <translation>její konfiguraci DOSBoxu %s nelze přečíst: %s</translation>
    </message>
    <message>
        <source>its DOSBox configuration starts no program and is left out</source>
        <translation>její konfigurace DOSBoxu nespouští žádný program, proto se vynechává</translation>
    </message>
    <message>
        <source>a mount of a place outside the library is left out: %s</source>
        <extracomment>%s is the mount line as the library writes it</extracomment>
        <translation>připojení místa mimo knihovnu se vynechává: %s</translation>
    </message>
    <message>
        <source>the program&apos;s name cannot stand in a DOS command line: %s</source>
        <extracomment>%s is the program&apos;s path</extracomment>
        <translation>název programu nemůže stát v příkazovém řádku DOSu: %s</translation>
    </message>
    <message>
        <source>a binary property list is not read</source>
        <translation>binární property list se nenačítá</translation>
    </message>
    <message>
        <source>the gamebox names no program and is left out</source>
        <translation>gamebox neuvádí žádný program, proto se vynechává</translation>
    </message>
    <message>
        <source>a CD folder without %s is not brought over</source>
        <extracomment>%s is a file name, which stays as it is</extracomment>
        <translation>složka CD bez %s se nepřenáší</translation>
    </message>
    <message>
        <source>a second drive %s: is not brought over</source>
        <extracomment>%s is the drive&apos;s letter</extracomment>
        <translation>druhá jednotka %s: se nepřenáší</translation>
    </message>
    <message>
        <source>its DOSBox settings cannot be read: %s</source>
        <extracomment>%s is the reason</extracomment>
        <translation>její nastavení DOSBoxu nelze přečíst: %s</translation>
    </message>
    <message>
        <source>there is no gamebox (%s) in the folder</source>
        <extracomment>%s is the gameboxes&apos; file name ending, which stays as it is</extracomment>
        <translation>ve složce není žádný gamebox (%s)</translation>
    </message>
    <message>
        <source>a profile without a title is left out</source>
        <translation>profil bez názvu se vynechává</translation>
    </message>
    <message>
        <source>the profile holds no DOSBox configuration and is left out</source>
        <translation>profil neobsahuje žádnou konfiguraci DOSBoxu, proto se vynechává</translation>
    </message>
    <message>
        <source>a GamePack is read once unpacked: unpack %s into a folder of its own and choose that folder</source>
        <extracomment>%s is the GamePack&apos;s file name</extracomment>
        <translation>GamePack se načte až po rozbalení: rozbalte %s do samostatné složky a zvolte tuto složku</translation>
    </message>
    <message>
        <source>the profile holds a NUL byte: it is no text file</source>
        <translation>profil obsahuje bajt NUL: nejde o textový soubor</translation>
    </message>
    <message>
        <source>a key before the first section</source>
        <translation>klíč před první sekcí</translation>
    </message>
    <message>
        <source>a line that is no key=value</source>
        <translation>řádek, který není ve tvaru key=value</translation>
    </message>
    <message>
        <source>a %s profile is no DOSBox game and is left out</source>
        <extracomment>%s is the profile&apos;s mode as the profile writes it (ScummVM, Windows...)</extracomment>
        <translation>profil %s není hra pro DOSBox, proto se vynechává</translation>
    </message>
    <message>
        <source>the profile names no program and is left out</source>
        <translation>profil neuvádí žádný program, proto se vynechává</translation>
    </message>
    <message>
        <source>a drive that cannot be read is left out: %s</source>
        <extracomment>%s is the drive as the profile writes it</extracomment>
        <translation>jednotka, kterou nelze přečíst, se vynechává: %s</translation>
    </message>
    <message>
        <source>an image on a disk controller (for booting) is not brought over</source>
        <translation>obraz na řadiči disku (pro zavádění systému) se nepřenáší</translation>
    </message>
    <message>
        <source>a real CD drive asked for at the start is not brought over</source>
        <translation>skutečná jednotka CD vyžadovaná při spuštění se nepřenáší</translation>
    </message>
    <message>
        <source>a drive of a place outside the library is left out: %s</source>
        <extracomment>%s is the drive&apos;s folder as the profile writes it</extracomment>
        <translation>jednotka z místa mimo knihovnu se vynechává: %s</translation>
    </message>
    <message>
        <source>a drive of type %s is not brought over</source>
        <extracomment>%s is the drive&apos;s type as the profile writes it</extracomment>
        <translation>jednotka typu %s se nepřenáší</translation>
    </message>
    <message>
        <source>its program names no file: %s</source>
        <extracomment>%s is the program as the profile writes it</extracomment>
        <translation>jeho program neuvádí žádný soubor: %s</translation>
    </message>
    <message>
        <source>booting from a disk image is not brought over</source>
        <translation>zavádění systému z obrazu disku se nepřenáší</translation>
    </message>
    <message>
        <source>there is no profile (%s) in the library</source>
        <extracomment>%s is the profiles&apos; file name ending, which stays as it is</extracomment>
        <translation>v knihovně není žádný profil (%s)</translation>
    </message>
    <message>
        <source>the profile cannot be read: %s</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>profil nelze přečíst: %s</translation>
    </message>
    <message>
        <source>a game without a title is left out</source>
        <translation>hra bez názvu se vynechává</translation>
    </message>
    <message>
        <source>the game has no application path and is left out</source>
        <translation>hra nemá cestu k aplikaci, proto se vynechává</translation>
    </message>
    <message>
        <source>its application path leads outside the library: %s</source>
        <extracomment>%s is the application path as the library writes it</extracomment>
        <translation>její cesta k aplikaci vede mimo knihovnu: %s</translation>
    </message>
    <message>
        <source>its application path names no file: %s</source>
        <extracomment>%s is the application path as the library writes it</extracomment>
        <translation>její cesta k aplikaci neuvádí žádný soubor: %s</translation>
    </message>
    <message>
        <source>its DOSBox configuration starts no program</source>
        <translation>její konfigurace DOSBoxu nespouští žádný program</translation>
    </message>
    <message>
        <source>no DOSBox configuration beside its launcher %s</source>
        <extracomment>%s is the launcher&apos;s path</extracomment>
        <translation>vedle jejího spouštěče %s není žádná konfigurace DOSBoxu</translation>
    </message>
    <message>
        <source>its DOSBox configuration is not in the library: %s</source>
        <extracomment>%s is the configuration&apos;s path as the library writes it</extracomment>
        <translation>její konfigurace DOSBoxu není v knihovně: %s</translation>
    </message>
    <message numerus="yes">
        <source>%n additional applications (extras, alternate launchers) are not brought over</source>
        <translation>
            <numerusform>%n další aplikace (doplňky, alternativní spouštěče) se nepřenáší</numerusform>
            <numerusform>%n další aplikace (doplňky, alternativní spouštěče) se nepřenášejí</numerusform>
            <numerusform>%n dalších aplikací (doplňky, alternativní spouštěče) se nepřenáší</numerusform>
        </translation>
    </message>
    <message>
        <source>the database cannot be opened</source>
        <translation>databázi nelze otevřít</translation>
    </message>
    <message>
        <source>the file is no SQLite database</source>
        <translation>soubor není databáze SQLite</translation>
    </message>
    <message>
        <source>the database cannot be read: %s</source>
        <extracomment>%s is the database&apos;s (English) reason</extracomment>
        <translation>databázi nelze přečíst: %s</translation>
    </message>
    <message>
        <source>the database has no %s table</source>
        <extracomment>%s is a table&apos;s name, which stays as it is</extracomment>
        <translation>databáze nemá tabulku %s</translation>
    </message>
    <message>
        <source>the %s table has no %s column</source>
        <extracomment>the first %s is a table&apos;s name, the second a column&apos;s, which stay as they are</extracomment>
        <translation>tabulka %s nemá sloupec %s</translation>
    </message>
    <message>
        <source>the %s table cannot be read: %s</source>
        <extracomment>the first %s is a table&apos;s name, which stays as it is; the second the database&apos;s (English) reason</extracomment>
        <translation>tabulku %s nelze přečíst: %s</translation>
    </message>
    <message>
        <source>the category tables cannot be read: %s</source>
        <extracomment>%s is the database&apos;s (English) reason</extracomment>
        <translation>tabulky kategorií nelze přečíst: %s</translation>
    </message>
    <message>
        <source>the file is no YAML: %s</source>
        <extracomment>%s is the YAML reader&apos;s own (English) description of the fault</extracomment>
        <translation>soubor není YAML: %s</translation>
    </message>
    <message>
        <source>the file has no %s section</source>
        <extracomment>%s is a section&apos;s name, which stays as it is</extracomment>
        <translation>soubor nemá sekci %s</translation>
    </message>
    <message>
        <source>it names a place outside the chosen folder (choose a folder that holds it): %s</source>
        <extracomment>%s is the path as the game file writes it</extracomment>
        <translation>uvádí místo mimo zvolenou složku (zvolte složku, která ho obsahuje): %s</translation>
    </message>
    <message>
        <source>the game names no file for DOSBox and is left out</source>
        <translation>hra neuvádí žádný soubor pro DOSBox, proto se vynechává</translation>
    </message>
    <message>
        <source>the game&apos;s other launch configurations are not brought over</source>
        <translation>další konfigurace spuštění hry se nepřenášejí</translation>
    </message>
    <message>
        <source>the game is not installed in Lutris and is left out</source>
        <translation>hra není v Lutrisu nainstalována, proto se vynechává</translation>
    </message>
    <message>
        <source>its game file %s.yml is not in the library</source>
        <extracomment>%s is the game file&apos;s name without its ending</extracomment>
        <translation>její herní soubor %s.yml není v knihovně</translation>
    </message>
    <message>
        <source>the game file cannot be read: %s</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>herní soubor nelze přečíst: %s</translation>
    </message>
    <message numerus="yes">
        <source>%n games of other runners than DOSBox are not brought over</source>
        <translation>
            <numerusform>%n hra pro jiné prostředí než DOSBox se nepřenáší</numerusform>
            <numerusform>%n hry pro jiná prostředí než DOSBox se nepřenášejí</numerusform>
            <numerusform>%n her pro jiná prostředí než DOSBox se nepřenáší</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no Lutris game file or database in the folder</source>
        <translation>ve složce není žádný herní soubor ani databáze Lutrisu</translation>
    </message>
</context>
<context>
    <name>ToolBarArea</name>
    <message>
        <source>Filter (Ctrl+F)</source>
        <translation>Filtr (Ctrl+F)</translation>
    </message>
</context>
</TS>
