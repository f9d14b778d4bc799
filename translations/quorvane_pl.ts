<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quorvane</source>
        <extracomment>&quot;Quorvane&quot; is the program&apos;s name.</extracomment>
        <translation>O programie Quorvane</translation>
    </message>
    <message>
        <source>Copyright © %1 %2</source>
        <extracomment>%1 is the year, %2 the company&apos;s name.</extracomment>
        <translation>Prawa autorskie © %1 %2</translation>
    </message>
    <message>
        <source>Special thanks to the people who have contributed to Quorvane:</source>
        <translation>Szczególne podziękowania dla wszystkich, którzy współtworzyli program Quorvane:</translation>
    </message>
    <message>
        <source>Made in Tarvenia</source>
        <extracomment>Beside the flag of the country the program comes from.</extracomment>
        <translation>Wyprodukowano w Tarvenii</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Install from Archive</source>
        <translation>Instalacja z archiwum</translation>
    </message>
    <message>
        <source>Unpacking %1...</source>
        <extracomment>%1 is the archive&apos;s name</extracomment>
        <translation>Rozpakowywanie %1...</translation>
    </message>
    <message>
        <source>%1 unpacks to %2 GB, %3 times its own size. Archives that grow this much are often made to fill the disk.
Unpack it anyway?</source>
        <extracomment>%1 is the archive&apos;s name, %2 the gigabytes it unpacks to, %3 how many times its own size that is</extracomment>
        <translation>%1 po rozpakowaniu zajmie %2 GB, %3 razy więcej niż samo archiwum. Archiwa, które tak bardzo rosną, często służą do zapełnienia dysku.
Rozpakować je mimo to?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the archive&apos;s name, %2 why it was not installed</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These archives were not installed:
%1</source>
        <translation>Nie zainstalowano tych archiwów:
%1</translation>
    </message>
    <message>
        <source>Installation cancelled.</source>
        <translation>Instalację anulowano.</translation>
    </message>
</context>
<context>
    <name>CatalogDocument</name>
    <message>
        <source>The entry &quot;%1&quot; was removed from the catalog by another program meanwhile. Nothing was changed.</source>
        <translation>W międzyczasie inny program usunął pozycję „%1” z katalogu. Niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; was removed from the catalog by another program meanwhile. Nothing was changed.</source>
        <translation>W międzyczasie inny program usunął grupę „%1” z katalogu. Niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; or &quot;%2&quot; was removed from the catalog by another program meanwhile. Nothing was changed.</source>
        <translation>W międzyczasie inny program usunął z katalogu grupę „%1” lub „%2”. Niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>The DOSBox options of this entry stay in &quot;%1&quot;: the folder &quot;%2&quot; for its new name and program is there already. Both are kept.</source>
        <translation>Opcje DOSBox tej pozycji pozostają w „%1”: folder „%2” dla jej nowej nazwy i programu już istnieje. Zachowano oba.</translation>
    </message>
    <message>
        <source>The DOSBox options of this entry could not be moved from &quot;%1&quot; to &quot;%2&quot;: %3.</source>
        <translation>Nie można przenieść opcji DOSBox tej pozycji z „%1” do „%2”: %3.</translation>
    </message>
</context>
<context>
    <name>CatalogView</name>
    <message>
        <source>Group: %1</source>
        <extracomment>A tool tip of a match of the filter: the group it is in.</extracomment>
        <translation>Grupa: %1</translation>
    </message>
</context>
<context>
    <name>CloseQuestion</name>
    <message>
        <source>Changes made in this window are not in the catalog file yet.

Retry tries to save them again, Save saves the catalog to another file, Discard closes the window and loses the changes.</source>
        <extracomment>Retry, Save and Discard are the message&apos;s buttons (Qt&apos;s own texts).</extracomment>
        <translation>Zmiany wprowadzone w tym oknie nie są jeszcze zapisane w pliku katalogu.

„Ponów” próbuje zapisać je jeszcze raz, „Zachowaj” zapisuje katalog w innym pliku, a „Odrzuć” zamyka okno i porzuca zmiany.</translation>
    </message>
    <message>
        <source>Catalog Files (*.txt);;All Files (*)</source>
        <extracomment>A file dialog&apos;s filters: only the words are translated, the patterns in brackets and &quot;;;&quot; stay.</extracomment>
        <translation>Pliki katalogu (*.txt);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>The catalog could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Nie można zapisać katalogu w „%1”: %2.</translation>
    </message>
</context>
<context>
    <name>EntryCommands</name>
    <message>
        <source>&quot;%1&quot; is marked as a favourite.</source>
        <translation>Pozycja „%1” jest teraz oznaczona jako ulubiona.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer marked as a favourite.</source>
        <translation>Pozycja „%1” nie jest już oznaczona jako ulubiona.</translation>
    </message>
    <message>
        <source>No DOS programs that are not in the catalog yet were found there.</source>
        <translation>Nie znaleziono tam programów DOS, których nie ma jeszcze w katalogu.</translation>
    </message>
    <message>
        <source>The DOSBox options of these entries could not be saved:</source>
        <extracomment>Followed by the entries&apos; folders, one a line, each with the reason.</extracomment>
        <translation>Nie można zapisać opcji DOSBox tych pozycji:</translation>
    </message>
    <message numerus="yes">
        <source>%n program added to the group &quot;%1&quot;.</source>
        <translation>
            <numerusform>Dodano %n program do grupy „%1”.</numerusform>
            <numerusform>Dodano %n programy do grupy „%1”.</numerusform>
            <numerusform>Dodano %n programów do grupy „%1”.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n programs added to the group &quot;%1&quot;.</source>
        <translation>
            <numerusform>Dodano %n program do grupy „%1”.</numerusform>
            <numerusform>Dodano %n programy do grupy „%1”.</numerusform>
            <numerusform>Dodano %n programów do grupy „%1”.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntryDialog</name>
    <message>
        <source>This field is required</source>
        <translation>To pole jest wymagane</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nazwa:</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Grupa:</translation>
    </message>
    <message>
        <source>Path to &amp;Executable:</source>
        <translation>Ścieżka pliku &amp;wykonywalnego:</translation>
    </message>
    <message>
        <source>Browse for an executable file</source>
        <translation>Wybierz plik wykonywalny</translation>
    </message>
    <message>
        <source>&amp;Parameters:</source>
        <extracomment>the command line parameters the program is started with</extracomment>
        <translation>&amp;Parametry:</translation>
    </message>
    <message>
        <source>Path to &amp;Icon:</source>
        <translation>Ścieżka i&amp;kony:</translation>
    </message>
    <message>
        <source>Browse for an icon file</source>
        <translation>Wybierz plik ikony</translation>
    </message>
    <message>
        <source>User &amp;Manual:</source>
        <translation>&amp;Instrukcja obsługi:</translation>
    </message>
    <message>
        <source>Browse for a user manual</source>
        <translation>Wybierz instrukcję obsługi</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Opis:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>DOSBox &amp;Options...</source>
        <translation>Opcje &amp;DOSBox...</translation>
    </message>
    <message>
        <source>Game In&amp;fo...</source>
        <translation>Informacje o g&amp;rze...</translation>
    </message>
    <message>
        <source>Sa&amp;ved Games...</source>
        <translation>&amp;Zapisane gry...</translation>
    </message>
    <message>
        <source>All Executable Files (*.exe *.com *.bat)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Wszystkie pliki wykonywalne (*.exe *.com *.bat)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>All Executable Files (*.exe *.com *.bat *.EXE *.COM *.BAT)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Wszystkie pliki wykonywalne (*.exe *.com *.bat *.EXE *.COM *.BAT)</translation>
    </message>
    <message>
        <source>Icon Files (*.ico)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Pliki ikon (*.ico)</translation>
    </message>
    <message>
        <source>Icon Files (*.ico *.ICO)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Pliki ikon (*.ico *.ICO)</translation>
    </message>
</context>
<context>
    <name>EntryFilter</name>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Zamknij pasek wyszukiwania (Esc)</translation>
    </message>
    <message>
        <source>Group: %1</source>
        <extracomment>The status bar while filtering: the group of the selected match.</extracomment>
        <translation>Grupa: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n entries</source>
        <extracomment>The status bar while filtering: how many of the catalog&apos;s entries match (&quot;5 of 120 entries&quot;).</extracomment>
        <translation>
            <numerusform>%1 z %n pozycji</numerusform>
            <numerusform>%1 z %n pozycji</numerusform>
            <numerusform>%1 z %n pozycji</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntryListModel</name>
    <message>
        <source>Name</source>
        <extracomment>A column title of the details view: the entry&apos;s name.</extracomment>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Path</source>
        <extracomment>A column title of the details view: the path of the entry&apos;s program.</extracomment>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>Parameters</source>
        <extracomment>A column title of the details view: the command line parameters of the entry&apos;s program.</extracomment>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Instrukcja obsługi</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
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
        <translation>auto, max, gotowe ustawienie lub liczba cykli (fixed N)</translation>
    </message>
    <message>
        <source>C&amp;ycles:</source>
        <extracomment>DOSBox&apos;s emulated CPU speed, in cycles</extracomment>
        <translation>Cyk&amp;le:</translation>
    </message>
    <message>
        <source>&amp;Machine:</source>
        <extracomment>the kind of PC and graphics card DOSBox emulates</extracomment>
        <translation>&amp;Maszyna:</translation>
    </message>
    <message>
        <source>M&amp;emory size (MB):</source>
        <translation>Rozmiar &amp;pamięci (MB):</translation>
    </message>
    <message>
        <source>&amp;Sound card:</source>
        <translation>&amp;Karta dźwiękowa:</translation>
    </message>
    <message>
        <source>CPU co&amp;re:</source>
        <extracomment>how DOSBox emulates the CPU</extracomment>
        <translation>&amp;Rdzeń CPU:</translation>
    </message>
    <message>
        <source>DOSBox Options</source>
        <translation>Opcje DOSBox</translation>
    </message>
    <message>
        <source>E&amp;ngine:</source>
        <extracomment>the program that runs the entry: DOSBox or ScummVM</extracomment>
        <translation>&amp;Silnik:</translation>
    </message>
    <message>
        <source>the DOSBox of Settings</source>
        <extracomment>shown in the empty field: the DOSBox chosen in the Settings dialog is used</extracomment>
        <translation>DOSBox wybrany w Ustawieniach</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>&amp;Program File...</source>
        <translation>Wskaż &amp;plik programu...</translation>
    </message>
    <message>
        <source>&amp;Folder...</source>
        <translation>Wskaż &amp;folder...</translation>
    </message>
    <message>
        <source>&amp;DOSBox:</source>
        <translation>&amp;DOSBox:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Dodaj...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>a button: moves the chosen image up the list</extracomment>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>a button: moves the chosen image down the list</extracomment>
        <translation>W dół</translation>
    </message>
    <message>
        <source>&amp;CD images:</source>
        <translation>Obrazy &amp;CD:</translation>
    </message>
    <message>
        <source>F&amp;loppy images:</source>
        <translation>Obrazy d&amp;yskietek:</translation>
    </message>
    <message>
        <source>DOSBox 0.74 takes one floppy image only: it gets the first.</source>
        <translation>DOSBox 0.74 przyjmuje tylko jeden obraz dyskietki: otrzyma pierwszy z listy.</translation>
    </message>
    <message>
        <source>the program&apos;s own folder</source>
        <extracomment>shown in the empty field: the folder the program file is in</extracomment>
        <translation>folder, w którym jest program</translation>
    </message>
    <message>
        <source>Program &amp;folder:</source>
        <translation>&amp;Folder programu:</translation>
    </message>
    <message>
        <source>for example SET BLASTER=A220 I7 D1</source>
        <extracomment>shown in the empty field; the DOS command after &quot;for example&quot; stays as it is</extracomment>
        <translation>na przykład SET BLASTER=A220 I7 D1</translation>
    </message>
    <message>
        <source>S&amp;tart lines:</source>
        <extracomment>the DOS commands run before the program</extracomment>
        <translation>Polecenia s&amp;tartowe:</translation>
    </message>
    <message>
        <source>An empty field means: as in DOSBox&apos;s own configuration.</source>
        <translation>Puste pole oznacza ustawienie z konfiguracji samego programu DOSBox.</translation>
    </message>
    <message>
        <source>Open Options File</source>
        <translation>Otwórz plik opcji</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Otwórz folder zrzutów ekranu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Select the folder that becomes the program&apos;s drive</source>
        <translation>Wybierz folder, który stanie się dyskiem programu</translation>
    </message>
    <message>
        <source>CD Images (*.iso *.cue)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Obrazy CD (*.iso *.cue)</translation>
    </message>
    <message>
        <source>Floppy Images (*.img *.ima *.vfd *.flp)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Obrazy dyskietek (*.img *.ima *.vfd *.flp)</translation>
    </message>
    <message>
        <source>This entry has no options file yet: press OK to save its options first.</source>
        <translation>Ta pozycja nie ma jeszcze pliku opcji: najpierw kliknij OK, aby zapisać jej opcje.</translation>
    </message>
    <message>
        <source>This entry has no screenshots yet: the folder is made at its first run with options.</source>
        <translation>Ta pozycja nie ma jeszcze zrzutów ekranu: folder zostanie utworzony przy jej pierwszym uruchomieniu z opcjami.</translation>
    </message>
    <message>
        <source>The DOSBox of Settings: %1</source>
        <translation>DOSBox wybrany w Ustawieniach: %1</translation>
    </message>
    <message>
        <source>The DOSBox of Settings</source>
        <translation>DOSBox wybrany w Ustawieniach</translation>
    </message>
    <message>
        <source>No DOSBox at this path</source>
        <translation>Pod tą ścieżką nie ma programu DOSBox</translation>
    </message>
    <message>
        <source>An empty field means: ScummVM&apos;s own choice.</source>
        <translation>Puste pole oznacza, że wybór należy do programu ScummVM.</translation>
    </message>
    <message>
        <source>ScummVM Options</source>
        <translation>Opcje ScummVM</translation>
    </message>
    <message>
        <source>ScummVM Options - %1</source>
        <extracomment>the window&apos;s title; %1 is the entry&apos;s name</extracomment>
        <translation>Opcje ScummVM - %1</translation>
    </message>
    <message>
        <source>DOSBox Options - %1</source>
        <translation>Opcje DOSBox - %1</translation>
    </message>
    <message>
        <source>as ScummVM&apos;s --detect names it, for example sky</source>
        <extracomment>shown in the empty field; &quot;--detect&quot; and &quot;sky&quot; stay as they are</extracomment>
        <translation>tak jak podaje ScummVM --detect, na przykład sky</translation>
    </message>
    <message>
        <source>&amp;Game id:</source>
        <extracomment>ScummVM&apos;s short name of a game</extracomment>
        <translation>&amp;Identyfikator gry:</translation>
    </message>
    <message>
        <source>en: English</source>
        <extracomment>a game&apos;s language in ScummVM: its code before the colon stays as it is</extracomment>
        <translation>en: angielski</translation>
    </message>
    <message>
        <source>gb: English (Great Britain)</source>
        <translation>gb: angielski (Wielka Brytania)</translation>
    </message>
    <message>
        <source>us: English (US)</source>
        <translation>us: angielski (USA)</translation>
    </message>
    <message>
        <source>de: German</source>
        <translation>de: niemiecki</translation>
    </message>
    <message>
        <source>fr: French</source>
        <translation>fr: francuski</translation>
    </message>
    <message>
        <source>it: Italian</source>
        <translation>it: włoski</translation>
    </message>
    <message>
        <source>es: Spanish</source>
        <translation>es: hiszpański</translation>
    </message>
    <message>
        <source>nl: Dutch</source>
        <translation>nl: niderlandzki</translation>
    </message>
    <message>
        <source>pt: Portuguese</source>
        <translation>pt: portugalski</translation>
    </message>
    <message>
        <source>br: Portuguese (Brazil)</source>
        <translation>br: portugalski (Brazylia)</translation>
    </message>
    <message>
        <source>se: Swedish</source>
        <translation>se: szwedzki</translation>
    </message>
    <message>
        <source>da: Danish</source>
        <translation>da: duński</translation>
    </message>
    <message>
        <source>fi: Finnish</source>
        <translation>fi: fiński</translation>
    </message>
    <message>
        <source>nb: Norwegian</source>
        <translation>nb: norweski</translation>
    </message>
    <message>
        <source>pl: Polish</source>
        <translation>pl: polski</translation>
    </message>
    <message>
        <source>cs: Czech</source>
        <translation>cs: czeski</translation>
    </message>
    <message>
        <source>hu: Hungarian</source>
        <translation>hu: węgierski</translation>
    </message>
    <message>
        <source>ru: Russian</source>
        <translation>ru: rosyjski</translation>
    </message>
    <message>
        <source>el: Greek</source>
        <translation>el: grecki</translation>
    </message>
    <message>
        <source>he: Hebrew</source>
        <translation>he: hebrajski</translation>
    </message>
    <message>
        <source>ja: Japanese</source>
        <translation>ja: japoński</translation>
    </message>
    <message>
        <source>ko: Korean</source>
        <translation>ko: koreański</translation>
    </message>
    <message>
        <source>zh: Chinese</source>
        <translation>zh: chiński</translation>
    </message>
    <message>
        <source>the game&apos;s language, for a game that comes in several</source>
        <translation>język gry, jeśli jest ona dostępna w kilku wersjach językowych</translation>
    </message>
    <message>
        <source>L&amp;anguage:</source>
        <extracomment>the game&apos;s language (not the window&apos;s)</extracomment>
        <translation>&amp;Język:</translation>
    </message>
    <message>
        <source>Gra&amp;phics mode:</source>
        <translation>Tryb &amp;grafiki:</translation>
    </message>
    <message>
        <source>Show s&amp;ubtitles</source>
        <translation>Pokaż &amp;napisy</translation>
    </message>
    <message>
        <source>Please type the game id, as ScummVM&apos;s --detect names the game.</source>
        <extracomment>&quot;--detect&quot; stays as it is</extracomment>
        <translation>Wpisz identyfikator gry, tak jak podaje go ScummVM --detect.</translation>
    </message>
    <message>
        <source>ScummVM cannot take this game id: %1</source>
        <translation>ScummVM nie przyjmie tego identyfikatora gry: %1</translation>
    </message>
    <message>
        <source>ScummVM cannot take this setting: %1</source>
        <translation>ScummVM nie przyjmie tego ustawienia: %1</translation>
    </message>
</context>
<context>
    <name>GameInfoDialog</name>
    <message>
        <source>under 1 min</source>
        <extracomment>a time played: less than a minute</extracomment>
        <translation>poniżej 1 min</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>a time played, in minutes</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>a time played, in hours and minutes</extracomment>
        <translation>%1 godz. %2 min</translation>
    </message>
    <message>
        <source>Never played</source>
        <translation>Jeszcze nie grano</translation>
    </message>
    <message>
        <source>Played once</source>
        <translation>Grano raz</translation>
    </message>
    <message>
        <source>Played once, last on %1</source>
        <extracomment>%1 is the date and time of the last start</extracomment>
        <translation>Grano raz, ostatnio %1</translation>
    </message>
    <message numerus="yes">
        <source>Played %n times</source>
        <translation>
            <numerusform>Grano %n raz</numerusform>
            <numerusform>Grano %n razy</numerusform>
            <numerusform>Grano %n razy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Played %n times, last on %1</source>
        <extracomment>%1 is the date and time of the last start</extracomment>
        <translation>
            <numerusform>Grano %n raz, ostatnio %1</numerusform>
            <numerusform>Grano %n razy, ostatnio %1</numerusform>
            <numerusform>Grano %n razy, ostatnio %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, at least %2 in all</source>
        <extracomment>%1 says how often (and when last) the game was played, %2 the least time played in all</extracomment>
        <translation>%1, łącznie co najmniej %2</translation>
    </message>
    <message>
        <source>%1, %2 in all</source>
        <extracomment>%1 says how often (and when last) the game was played, %2 the time played in all</extracomment>
        <translation>%1, łącznie %2</translation>
    </message>
    <message>
        <source>Game Info</source>
        <translation>Informacje o grze</translation>
    </message>
    <message>
        <source>&amp;Genre:</source>
        <translation>&amp;Gatunek:</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;Rok:</translation>
    </message>
    <message>
        <source>&amp;Developer:</source>
        <extracomment>the company or person who made the game</extracomment>
        <translation>&amp;Producent:</translation>
    </message>
    <message>
        <source>&amp;Publisher:</source>
        <translation>&amp;Wydawca:</translation>
    </message>
    <message>
        <source>&amp;Series:</source>
        <extracomment>the series of games this one belongs to</extracomment>
        <translation>&amp;Seria:</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>no rating given</extracomment>
        <translation>Brak</translation>
    </message>
    <message>
        <source>&amp;Rating:</source>
        <extracomment>the user&apos;s rating of the game, 1 to 5 stars</extracomment>
        <translation>&amp;Ocena:</translation>
    </message>
    <message>
        <source>&amp;Favourite</source>
        <extracomment>a game the user marked as one of their favourites</extracomment>
        <translation>&amp;Ulubiona</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notatki:</translation>
    </message>
    <message>
        <source>Play &amp;history:</source>
        <translation>&amp;Historia rozgrywek:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Game Info - %1</source>
        <extracomment>the window&apos;s title; %1 is the entry&apos;s name</extracomment>
        <translation>Informacje o grze - %1</translation>
    </message>
</context>
<context>
    <name>GroupTabBar</name>
    <message>
        <source>Groups</source>
        <extracomment>The name a screen reader gives the group tabs.</extracomment>
        <translation>Grupy</translation>
    </message>
</context>
<context>
    <name>ImportCommands</name>
    <message>
        <source>Import cancelled.</source>
        <translation>Import anulowano.</translation>
    </message>
    <message>
        <source>Only the archives are installed; drop the other files on their own.</source>
        <translation>Zainstalowano tylko archiwa; pozostałe pliki upuść osobno.</translation>
    </message>
    <message>
        <source>Only DOS programs (.exe, .com, .bat) and archives (.zip, .7z, .rar, .lha) can be added.</source>
        <translation>Można dodawać tylko programy DOS (.exe, .com, .bat) i archiwa (.zip, .7z, .rar, .lha).</translation>
    </message>
    <message>
        <source>Choose the folder to import DOS programs from:</source>
        <translation>Wybierz folder, z którego zaimportować programy DOS:</translation>
    </message>
    <message>
        <source>Archives (*.zip *.7z *.rar *.lha *.lzh *.arj *.tar *.tar.gz *.tgz *.tar.bz2 *.tar.xz);;All files (*)</source>
        <extracomment>A file dialog&apos;s filters: only the words are translated, the patterns in brackets and &quot;;;&quot; stay.</extracomment>
        <translation>Archiwa (*.zip *.7z *.rar *.lha *.lzh *.arj *.tar *.tar.gz *.tgz *.tar.bz2 *.tar.xz);;Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import Programs</source>
        <translation>Import programów</translation>
    </message>
    <message numerus="yes">
        <source>%n program found. Tick the ones to add; double-click a name or a program to change it.</source>
        <translation>
            <numerusform>Znaleziono %n program. Zaznacz go, jeśli ma zostać dodany; dwukrotne kliknięcie nazwy lub programu pozwala je zmienić.</numerusform>
            <numerusform>Znaleziono %n programy. Zaznacz te, które mają zostać dodane; dwukrotne kliknięcie nazwy lub programu pozwala je zmienić.</numerusform>
            <numerusform>Znaleziono %n programów. Zaznacz te, które mają zostać dodane; dwukrotne kliknięcie nazwy lub programu pozwala je zmienić.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n programs found. Tick the ones to add; double-click a name or a program to change it.</source>
        <translation>
            <numerusform>Znaleziono %n program. Zaznacz te, które mają zostać dodane; dwukrotne kliknięcie nazwy lub programu pozwala je zmienić.</numerusform>
            <numerusform>Znaleziono %n programy. Zaznacz te, które mają zostać dodane; dwukrotne kliknięcie nazwy lub programu pozwala je zmienić.</numerusform>
            <numerusform>Znaleziono %n programów. Zaznacz te, które mają zostać dodane; dwukrotne kliknięcie nazwy lub programu pozwala je zmienić.</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>a column header: the entry&apos;s name</extracomment>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Program</source>
        <extracomment>a column header: the program file the entry runs</extracomment>
        <translation>Plik programu</translation>
    </message>
    <message>
        <source>Folder</source>
        <extracomment>a column header: the folder the program was found in</extracomment>
        <translation>Lokalizacja</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>a column header: what kind of game it is (a GOG game, an archive) or what runs it (DOSBox, ScummVM)</extracomment>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Why</source>
        <extracomment>a column header: why this program was chosen in its folder</extracomment>
        <translation>Powód</translation>
    </message>
    <message>
        <source>GOG game</source>
        <translation>Gra GOG</translation>
    </message>
    <message>
        <source>GOG tool</source>
        <extracomment>a tool that comes with a GOG game (a set-up program, an editor)</extracomment>
        <translation>Narzędzie GOG</translation>
    </message>
    <message>
        <source>Archive</source>
        <extracomment>an archive to unpack</extracomment>
        <translation>Archiwum</translation>
    </message>
    <message>
        <source>Unpacked into the games folder; then the programs found in it are offered</source>
        <translation>Zostanie rozpakowane do folderu gier, a potem zostaną zaproponowane znalezione w nim programy</translation>
    </message>
    <message>
        <source>Runs with the DOSBox settings and start lines of its GOG folder</source>
        <translation>Uruchamiana z ustawieniami DOSBox i poleceniami startowymi ze swojego folderu GOG</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Zaznacz &amp;wszystkie</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>&amp;Odznacz wszystkie</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Grupa:</translation>
    </message>
    <message>
        <source>the program you chose</source>
        <extracomment>why the program was chosen in its folder (the Why column)</extracomment>
        <translation>program wskazany ręcznie</translation>
    </message>
    <message>
        <source>from the GOG game&apos;s info file</source>
        <translation>z pliku informacji gry GOG</translation>
    </message>
    <message>
        <source>the game&apos;s own start file</source>
        <extracomment>a batch file at the top of the game&apos;s folder that starts one of its programs</extracomment>
        <translation>własny plik startowy gry</translation>
    </message>
    <message>
        <source>the only program</source>
        <translation>jedyny program</translation>
    </message>
    <message>
        <source>named like its folder</source>
        <translation>nazwany tak jak jego folder</translation>
    </message>
    <message>
        <source>its main data file, for ScummVM</source>
        <translation>główny plik danych gry, dla ScummVM</translation>
    </message>
    <message>
        <source>an archive to install</source>
        <translation>archiwum do zainstalowania</translation>
    </message>
    <message>
        <source>the largest .EXE</source>
        <extracomment>the program was the largest file of its kind in the folder; &quot;.EXE&quot; and &quot;.COM&quot; stay as they are</extracomment>
        <translation>największy plik .EXE</translation>
    </message>
    <message>
        <source>the largest .COM, no .EXE</source>
        <translation>największy plik .COM, brak .EXE</translation>
    </message>
    <message>
        <source>the largest batch file</source>
        <translation>największy plik wsadowy</translation>
    </message>
    <message>
        <source>Runs in ScummVM as %1 (%2); double-click to run it in DOSBox</source>
        <extracomment>%1 is ScummVM&apos;s short name of the game, %2 ScummVM&apos;s description of it</extracomment>
        <translation>Uruchamiana w programie ScummVM jako %1 (%2); kliknij dwukrotnie, aby uruchamiać ją w programie DOSBox</translation>
    </message>
    <message>
        <source>Runs in DOSBox; ScummVM knows it as %1 (double-click to choose)</source>
        <extracomment>%1 is ScummVM&apos;s short name of the game</extracomment>
        <translation>Uruchamiana w programie DOSBox; ScummVM zna ją jako %1 (kliknij dwukrotnie, aby wybrać)</translation>
    </message>
</context>
<context>
    <name>LibraryColumns</name>
    <message>
        <source>Genre</source>
        <translation>Gatunek</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>A column title: the year a game came out.</extracomment>
        <translation>Rok</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Wydawca</translation>
    </message>
    <message>
        <source>Series</source>
        <extracomment>A column title: the series of games a game belongs to.</extracomment>
        <translation>Seria</translation>
    </message>
    <message>
        <source>Rating</source>
        <extracomment>A column title: the user&apos;s rating of a game, 1 to 5.</extracomment>
        <translation>Ocena</translation>
    </message>
    <message>
        <source>Favourite</source>
        <extracomment>A column title: &quot;Yes&quot; where a game is one of the user&apos;s favourites.</extracomment>
        <translation>Ulubiona</translation>
    </message>
    <message>
        <source>Times Played</source>
        <extracomment>A column title: how many times a game was played.</extracomment>
        <translation>Liczba rozgrywek</translation>
    </message>
    <message>
        <source>Last Played</source>
        <extracomment>A column title: the date and time a game was last played.</extracomment>
        <translation>Ostatnio grano</translation>
    </message>
    <message>
        <source>Play Time</source>
        <extracomment>A column title: how long a game was played in all, hours and minutes.</extracomment>
        <translation>Czas gry</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>The Favourite column of a game that is one of the user&apos;s favourites.</extracomment>
        <translation>Tak</translation>
    </message>
</context>
<context>
    <name>LibraryImportDialog</name>
    <message>
        <source>Import Library</source>
        <translation>Import biblioteki</translation>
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
        <translation>opcje DOSBox</translation>
    </message>
    <message>
        <source>game details</source>
        <translation>informacje o grze</translation>
    </message>
    <message>
        <source>play history</source>
        <translation>historia rozgrywek</translation>
    </message>
    <message>
        <source>cover</source>
        <extracomment>a picture of the game&apos;s box</extracomment>
        <translation>okładka</translation>
    </message>
    <message>
        <source>screenshot</source>
        <translation>zrzut ekranu</translation>
    </message>
    <message numerus="yes">
        <source>%n game imported from %1.</source>
        <extracomment>%1 is the other launcher&apos;s name</extracomment>
        <translation>
            <numerusform>Zaimportowano %n grę z biblioteki %1.</numerusform>
            <numerusform>Zaimportowano %n gry z biblioteki %1.</numerusform>
            <numerusform>Zaimportowano %n gier z biblioteki %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games imported from %1.</source>
        <extracomment>%1 is the other launcher&apos;s name</extracomment>
        <translation>
            <numerusform>Zaimportowano %n grę z biblioteki %1.</numerusform>
            <numerusform>Zaimportowano %n gry z biblioteki %1.</numerusform>
            <numerusform>Zaimportowano %n gier z biblioteki %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n game imported from %1. Stopped: %2 not imported.</source>
        <extracomment>the import was stopped: %1 is the other launcher&apos;s name, %2 how many games were not imported</extracomment>
        <translation>
            <numerusform>Zaimportowano %n grę z biblioteki %1. Import przerwano; nie zaimportowano: %2.</numerusform>
            <numerusform>Zaimportowano %n gry z biblioteki %1. Import przerwano; nie zaimportowano: %2.</numerusform>
            <numerusform>Zaimportowano %n gier z biblioteki %1. Import przerwano; nie zaimportowano: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games imported from %1. Stopped: %2 not imported.</source>
        <extracomment>the import was stopped: %1 is the other launcher&apos;s name, %2 how many games were not imported</extracomment>
        <translation>
            <numerusform>Zaimportowano %n grę z biblioteki %1. Import przerwano; nie zaimportowano: %2.</numerusform>
            <numerusform>Zaimportowano %n gry z biblioteki %1. Import przerwano; nie zaimportowano: %2.</numerusform>
            <numerusform>Zaimportowano %n gier z biblioteki %1. Import przerwano; nie zaimportowano: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the games&apos; options, details and pictures...</source>
        <translation>Zapisywanie opcji, informacji i obrazów gier...</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>a button: stops the import after the game being written</extracomment>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Import Library</source>
        <translation>Import biblioteki</translation>
    </message>
    <message>
        <source>Some of what the games bring could not be saved:
%1</source>
        <translation>Nie udało się zapisać części danych gier:
%1</translation>
    </message>
</context>
<context>
    <name>LibraryPage</name>
    <message>
        <source>options</source>
        <extracomment>what a game brings (the Brings column): its DOSBox options</extracomment>
        <translation>opcje</translation>
    </message>
    <message>
        <source>images</source>
        <extracomment>what a game brings: CD or floppy images</extracomment>
        <translation>obrazy</translation>
    </message>
    <message>
        <source>cover</source>
        <extracomment>what a game brings: a picture of its box</extracomment>
        <translation>okładka</translation>
    </message>
    <message numerus="yes">
        <source>%n screenshot</source>
        <translation>
            <numerusform>%n zrzut ekranu</numerusform>
            <numerusform>%n zrzuty ekranu</numerusform>
            <numerusform>%n zrzutów ekranu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n screenshots</source>
        <translation>
            <numerusform>%n zrzut ekranu</numerusform>
            <numerusform>%n zrzuty ekranu</numerusform>
            <numerusform>%n zrzutów ekranu</numerusform>
        </translation>
    </message>
    <message>
        <source>manual</source>
        <extracomment>what a game brings: its manual</extracomment>
        <translation>instrukcja</translation>
    </message>
    <message>
        <source>details</source>
        <extracomment>what a game brings: its genre, year, makers and so on</extracomment>
        <translation>informacje</translation>
    </message>
    <message>
        <source>plays</source>
        <extracomment>what a game brings: how often and how long it was played</extracomment>
        <translation>rozgrywki</translation>
    </message>
    <message>
        <source>Library &amp;folder:</source>
        <translation>&amp;Folder biblioteki:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Przeglądaj...</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <extracomment>a button: read the library in the folder</extracomment>
        <translation>&amp;Wczytaj</translation>
    </message>
    <message>
        <source>Reading the library...</source>
        <translation>Wczytywanie biblioteki...</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>&amp;Games:</source>
        <translation>&amp;Gry:</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>a column header: the game&apos;s name</extracomment>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Group</source>
        <extracomment>a column header: the group the game goes into</extracomment>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>Program</source>
        <extracomment>a column header: the game&apos;s program file</extracomment>
        <translation>Plik programu</translation>
    </message>
    <message>
        <source>Brings</source>
        <extracomment>a column header: what the game brings besides its program (options, cover, details...)</extracomment>
        <translation>Zawiera</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>a column header: a note on the game (already in the catalog)</extracomment>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>&amp;Not brought over:</source>
        <translation>&amp;Nie zostanie przeniesione:</translation>
    </message>
    <message>
        <source>Choose the library&apos;s folder, then Read.</source>
        <translation>Wybierz folder biblioteki, a potem kliknij „Wczytaj”.</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importuj</translation>
    </message>
    <message>
        <source>Choose the folder of the %1 library:</source>
        <extracomment>%1 is the name of the other launcher, as in the dialog&apos;s list</extracomment>
        <translation>Wybierz folder biblioteki %1:</translation>
    </message>
    <message>
        <source>The library could not be read: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Nie można wczytać biblioteki: %1</translation>
    </message>
    <message>
        <source>The library could not be read.</source>
        <translation>Nie można wczytać biblioteki.</translation>
    </message>
    <message>
        <source>Reading cancelled.</source>
        <translation>Wczytywanie anulowano.</translation>
    </message>
    <message>
        <source>(current group)</source>
        <extracomment>the Group column of a game with no group: it goes into the group shown in the window</extracomment>
        <translation>(bieżąca grupa)</translation>
    </message>
    <message>
        <source>already in the catalog</source>
        <translation>już w katalogu</translation>
    </message>
    <message numerus="yes">
        <source>%n game found</source>
        <translation>
            <numerusform>Znaleziono %n grę</numerusform>
            <numerusform>Znaleziono %n gry</numerusform>
            <numerusform>Znaleziono %n gier</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games found</source>
        <translation>
            <numerusform>Znaleziono %n grę</numerusform>
            <numerusform>Znaleziono %n gry</numerusform>
            <numerusform>Znaleziono %n gier</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ticked</source>
        <extracomment>how many of the games found are ticked</extracomment>
        <translation>
            <numerusform>zaznaczono %n</numerusform>
            <numerusform>zaznaczono %n</numerusform>
            <numerusform>zaznaczono %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problem</source>
        <translation>
            <numerusform>%n problem</numerusform>
            <numerusform>%n problemy</numerusform>
            <numerusform>%n problemów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problems</source>
        <translation>
            <numerusform>%n problem</numerusform>
            <numerusform>%n problemy</numerusform>
            <numerusform>%n problemów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the catalog</source>
        <translation>
            <numerusform>%n już w katalogu</numerusform>
            <numerusform>%n już w katalogu</numerusform>
            <numerusform>%n już w katalogu</numerusform>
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
        <translation>&amp;Dodaj nową pozycję...</translation>
    </message>
    <message>
        <source>Add New Entry</source>
        <translation>Dodaj nową pozycję</translation>
    </message>
    <message>
        <source>Add a new application entry</source>
        <translation>Dodaj nową pozycję programu</translation>
    </message>
    <message>
        <source>&amp;Edit Entry...</source>
        <translation>&amp;Edytuj pozycję...</translation>
    </message>
    <message>
        <source>Edit Entry</source>
        <translation>Edytuj pozycję</translation>
    </message>
    <message>
        <source>Edit the application entry</source>
        <translation>Edytuj pozycję programu</translation>
    </message>
    <message>
        <source>&amp;Delete Entry</source>
        <translation>U&amp;suń pozycję</translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Usuń pozycję</translation>
    </message>
    <message>
        <source>Delete the application entry</source>
        <translation>Usuń pozycję programu</translation>
    </message>
    <message>
        <source>DOSBox &amp;Options...</source>
        <translation>&amp;Opcje DOSBox...</translation>
    </message>
    <message>
        <source>DOSBox Options</source>
        <translation>Opcje DOSBox</translation>
    </message>
    <message>
        <source>Set the DOSBox options of the application entry</source>
        <translation>Ustaw opcje DOSBox dla pozycji programu</translation>
    </message>
    <message>
        <source>Game &amp;Info...</source>
        <translation>&amp;Informacje o grze...</translation>
    </message>
    <message>
        <source>Game Info</source>
        <translation>Informacje o grze</translation>
    </message>
    <message>
        <source>Edit the genre, year, rating and notes of the application entry</source>
        <translation>Edytuj gatunek, rok, ocenę i notatki pozycji programu</translation>
    </message>
    <message>
        <source>Sa&amp;ved Games...</source>
        <translation>&amp;Zapisane gry...</translation>
    </message>
    <message>
        <source>Saved Games</source>
        <translation>Zapisane gry</translation>
    </message>
    <message>
        <source>Show the snapshots of the saved games of the application entry</source>
        <translation>Pokaż migawki zapisanych gier pozycji programu</translation>
    </message>
    <message>
        <source>&amp;Favourite</source>
        <extracomment>A command with a check mark: the selected entry is one of the user&apos;s favourite games.</extracomment>
        <translation>U&amp;lubiona</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Ulubiona</translation>
    </message>
    <message>
        <source>Mark the application entry as a favourite, or remove the mark</source>
        <translation>Oznacz pozycję programu jako ulubioną lub usuń to oznaczenie</translation>
    </message>
    <message>
        <source>&amp;Run Application</source>
        <extracomment>The command that starts the selected program (a verb).</extracomment>
        <translation>&amp;Uruchom program</translation>
    </message>
    <message>
        <source>Run Application</source>
        <translation>Uruchom program</translation>
    </message>
    <message>
        <source>Run the selected application</source>
        <translation>Uruchom zaznaczony program</translation>
    </message>
    <message>
        <source>Lar&amp;ge Icons</source>
        <extracomment>A view style of the list of programs.</extracomment>
        <translation>&amp;Duże ikony</translation>
    </message>
    <message>
        <source>Large Icons</source>
        <translation>Duże ikony</translation>
    </message>
    <message>
        <source>Use large icons for the applications list</source>
        <translation>Pokaż listę programów jako duże ikony</translation>
    </message>
    <message>
        <source>S&amp;mall Icons</source>
        <extracomment>A view style of the list of programs.</extracomment>
        <translation>&amp;Małe ikony</translation>
    </message>
    <message>
        <source>Small Icons</source>
        <translation>Małe ikony</translation>
    </message>
    <message>
        <source>Use small icons for the applications list</source>
        <translation>Pokaż listę programów jako małe ikony</translation>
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
        <translation>Pokaż programy w postaci listy</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <extracomment>A view style of the list of programs: a table with a column for each detail.</extracomment>
        <translation>Szcz&amp;egóły</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Show detailed information about applications</source>
        <translation>Pokaż szczegółowe informacje o programach</translation>
    </message>
    <message>
        <source>Edit &amp;Group Name...</source>
        <translation>Zmień &amp;nazwę grupy...</translation>
    </message>
    <message>
        <source>Edit Group Name</source>
        <translation>Zmień nazwę grupy</translation>
    </message>
    <message>
        <source>Edit the name of the current group</source>
        <translation>Zmień nazwę bieżącej grupy</translation>
    </message>
    <message>
        <source>Dele&amp;te Group</source>
        <translation>Usuń &amp;grupę</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Usuń grupę</translation>
    </message>
    <message>
        <source>Delete the current group completely with all of its items</source>
        <translation>Usuń bieżącą grupę w całości, razem ze wszystkimi jej pozycjami</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Ustawienia...</translation>
    </message>
    <message>
        <source>Define the program settings</source>
        <translation>Określ ustawienia programu</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation>Zakończ działanie programu</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <extracomment>View menu: shows or hides the tool bar (a check mark).</extracomment>
        <translation>Pasek &amp;narzędzi</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Pokaż lub ukryj pasek narzędzi</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <extracomment>View menu: shows or hides the status bar (a check mark).</extracomment>
        <translation>Pasek &amp;stanu</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Pokaż lub ukryj pasek stanu</translation>
    </message>
    <message>
        <source>&amp;Pictures</source>
        <extracomment>View menu: shows or hides the pane of the selected entry&apos;s cover and screenshots (a check mark).</extracomment>
        <translation>&amp;Obrazy</translation>
    </message>
    <message>
        <source>Show or hide the cover and screenshots of the selected entry</source>
        <translation>Pokaż lub ukryj okładkę i zrzuty ekranu zaznaczonej pozycji</translation>
    </message>
    <message>
        <source>&amp;Open Manual</source>
        <translation>&amp;Otwórz instrukcję</translation>
    </message>
    <message>
        <source>Open a user manual for the selected application</source>
        <translation>Otwórz instrukcję obsługi zaznaczonego programu</translation>
    </message>
    <message>
        <source>Run DOSBox in the default state</source>
        <translation>Uruchom DOSBox z ustawieniami domyślnymi</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>Help menu: opens the user&apos;s guide.</extracomment>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>Display the table of contents for the program help</source>
        <translation>Wyświetl spis treści pomocy programu</translation>
    </message>
    <message>
        <source>&amp;Velmora Software Home Page</source>
        <extracomment>&quot;Velmora Software&quot; is the company&apos;s name.</extracomment>
        <translation>Witryna &amp;Velmora Software</translation>
    </message>
    <message>
        <source>Visit the company&apos;s home page</source>
        <translation>Odwiedź witrynę firmy</translation>
    </message>
    <message>
        <source>&amp;Quorvane Home Page</source>
        <extracomment>&quot;Quorvane&quot; is the program&apos;s name.</extracomment>
        <translation>Witryna programu &amp;Quorvane</translation>
    </message>
    <message>
        <source>Visit the program home page</source>
        <translation>Odwiedź witrynę programu</translation>
    </message>
    <message>
        <source>&amp;About Quorvane</source>
        <extracomment>&quot;Quorvane&quot; is the program&apos;s name.</extracomment>
        <translation>&amp;O programie Quorvane</translation>
    </message>
    <message>
        <source>Display the program information, version number, and copyright</source>
        <translation>Wyświetl informacje o programie, numer wersji i prawa autorskie</translation>
    </message>
    <message>
        <source>&amp;Hide Toolbar</source>
        <translation>&amp;Ukryj pasek narzędzi</translation>
    </message>
    <message>
        <source>Hide the toolbar</source>
        <translation>Ukryj pasek narzędzi</translation>
    </message>
    <message>
        <source>&amp;Filter Entries</source>
        <extracomment>Shows only the entries that hold a text typed in the filter field.</extracomment>
        <translation>&amp;Filtruj pozycje</translation>
    </message>
    <message>
        <source>Filter Entries</source>
        <translation>Filtruj pozycje</translation>
    </message>
    <message>
        <source>Show the entries of all groups that contain a text</source>
        <translation>Pokaż pozycje ze wszystkich grup, które zawierają podany tekst</translation>
    </message>
    <message>
        <source>&amp;Import Folder...</source>
        <translation>&amp;Importuj folder...</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Importuj folder</translation>
    </message>
    <message>
        <source>Add the DOS programs found in a folder and its subfolders</source>
        <translation>Dodaj programy DOS znalezione w folderze i jego podfolderach</translation>
    </message>
    <message>
        <source>Import &amp;Library...</source>
        <translation>Importuj &amp;bibliotekę...</translation>
    </message>
    <message>
        <source>Import Library</source>
        <translation>Importuj bibliotekę</translation>
    </message>
    <message>
        <source>Add the games of another launcher&apos;s library with their settings, details and pictures</source>
        <translation>Dodaj gry z biblioteki innego launchera wraz z ich ustawieniami, informacjami i obrazami</translation>
    </message>
    <message>
        <source>Install from &amp;Archive...</source>
        <translation>Zainstaluj z &amp;archiwum...</translation>
    </message>
    <message>
        <source>Install from Archive</source>
        <translation>Zainstaluj z archiwum</translation>
    </message>
    <message>
        <source>Unpack games that come as archives (ZIP, 7z, RAR, LHA) into the games folder and add their programs</source>
        <translation>Rozpakuj gry dostarczane jako archiwa (ZIP, 7z, RAR, LHA) do folderu gier i dodaj ich programy</translation>
    </message>
    <message>
        <source>Find &amp;Missing Programs...</source>
        <translation>Znajdź brakujące &amp;programy...</translation>
    </message>
    <message>
        <source>Find Missing Programs</source>
        <translation>Znajdź brakujące programy</translation>
    </message>
    <message>
        <source>Find the programs of a catalog made on another machine by pointing one of them to its place here</source>
        <translation>Odnajdź programy z katalogu utworzonego na innym komputerze, wskazując położenie jednego z nich na tym komputerze</translation>
    </message>
    <message>
        <source>&amp;Favourites</source>
        <extracomment>The filter field&apos;s menu: shows the favourite entries.</extracomment>
        <translation>&amp;Ulubione</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>Show the favourite entries of all groups (is:favourite)</source>
        <extracomment>&quot;is:favourite&quot; is what the filter field is given: keep it as it is.</extracomment>
        <translation>Pokaż ulubione pozycje ze wszystkich grup (is:favourite)</translation>
    </message>
    <message>
        <source>Recently Pla&amp;yed</source>
        <extracomment>The filter field&apos;s menu: shows the entries that were played, the last played first.</extracomment>
        <translation>&amp;Ostatnio grane</translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation>Ostatnio grane</translation>
    </message>
    <message>
        <source>Show the entries of all groups that were played (is:played)</source>
        <extracomment>&quot;is:played&quot; is what the filter field is given: keep it as it is.</extracomment>
        <translation>Pokaż pozycje ze wszystkich grup, w które grano (is:played)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>The menu bar&apos;s menu of the view styles, bars and panes.</extracomment>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <extracomment>The menu bar&apos;s menu of the commands that start programs.</extracomment>
        <translation>&amp;Uruchom</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The catalog file does not hold every change made in this window yet.</source>
        <translation>Plik katalogu nie zawiera jeszcze wszystkich zmian wprowadzonych w tym oknie.</translation>
    </message>
    <message>
        <source>Catalog reloaded: changed on disk.</source>
        <translation>Ponownie wczytano katalog: plik zmienił się na dysku.</translation>
    </message>
    <message>
        <source>The catalog file was changed on disk but does not read whole; it is left as it is until it does.</source>
        <translation>Plik katalogu zmienił się na dysku, ale nie daje się wczytać w całości; okno pozostaje bez zmian, dopóki się to nie uda.</translation>
    </message>
    <message>
        <source>The catalog could not be saved: %1. Your changes are kept in this window and will be saved when it becomes possible.</source>
        <translation>Nie można zapisać katalogu: %1. Zmiany pozostają w tym oknie i zostaną zapisane, gdy będzie to możliwe.</translation>
    </message>
    <message>
        <source>Changes not saved</source>
        <translation>Niezapisane zmiany</translation>
    </message>
</context>
<context>
    <name>MissingPrograms</name>
    <message>
        <source>The places of this machine&apos;s folders could not be written to &quot;%1&quot;: %2.</source>
        <translation>Nie można zapisać położenia folderów tego komputera w „%1”: %2.</translation>
    </message>
    <message>
        <source>Every program of the catalog is where its entry says.</source>
        <translation>Wszystkie programy z katalogu są tam, gdzie wskazują ich pozycje.</translation>
    </message>
</context>
<context>
    <name>MissingProgramsDialog</name>
    <message>
        <source>Find Missing Programs</source>
        <translation>Znajdź brakujące programy</translation>
    </message>
    <message>
        <source>These entries&apos; programs are not where the catalog says. Point one of them to its place on this machine: the others in the same folders are found by the same change.</source>
        <translation>Programów tych pozycji nie ma tam, gdzie wskazuje katalog. Wskaż położenie jednego z nich na tym komputerze: pozostałe z tych samych folderów zostaną odnalezione dzięki tej samej zmianie.</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column titles: the entry&apos;s name, its program as the catalog says, the program found on this machine.</extracomment>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program w katalogu</translation>
    </message>
    <message>
        <source>Found Here</source>
        <translation>Znaleziony tutaj</translation>
    </message>
    <message>
        <source>&amp;Point to Its Place...</source>
        <translation>&amp;Wskaż położenie...</translation>
    </message>
    <message>
        <source>&amp;Rewrite Paths</source>
        <translation>&amp;Popraw ścieżki</translation>
    </message>
    <message>
        <source>&amp;Keep for This Machine</source>
        <translation>&amp;Zachowaj dla tego komputera</translation>
    </message>
    <message>
        <source>Write the programs&apos; places here into the catalog</source>
        <translation>Zapisz w katalogu położenie programów na tym komputerze</translation>
    </message>
    <message>
        <source>Keep the change in this machine&apos;s own file, so that a catalog shared with another machine works on both</source>
        <translation>Zachowaj zmianę we własnym pliku tego komputera, aby katalog współdzielony z innym komputerem działał na obu</translation>
    </message>
    <message>
        <source>DOS Programs (*.exe *.com *.bat *.EXE *.COM *.BAT);;All Files (*)</source>
        <extracomment>A file dialog&apos;s filters: only the words are translated, the patterns in brackets and &quot;;;&quot; stay.</extracomment>
        <translation>Programy DOS (*.exe *.com *.bat *.EXE *.COM *.BAT);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not another place of &quot;%2&quot;: the file names differ.</source>
        <translation>„%1” nie jest innym położeniem „%2”: nazwy plików się różnią.</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is &quot;%2&quot; here: %3 of %n missing programs are found.</source>
        <extracomment>%1 is a folder as the catalog names it, %2 the same folder on this machine.</extracomment>
        <translation>
            <numerusform>„%1” to tutaj „%2”: odnaleziono %3 z %n brakującego programu.</numerusform>
            <numerusform>„%1” to tutaj „%2”: odnaleziono %3 z %n brakujących programów.</numerusform>
            <numerusform>„%1” to tutaj „%2”: odnaleziono %3 z %n brakujących programów.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PicturesPane</name>
    <message>
        <source>No pictures for this entry.

Drop a picture here or choose Set Cover... to give it a cover. Screenshots taken in DOSBox (Ctrl+F5) show here.</source>
        <extracomment>&quot;Set Cover...&quot; is the button under this text.</extracomment>
        <translation>Brak obrazów dla tej pozycji.

Upuść tutaj obraz lub wybierz „Ustaw okładkę...”, aby nadać jej okładkę. Tutaj pojawią się też zrzuty ekranu wykonane w programie DOSBox (Ctrl+F5).</translation>
    </message>
    <message>
        <source>Set Cover...</source>
        <translation>Ustaw okładkę...</translation>
    </message>
    <message>
        <source>Choose a picture as the cover of the selected entry</source>
        <translation>Wybierz obraz jako okładkę zaznaczonej pozycji</translation>
    </message>
    <message>
        <source>Cover</source>
        <extracomment>The caption of the entry&apos;s cover picture among its screenshots.</extracomment>
        <translation>Okładka</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture Quorvane can show.</source>
        <translation>„%1” nie jest obrazem, który Quorvane potrafi wyświetlić.</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.PNG *.JPG *.JPEG *.BMP *.GIF);;All Files (*)</source>
        <extracomment>A file dialog&apos;s filters: only the words are translated, the patterns in brackets and &quot;;;&quot; stay.</extracomment>
        <translation>Obrazy (*.png *.jpg *.jpeg *.bmp *.gif *.PNG *.JPG *.JPEG *.BMP *.GIF);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Played once, last %1</source>
        <extracomment>Under the pictures: how often the entry was played; %1 is the date and time of the last play.</extracomment>
        <translation>Grano raz, ostatnio %1</translation>
    </message>
    <message numerus="yes">
        <source>Played %n times, last %1</source>
        <translation>
            <numerusform>Grano %n raz, ostatnio %1</numerusform>
            <numerusform>Grano %n razy, ostatnio %1</numerusform>
            <numerusform>Grano %n razy, ostatnio %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayRecorder</name>
    <message>
        <source>A game is running.</source>
        <extracomment>The status bar while a game runs that was started before this window (its name unknown).</extracomment>
        <translation>Trwa gra.</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <extracomment>The status bar while a game runs: %1 is its name.</extracomment>
        <translation>Trwa gra: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n games are running.</source>
        <translation>
            <numerusform>Trwa %n gra.</numerusform>
            <numerusform>Trwają %n gry.</numerusform>
            <numerusform>Trwa %n gier.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Processes</name>
    <message>
        <source>The program could not be started</source>
        <translation>Nie można uruchomić programu</translation>
    </message>
    <message>
        <source>Timed out: the program did not end within %1 seconds and was stopped</source>
        <extracomment>%1 is a number of seconds (&quot;1.5&quot;).</extracomment>
        <translation>Przekroczono limit czasu: program nie zakończył działania w ciągu %1 s i został zatrzymany</translation>
    </message>
</context>
<context>
    <name>ProgramImport</name>
    <message>
        <source>Looking for DOS programs...</source>
        <translation>Wyszukiwanie programów DOS...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Import folderu</translation>
    </message>
    <message numerus="yes">
        <source>Looking for DOS programs...
%1 folders, %n programs found</source>
        <extracomment>%1 is the number of folders searched so far, %n the number of programs found in them</extracomment>
        <translation>
            <numerusform>Wyszukiwanie programów DOS...
Przeszukane foldery: %1, znaleziono %n program</numerusform>
            <numerusform>Wyszukiwanie programów DOS...
Przeszukane foldery: %1, znaleziono %n programy</numerusform>
            <numerusform>Wyszukiwanie programów DOS...
Przeszukane foldery: %1, znaleziono %n programów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramScanJob</name>
    <message>
        <source>The search for DOS programs failed: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Wyszukiwanie programów DOS nie powiodło się: %1</translation>
    </message>
    <message>
        <source>The search for DOS programs failed.</source>
        <translation>Wyszukiwanie programów DOS nie powiodło się.</translation>
    </message>
</context>
<context>
    <name>SavedGames</name>
    <message>
        <source>The saved games of %1 could not be kept: %2</source>
        <translation>Nie można zachować zapisanych gier pozycji %1: %2</translation>
    </message>
    <message>
        <source>Old saved games of %1 could not be removed: %2</source>
        <translation>Nie można usunąć starych zapisanych gier pozycji %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Saved games of %1: %2 has more than %n files and was not kept.</source>
        <extracomment>%1 is the entry&apos;s name, %2 a folder.</extracomment>
        <translation>
            <numerusform>Zapisane gry pozycji %1: folder %2 ma więcej niż %n plik i nie został zachowany.</numerusform>
            <numerusform>Zapisane gry pozycji %1: folder %2 ma więcej niż %n pliki i nie został zachowany.</numerusform>
            <numerusform>Zapisane gry pozycji %1: folder %2 ma więcej niż %n plików i nie został zachowany.</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved games of %1: %2 was not kept (too large, or a name a snapshot cannot hold).</source>
        <extracomment>%1 is the entry&apos;s name, %2 a file.</extracomment>
        <translation>Zapisane gry pozycji %1: plik %2 nie został zachowany (jest za duży lub ma nazwę, której migawka nie może przechować).</translation>
    </message>
    <message>
        <source>%1 is running. Saved games can be restored once it has ended.</source>
        <translation>Trwa gra: %1. Zapisane gry można przywrócić dopiero po jej zakończeniu.</translation>
    </message>
    <message>
        <source>Put the saved games of %1 back as they were then? The files they replace are kept as a snapshot of their own.</source>
        <translation>Przywrócić zapisane gry pozycji %1 do tamtego stanu? Pliki, które zostaną zastąpione, zostaną zachowane jako osobna migawka.</translation>
    </message>
    <message>
        <source>The saved games could not be restored: %1</source>
        <translation>Nie można przywrócić zapisanych gier: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file was restored.</source>
        <translation>
            <numerusform>Przywrócono %n plik.</numerusform>
            <numerusform>Przywrócono %n pliki.</numerusform>
            <numerusform>Przywrócono %n plików.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were restored.</source>
        <translation>
            <numerusform>Przywrócono %n plik.</numerusform>
            <numerusform>Przywrócono %n pliki.</numerusform>
            <numerusform>Przywrócono %n plików.</numerusform>
        </translation>
    </message>
    <message>
        <source>The files they replaced were kept as a snapshot.</source>
        <translation>Zastąpione pliki zachowano jako migawkę.</translation>
    </message>
    <message numerus="yes">
        <source>%n files of folders this entry no longer mounts were left out.</source>
        <translation>
            <numerusform>Pominięto %n plik z folderów, których ta pozycja już nie montuje.</numerusform>
            <numerusform>Pominięto %n pliki z folderów, których ta pozycja już nie montuje.</numerusform>
            <numerusform>Pominięto %n plików z folderów, których ta pozycja już nie montuje.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SavedGamesDialog</name>
    <message>
        <source>Saved Games</source>
        <translation>Zapisane gry</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column titles of the snapshots: when each was taken, how many files it holds and their size.</extracomment>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Otwórz folder</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n bajt</numerusform>
            <numerusform>%n bajty</numerusform>
            <numerusform>%n bajtów</numerusform>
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
        <translation>Zapisane gry - %1</translation>
    </message>
    <message>
        <source>All saved games: %1</source>
        <extracomment>The size of every entry&apos;s saved games together (&quot;All saved games: 1.5 MB&quot;).</extracomment>
        <translation>Wszystkie zapisane gry: %1</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>the page of the settings that apply everywhere</extracomment>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>DOSBox Folder</source>
        <translation>Folder programu DOSBox</translation>
    </message>
    <message>
        <source>Folder &amp;Path:</source>
        <translation>Ścieżka &amp;folderu:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>Find</source>
        <extracomment>a button: look for DOSBox installations on this computer</extracomment>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>List the DOSBox installations found on this computer</source>
        <translation>Wyświetl listę instalacji programu DOSBox znalezionych na tym komputerze</translation>
    </message>
    <message>
        <source>Config Options</source>
        <translation>Opcje konfiguracji</translation>
    </message>
    <message>
        <source>Mounting &amp;Drive Letter:</source>
        <translation>Litera &amp;dysku do montowania:</translation>
    </message>
    <message>
        <source>Run programs directly in &amp;fullscreen mode</source>
        <translation>Uruchamiaj programy od razu w trybie &amp;pełnoekranowym</translation>
    </message>
    <message>
        <source>&amp;Keep aspect ratio when in fullscreen (useful for wide screens)</source>
        <translation>&amp;Zachowuj proporcje obrazu na pełnym ekranie (przydatne przy szerokich ekranach)</translation>
    </message>
    <message>
        <source>&amp;Hide console</source>
        <extracomment>DOSBox&apos;s console window, the text window beside its own</extracomment>
        <translation>&amp;Ukryj konsolę</translation>
    </message>
    <message>
        <source>Automatically &amp;close DOSBox at ending of execution</source>
        <translation>Automatycznie zamykaj DOSBox po za&amp;kończeniu programu</translation>
    </message>
    <message>
        <source>Saved games</source>
        <translation>Zapisane gry</translation>
    </message>
    <message>
        <source>L&amp;argest file kept:</source>
        <extracomment>the largest saved-game file a snapshot keeps, in megabytes</extracomment>
        <translation>&amp;Największy zachowywany plik:</translation>
    </message>
    <message>
        <source> MB</source>
        <extracomment>after a number of megabytes, with its blank before it</extracomment>
        <translation> MB</translation>
    </message>
    <message>
        <source>Most files in a f&amp;older:</source>
        <translation>Najwięcej plików w f&amp;olderze:</translation>
    </message>
    <message>
        <source>Snapshots p&amp;er entry:</source>
        <translation>Liczba &amp;migawek na pozycję:</translation>
    </message>
    <message>
        <source>Games from archives</source>
        <translation>Gry z archiwów</translation>
    </message>
    <message>
        <source>&amp;Games folder:</source>
        <translation>Folder &amp;gier:</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>P&amp;rzeglądaj...</translation>
    </message>
    <message>
        <source>Choose the folder to unpack games into:</source>
        <translation>Wybierz folder, do którego będą rozpakowywane gry:</translation>
    </message>
    <message>
        <source>found by itself</source>
        <extracomment>shown in the empty field: the program finds ScummVM itself</extracomment>
        <translation>wyszukiwany automatycznie</translation>
    </message>
    <message>
        <source>ScummVM progra&amp;m:</source>
        <translation>Program &amp;ScummVM:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>ScummVM found: %1</source>
        <translation>Znaleziono ScummVM: %1</translation>
    </message>
    <message>
        <source>No ScummVM found</source>
        <translation>Nie znaleziono ScummVM</translation>
    </message>
    <message>
        <source>ScummVM found: %1 (ScummVM %2)</source>
        <translation>Znaleziono ScummVM: %1 (ScummVM %2)</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>the window&apos;s language: the one the system is set to</extracomment>
        <translation>Domyślny systemowy</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Język:</translation>
    </message>
    <message>
        <source>The language changes at the next start of Quorvane.</source>
        <translation>Język zmieni się przy następnym uruchomieniu programu Quorvane.</translation>
    </message>
</context>
<context>
    <name>SetupOfferDialog</name>
    <message>
        <source>Set Up DOSBox</source>
        <translation>Konfiguracja programu DOSBox</translation>
    </message>
    <message>
        <source>This DOSBox was found on this computer. Use it to run your DOS programs?</source>
        <translation>Na tym komputerze znaleziono ten program DOSBox. Czy używać go do uruchamiania programów DOS?</translation>
    </message>
    <message>
        <source>These DOSBox programs were found on this computer. Choose the one to run your DOS programs with.</source>
        <translation>Na tym komputerze znaleziono te programy DOSBox. Wybierz ten, w którym mają być uruchamiane programy DOS.</translation>
    </message>
    <message>
        <source>You can change this later in Edit &gt; Settings.</source>
        <translation>Można to później zmienić w menu Edycja &gt; Ustawienia.</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Nazwa programu</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Lokalizacja</translation>
    </message>
    <message>
        <source>&amp;DOSBox:</source>
        <translation>&amp;DOSBox:</translation>
    </message>
    <message>
        <source>Also use &amp;ScummVM for the adventure games it knows</source>
        <translation>Używaj też programu &amp;ScummVM do obsługiwanych przez niego gier przygodowych</translation>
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
        <translation>Plik</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Nie teraz</translation>
    </message>
    <message>
        <source>&amp;Use These</source>
        <translation>&amp;Użyj wybranych</translation>
    </message>
    <message>
        <source>&amp;Use This</source>
        <translation>&amp;Użyj wybranego</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Invalid file format of the database.</source>
        <translation>Nieprawidłowy format pliku bazy danych.</translation>
    </message>
    <message>
        <source>Error on reading the database: %s</source>
        <translation>Błąd podczas odczytu bazy danych: %s</translation>
    </message>
    <message>
        <source>Database was successfully updated from the version %d to %d.</source>
        <translation>Baza danych została zaktualizowana z wersji %d do wersji %d.</translation>
    </message>
    <message>
        <source>Error on writing the updated database: %s</source>
        <translation>Błąd podczas zapisu zaktualizowanej bazy danych: %s</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Nieprawidłowa wartość liczbowa</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Odmowa dostępu do pliku</translation>
    </message>
    <message>
        <source>There are no entries to display</source>
        <translation>Brak pozycji do wyświetlenia</translation>
    </message>
    <message>
        <source>This operation cannot be undone. Are you sure you want to delete the current group with all of its items?</source>
        <translation>Tej operacji nie można cofnąć. Czy na pewno usunąć bieżącą grupę razem ze wszystkimi jej pozycjami?</translation>
    </message>
    <message>
        <source>This operation cannot be undone. Are you sure you want to delete the currently selected entry?</source>
        <translation>Tej operacji nie można cofnąć. Czy na pewno usunąć zaznaczoną pozycję?</translation>
    </message>
    <message>
        <source>Edit Group Name</source>
        <translation>Zmień nazwę grupy</translation>
    </message>
    <message>
        <source>Enter a new name:</source>
        <translation>Wpisz nową nazwę:</translation>
    </message>
    <message>
        <source>Add New Entry</source>
        <translation>Dodaj nową pozycję</translation>
    </message>
    <message>
        <source>Edit Entry</source>
        <translation>Edytuj pozycję</translation>
    </message>
    <message>
        <source>File &apos;%s&apos; doesn&apos;t exist.<byte value="xd"/>
Please enter a correct full path to an executable or use the button &quot;Browse&quot; to select it.</source>
        <translation>Plik „%s” nie istnieje.<byte value="xd"/>
Wpisz poprawną pełną ścieżkę do pliku wykonywalnego lub wybierz go przyciskiem „Przeglądaj”.</translation>
    </message>
    <message>
        <source>Entry with the name &apos;%s&apos; already exists. Do you want to overwrite it?</source>
        <translation>Pozycja o nazwie „%s” już istnieje. Czy ją zastąpić?</translation>
    </message>
    <message>
        <source>The DOSBox folder has not been specified or doesn&apos;t exist. Please set it on the panel accessible through the toolbar menu &quot;Edit&quot; -- &quot;Settings&quot;.</source>
        <translation>Nie określono folderu programu DOSBox lub ten folder nie istnieje. Ustaw go w oknie dostępnym z menu „Edycja” -- „Ustawienia”.</translation>
    </message>
    <message>
        <source>&amp;Select DOSBox directory:</source>
        <translation>&amp;Wybierz folder programu DOSBox:</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%s&quot;. %s</source>
        <translation>Nie można otworzyć pliku „%s”. %s</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%s&quot;. %s</source>
        <translation>Nie można utworzyć pliku „%s”. %s</translation>
    </message>
    <message>
        <source>Unable to write to %s</source>
        <translation>Nie można zapisać w %s</translation>
    </message>
    <message>
        <source>Cannot find the DOSBox&apos;s main executable. Please set the folder path on the panel accessible through the toolbar menu &quot;Edit&quot; -- &quot;Settings&quot;.</source>
        <translation>Nie można znaleźć głównego pliku wykonywalnego programu DOSBox. Ustaw ścieżkę folderu w oknie dostępnym z menu „Edycja” -- „Ustawienia”.</translation>
    </message>
    <message>
        <source>Cannot run DOSBox to get the configuration file path.<byte value="xd"/>
Error %x: %s</source>
        <translation>Nie można uruchomić programu DOSBox, aby ustalić ścieżkę pliku konfiguracji.<byte value="xd"/>
Błąd %x: %s</translation>
    </message>
    <message>
        <source>Error on getting the configuration file path: DOSBox returned a nonzero code %u.</source>
        <translation>Błąd podczas ustalania ścieżki pliku konfiguracji: DOSBox zwrócił niezerowy kod %u.</translation>
    </message>
    <message>
        <source>Cannot read the DOSBox&apos;s output at:<byte value="xd"/>
%s</source>
        <translation>Nie można odczytać danych wyjściowych programu DOSBox z:<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>Cannot find the DOSBox&apos;s configuration file. Try to use the Reset Options command in the DOSBox&apos;s Start menu folder.</source>
        <translation>Nie można znaleźć pliku konfiguracji programu DOSBox. Spróbuj użyć polecenia Reset Options w folderze DOSBox w menu Start.</translation>
    </message>
    <message>
        <source>The Flatpak DOSBox can read files only inside your home folder, but the run configuration is written to:<byte value="xd"/>
%s<byte value="xd"/>
Keep the catalog file &quot;apps.txt&quot; inside your home folder, or choose a DOSBox installed without Flatpak.</source>
        <translation>DOSBox z pakietu Flatpak może odczytywać pliki tylko w folderze domowym, a konfiguracja uruchomienia jest zapisywana w:<byte value="xd"/>
%s<byte value="xd"/>
Przechowuj plik katalogu „apps.txt” w folderze domowym lub wybierz DOSBox zainstalowany bez użycia Flatpak.</translation>
    </message>
    <message>
        <source>(Flatpak)</source>
        <translation>(Flatpak)</translation>
    </message>
    <message>
        <source>No DOSBox in this folder</source>
        <translation>W tym folderze nie ma programu DOSBox</translation>
    </message>
    <message>
        <source>Find DOSBox</source>
        <translation>Znajdź DOSBox</translation>
    </message>
    <message>
        <source>Looking for DOSBox on this computer...</source>
        <translation>Wyszukiwanie programu DOSBox na tym komputerze...</translation>
    </message>
    <message>
        <source>No DOSBox was found on this computer.</source>
        <translation>Na tym komputerze nie znaleziono programu DOSBox.</translation>
    </message>
    <message>
        <source>Cannot find the file:<byte value="xd"/>
%s</source>
        <translation>Nie można znaleźć pliku:<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>Cannot find ScummVM. Please install it or choose its program on the panel accessible through the toolbar menu &quot;Edit&quot; -- &quot;Settings&quot;.</source>
        <translation>Nie można znaleźć programu ScummVM. Zainstaluj go lub wskaż jego plik w oknie dostępnym z menu „Edycja” -- „Ustawienia”.</translation>
    </message>
    <message>
        <source>The entry&apos;s options name no ScummVM game. Please choose the game in the entry&apos;s options.</source>
        <translation>Opcje pozycji nie wskazują żadnej gry ScummVM. Wybierz grę w opcjach pozycji.</translation>
    </message>
    <message>
        <source>Cannot find the game&apos;s folder:<byte value="xd"/>
%s</source>
        <translation>Nie można znaleźć folderu gry:<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>Genre, developer, publisher, year, favourite and play figures are not brought over: gameboxes keep none.</source>
        <translation>Gatunek, producent, wydawca, rok, oznaczenie ulubionych i statystyki grania nie zostaną przeniesione: gameboxy ich nie przechowują.</translation>
    </message>
    <message>
        <source>A gamebox&apos;s custom icon is not brought over as its cover: it lives in the Mac&apos;s own file data.</source>
        <translation>Własna ikona gameboxa nie zostanie przeniesiona jako okładka: jest zapisana w metadanych pliku systemu macOS.</translation>
    </message>
    <message>
        <source>Boxer&apos;s shared DOSBox settings for all games and its list of a game&apos;s other programs are not brought over.</source>
        <translation>Wspólne ustawienia DOSBox programu Boxer dla wszystkich gier oraz jego lista innych programów gry nie zostaną przeniesione.</translation>
    </message>
    <message>
        <source>Profiles kept only in DBGL&apos;s own database are not read: export them from DBGL first (a GamePack, unpacked into a folder).</source>
        <translation>Profile przechowywane tylko we własnej bazie danych DBGL nie są wczytywane: najpierw wyeksportuj je z DBGL (jako GamePack rozpakowany do folderu).</translation>
    </message>
    <message>
        <source>Play counts and play time are not brought over: DBGL&apos;s export holds none.</source>
        <translation>Liczba rozgrywek i czas gry nie zostaną przeniesione: eksport DBGL ich nie zawiera.</translation>
    </message>
    <message>
        <source>Status, custom fields and links are not brought over.</source>
        <translation>Status, pola niestandardowe i łącza nie zostaną przeniesione.</translation>
    </message>
    <message>
        <source>The DOSBox build a profile names is not brought over: games run with the DOSBox of Settings.</source>
        <translation>Wersja DOSBox wskazana w profilu nie zostanie przeniesiona: gry są uruchamiane w programie DOSBox wybranym w Ustawieniach.</translation>
    </message>
    <message>
        <source>Play statistics are not brought over: D-Fend Reloaded keeps none in its profiles.</source>
        <translation>Statystyki grania nie zostaną przeniesione: D-Fend Reloaded nie przechowuje ich w profilach.</translation>
    </message>
    <message>
        <source>ScummVM and Windows profiles are not brought over.</source>
        <translation>Profile ScummVM i Windows nie zostaną przeniesione.</translation>
    </message>
    <message>
        <source>Setup programs, extra programs, the commands run before and after DOSBox, and the choice of DOSBox build are not brought over.</source>
        <translation>Programy instalacyjne, programy dodatkowe, polecenia uruchamiane przed programem DOSBox i po nim oraz wybór wersji DOSBox nie zostaną przeniesione.</translation>
    </message>
    <message>
        <source>Profile keys of D-Fend Reloaded&apos;s own without a DOSBox 0.74 setting (mouse, lock keys, DOS32A, printer, glide) are not brought over.</source>
        <translation>Własne klucze profili D-Fend Reloaded bez odpowiednika w ustawieniach DOSBox 0.74 (mysz, klawisze Lock, DOS32A, drukarka, glide) nie zostaną przeniesione.</translation>
    </message>
    <message>
        <source>Additional applications (a game&apos;s extras and alternate launchers) are not brought over.</source>
        <translation>Dodatkowe aplikacje (dodatki do gry i alternatywne programy uruchamiające) nie zostaną przeniesione.</translation>
    </message>
    <message>
        <source>Videos, music, box backs, discs, logos and background art are not brought over.</source>
        <translation>Filmy, muzyka, tyły pudełek, płyty, logo i grafiki tła nie zostaną przeniesione.</translation>
    </message>
    <message>
        <source>The DOSBox build the collection picks per game is not brought over: games run with the DOSBox of Settings.</source>
        <translation>Wersja DOSBox wybierana przez kolekcję dla każdej gry nie zostanie przeniesiona: gry są uruchamiane w programie DOSBox wybranym w Ustawieniach.</translation>
    </message>
    <message>
        <source>Custom fields, alternate names, ratings, regions and the date a game was added are not brought over.</source>
        <translation>Pola niestandardowe, alternatywne nazwy, oceny, regiony i data dodania gry nie zostaną przeniesione.</translation>
    </message>
    <message>
        <source>Games of other runners than DOSBox are not brought over.</source>
        <translation>Gry uruchamiane w innym programie niż DOSBox nie zostaną przeniesione.</translation>
    </message>
    <message>
        <source>Genre, developer and publisher are not brought over: Lutris keeps none per game.</source>
        <translation>Gatunek, producent i wydawca nie zostaną przeniesione: Lutris nie przechowuje ich dla poszczególnych gier.</translation>
    </message>
    <message>
        <source>A game&apos;s other launch configurations, its system options and the DOSBox build it names are not brought over.</source>
        <translation>Inne konfiguracje uruchamiania gry, jej opcje systemowe i wskazana w niej wersja DOSBox nie zostaną przeniesione.</translation>
    </message>
    <message>
        <source>Play counts are not brought over: Lutris keeps only the play time.</source>
        <translation>Liczba rozgrywek nie zostanie przeniesiona: Lutris przechowuje tylko czas gry.</translation>
    </message>
    <message>
        <source>Files outside the chosen folder are not read: choose the folder that holds both Lutris&apos;s folders and the games.</source>
        <translation>Pliki spoza wybranego folderu nie są wczytywane: wybierz folder, który zawiera zarówno foldery programu Lutris, jak i gry.</translation>
    </message>
    <message>
        <source>%s found</source>
        <extracomment>%s is a DOSBox program&apos;s name and version, e.g. &quot;DOSBox Staging 0.81.0 (Flatpak)&quot;</extracomment>
        <translation>Znaleziono: %s</translation>
    </message>
    <message>
        <source>Snapshots of saved games are not made on this system.</source>
        <translation>W tym systemie migawki zapisanych gier nie są tworzone.</translation>
    </message>
    <message>
        <source>Cannot read %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Nie można odczytać %s: %s</translation>
    </message>
    <message>
        <source>Cannot write %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Nie można zapisać %s: %s</translation>
    </message>
    <message>
        <source>Cannot write in %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Nie można zapisywać w %s: %s</translation>
    </message>
    <message>
        <source>Cannot make the folder %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Nie można utworzyć folderu %s: %s</translation>
    </message>
    <message>
        <source>Cannot make a folder in %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Nie można utworzyć folderu w %s: %s</translation>
    </message>
    <message>
        <source>Cannot name the snapshot %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Nie można nadać migawce nazwy %s: %s</translation>
    </message>
    <message>
        <source>Cannot remove %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Nie można usunąć %s: %s</translation>
    </message>
    <message>
        <source>The snapshot %s lacks %s</source>
        <extracomment>the first %s is a snapshot&apos;s name (its date and time), the second a file&apos;s path in it</extracomment>
        <translation>W migawce %s brakuje %s</translation>
    </message>
    <message>
        <source>The snapshot %s cannot be read.</source>
        <extracomment>%s is a snapshot&apos;s name (its date and time)</extracomment>
        <translation>Nie można odczytać migawki %s.</translation>
    </message>
    <message>
        <source>The files to be replaced could not be kept first, so nothing was restored. %s</source>
        <extracomment>%s is the reason, a sentence of its own</extracomment>
        <translation>Nie udało się najpierw zachować plików, które miały zostać zastąpione, więc niczego nie przywrócono. %s</translation>
    </message>
    <message>
        <source>The unpacking was cancelled.</source>
        <translation>Rozpakowywanie anulowano.</translation>
    </message>
    <message>
        <source>The archive is protected by a password.</source>
        <translation>Archiwum jest chronione hasłem.</translation>
    </message>
    <message>
        <source>The archive is damaged or is no archive: %s</source>
        <extracomment>%s is the reason the archive library gives (in English), else &quot;unreadable&quot;</extracomment>
        <translation>Plik jest uszkodzonym archiwum lub nie jest archiwum: %s</translation>
    </message>
    <message>
        <source>The archive is damaged: %s</source>
        <extracomment>%s is the reason the archive library gives (in English), else &quot;unreadable&quot;</extracomment>
        <translation>Archiwum jest uszkodzone: %s</translation>
    </message>
    <message>
        <source>unreadable</source>
        <extracomment>the reason an archive cannot be read when the archive library gives none</extracomment>
        <translation>nieczytelne</translation>
    </message>
    <message>
        <source>it changed while read</source>
        <extracomment>the reason an archive cannot be read when the archive library gives none</extracomment>
        <translation>zmieniło się podczas odczytu</translation>
    </message>
    <message>
        <source>The archive is damaged: it changed while read.</source>
        <translation>Archiwum jest uszkodzone: zmieniło się podczas odczytu.</translation>
    </message>
    <message>
        <source>The archive is protected by a password (%s).</source>
        <extracomment>%s is the entry&apos;s path in the archive</extracomment>
        <translation>Archiwum jest chronione hasłem (%s).</translation>
    </message>
    <message>
        <source>The archive is damaged (%s): %s</source>
        <extracomment>the first %s is the entry&apos;s path in the archive, the second the archive library&apos;s (English) reason</extracomment>
        <translation>Archiwum jest uszkodzone (%s): %s</translation>
    </message>
    <message>
        <source>The archive is not installed: its entry &quot;%s&quot; would be written outside the game&apos;s folder.</source>
        <extracomment>%s is the entry&apos;s path in the archive</extracomment>
        <translation>Archiwum nie zostało zainstalowane: jego element „%s” zostałby zapisany poza folderem gry.</translation>
    </message>
    <message>
        <source>The archive is not installed: its entry &quot;%s&quot; is a hard link to a file outside it.</source>
        <extracomment>%s is the entry&apos;s path in the archive</extracomment>
        <translation>Archiwum nie zostało zainstalowane: jego element „%s” jest twardym dowiązaniem do pliku spoza archiwum.</translation>
    </message>
    <message>
        <source>The archive is not installed: its link &quot;%s&quot; points outside the game&apos;s folder.</source>
        <extracomment>%s is the link&apos;s path in the archive</extracomment>
        <translation>Archiwum nie zostało zainstalowane: jego dowiązanie „%s” wskazuje miejsce poza folderem gry.</translation>
    </message>
    <message>
        <source>The archive is not installed: its entry &quot;%s&quot; is a device or another special file.</source>
        <extracomment>%s is the entry&apos;s path in the archive</extracomment>
        <translation>Archiwum nie zostało zainstalowane: jego element „%s” jest urządzeniem lub innym plikiem specjalnym.</translation>
    </message>
    <message numerus="yes">
        <source>The archive unpacks to %n bytes.</source>
        <translation>
            <numerusform>Po rozpakowaniu archiwum zajmuje %n bajt.</numerusform>
            <numerusform>Po rozpakowaniu archiwum zajmuje %n bajty.</numerusform>
            <numerusform>Po rozpakowaniu archiwum zajmuje %n bajtów.</numerusform>
        </translation>
    </message>
    <message>
        <source>The archive unpacks to more than it says.</source>
        <translation>Po rozpakowaniu archiwum zajmuje więcej, niż deklaruje.</translation>
    </message>
    <message>
        <source>The game could not be written (%s): %s.</source>
        <extracomment>the first %s is the file&apos;s path in the game&apos;s folder, the second the system&apos;s reason</extracomment>
        <translation>Nie można zapisać gry (%s): %s.</translation>
    </message>
    <message>
        <source>Archives cannot be read here: libarchive could not be loaded (%s).</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>Nie można tu odczytywać archiwów: nie udało się załadować biblioteki libarchive (%s).</translation>
    </message>
    <message>
        <source>libarchive was not found</source>
        <translation>nie znaleziono biblioteki libarchive</translation>
    </message>
    <message>
        <source>archive.dll was not found</source>
        <translation>nie znaleziono pliku archive.dll</translation>
    </message>
    <message>
        <source>libarchive lacks functions this program uses</source>
        <translation>w bibliotece libarchive brakuje funkcji używanych przez ten program</translation>
    </message>
    <message>
        <source>The archive cannot be read: %s.</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>Nie można odczytać archiwum: %s.</translation>
    </message>
    <message>
        <source>The archive cannot be read again: %s</source>
        <extracomment>%s is the archive library&apos;s (English) reason, else &quot;unreadable&quot;</extracomment>
        <translation>Nie można ponownie odczytać archiwum: %s</translation>
    </message>
    <message>
        <source>The games folder cannot be made: %s.</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>Nie można utworzyć folderu gier: %s.</translation>
    </message>
    <message>
        <source>The games folder takes no new folder: %s.</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>W folderze gier nie można utworzyć nowego folderu: %s.</translation>
    </message>
    <message>
        <source>The game&apos;s folder cannot be put in place: %s.</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>Nie można umieścić folderu gry na miejscu: %s.</translation>
    </message>
    <message>
        <source>The unpacking failed: %s</source>
        <extracomment>%s is the reason, in English</extracomment>
        <translation>Rozpakowywanie nie powiodło się: %s</translation>
    </message>
    <message>
        <source>the file is no XML: %s</source>
        <extracomment>%s is the XML reader&apos;s own (English) description of the fault</extracomment>
        <translation>plik nie jest w formacie XML: %s</translation>
    </message>
    <message>
        <source>the file&apos;s root element is no &lt;%s&gt;</source>
        <extracomment>%s is the XML element&apos;s name, which stays as it is</extracomment>
        <translation>element główny pliku nie jest elementem &lt;%s&gt;</translation>
    </message>
    <message>
        <source>the file cannot be read: %s</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>nie można odczytać pliku: %s</translation>
    </message>
    <message>
        <source>there is no such file in the library</source>
        <translation>w bibliotece nie ma takiego pliku</translation>
    </message>
    <message>
        <source>the file is larger than %s MB</source>
        <extracomment>%s is a number of megabytes</extracomment>
        <translation>plik jest większy niż %s MB</translation>
    </message>
    <message>
        <source>its program lies outside the library: %s</source>
        <extracomment>%s is the program&apos;s path as the library writes it</extracomment>
        <translation>jej program znajduje się poza biblioteką: %s</translation>
    </message>
    <message>
        <source>its program lies outside the gamebox: %s</source>
        <extracomment>a gamebox is a game&apos;s folder in Boxer; %s is the program&apos;s path as the gamebox writes it</extracomment>
        <translation>jej program znajduje się poza gameboxem: %s</translation>
    </message>
    <message>
        <source>a drive whose path holds a double quote cannot be written as a start line</source>
        <extracomment>a start line is one of the DOS commands run before the program</extracomment>
        <translation>dysku, którego ścieżka zawiera cudzysłów, nie można zapisać jako polecenia startowego</translation>
    </message>
    <message>
        <source>its DOSBox configuration %s cannot be read: %s</source>
        <extracomment>the first %s is the configuration file&apos;s path, the second the reason</extracomment>
        <translation>nie można odczytać jej konfiguracji DOSBox %s: %s</translation>
    </message>
    <message>
        <source>its DOSBox configuration starts no program and is left out</source>
        <translation>jej konfiguracja DOSBox nie uruchamia żadnego programu, więc gra została pominięta</translation>
    </message>
    <message>
        <source>a mount of a place outside the library is left out: %s</source>
        <extracomment>%s is the mount line as the library writes it</extracomment>
        <translation>pominięto montowanie miejsca spoza biblioteki: %s</translation>
    </message>
    <message>
        <source>the program&apos;s name cannot stand in a DOS command line: %s</source>
        <extracomment>%s is the program&apos;s path</extracomment>
        <translation>nazwa programu nie może wystąpić w wierszu poleceń DOS: %s</translation>
    </message>
    <message>
        <source>a binary property list is not read</source>
        <translation>binarne listy właściwości nie są wczytywane</translation>
    </message>
    <message>
        <source>the gamebox names no program and is left out</source>
        <translation>gamebox nie wskazuje żadnego programu i został pominięty</translation>
    </message>
    <message>
        <source>a CD folder without %s is not brought over</source>
        <extracomment>%s is a file name, which stays as it is</extracomment>
        <translation>folder CD bez pliku %s nie zostanie przeniesiony</translation>
    </message>
    <message>
        <source>a second drive %s: is not brought over</source>
        <extracomment>%s is the drive&apos;s letter</extracomment>
        <translation>drugi dysk %s: nie zostanie przeniesiony</translation>
    </message>
    <message>
        <source>its DOSBox settings cannot be read: %s</source>
        <extracomment>%s is the reason</extracomment>
        <translation>nie można odczytać jej ustawień DOSBox: %s</translation>
    </message>
    <message>
        <source>there is no gamebox (%s) in the folder</source>
        <extracomment>%s is the gameboxes&apos; file name ending, which stays as it is</extracomment>
        <translation>w folderze nie ma gameboxa (%s)</translation>
    </message>
    <message>
        <source>a profile without a title is left out</source>
        <translation>pominięto profil bez tytułu</translation>
    </message>
    <message>
        <source>the profile holds no DOSBox configuration and is left out</source>
        <translation>profil nie zawiera konfiguracji DOSBox i został pominięty</translation>
    </message>
    <message>
        <source>a GamePack is read once unpacked: unpack %s into a folder of its own and choose that folder</source>
        <extracomment>%s is the GamePack&apos;s file name</extracomment>
        <translation>GamePack można wczytać dopiero po rozpakowaniu: rozpakuj %s do osobnego folderu i wybierz ten folder</translation>
    </message>
    <message>
        <source>the profile holds a NUL byte: it is no text file</source>
        <translation>profil zawiera bajt NUL: nie jest plikiem tekstowym</translation>
    </message>
    <message>
        <source>a key before the first section</source>
        <translation>klucz przed pierwszą sekcją</translation>
    </message>
    <message>
        <source>a line that is no key=value</source>
        <translation>wiersz, który nie ma postaci key=value</translation>
    </message>
    <message>
        <source>a %s profile is no DOSBox game and is left out</source>
        <extracomment>%s is the profile&apos;s mode as the profile writes it (ScummVM, Windows...)</extracomment>
        <translation>profil typu %s nie jest grą DOSBox i został pominięty</translation>
    </message>
    <message>
        <source>the profile names no program and is left out</source>
        <translation>profil nie wskazuje żadnego programu i został pominięty</translation>
    </message>
    <message>
        <source>a drive that cannot be read is left out: %s</source>
        <extracomment>%s is the drive as the profile writes it</extracomment>
        <translation>pominięto dysk, którego nie można odczytać: %s</translation>
    </message>
    <message>
        <source>an image on a disk controller (for booting) is not brought over</source>
        <translation>obraz podłączony do kontrolera dysków (do rozruchu) nie zostanie przeniesiony</translation>
    </message>
    <message>
        <source>a real CD drive asked for at the start is not brought over</source>
        <translation>fizyczny napęd CD wybierany przy uruchamianiu nie zostanie przeniesiony</translation>
    </message>
    <message>
        <source>a drive of a place outside the library is left out: %s</source>
        <extracomment>%s is the drive&apos;s folder as the profile writes it</extracomment>
        <translation>pominięto dysk z miejsca spoza biblioteki: %s</translation>
    </message>
    <message>
        <source>a drive of type %s is not brought over</source>
        <extracomment>%s is the drive&apos;s type as the profile writes it</extracomment>
        <translation>dysk typu %s nie zostanie przeniesiony</translation>
    </message>
    <message>
        <source>its program names no file: %s</source>
        <extracomment>%s is the program as the profile writes it</extracomment>
        <translation>jej program nie wskazuje żadnego pliku: %s</translation>
    </message>
    <message>
        <source>booting from a disk image is not brought over</source>
        <translation>rozruch z obrazu dysku nie zostanie przeniesiony</translation>
    </message>
    <message>
        <source>there is no profile (%s) in the library</source>
        <extracomment>%s is the profiles&apos; file name ending, which stays as it is</extracomment>
        <translation>w bibliotece nie ma żadnego profilu (%s)</translation>
    </message>
    <message>
        <source>the profile cannot be read: %s</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>nie można odczytać profilu: %s</translation>
    </message>
    <message>
        <source>a game without a title is left out</source>
        <translation>pominięto grę bez tytułu</translation>
    </message>
    <message>
        <source>the game has no application path and is left out</source>
        <translation>gra nie ma ścieżki aplikacji i została pominięta</translation>
    </message>
    <message>
        <source>its application path leads outside the library: %s</source>
        <extracomment>%s is the application path as the library writes it</extracomment>
        <translation>jej ścieżka aplikacji prowadzi poza bibliotekę: %s</translation>
    </message>
    <message>
        <source>its application path names no file: %s</source>
        <extracomment>%s is the application path as the library writes it</extracomment>
        <translation>jej ścieżka aplikacji nie wskazuje żadnego pliku: %s</translation>
    </message>
    <message>
        <source>its DOSBox configuration starts no program</source>
        <translation>jej konfiguracja DOSBox nie uruchamia żadnego programu</translation>
    </message>
    <message>
        <source>no DOSBox configuration beside its launcher %s</source>
        <extracomment>%s is the launcher&apos;s path</extracomment>
        <translation>brak konfiguracji DOSBox obok jej pliku uruchamiającego %s</translation>
    </message>
    <message>
        <source>its DOSBox configuration is not in the library: %s</source>
        <extracomment>%s is the configuration&apos;s path as the library writes it</extracomment>
        <translation>jej konfiguracji DOSBox nie ma w bibliotece: %s</translation>
    </message>
    <message numerus="yes">
        <source>%n additional applications (extras, alternate launchers) are not brought over</source>
        <translation>
            <numerusform>%n dodatkowa aplikacja (dodatki, alternatywne programy uruchamiające) nie zostanie przeniesiona</numerusform>
            <numerusform>%n dodatkowe aplikacje (dodatki, alternatywne programy uruchamiające) nie zostaną przeniesione</numerusform>
            <numerusform>%n dodatkowych aplikacji (dodatki, alternatywne programy uruchamiające) nie zostanie przeniesionych</numerusform>
        </translation>
    </message>
    <message>
        <source>the database cannot be opened</source>
        <translation>nie można otworzyć bazy danych</translation>
    </message>
    <message>
        <source>the file is no SQLite database</source>
        <translation>plik nie jest bazą danych SQLite</translation>
    </message>
    <message>
        <source>the database cannot be read: %s</source>
        <extracomment>%s is the database&apos;s (English) reason</extracomment>
        <translation>nie można odczytać bazy danych: %s</translation>
    </message>
    <message>
        <source>the database has no %s table</source>
        <extracomment>%s is a table&apos;s name, which stays as it is</extracomment>
        <translation>w bazie danych nie ma tabeli %s</translation>
    </message>
    <message>
        <source>the %s table has no %s column</source>
        <extracomment>the first %s is a table&apos;s name, the second a column&apos;s, which stay as they are</extracomment>
        <translation>w tabeli %s nie ma kolumny %s</translation>
    </message>
    <message>
        <source>the %s table cannot be read: %s</source>
        <extracomment>the first %s is a table&apos;s name, which stays as it is; the second the database&apos;s (English) reason</extracomment>
        <translation>nie można odczytać tabeli %s: %s</translation>
    </message>
    <message>
        <source>the category tables cannot be read: %s</source>
        <extracomment>%s is the database&apos;s (English) reason</extracomment>
        <translation>nie można odczytać tabel kategorii: %s</translation>
    </message>
    <message>
        <source>the file is no YAML: %s</source>
        <extracomment>%s is the YAML reader&apos;s own (English) description of the fault</extracomment>
        <translation>plik nie jest w formacie YAML: %s</translation>
    </message>
    <message>
        <source>the file has no %s section</source>
        <extracomment>%s is a section&apos;s name, which stays as it is</extracomment>
        <translation>w pliku nie ma sekcji %s</translation>
    </message>
    <message>
        <source>it names a place outside the chosen folder (choose a folder that holds it): %s</source>
        <extracomment>%s is the path as the game file writes it</extracomment>
        <translation>wskazuje miejsce poza wybranym folderem (wybierz folder, który je zawiera): %s</translation>
    </message>
    <message>
        <source>the game names no file for DOSBox and is left out</source>
        <translation>gra nie wskazuje żadnego pliku dla programu DOSBox i została pominięta</translation>
    </message>
    <message>
        <source>the game&apos;s other launch configurations are not brought over</source>
        <translation>inne konfiguracje uruchamiania gry nie zostaną przeniesione</translation>
    </message>
    <message>
        <source>the game is not installed in Lutris and is left out</source>
        <translation>gra nie jest zainstalowana w programie Lutris i została pominięta</translation>
    </message>
    <message>
        <source>its game file %s.yml is not in the library</source>
        <extracomment>%s is the game file&apos;s name without its ending</extracomment>
        <translation>jej pliku gry %s.yml nie ma w bibliotece</translation>
    </message>
    <message>
        <source>the game file cannot be read: %s</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>nie można odczytać pliku gry: %s</translation>
    </message>
    <message numerus="yes">
        <source>%n games of other runners than DOSBox are not brought over</source>
        <translation>
            <numerusform>%n gra uruchamiana w innym programie niż DOSBox nie zostanie przeniesiona</numerusform>
            <numerusform>%n gry uruchamiane w innym programie niż DOSBox nie zostaną przeniesione</numerusform>
            <numerusform>%n gier uruchamianych w innym programie niż DOSBox nie zostanie przeniesionych</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no Lutris game file or database in the folder</source>
        <translation>w folderze nie ma pliku gry ani bazy danych programu Lutris</translation>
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
