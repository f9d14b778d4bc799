<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quorvane</source>
        <extracomment>&quot;Quorvane&quot; is the program&apos;s name.</extracomment>
        <translation>Über Quorvane</translation>
    </message>
    <message>
        <source>Copyright © %1 %2</source>
        <extracomment>%1 is the year, %2 the company&apos;s name.</extracomment>
        <translation>© %1 %2</translation>
    </message>
    <message>
        <source>Special thanks to the people who have contributed to Quorvane:</source>
        <translation>Besonderer Dank gilt allen, die zu Quorvane beigetragen haben:</translation>
    </message>
    <message>
        <source>Made in Tarvenia</source>
        <extracomment>Beside the flag of the country the program comes from.</extracomment>
        <translation>Entwickelt in Tarvenien</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Install from Archive</source>
        <translation>Aus Archiv installieren</translation>
    </message>
    <message>
        <source>Unpacking %1...</source>
        <extracomment>%1 is the archive&apos;s name</extracomment>
        <translation>%1 wird entpackt...</translation>
    </message>
    <message>
        <source>%1 unpacks to %2 GB, %3 times its own size. Archives that grow this much are often made to fill the disk.
Unpack it anyway?</source>
        <extracomment>%1 is the archive&apos;s name, %2 the gigabytes it unpacks to, %3 how many times its own size that is</extracomment>
        <translation>%1 wird auf %2 GB entpackt, das %3-Fache seiner eigenen Größe. Archive, die so stark anwachsen, sind oft darauf angelegt, den Datenträger zu füllen.
Trotzdem entpacken?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the archive&apos;s name, %2 why it was not installed</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These archives were not installed:
%1</source>
        <translation>Diese Archive wurden nicht installiert:
%1</translation>
    </message>
    <message>
        <source>Installation cancelled.</source>
        <translation>Installation abgebrochen.</translation>
    </message>
</context>
<context>
    <name>CatalogDocument</name>
    <message>
        <source>The entry &quot;%1&quot; was removed from the catalog by another program meanwhile. Nothing was changed.</source>
        <translation>Der Eintrag „%1“ wurde inzwischen von einem anderen Programm aus dem Katalog entfernt. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; was removed from the catalog by another program meanwhile. Nothing was changed.</source>
        <translation>Die Gruppe „%1“ wurde inzwischen von einem anderen Programm aus dem Katalog entfernt. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; or &quot;%2&quot; was removed from the catalog by another program meanwhile. Nothing was changed.</source>
        <translation>Die Gruppe „%1“ oder „%2“ wurde inzwischen von einem anderen Programm aus dem Katalog entfernt. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The DOSBox options of this entry stay in &quot;%1&quot;: the folder &quot;%2&quot; for its new name and program is there already. Both are kept.</source>
        <translation>Die DOSBox-Optionen dieses Eintrags bleiben in „%1“: Der Ordner „%2“ für seinen neuen Namen und sein neues Programm ist bereits vorhanden. Beide bleiben erhalten.</translation>
    </message>
    <message>
        <source>The DOSBox options of this entry could not be moved from &quot;%1&quot; to &quot;%2&quot;: %3.</source>
        <translation>Die DOSBox-Optionen dieses Eintrags konnten nicht von „%1“ nach „%2“ verschoben werden: %3.</translation>
    </message>
</context>
<context>
    <name>CatalogView</name>
    <message>
        <source>Group: %1</source>
        <extracomment>A tool tip of a match of the filter: the group it is in.</extracomment>
        <translation>Gruppe: %1</translation>
    </message>
</context>
<context>
    <name>CloseQuestion</name>
    <message>
        <source>Changes made in this window are not in the catalog file yet.

Retry tries to save them again, Save saves the catalog to another file, Discard closes the window and loses the changes.</source>
        <extracomment>Retry, Save and Discard are the message&apos;s buttons (Qt&apos;s own texts).</extracomment>
        <translation>Die in diesem Fenster vorgenommenen Änderungen sind noch nicht in der Katalogdatei.

„Wiederholen“ versucht erneut, sie zu speichern, „Speichern“ speichert den Katalog in einer anderen Datei, „Verwerfen“ schließt das Fenster und verwirft die Änderungen.</translation>
    </message>
    <message>
        <source>Catalog Files (*.txt);;All Files (*)</source>
        <extracomment>A file dialog&apos;s filters: only the words are translated, the patterns in brackets and &quot;;;&quot; stay.</extracomment>
        <translation>Katalogdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The catalog could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Der Katalog konnte nicht in „%1“ gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>EntryCommands</name>
    <message>
        <source>&quot;%1&quot; is marked as a favourite.</source>
        <translation>„%1“ ist als Favorit markiert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer marked as a favourite.</source>
        <translation>„%1“ ist nicht mehr als Favorit markiert.</translation>
    </message>
    <message>
        <source>No DOS programs that are not in the catalog yet were found there.</source>
        <translation>Dort wurden keine DOS-Programme gefunden, die noch nicht im Katalog sind.</translation>
    </message>
    <message>
        <source>The DOSBox options of these entries could not be saved:</source>
        <extracomment>Followed by the entries&apos; folders, one a line, each with the reason.</extracomment>
        <translation>Die DOSBox-Optionen dieser Einträge konnten nicht gespeichert werden:</translation>
    </message>
    <message numerus="yes">
        <source>%n program added to the group &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n Programm zur Gruppe „%1“ hinzugefügt.</numerusform>
            <numerusform>%n Programme zur Gruppe „%1“ hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n programs added to the group &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n Programm zur Gruppe „%1“ hinzugefügt.</numerusform>
            <numerusform>%n Programme zur Gruppe „%1“ hinzugefügt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntryDialog</name>
    <message>
        <source>This field is required</source>
        <translation>Dieses Feld muss ausgefüllt werden</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Gruppe:</translation>
    </message>
    <message>
        <source>Path to &amp;Executable:</source>
        <translation>Pfad zur &amp;Programmdatei:</translation>
    </message>
    <message>
        <source>Browse for an executable file</source>
        <translation>Programmdatei auswählen</translation>
    </message>
    <message>
        <source>&amp;Parameters:</source>
        <extracomment>the command line parameters the program is started with</extracomment>
        <translation>P&amp;arameter:</translation>
    </message>
    <message>
        <source>Path to &amp;Icon:</source>
        <translation>Pfad zum S&amp;ymbol:</translation>
    </message>
    <message>
        <source>Browse for an icon file</source>
        <translation>Symboldatei auswählen</translation>
    </message>
    <message>
        <source>User &amp;Manual:</source>
        <translation>&amp;Handbuch:</translation>
    </message>
    <message>
        <source>Browse for a user manual</source>
        <translation>Handbuch auswählen</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Beschreibung:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>DOSBox &amp;Options...</source>
        <translation>DOSBox-&amp;Optionen...</translation>
    </message>
    <message>
        <source>Game In&amp;fo...</source>
        <translation>Spiel&amp;info...</translation>
    </message>
    <message>
        <source>Sa&amp;ved Games...</source>
        <translation>Spiel&amp;stände...</translation>
    </message>
    <message>
        <source>All Executable Files (*.exe *.com *.bat)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Alle Programmdateien (*.exe *.com *.bat)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>All Executable Files (*.exe *.com *.bat *.EXE *.COM *.BAT)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Alle Programmdateien (*.exe *.com *.bat *.EXE *.COM *.BAT)</translation>
    </message>
    <message>
        <source>Icon Files (*.ico)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Symboldateien (*.ico)</translation>
    </message>
    <message>
        <source>Icon Files (*.ico *.ICO)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Symboldateien (*.ico *.ICO)</translation>
    </message>
</context>
<context>
    <name>EntryFilter</name>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Suchleiste schließen (Esc)</translation>
    </message>
    <message>
        <source>Group: %1</source>
        <extracomment>The status bar while filtering: the group of the selected match.</extracomment>
        <translation>Gruppe: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n entries</source>
        <extracomment>The status bar while filtering: how many of the catalog&apos;s entries match (&quot;5 of 120 entries&quot;).</extracomment>
        <translation>
            <numerusform>%1 von %n Eintrag</numerusform>
            <numerusform>%1 von %n Einträgen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntryListModel</name>
    <message>
        <source>Name</source>
        <extracomment>A column title of the details view: the entry&apos;s name.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Path</source>
        <extracomment>A column title of the details view: the path of the entry&apos;s program.</extracomment>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Parameters</source>
        <extracomment>A column title of the details view: the command line parameters of the entry&apos;s program.</extracomment>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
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
        <translation>auto, max, eine Vorgabe oder eine Zahl von Zyklen (fixed N)</translation>
    </message>
    <message>
        <source>C&amp;ycles:</source>
        <extracomment>DOSBox&apos;s emulated CPU speed, in cycles</extracomment>
        <translation>&amp;Zyklen:</translation>
    </message>
    <message>
        <source>&amp;Machine:</source>
        <extracomment>the kind of PC and graphics card DOSBox emulates</extracomment>
        <translation>&amp;Maschine:</translation>
    </message>
    <message>
        <source>M&amp;emory size (MB):</source>
        <translation>Arbeits&amp;speicher (MB):</translation>
    </message>
    <message>
        <source>&amp;Sound card:</source>
        <translation>Sou&amp;ndkarte:</translation>
    </message>
    <message>
        <source>CPU co&amp;re:</source>
        <extracomment>how DOSBox emulates the CPU</extracomment>
        <translation>CPU-Ke&amp;rn:</translation>
    </message>
    <message>
        <source>DOSBox Options</source>
        <translation>DOSBox-Optionen</translation>
    </message>
    <message>
        <source>E&amp;ngine:</source>
        <extracomment>the program that runs the entry: DOSBox or ScummVM</extracomment>
        <translation>&amp;Ausführen mit:</translation>
    </message>
    <message>
        <source>the DOSBox of Settings</source>
        <extracomment>shown in the empty field: the DOSBox chosen in the Settings dialog is used</extracomment>
        <translation>DOSBox aus den Einstellungen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Program File...</source>
        <translation>&amp;Programmdatei...</translation>
    </message>
    <message>
        <source>&amp;Folder...</source>
        <translation>&amp;Ordner...</translation>
    </message>
    <message>
        <source>&amp;DOSBox:</source>
        <translation>&amp;DOSBox:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>a button: moves the chosen image up the list</extracomment>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>a button: moves the chosen image down the list</extracomment>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>&amp;CD images:</source>
        <translation>&amp;CD-Images:</translation>
    </message>
    <message>
        <source>F&amp;loppy images:</source>
        <translation>Dis&amp;ketten-Images:</translation>
    </message>
    <message>
        <source>DOSBox 0.74 takes one floppy image only: it gets the first.</source>
        <translation>DOSBox 0.74 unterstützt nur ein Disketten-Image: Es erhält das erste.</translation>
    </message>
    <message>
        <source>the program&apos;s own folder</source>
        <extracomment>shown in the empty field: the folder the program file is in</extracomment>
        <translation>der Ordner des Programms</translation>
    </message>
    <message>
        <source>Program &amp;folder:</source>
        <translation>Programm&amp;ordner:</translation>
    </message>
    <message>
        <source>for example SET BLASTER=A220 I7 D1</source>
        <extracomment>shown in the empty field; the DOS command after &quot;for example&quot; stays as it is</extracomment>
        <translation>zum Beispiel SET BLASTER=A220 I7 D1</translation>
    </message>
    <message>
        <source>S&amp;tart lines:</source>
        <extracomment>the DOS commands run before the program</extracomment>
        <translation>S&amp;tartbefehle:</translation>
    </message>
    <message>
        <source>An empty field means: as in DOSBox&apos;s own configuration.</source>
        <translation>Ein leeres Feld bedeutet: wie in der eigenen Konfiguration von DOSBox.</translation>
    </message>
    <message>
        <source>Open Options File</source>
        <translation>Optionsdatei öffnen</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Screenshot-Ordner öffnen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Select the folder that becomes the program&apos;s drive</source>
        <translation>Wählen Sie den Ordner, der zum Laufwerk des Programms wird</translation>
    </message>
    <message>
        <source>CD Images (*.iso *.cue)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>CD-Images (*.iso *.cue)</translation>
    </message>
    <message>
        <source>Floppy Images (*.img *.ima *.vfd *.flp)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Disketten-Images (*.img *.ima *.vfd *.flp)</translation>
    </message>
    <message>
        <source>This entry has no options file yet: press OK to save its options first.</source>
        <translation>Dieser Eintrag hat noch keine Optionsdatei: Speichern Sie seine Optionen zuerst mit OK.</translation>
    </message>
    <message>
        <source>This entry has no screenshots yet: the folder is made at its first run with options.</source>
        <translation>Dieser Eintrag hat noch keine Screenshots: Der Ordner wird beim ersten Start mit Optionen angelegt.</translation>
    </message>
    <message>
        <source>The DOSBox of Settings: %1</source>
        <translation>DOSBox aus den Einstellungen: %1</translation>
    </message>
    <message>
        <source>The DOSBox of Settings</source>
        <translation>DOSBox aus den Einstellungen</translation>
    </message>
    <message>
        <source>No DOSBox at this path</source>
        <translation>Kein DOSBox-Programm unter diesem Pfad</translation>
    </message>
    <message>
        <source>An empty field means: ScummVM&apos;s own choice.</source>
        <translation>Ein leeres Feld bedeutet: ScummVM entscheidet selbst.</translation>
    </message>
    <message>
        <source>ScummVM Options</source>
        <translation>ScummVM-Optionen</translation>
    </message>
    <message>
        <source>ScummVM Options - %1</source>
        <extracomment>the window&apos;s title; %1 is the entry&apos;s name</extracomment>
        <translation>ScummVM-Optionen - %1</translation>
    </message>
    <message>
        <source>DOSBox Options - %1</source>
        <translation>DOSBox-Optionen - %1</translation>
    </message>
    <message>
        <source>as ScummVM&apos;s --detect names it, for example sky</source>
        <extracomment>shown in the empty field; &quot;--detect&quot; and &quot;sky&quot; stay as they are</extracomment>
        <translation>wie ScummVM sie mit --detect nennt, zum Beispiel sky</translation>
    </message>
    <message>
        <source>&amp;Game id:</source>
        <extracomment>ScummVM&apos;s short name of a game</extracomment>
        <translation>Spiel-&amp;ID:</translation>
    </message>
    <message>
        <source>en: English</source>
        <extracomment>a game&apos;s language in ScummVM: its code before the colon stays as it is</extracomment>
        <translation>en: Englisch</translation>
    </message>
    <message>
        <source>gb: English (Great Britain)</source>
        <translation>gb: Englisch (Großbritannien)</translation>
    </message>
    <message>
        <source>us: English (US)</source>
        <translation>us: Englisch (USA)</translation>
    </message>
    <message>
        <source>de: German</source>
        <translation>de: Deutsch</translation>
    </message>
    <message>
        <source>fr: French</source>
        <translation>fr: Französisch</translation>
    </message>
    <message>
        <source>it: Italian</source>
        <translation>it: Italienisch</translation>
    </message>
    <message>
        <source>es: Spanish</source>
        <translation>es: Spanisch</translation>
    </message>
    <message>
        <source>nl: Dutch</source>
        <translation>nl: Niederländisch</translation>
    </message>
    <message>
        <source>pt: Portuguese</source>
        <translation>pt: Portugiesisch</translation>
    </message>
    <message>
        <source>br: Portuguese (Brazil)</source>
        <translation>br: Portugiesisch (Brasilien)</translation>
    </message>
    <message>
        <source>se: Swedish</source>
        <translation>se: Schwedisch</translation>
    </message>
    <message>
        <source>da: Danish</source>
        <translation>da: Dänisch</translation>
    </message>
    <message>
        <source>fi: Finnish</source>
        <translation>fi: Finnisch</translation>
    </message>
    <message>
        <source>nb: Norwegian</source>
        <translation>nb: Norwegisch</translation>
    </message>
    <message>
        <source>pl: Polish</source>
        <translation>pl: Polnisch</translation>
    </message>
    <message>
        <source>cs: Czech</source>
        <translation>cs: Tschechisch</translation>
    </message>
    <message>
        <source>hu: Hungarian</source>
        <translation>hu: Ungarisch</translation>
    </message>
    <message>
        <source>ru: Russian</source>
        <translation>ru: Russisch</translation>
    </message>
    <message>
        <source>el: Greek</source>
        <translation>el: Griechisch</translation>
    </message>
    <message>
        <source>he: Hebrew</source>
        <translation>he: Hebräisch</translation>
    </message>
    <message>
        <source>ja: Japanese</source>
        <translation>ja: Japanisch</translation>
    </message>
    <message>
        <source>ko: Korean</source>
        <translation>ko: Koreanisch</translation>
    </message>
    <message>
        <source>zh: Chinese</source>
        <translation>zh: Chinesisch</translation>
    </message>
    <message>
        <source>the game&apos;s language, for a game that comes in several</source>
        <translation>die Sprache des Spiels, bei Spielen in mehreren Sprachen</translation>
    </message>
    <message>
        <source>L&amp;anguage:</source>
        <extracomment>the game&apos;s language (not the window&apos;s)</extracomment>
        <translation>S&amp;prache:</translation>
    </message>
    <message>
        <source>Gra&amp;phics mode:</source>
        <translation>&amp;Grafikmodus:</translation>
    </message>
    <message>
        <source>Show s&amp;ubtitles</source>
        <translation>&amp;Untertitel anzeigen</translation>
    </message>
    <message>
        <source>Please type the game id, as ScummVM&apos;s --detect names the game.</source>
        <extracomment>&quot;--detect&quot; stays as it is</extracomment>
        <translation>Bitte geben Sie die Spiel-ID so ein, wie ScummVM sie mit --detect für das Spiel nennt.</translation>
    </message>
    <message>
        <source>ScummVM cannot take this game id: %1</source>
        <translation>ScummVM akzeptiert diese Spiel-ID nicht: %1</translation>
    </message>
    <message>
        <source>ScummVM cannot take this setting: %1</source>
        <translation>ScummVM akzeptiert diese Einstellung nicht: %1</translation>
    </message>
</context>
<context>
    <name>GameInfoDialog</name>
    <message>
        <source>under 1 min</source>
        <extracomment>a time played: less than a minute</extracomment>
        <translation>unter 1 Min.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>a time played, in minutes</extracomment>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>a time played, in hours and minutes</extracomment>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>Never played</source>
        <translation>Noch nie gespielt</translation>
    </message>
    <message>
        <source>Played once</source>
        <translation>Einmal gespielt</translation>
    </message>
    <message>
        <source>Played once, last on %1</source>
        <extracomment>%1 is the date and time of the last start</extracomment>
        <translation>Einmal gespielt, zuletzt am %1</translation>
    </message>
    <message numerus="yes">
        <source>Played %n times</source>
        <translation>
            <numerusform>%n-mal gespielt</numerusform>
            <numerusform>%n-mal gespielt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Played %n times, last on %1</source>
        <extracomment>%1 is the date and time of the last start</extracomment>
        <translation>
            <numerusform>%n-mal gespielt, zuletzt am %1</numerusform>
            <numerusform>%n-mal gespielt, zuletzt am %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, at least %2 in all</source>
        <extracomment>%1 says how often (and when last) the game was played, %2 the least time played in all</extracomment>
        <translation>%1, insgesamt mindestens %2</translation>
    </message>
    <message>
        <source>%1, %2 in all</source>
        <extracomment>%1 says how often (and when last) the game was played, %2 the time played in all</extracomment>
        <translation>%1, insgesamt %2</translation>
    </message>
    <message>
        <source>Game Info</source>
        <translation>Spielinfo</translation>
    </message>
    <message>
        <source>&amp;Genre:</source>
        <translation>&amp;Genre:</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;Jahr:</translation>
    </message>
    <message>
        <source>&amp;Developer:</source>
        <extracomment>the company or person who made the game</extracomment>
        <translation>&amp;Entwickler:</translation>
    </message>
    <message>
        <source>&amp;Publisher:</source>
        <translation>&amp;Herausgeber:</translation>
    </message>
    <message>
        <source>&amp;Series:</source>
        <extracomment>the series of games this one belongs to</extracomment>
        <translation>&amp;Serie:</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>no rating given</extracomment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>&amp;Rating:</source>
        <extracomment>the user&apos;s rating of the game, 1 to 5 stars</extracomment>
        <translation>&amp;Bewertung:</translation>
    </message>
    <message>
        <source>&amp;Favourite</source>
        <extracomment>a game the user marked as one of their favourites</extracomment>
        <translation>&amp;Favorit</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notizen:</translation>
    </message>
    <message>
        <source>Play &amp;history:</source>
        <translation>Spiel&amp;chronik:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Game Info - %1</source>
        <extracomment>the window&apos;s title; %1 is the entry&apos;s name</extracomment>
        <translation>Spielinfo - %1</translation>
    </message>
</context>
<context>
    <name>GroupTabBar</name>
    <message>
        <source>Groups</source>
        <extracomment>The name a screen reader gives the group tabs.</extracomment>
        <translation>Gruppen</translation>
    </message>
</context>
<context>
    <name>ImportCommands</name>
    <message>
        <source>Import cancelled.</source>
        <translation>Import abgebrochen.</translation>
    </message>
    <message>
        <source>Only the archives are installed; drop the other files on their own.</source>
        <translation>Nur die Archive werden installiert; ziehen Sie die anderen Dateien einzeln auf das Fenster.</translation>
    </message>
    <message>
        <source>Only DOS programs (.exe, .com, .bat) and archives (.zip, .7z, .rar, .lha) can be added.</source>
        <translation>Nur DOS-Programme (.exe, .com, .bat) und Archive (.zip, .7z, .rar, .lha) können hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Choose the folder to import DOS programs from:</source>
        <translation>Wählen Sie den Ordner, aus dem DOS-Programme importiert werden sollen:</translation>
    </message>
    <message>
        <source>Archives (*.zip *.7z *.rar *.lha *.lzh *.arj *.tar *.tar.gz *.tgz *.tar.bz2 *.tar.xz);;All files (*)</source>
        <extracomment>A file dialog&apos;s filters: only the words are translated, the patterns in brackets and &quot;;;&quot; stay.</extracomment>
        <translation>Archive (*.zip *.7z *.rar *.lha *.lzh *.arj *.tar *.tar.gz *.tgz *.tar.bz2 *.tar.xz);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import Programs</source>
        <translation>Programme importieren</translation>
    </message>
    <message numerus="yes">
        <source>%n program found. Tick the ones to add; double-click a name or a program to change it.</source>
        <translation>
            <numerusform>%n Programm gefunden. Kreuzen Sie an, was hinzugefügt werden soll; zum Ändern doppelklicken Sie auf einen Namen oder ein Programm.</numerusform>
            <numerusform>%n Programme gefunden. Kreuzen Sie an, was hinzugefügt werden soll; zum Ändern doppelklicken Sie auf einen Namen oder ein Programm.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n programs found. Tick the ones to add; double-click a name or a program to change it.</source>
        <translation>
            <numerusform>%n Programm gefunden. Kreuzen Sie an, was hinzugefügt werden soll; zum Ändern doppelklicken Sie auf einen Namen oder ein Programm.</numerusform>
            <numerusform>%n Programme gefunden. Kreuzen Sie an, was hinzugefügt werden soll; zum Ändern doppelklicken Sie auf einen Namen oder ein Programm.</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>a column header: the entry&apos;s name</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Program</source>
        <extracomment>a column header: the program file the entry runs</extracomment>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Folder</source>
        <extracomment>a column header: the folder the program was found in</extracomment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>a column header: what kind of game it is (a GOG game, an archive) or what runs it (DOSBox, ScummVM)</extracomment>
        <translation>Art</translation>
    </message>
    <message>
        <source>Why</source>
        <extracomment>a column header: why this program was chosen in its folder</extracomment>
        <translation>Grund</translation>
    </message>
    <message>
        <source>GOG game</source>
        <translation>GOG-Spiel</translation>
    </message>
    <message>
        <source>GOG tool</source>
        <extracomment>a tool that comes with a GOG game (a set-up program, an editor)</extracomment>
        <translation>GOG-Hilfsprogramm</translation>
    </message>
    <message>
        <source>Archive</source>
        <extracomment>an archive to unpack</extracomment>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Unpacked into the games folder; then the programs found in it are offered</source>
        <translation>Wird in den Spieleordner entpackt; danach werden die darin gefundenen Programme angeboten</translation>
    </message>
    <message>
        <source>Runs with the DOSBox settings and start lines of its GOG folder</source>
        <translation>Läuft mit den DOSBox-Einstellungen und Startbefehlen seines GOG-Ordners</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alle auswählen</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>&amp;Keine auswählen</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Gruppe:</translation>
    </message>
    <message>
        <source>the program you chose</source>
        <extracomment>why the program was chosen in its folder (the Why column)</extracomment>
        <translation>das von Ihnen gewählte Programm</translation>
    </message>
    <message>
        <source>from the GOG game&apos;s info file</source>
        <translation>aus der Info-Datei des GOG-Spiels</translation>
    </message>
    <message>
        <source>the game&apos;s own start file</source>
        <extracomment>a batch file at the top of the game&apos;s folder that starts one of its programs</extracomment>
        <translation>die eigene Startdatei des Spiels</translation>
    </message>
    <message>
        <source>the only program</source>
        <translation>das einzige Programm</translation>
    </message>
    <message>
        <source>named like its folder</source>
        <translation>heißt wie sein Ordner</translation>
    </message>
    <message>
        <source>its main data file, for ScummVM</source>
        <translation>seine Hauptdatendatei, für ScummVM</translation>
    </message>
    <message>
        <source>an archive to install</source>
        <translation>ein zu installierendes Archiv</translation>
    </message>
    <message>
        <source>the largest .EXE</source>
        <extracomment>the program was the largest file of its kind in the folder; &quot;.EXE&quot; and &quot;.COM&quot; stay as they are</extracomment>
        <translation>die größte .EXE</translation>
    </message>
    <message>
        <source>the largest .COM, no .EXE</source>
        <translation>die größte .COM, keine .EXE</translation>
    </message>
    <message>
        <source>the largest batch file</source>
        <translation>die größte Batchdatei</translation>
    </message>
    <message>
        <source>Runs in ScummVM as %1 (%2); double-click to run it in DOSBox</source>
        <extracomment>%1 is ScummVM&apos;s short name of the game, %2 ScummVM&apos;s description of it</extracomment>
        <translation>Läuft in ScummVM als %1 (%2); Doppelklick, um es in DOSBox zu starten</translation>
    </message>
    <message>
        <source>Runs in DOSBox; ScummVM knows it as %1 (double-click to choose)</source>
        <extracomment>%1 is ScummVM&apos;s short name of the game</extracomment>
        <translation>Läuft in DOSBox; ScummVM kennt es als %1 (Doppelklick zum Auswählen)</translation>
    </message>
</context>
<context>
    <name>LibraryColumns</name>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>A column title: the year a game came out.</extracomment>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Entwickler</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Herausgeber</translation>
    </message>
    <message>
        <source>Series</source>
        <extracomment>A column title: the series of games a game belongs to.</extracomment>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Rating</source>
        <extracomment>A column title: the user&apos;s rating of a game, 1 to 5.</extracomment>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Favourite</source>
        <extracomment>A column title: &quot;Yes&quot; where a game is one of the user&apos;s favourites.</extracomment>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Times Played</source>
        <extracomment>A column title: how many times a game was played.</extracomment>
        <translation>Spielstarts</translation>
    </message>
    <message>
        <source>Last Played</source>
        <extracomment>A column title: the date and time a game was last played.</extracomment>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <source>Play Time</source>
        <extracomment>A column title: how long a game was played in all, hours and minutes.</extracomment>
        <translation>Spielzeit</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>The Favourite column of a game that is one of the user&apos;s favourites.</extracomment>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>LibraryImportDialog</name>
    <message>
        <source>Import Library</source>
        <translation>Bibliothek importieren</translation>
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
        <translation>DOSBox-Optionen</translation>
    </message>
    <message>
        <source>game details</source>
        <translation>Spieldetails</translation>
    </message>
    <message>
        <source>play history</source>
        <translation>Spielchronik</translation>
    </message>
    <message>
        <source>cover</source>
        <extracomment>a picture of the game&apos;s box</extracomment>
        <translation>Titelbild</translation>
    </message>
    <message>
        <source>screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message numerus="yes">
        <source>%n game imported from %1.</source>
        <extracomment>%1 is the other launcher&apos;s name</extracomment>
        <translation>
            <numerusform>%n Spiel aus %1 importiert.</numerusform>
            <numerusform>%n Spiele aus %1 importiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games imported from %1.</source>
        <extracomment>%1 is the other launcher&apos;s name</extracomment>
        <translation>
            <numerusform>%n Spiel aus %1 importiert.</numerusform>
            <numerusform>%n Spiele aus %1 importiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n game imported from %1. Stopped: %2 not imported.</source>
        <extracomment>the import was stopped: %1 is the other launcher&apos;s name, %2 how many games were not imported</extracomment>
        <translation>
            <numerusform>%n Spiel aus %1 importiert. Angehalten: %2 nicht importiert.</numerusform>
            <numerusform>%n Spiele aus %1 importiert. Angehalten: %2 nicht importiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games imported from %1. Stopped: %2 not imported.</source>
        <extracomment>the import was stopped: %1 is the other launcher&apos;s name, %2 how many games were not imported</extracomment>
        <translation>
            <numerusform>%n Spiel aus %1 importiert. Angehalten: %2 nicht importiert.</numerusform>
            <numerusform>%n Spiele aus %1 importiert. Angehalten: %2 nicht importiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the games&apos; options, details and pictures...</source>
        <translation>Optionen, Details und Bilder der Spiele werden geschrieben...</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>a button: stops the import after the game being written</extracomment>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Import Library</source>
        <translation>Bibliothek importieren</translation>
    </message>
    <message>
        <source>Some of what the games bring could not be saved:
%1</source>
        <translation>Einiges von dem, was die Spiele mitbringen, konnte nicht gespeichert werden:
%1</translation>
    </message>
</context>
<context>
    <name>LibraryPage</name>
    <message>
        <source>options</source>
        <extracomment>what a game brings (the Brings column): its DOSBox options</extracomment>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>images</source>
        <extracomment>what a game brings: CD or floppy images</extracomment>
        <translation>Images</translation>
    </message>
    <message>
        <source>cover</source>
        <extracomment>what a game brings: a picture of its box</extracomment>
        <translation>Titelbild</translation>
    </message>
    <message numerus="yes">
        <source>%n screenshot</source>
        <translation>
            <numerusform>%n Screenshot</numerusform>
            <numerusform>%n Screenshots</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n screenshots</source>
        <translation>
            <numerusform>%n Screenshot</numerusform>
            <numerusform>%n Screenshots</numerusform>
        </translation>
    </message>
    <message>
        <source>manual</source>
        <extracomment>what a game brings: its manual</extracomment>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>details</source>
        <extracomment>what a game brings: its genre, year, makers and so on</extracomment>
        <translation>Details</translation>
    </message>
    <message>
        <source>plays</source>
        <extracomment>what a game brings: how often and how long it was played</extracomment>
        <translation>Spielstatistik</translation>
    </message>
    <message>
        <source>Library &amp;folder:</source>
        <translation>Bibliotheks&amp;ordner:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <extracomment>a button: read the library in the folder</extracomment>
        <translation>&amp;Einlesen</translation>
    </message>
    <message>
        <source>Reading the library...</source>
        <translation>Bibliothek wird eingelesen...</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Games:</source>
        <translation>&amp;Spiele:</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>a column header: the game&apos;s name</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Group</source>
        <extracomment>a column header: the group the game goes into</extracomment>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Program</source>
        <extracomment>a column header: the game&apos;s program file</extracomment>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Brings</source>
        <extracomment>a column header: what the game brings besides its program (options, cover, details...)</extracomment>
        <translation>Bringt mit</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>a column header: a note on the game (already in the catalog)</extracomment>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>&amp;Not brought over:</source>
        <translation>&amp;Nicht übernommen:</translation>
    </message>
    <message>
        <source>Choose the library&apos;s folder, then Read.</source>
        <translation>Wählen Sie den Ordner der Bibliothek und klicken Sie dann auf „Einlesen“.</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Choose the folder of the %1 library:</source>
        <extracomment>%1 is the name of the other launcher, as in the dialog&apos;s list</extracomment>
        <translation>Wählen Sie den Ordner der %1-Bibliothek:</translation>
    </message>
    <message>
        <source>The library could not be read: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Die Bibliothek konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The library could not be read.</source>
        <translation>Die Bibliothek konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Reading cancelled.</source>
        <translation>Einlesen abgebrochen.</translation>
    </message>
    <message>
        <source>(current group)</source>
        <extracomment>the Group column of a game with no group: it goes into the group shown in the window</extracomment>
        <translation>(aktuelle Gruppe)</translation>
    </message>
    <message>
        <source>already in the catalog</source>
        <translation>bereits im Katalog</translation>
    </message>
    <message numerus="yes">
        <source>%n game found</source>
        <translation>
            <numerusform>%n Spiel gefunden</numerusform>
            <numerusform>%n Spiele gefunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games found</source>
        <translation>
            <numerusform>%n Spiel gefunden</numerusform>
            <numerusform>%n Spiele gefunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ticked</source>
        <extracomment>how many of the games found are ticked</extracomment>
        <translation>
            <numerusform>%n angekreuzt</numerusform>
            <numerusform>%n angekreuzt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problem</source>
        <translation>
            <numerusform>%n Problem</numerusform>
            <numerusform>%n Probleme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problems</source>
        <translation>
            <numerusform>%n Problem</numerusform>
            <numerusform>%n Probleme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the catalog</source>
        <translation>
            <numerusform>%n bereits im Katalog</numerusform>
            <numerusform>%n bereits im Katalog</numerusform>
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
        <translation>&amp;Neuer Eintrag...</translation>
    </message>
    <message>
        <source>Add New Entry</source>
        <translation>Neuer Eintrag</translation>
    </message>
    <message>
        <source>Add a new application entry</source>
        <translation>Einen neuen Eintrag hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Edit Entry...</source>
        <translation>Eintrag &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>Edit Entry</source>
        <translation>Eintrag bearbeiten</translation>
    </message>
    <message>
        <source>Edit the application entry</source>
        <translation>Den ausgewählten Eintrag bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete Entry</source>
        <translation>Eintrag &amp;löschen</translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message>
        <source>Delete the application entry</source>
        <translation>Den ausgewählten Eintrag löschen</translation>
    </message>
    <message>
        <source>DOSBox &amp;Options...</source>
        <translation>DOSBox-&amp;Optionen...</translation>
    </message>
    <message>
        <source>DOSBox Options</source>
        <translation>DOSBox-Optionen</translation>
    </message>
    <message>
        <source>Set the DOSBox options of the application entry</source>
        <translation>Die DOSBox-Optionen des ausgewählten Eintrags festlegen</translation>
    </message>
    <message>
        <source>Game &amp;Info...</source>
        <translation>Spiel&amp;info...</translation>
    </message>
    <message>
        <source>Game Info</source>
        <translation>Spielinfo</translation>
    </message>
    <message>
        <source>Edit the genre, year, rating and notes of the application entry</source>
        <translation>Genre, Jahr, Bewertung und Notizen des ausgewählten Eintrags bearbeiten</translation>
    </message>
    <message>
        <source>Sa&amp;ved Games...</source>
        <translation>Spiel&amp;stände...</translation>
    </message>
    <message>
        <source>Saved Games</source>
        <translation>Spielstände</translation>
    </message>
    <message>
        <source>Show the snapshots of the saved games of the application entry</source>
        <translation>Die Sicherungen der Spielstände des ausgewählten Eintrags anzeigen</translation>
    </message>
    <message>
        <source>&amp;Favourite</source>
        <extracomment>A command with a check mark: the selected entry is one of the user&apos;s favourite games.</extracomment>
        <translation>&amp;Favorit</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Mark the application entry as a favourite, or remove the mark</source>
        <translation>Den ausgewählten Eintrag als Favorit markieren oder die Markierung entfernen</translation>
    </message>
    <message>
        <source>&amp;Run Application</source>
        <extracomment>The command that starts the selected program (a verb).</extracomment>
        <translation>&amp;Programm starten</translation>
    </message>
    <message>
        <source>Run Application</source>
        <translation>Programm starten</translation>
    </message>
    <message>
        <source>Run the selected application</source>
        <translation>Das ausgewählte Programm starten</translation>
    </message>
    <message>
        <source>Lar&amp;ge Icons</source>
        <extracomment>A view style of the list of programs.</extracomment>
        <translation>&amp;Große Symbole</translation>
    </message>
    <message>
        <source>Large Icons</source>
        <translation>Große Symbole</translation>
    </message>
    <message>
        <source>Use large icons for the applications list</source>
        <translation>Große Symbole in der Programmliste verwenden</translation>
    </message>
    <message>
        <source>S&amp;mall Icons</source>
        <extracomment>A view style of the list of programs.</extracomment>
        <translation>&amp;Kleine Symbole</translation>
    </message>
    <message>
        <source>Small Icons</source>
        <translation>Kleine Symbole</translation>
    </message>
    <message>
        <source>Use small icons for the applications list</source>
        <translation>Kleine Symbole in der Programmliste verwenden</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <extracomment>A view style of the list of programs: names in columns.</extracomment>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Show applications in a list</source>
        <translation>Programme in einer Liste anzeigen</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <extracomment>A view style of the list of programs: a table with a column for each detail.</extracomment>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Show detailed information about applications</source>
        <translation>Ausführliche Informationen zu den Programmen anzeigen</translation>
    </message>
    <message>
        <source>Edit &amp;Group Name...</source>
        <translation>&amp;Gruppe umbenennen...</translation>
    </message>
    <message>
        <source>Edit Group Name</source>
        <translation>Gruppe umbenennen</translation>
    </message>
    <message>
        <source>Edit the name of the current group</source>
        <translation>Den Namen der aktuellen Gruppe ändern</translation>
    </message>
    <message>
        <source>Dele&amp;te Group</source>
        <translation>G&amp;ruppe löschen</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Gruppe löschen</translation>
    </message>
    <message>
        <source>Delete the current group completely with all of its items</source>
        <translation>Die aktuelle Gruppe mit allen ihren Einträgen löschen</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>Define the program settings</source>
        <translation>Die Programmeinstellungen festlegen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation>Das Programm beenden</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <extracomment>View menu: shows or hides the tool bar (a check mark).</extracomment>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Symbolleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <extracomment>View menu: shows or hides the status bar (a check mark).</extracomment>
        <translation>S&amp;tatusleiste</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Statusleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>&amp;Pictures</source>
        <extracomment>View menu: shows or hides the pane of the selected entry&apos;s cover and screenshots (a check mark).</extracomment>
        <translation>&amp;Bilder</translation>
    </message>
    <message>
        <source>Show or hide the cover and screenshots of the selected entry</source>
        <translation>Titelbild und Screenshots des ausgewählten Eintrags ein- oder ausblenden</translation>
    </message>
    <message>
        <source>&amp;Open Manual</source>
        <translation>&amp;Handbuch öffnen</translation>
    </message>
    <message>
        <source>Open a user manual for the selected application</source>
        <translation>Das Handbuch des ausgewählten Programms öffnen</translation>
    </message>
    <message>
        <source>Run DOSBox in the default state</source>
        <translation>DOSBox ohne Programm mit der üblichen Konfiguration starten</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>Help menu: opens the user&apos;s guide.</extracomment>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Display the table of contents for the program help</source>
        <translation>Das Inhaltsverzeichnis der Programmhilfe anzeigen</translation>
    </message>
    <message>
        <source>&amp;Velmora Software Home Page</source>
        <extracomment>&quot;Velmora Software&quot; is the company&apos;s name.</extracomment>
        <translation>Website von &amp;Velmora Software</translation>
    </message>
    <message>
        <source>Visit the company&apos;s home page</source>
        <translation>Die Website des Herstellers besuchen</translation>
    </message>
    <message>
        <source>&amp;Quorvane Home Page</source>
        <extracomment>&quot;Quorvane&quot; is the program&apos;s name.</extracomment>
        <translation>Website von &amp;Quorvane</translation>
    </message>
    <message>
        <source>Visit the program home page</source>
        <translation>Die Website des Programms besuchen</translation>
    </message>
    <message>
        <source>&amp;About Quorvane</source>
        <extracomment>&quot;Quorvane&quot; is the program&apos;s name.</extracomment>
        <translation>Ü&amp;ber Quorvane</translation>
    </message>
    <message>
        <source>Display the program information, version number, and copyright</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen</translation>
    </message>
    <message>
        <source>&amp;Hide Toolbar</source>
        <translation>Symbolleiste &amp;ausblenden</translation>
    </message>
    <message>
        <source>Hide the toolbar</source>
        <translation>Die Symbolleiste ausblenden</translation>
    </message>
    <message>
        <source>&amp;Filter Entries</source>
        <extracomment>Shows only the entries that hold a text typed in the filter field.</extracomment>
        <translation>Einträge &amp;filtern</translation>
    </message>
    <message>
        <source>Filter Entries</source>
        <translation>Einträge filtern</translation>
    </message>
    <message>
        <source>Show the entries of all groups that contain a text</source>
        <translation>Die Einträge aller Gruppen anzeigen, die einen Text enthalten</translation>
    </message>
    <message>
        <source>&amp;Import Folder...</source>
        <translation>&amp;Ordner importieren...</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Ordner importieren</translation>
    </message>
    <message>
        <source>Add the DOS programs found in a folder and its subfolders</source>
        <translation>Die DOS-Programme eines Ordners und seiner Unterordner hinzufügen</translation>
    </message>
    <message>
        <source>Import &amp;Library...</source>
        <translation>Bib&amp;liothek importieren...</translation>
    </message>
    <message>
        <source>Import Library</source>
        <translation>Bibliothek importieren</translation>
    </message>
    <message>
        <source>Add the games of another launcher&apos;s library with their settings, details and pictures</source>
        <translation>Die Spiele aus der Bibliothek eines anderen Launchers mit ihren Einstellungen, Details und Bildern hinzufügen</translation>
    </message>
    <message>
        <source>Install from &amp;Archive...</source>
        <translation>Aus &amp;Archiv installieren...</translation>
    </message>
    <message>
        <source>Install from Archive</source>
        <translation>Aus Archiv installieren</translation>
    </message>
    <message>
        <source>Unpack games that come as archives (ZIP, 7z, RAR, LHA) into the games folder and add their programs</source>
        <translation>Spiele aus Archiven (ZIP, 7z, RAR, LHA) in den Spieleordner entpacken und ihre Programme hinzufügen</translation>
    </message>
    <message>
        <source>Find &amp;Missing Programs...</source>
        <translation>&amp;Fehlende Programme suchen...</translation>
    </message>
    <message>
        <source>Find Missing Programs</source>
        <translation>Fehlende Programme suchen</translation>
    </message>
    <message>
        <source>Find the programs of a catalog made on another machine by pointing one of them to its place here</source>
        <translation>Die Programme eines auf einem anderen Computer erstellten Katalogs finden, indem Sie einem davon seinen Ort auf diesem Computer zuweisen</translation>
    </message>
    <message>
        <source>&amp;Favourites</source>
        <extracomment>The filter field&apos;s menu: shows the favourite entries.</extracomment>
        <translation>&amp;Favoriten</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Show the favourite entries of all groups (is:favourite)</source>
        <extracomment>&quot;is:favourite&quot; is what the filter field is given: keep it as it is.</extracomment>
        <translation>Die Favoriten aller Gruppen anzeigen (is:favourite)</translation>
    </message>
    <message>
        <source>Recently Pla&amp;yed</source>
        <extracomment>The filter field&apos;s menu: shows the entries that were played, the last played first.</extracomment>
        <translation>&amp;Zuletzt gespielt</translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <source>Show the entries of all groups that were played (is:played)</source>
        <extracomment>&quot;is:played&quot; is what the filter field is given: keep it as it is.</extracomment>
        <translation>Die gespielten Einträge aller Gruppen anzeigen (is:played)</translation>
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
        <source>&amp;View</source>
        <extracomment>The menu bar&apos;s menu of the view styles, bars and panes.</extracomment>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <extracomment>The menu bar&apos;s menu of the commands that start programs.</extracomment>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The catalog file does not hold every change made in this window yet.</source>
        <translation>Die Katalogdatei enthält noch nicht alle in diesem Fenster vorgenommenen Änderungen.</translation>
    </message>
    <message>
        <source>Catalog reloaded: changed on disk.</source>
        <translation>Katalog neu geladen: Die Datei wurde geändert.</translation>
    </message>
    <message>
        <source>The catalog file was changed on disk but does not read whole; it is left as it is until it does.</source>
        <translation>Die Katalogdatei wurde geändert, lässt sich aber nicht vollständig lesen; sie bleibt unverändert, bis sie wieder vollständig lesbar ist.</translation>
    </message>
    <message>
        <source>The catalog could not be saved: %1. Your changes are kept in this window and will be saved when it becomes possible.</source>
        <translation>Der Katalog konnte nicht gespeichert werden: %1. Ihre Änderungen bleiben in diesem Fenster erhalten und werden gespeichert, sobald es möglich ist.</translation>
    </message>
    <message>
        <source>Changes not saved</source>
        <translation>Änderungen nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>MissingPrograms</name>
    <message>
        <source>The places of this machine&apos;s folders could not be written to &quot;%1&quot;: %2.</source>
        <translation>Die Orte der Ordner auf diesem Computer konnten nicht in „%1“ geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Every program of the catalog is where its entry says.</source>
        <translation>Alle Programme des Katalogs sind dort, wo ihr Eintrag es angibt.</translation>
    </message>
</context>
<context>
    <name>MissingProgramsDialog</name>
    <message>
        <source>Find Missing Programs</source>
        <translation>Fehlende Programme suchen</translation>
    </message>
    <message>
        <source>These entries&apos; programs are not where the catalog says. Point one of them to its place on this machine: the others in the same folders are found by the same change.</source>
        <translation>Die Programme dieser Einträge sind nicht dort, wo der Katalog sie angibt. Weisen Sie einem davon seinen Ort auf diesem Computer zu: Die anderen in denselben Ordnern werden durch dieselbe Änderung gefunden.</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column titles: the entry&apos;s name, its program as the catalog says, the program found on this machine.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Found Here</source>
        <translation>Hier gefunden</translation>
    </message>
    <message>
        <source>&amp;Point to Its Place...</source>
        <translation>&amp;Ort zuweisen...</translation>
    </message>
    <message>
        <source>&amp;Rewrite Paths</source>
        <translation>&amp;Pfade umschreiben</translation>
    </message>
    <message>
        <source>&amp;Keep for This Machine</source>
        <translation>Nur für diesen &amp;Computer</translation>
    </message>
    <message>
        <source>Write the programs&apos; places here into the catalog</source>
        <translation>Die Orte der Programme auf diesem Computer in den Katalog schreiben</translation>
    </message>
    <message>
        <source>Keep the change in this machine&apos;s own file, so that a catalog shared with another machine works on both</source>
        <translation>Die Änderung in einer eigenen Datei dieses Computers speichern, damit ein mit einem anderen Computer geteilter Katalog auf beiden funktioniert</translation>
    </message>
    <message>
        <source>DOS Programs (*.exe *.com *.bat *.EXE *.COM *.BAT);;All Files (*)</source>
        <extracomment>A file dialog&apos;s filters: only the words are translated, the patterns in brackets and &quot;;;&quot; stay.</extracomment>
        <translation>DOS-Programme (*.exe *.com *.bat *.EXE *.COM *.BAT);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not another place of &quot;%2&quot;: the file names differ.</source>
        <translation>„%1“ ist kein anderer Ort von „%2“: Die Dateinamen unterscheiden sich.</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is &quot;%2&quot; here: %3 of %n missing programs are found.</source>
        <extracomment>%1 is a folder as the catalog names it, %2 the same folder on this machine.</extracomment>
        <translation>
            <numerusform>„%1“ ist hier „%2“: %3 von %n fehlenden Programm gefunden.</numerusform>
            <numerusform>„%1“ ist hier „%2“: %3 von %n fehlenden Programmen gefunden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PicturesPane</name>
    <message>
        <source>No pictures for this entry.

Drop a picture here or choose Set Cover... to give it a cover. Screenshots taken in DOSBox (Ctrl+F5) show here.</source>
        <extracomment>&quot;Set Cover...&quot; is the button under this text.</extracomment>
        <translation>Keine Bilder für diesen Eintrag.

Ziehen Sie ein Bild hierher oder wählen Sie „Titelbild festlegen...“, um ihm ein Titelbild zu geben. In DOSBox aufgenommene Screenshots (Strg+F5) erscheinen hier.</translation>
    </message>
    <message>
        <source>Set Cover...</source>
        <translation>Titelbild festlegen...</translation>
    </message>
    <message>
        <source>Choose a picture as the cover of the selected entry</source>
        <translation>Ein Bild als Titelbild des ausgewählten Eintrags wählen</translation>
    </message>
    <message>
        <source>Cover</source>
        <extracomment>The caption of the entry&apos;s cover picture among its screenshots.</extracomment>
        <translation>Titelbild</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture Quorvane can show.</source>
        <translation>„%1“ ist kein Bild, das Quorvane anzeigen kann.</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.PNG *.JPG *.JPEG *.BMP *.GIF);;All Files (*)</source>
        <extracomment>A file dialog&apos;s filters: only the words are translated, the patterns in brackets and &quot;;;&quot; stay.</extracomment>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.gif *.PNG *.JPG *.JPEG *.BMP *.GIF);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Played once, last %1</source>
        <extracomment>Under the pictures: how often the entry was played; %1 is the date and time of the last play.</extracomment>
        <translation>Einmal gespielt, zuletzt am %1</translation>
    </message>
    <message numerus="yes">
        <source>Played %n times, last %1</source>
        <translation>
            <numerusform>%n-mal gespielt, zuletzt am %1</numerusform>
            <numerusform>%n-mal gespielt, zuletzt am %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayRecorder</name>
    <message>
        <source>A game is running.</source>
        <extracomment>The status bar while a game runs that was started before this window (its name unknown).</extracomment>
        <translation>Ein Spiel läuft.</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <extracomment>The status bar while a game runs: %1 is its name.</extracomment>
        <translation>%1 läuft.</translation>
    </message>
    <message numerus="yes">
        <source>%n games are running.</source>
        <translation>
            <numerusform>%n Spiel läuft.</numerusform>
            <numerusform>%n Spiele laufen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Processes</name>
    <message>
        <source>The program could not be started</source>
        <translation>Das Programm konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Timed out: the program did not end within %1 seconds and was stopped</source>
        <extracomment>%1 is a number of seconds (&quot;1.5&quot;).</extracomment>
        <translation>Zeitüberschreitung: Das Programm endete nicht innerhalb von %1 Sekunden und wurde abgebrochen</translation>
    </message>
</context>
<context>
    <name>ProgramImport</name>
    <message>
        <source>Looking for DOS programs...</source>
        <translation>DOS-Programme werden gesucht...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Ordner importieren</translation>
    </message>
    <message numerus="yes">
        <source>Looking for DOS programs...
%1 folders, %n programs found</source>
        <extracomment>%1 is the number of folders searched so far, %n the number of programs found in them</extracomment>
        <translation>
            <numerusform>DOS-Programme werden gesucht...
%1 Ordner, %n Programm gefunden</numerusform>
            <numerusform>DOS-Programme werden gesucht...
%1 Ordner, %n Programme gefunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramScanJob</name>
    <message>
        <source>The search for DOS programs failed: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Die Suche nach DOS-Programmen ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The search for DOS programs failed.</source>
        <translation>Die Suche nach DOS-Programmen ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>SavedGames</name>
    <message>
        <source>The saved games of %1 could not be kept: %2</source>
        <translation>Die Spielstände von %1 konnten nicht gesichert werden: %2</translation>
    </message>
    <message>
        <source>Old saved games of %1 could not be removed: %2</source>
        <translation>Alte Spielstände von %1 konnten nicht entfernt werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>Saved games of %1: %2 has more than %n files and was not kept.</source>
        <extracomment>%1 is the entry&apos;s name, %2 a folder.</extracomment>
        <translation>
            <numerusform>Spielstände von %1: %2 enthält mehr als %n Datei und wurde nicht gesichert.</numerusform>
            <numerusform>Spielstände von %1: %2 enthält mehr als %n Dateien und wurde nicht gesichert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved games of %1: %2 was not kept (too large, or a name a snapshot cannot hold).</source>
        <extracomment>%1 is the entry&apos;s name, %2 a file.</extracomment>
        <translation>Spielstände von %1: %2 wurde nicht gesichert (zu groß oder ein Name, den eine Sicherung nicht aufnehmen kann).</translation>
    </message>
    <message>
        <source>%1 is running. Saved games can be restored once it has ended.</source>
        <translation>%1 läuft. Spielstände können wiederhergestellt werden, sobald das Programm beendet ist.</translation>
    </message>
    <message>
        <source>Put the saved games of %1 back as they were then? The files they replace are kept as a snapshot of their own.</source>
        <translation>Die Spielstände von %1 auf diesen Stand zurücksetzen? Die dabei ersetzten Dateien werden in einer eigenen Sicherung aufbewahrt.</translation>
    </message>
    <message>
        <source>The saved games could not be restored: %1</source>
        <translation>Die Spielstände konnten nicht wiederhergestellt werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file was restored.</source>
        <translation>
            <numerusform>%n Datei wurde wiederhergestellt.</numerusform>
            <numerusform>%n Dateien wurden wiederhergestellt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were restored.</source>
        <translation>
            <numerusform>%n Datei wurde wiederhergestellt.</numerusform>
            <numerusform>%n Dateien wurden wiederhergestellt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The files they replaced were kept as a snapshot.</source>
        <translation>Die ersetzten Dateien wurden als Sicherung aufbewahrt.</translation>
    </message>
    <message numerus="yes">
        <source>%n files of folders this entry no longer mounts were left out.</source>
        <translation>
            <numerusform>%n Datei aus Ordnern, die dieser Eintrag nicht mehr einbindet, wurde ausgelassen.</numerusform>
            <numerusform>%n Dateien aus Ordnern, die dieser Eintrag nicht mehr einbindet, wurden ausgelassen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SavedGamesDialog</name>
    <message>
        <source>Saved Games</source>
        <translation>Spielstände</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column titles of the snapshots: when each was taken, how many files it holds and their size.</extracomment>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Ordner öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Byte</numerusform>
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
        <translation>Spielstände - %1</translation>
    </message>
    <message>
        <source>All saved games: %1</source>
        <extracomment>The size of every entry&apos;s saved games together (&quot;All saved games: 1.5 MB&quot;).</extracomment>
        <translation>Alle Spielstände: %1</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>the page of the settings that apply everywhere</extracomment>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>DOSBox Folder</source>
        <translation>DOSBox-Ordner</translation>
    </message>
    <message>
        <source>Folder &amp;Path:</source>
        <translation>Ordner&amp;pfad:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Find</source>
        <extracomment>a button: look for DOSBox installations on this computer</extracomment>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>List the DOSBox installations found on this computer</source>
        <translation>Die auf diesem Computer gefundenen DOSBox-Installationen auflisten</translation>
    </message>
    <message>
        <source>Config Options</source>
        <translation>Konfigurationsoptionen</translation>
    </message>
    <message>
        <source>Mounting &amp;Drive Letter:</source>
        <translation>&amp;Laufwerksbuchstabe zum Einbinden:</translation>
    </message>
    <message>
        <source>Run programs directly in &amp;fullscreen mode</source>
        <translation>Programme direkt im &amp;Vollbildmodus starten</translation>
    </message>
    <message>
        <source>&amp;Keep aspect ratio when in fullscreen (useful for wide screens)</source>
        <translation>Seitenverhältnis im Vollbild &amp;beibehalten (nützlich für Breitbildschirme)</translation>
    </message>
    <message>
        <source>&amp;Hide console</source>
        <extracomment>DOSBox&apos;s console window, the text window beside its own</extracomment>
        <translation>&amp;Konsole ausblenden</translation>
    </message>
    <message>
        <source>Automatically &amp;close DOSBox at ending of execution</source>
        <translation>DOSBox nach Programmende &amp;automatisch schließen</translation>
    </message>
    <message>
        <source>Saved games</source>
        <translation>Spielstände</translation>
    </message>
    <message>
        <source>L&amp;argest file kept:</source>
        <extracomment>the largest saved-game file a snapshot keeps, in megabytes</extracomment>
        <translation>Größte gesicherte &amp;Datei:</translation>
    </message>
    <message>
        <source> MB</source>
        <extracomment>after a number of megabytes, with its blank before it</extracomment>
        <translation> MB</translation>
    </message>
    <message>
        <source>Most files in a f&amp;older:</source>
        <translation>Max. Dateien pro &amp;Ordner:</translation>
    </message>
    <message>
        <source>Snapshots p&amp;er entry:</source>
        <translation>Sicherungen pro &amp;Eintrag:</translation>
    </message>
    <message>
        <source>Games from archives</source>
        <translation>Spiele aus Archiven</translation>
    </message>
    <message>
        <source>&amp;Games folder:</source>
        <translation>&amp;Spieleordner:</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>D&amp;urchsuchen...</translation>
    </message>
    <message>
        <source>Choose the folder to unpack games into:</source>
        <translation>Wählen Sie den Ordner, in den Spiele entpackt werden:</translation>
    </message>
    <message>
        <source>found by itself</source>
        <extracomment>shown in the empty field: the program finds ScummVM itself</extracomment>
        <translation>automatisch gefunden</translation>
    </message>
    <message>
        <source>ScummVM progra&amp;m:</source>
        <translation>ScummVM-Progra&amp;mm:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>ScummVM found: %1</source>
        <translation>ScummVM gefunden: %1</translation>
    </message>
    <message>
        <source>No ScummVM found</source>
        <translation>Kein ScummVM gefunden</translation>
    </message>
    <message>
        <source>ScummVM found: %1 (ScummVM %2)</source>
        <translation>ScummVM gefunden: %1 (ScummVM %2)</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>the window&apos;s language: the one the system is set to</extracomment>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>Sp&amp;rache:</translation>
    </message>
    <message>
        <source>The language changes at the next start of Quorvane.</source>
        <translation>Die Sprache ändert sich beim nächsten Start von Quorvane.</translation>
    </message>
</context>
<context>
    <name>SetupOfferDialog</name>
    <message>
        <source>Set Up DOSBox</source>
        <translation>DOSBox einrichten</translation>
    </message>
    <message>
        <source>This DOSBox was found on this computer. Use it to run your DOS programs?</source>
        <translation>Diese DOSBox-Installation wurde auf diesem Computer gefunden. Möchten Sie Ihre DOS-Programme damit ausführen?</translation>
    </message>
    <message>
        <source>These DOSBox programs were found on this computer. Choose the one to run your DOS programs with.</source>
        <translation>Diese DOSBox-Programme wurden auf diesem Computer gefunden. Wählen Sie das Programm, mit dem Ihre DOS-Programme ausgeführt werden sollen.</translation>
    </message>
    <message>
        <source>You can change this later in Edit &gt; Settings.</source>
        <translation>Sie können dies später unter Bearbeiten &gt; Einstellungen ändern.</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>&amp;DOSBox:</source>
        <translation>&amp;DOSBox:</translation>
    </message>
    <message>
        <source>Also use &amp;ScummVM for the adventure games it knows</source>
        <translation>Auch &amp;ScummVM für die Adventures verwenden, die es kennt</translation>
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
        <translation>Datei</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Nicht jetzt</translation>
    </message>
    <message>
        <source>&amp;Use These</source>
        <translation>&amp;Beide verwenden</translation>
    </message>
    <message>
        <source>&amp;Use This</source>
        <translation>Diese &amp;verwenden</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Invalid file format of the database.</source>
        <translation>Ungültiges Dateiformat der Datenbank.</translation>
    </message>
    <message>
        <source>Error on reading the database: %s</source>
        <translation>Fehler beim Lesen der Datenbank: %s</translation>
    </message>
    <message>
        <source>Database was successfully updated from the version %d to %d.</source>
        <translation>Die Datenbank wurde erfolgreich von Version %d auf %d aktualisiert.</translation>
    </message>
    <message>
        <source>Error on writing the updated database: %s</source>
        <translation>Fehler beim Schreiben der aktualisierten Datenbank: %s</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Ungültige numerische Eingabe</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Dateizugriff verweigert</translation>
    </message>
    <message>
        <source>There are no entries to display</source>
        <translation>Keine Einträge zum Anzeigen vorhanden</translation>
    </message>
    <message>
        <source>This operation cannot be undone. Are you sure you want to delete the current group with all of its items?</source>
        <translation>Dieser Vorgang kann nicht rückgängig gemacht werden. Möchten Sie die aktuelle Gruppe mit allen ihren Einträgen wirklich löschen?</translation>
    </message>
    <message>
        <source>This operation cannot be undone. Are you sure you want to delete the currently selected entry?</source>
        <translation>Dieser Vorgang kann nicht rückgängig gemacht werden. Möchten Sie den ausgewählten Eintrag wirklich löschen?</translation>
    </message>
    <message>
        <source>Edit Group Name</source>
        <translation>Gruppe umbenennen</translation>
    </message>
    <message>
        <source>Enter a new name:</source>
        <translation>Geben Sie einen neuen Namen ein:</translation>
    </message>
    <message>
        <source>Add New Entry</source>
        <translation>Neuer Eintrag</translation>
    </message>
    <message>
        <source>Edit Entry</source>
        <translation>Eintrag bearbeiten</translation>
    </message>
    <message>
        <source>File &apos;%s&apos; doesn&apos;t exist.<byte value="xd"/>
Please enter a correct full path to an executable or use the button &quot;Browse&quot; to select it.</source>
        <translation>Die Datei „%s“ existiert nicht.<byte value="xd"/>
Bitte geben Sie einen korrekten vollständigen Pfad zu einer Programmdatei ein oder wählen Sie sie mit der Schaltfläche „Durchsuchen“ aus.</translation>
    </message>
    <message>
        <source>Entry with the name &apos;%s&apos; already exists. Do you want to overwrite it?</source>
        <translation>Ein Eintrag mit dem Namen „%s“ existiert bereits. Möchten Sie ihn überschreiben?</translation>
    </message>
    <message>
        <source>The DOSBox folder has not been specified or doesn&apos;t exist. Please set it on the panel accessible through the toolbar menu &quot;Edit&quot; -- &quot;Settings&quot;.</source>
        <translation>Der DOSBox-Ordner wurde nicht angegeben oder existiert nicht. Bitte legen Sie ihn unter „Bearbeiten“ &gt; „Einstellungen“ fest.</translation>
    </message>
    <message>
        <source>&amp;Select DOSBox directory:</source>
        <translation>&amp;DOSBox-Ordner auswählen:</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%s&quot;. %s</source>
        <translation>Die Datei „%s“ kann nicht geöffnet werden. %s</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%s&quot;. %s</source>
        <translation>Die Datei „%s“ kann nicht erstellt werden. %s</translation>
    </message>
    <message>
        <source>Unable to write to %s</source>
        <translation>In %s kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot find the DOSBox&apos;s main executable. Please set the folder path on the panel accessible through the toolbar menu &quot;Edit&quot; -- &quot;Settings&quot;.</source>
        <translation>Die Programmdatei von DOSBox wurde nicht gefunden. Bitte legen Sie den Ordnerpfad unter „Bearbeiten“ &gt; „Einstellungen“ fest.</translation>
    </message>
    <message>
        <source>Cannot run DOSBox to get the configuration file path.<byte value="xd"/>
Error %x: %s</source>
        <translation>DOSBox kann nicht gestartet werden, um den Pfad der Konfigurationsdatei zu ermitteln.<byte value="xd"/>
Fehler %x: %s</translation>
    </message>
    <message>
        <source>Error on getting the configuration file path: DOSBox returned a nonzero code %u.</source>
        <translation>Fehler beim Ermitteln des Pfads der Konfigurationsdatei: DOSBox hat den Rückgabewert %u (ungleich null) geliefert.</translation>
    </message>
    <message>
        <source>Cannot read the DOSBox&apos;s output at:<byte value="xd"/>
%s</source>
        <translation>Die Ausgabe von DOSBox kann nicht gelesen werden:<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>Cannot find the DOSBox&apos;s configuration file. Try to use the Reset Options command in the DOSBox&apos;s Start menu folder.</source>
        <translation>Die Konfigurationsdatei von DOSBox wurde nicht gefunden. Versuchen Sie den Befehl „Reset Options“ im Startmenü-Ordner von DOSBox.</translation>
    </message>
    <message>
        <source>The Flatpak DOSBox can read files only inside your home folder, but the run configuration is written to:<byte value="xd"/>
%s<byte value="xd"/>
Keep the catalog file &quot;apps.txt&quot; inside your home folder, or choose a DOSBox installed without Flatpak.</source>
        <translation>Die Flatpak-Version von DOSBox kann nur Dateien in Ihrem persönlichen Ordner lesen, die Startkonfiguration wird aber hierhin geschrieben:<byte value="xd"/>
%s<byte value="xd"/>
Legen Sie die Katalogdatei „apps.txt“ in Ihren persönlichen Ordner oder wählen Sie eine ohne Flatpak installierte DOSBox-Version.</translation>
    </message>
    <message>
        <source>(Flatpak)</source>
        <translation>(Flatpak)</translation>
    </message>
    <message>
        <source>No DOSBox in this folder</source>
        <translation>Kein DOSBox-Programm in diesem Ordner</translation>
    </message>
    <message>
        <source>Find DOSBox</source>
        <translation>DOSBox suchen</translation>
    </message>
    <message>
        <source>Looking for DOSBox on this computer...</source>
        <translation>DOSBox wird auf diesem Computer gesucht...</translation>
    </message>
    <message>
        <source>No DOSBox was found on this computer.</source>
        <translation>Auf diesem Computer wurde keine DOSBox-Installation gefunden.</translation>
    </message>
    <message>
        <source>Cannot find the file:<byte value="xd"/>
%s</source>
        <translation>Die Datei wurde nicht gefunden:<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>Cannot find ScummVM. Please install it or choose its program on the panel accessible through the toolbar menu &quot;Edit&quot; -- &quot;Settings&quot;.</source>
        <translation>ScummVM wurde nicht gefunden. Bitte installieren Sie es oder wählen Sie sein Programm unter „Bearbeiten“ &gt; „Einstellungen“.</translation>
    </message>
    <message>
        <source>The entry&apos;s options name no ScummVM game. Please choose the game in the entry&apos;s options.</source>
        <translation>Die Optionen des Eintrags nennen kein ScummVM-Spiel. Bitte wählen Sie das Spiel in den Optionen des Eintrags.</translation>
    </message>
    <message>
        <source>Cannot find the game&apos;s folder:<byte value="xd"/>
%s</source>
        <translation>Der Ordner des Spiels wurde nicht gefunden:<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>Genre, developer, publisher, year, favourite and play figures are not brought over: gameboxes keep none.</source>
        <translation>Genre, Entwickler, Herausgeber, Jahr, Favorit und Spielstatistik werden nicht übernommen: Gameboxes speichern nichts davon.</translation>
    </message>
    <message>
        <source>A gamebox&apos;s custom icon is not brought over as its cover: it lives in the Mac&apos;s own file data.</source>
        <translation>Das eigene Symbol einer Gamebox wird nicht als Titelbild übernommen: Es steckt in den Mac-eigenen Dateidaten.</translation>
    </message>
    <message>
        <source>Boxer&apos;s shared DOSBox settings for all games and its list of a game&apos;s other programs are not brought over.</source>
        <translation>Die gemeinsamen DOSBox-Einstellungen von Boxer für alle Spiele und seine Liste der weiteren Programme eines Spiels werden nicht übernommen.</translation>
    </message>
    <message>
        <source>Profiles kept only in DBGL&apos;s own database are not read: export them from DBGL first (a GamePack, unpacked into a folder).</source>
        <translation>Profile, die nur in der eigenen Datenbank von DBGL liegen, werden nicht gelesen: Exportieren Sie sie zuerst aus DBGL (als GamePack, in einen Ordner entpackt).</translation>
    </message>
    <message>
        <source>Play counts and play time are not brought over: DBGL&apos;s export holds none.</source>
        <translation>Spielstarts und Spielzeit werden nicht übernommen: Der Export von DBGL enthält sie nicht.</translation>
    </message>
    <message>
        <source>Status, custom fields and links are not brought over.</source>
        <translation>Status, benutzerdefinierte Felder und Links werden nicht übernommen.</translation>
    </message>
    <message>
        <source>The DOSBox build a profile names is not brought over: games run with the DOSBox of Settings.</source>
        <translation>Die in einem Profil genannte DOSBox-Version wird nicht übernommen: Spiele laufen mit DOSBox aus den Einstellungen.</translation>
    </message>
    <message>
        <source>Play statistics are not brought over: D-Fend Reloaded keeps none in its profiles.</source>
        <translation>Spielstatistiken werden nicht übernommen: D-Fend Reloaded speichert keine in seinen Profilen.</translation>
    </message>
    <message>
        <source>ScummVM and Windows profiles are not brought over.</source>
        <translation>ScummVM- und Windows-Profile werden nicht übernommen.</translation>
    </message>
    <message>
        <source>Setup programs, extra programs, the commands run before and after DOSBox, and the choice of DOSBox build are not brought over.</source>
        <translation>Setup-Programme, Zusatzprogramme, die vor und nach DOSBox ausgeführten Befehle und die Wahl der DOSBox-Version werden nicht übernommen.</translation>
    </message>
    <message>
        <source>Profile keys of D-Fend Reloaded&apos;s own without a DOSBox 0.74 setting (mouse, lock keys, DOS32A, printer, glide) are not brought over.</source>
        <translation>Eigene Profilschlüssel von D-Fend Reloaded ohne Entsprechung in DOSBox 0.74 (Maus, Feststelltasten, DOS32A, Drucker, Glide) werden nicht übernommen.</translation>
    </message>
    <message>
        <source>Additional applications (a game&apos;s extras and alternate launchers) are not brought over.</source>
        <translation>Zusätzliche Anwendungen (Extras und alternative Launcher eines Spiels) werden nicht übernommen.</translation>
    </message>
    <message>
        <source>Videos, music, box backs, discs, logos and background art are not brought over.</source>
        <translation>Videos, Musik, Packungsrückseiten, Discs, Logos und Hintergrundbilder werden nicht übernommen.</translation>
    </message>
    <message>
        <source>The DOSBox build the collection picks per game is not brought over: games run with the DOSBox of Settings.</source>
        <translation>Die DOSBox-Version, die die Sammlung je Spiel wählt, wird nicht übernommen: Spiele laufen mit DOSBox aus den Einstellungen.</translation>
    </message>
    <message>
        <source>Custom fields, alternate names, ratings, regions and the date a game was added are not brought over.</source>
        <translation>Benutzerdefinierte Felder, alternative Namen, Bewertungen, Regionen und das Datum, an dem ein Spiel hinzugefügt wurde, werden nicht übernommen.</translation>
    </message>
    <message>
        <source>Games of other runners than DOSBox are not brought over.</source>
        <translation>Spiele anderer Runner als DOSBox werden nicht übernommen.</translation>
    </message>
    <message>
        <source>Genre, developer and publisher are not brought over: Lutris keeps none per game.</source>
        <translation>Genre, Entwickler und Herausgeber werden nicht übernommen: Lutris speichert sie nicht je Spiel.</translation>
    </message>
    <message>
        <source>A game&apos;s other launch configurations, its system options and the DOSBox build it names are not brought over.</source>
        <translation>Weitere Startkonfigurationen eines Spiels, seine Systemoptionen und die darin genannte DOSBox-Version werden nicht übernommen.</translation>
    </message>
    <message>
        <source>Play counts are not brought over: Lutris keeps only the play time.</source>
        <translation>Spielstarts werden nicht übernommen: Lutris speichert nur die Spielzeit.</translation>
    </message>
    <message>
        <source>Files outside the chosen folder are not read: choose the folder that holds both Lutris&apos;s folders and the games.</source>
        <translation>Dateien außerhalb des gewählten Ordners werden nicht gelesen: Wählen Sie den Ordner, der sowohl die Ordner von Lutris als auch die Spiele enthält.</translation>
    </message>
    <message>
        <source>%s found</source>
        <extracomment>%s is a DOSBox program&apos;s name and version, e.g. &quot;DOSBox Staging 0.81.0 (Flatpak)&quot;</extracomment>
        <translation>%s gefunden</translation>
    </message>
    <message>
        <source>Snapshots of saved games are not made on this system.</source>
        <translation>Auf diesem System werden keine Sicherungen der Spielstände angelegt.</translation>
    </message>
    <message>
        <source>Cannot read %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>%s kann nicht gelesen werden: %s</translation>
    </message>
    <message>
        <source>Cannot write %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>%s kann nicht geschrieben werden: %s</translation>
    </message>
    <message>
        <source>Cannot write in %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>In %s kann nicht geschrieben werden: %s</translation>
    </message>
    <message>
        <source>Cannot make the folder %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Der Ordner %s kann nicht angelegt werden: %s</translation>
    </message>
    <message>
        <source>Cannot make a folder in %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>In %s kann kein Ordner angelegt werden: %s</translation>
    </message>
    <message>
        <source>Cannot name the snapshot %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Die Sicherung %s kann nicht benannt werden: %s</translation>
    </message>
    <message>
        <source>Cannot remove %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>%s kann nicht entfernt werden: %s</translation>
    </message>
    <message>
        <source>The snapshot %s lacks %s</source>
        <extracomment>the first %s is a snapshot&apos;s name (its date and time), the second a file&apos;s path in it</extracomment>
        <translation>In der Sicherung %s fehlt %s</translation>
    </message>
    <message>
        <source>The snapshot %s cannot be read.</source>
        <extracomment>%s is a snapshot&apos;s name (its date and time)</extracomment>
        <translation>Die Sicherung %s kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The files to be replaced could not be kept first, so nothing was restored. %s</source>
        <extracomment>%s is the reason, a sentence of its own</extracomment>
        <translation>Die zu ersetzenden Dateien konnten nicht vorher gesichert werden, daher wurde nichts wiederhergestellt. %s</translation>
    </message>
    <message>
        <source>The unpacking was cancelled.</source>
        <translation>Das Entpacken wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The archive is protected by a password.</source>
        <translation>Das Archiv ist mit einem Passwort geschützt.</translation>
    </message>
    <message>
        <source>The archive is damaged or is no archive: %s</source>
        <extracomment>%s is the reason the archive library gives (in English), else &quot;unreadable&quot;</extracomment>
        <translation>Das Archiv ist beschädigt oder kein Archiv: %s</translation>
    </message>
    <message>
        <source>The archive is damaged: %s</source>
        <extracomment>%s is the reason the archive library gives (in English), else &quot;unreadable&quot;</extracomment>
        <translation>Das Archiv ist beschädigt: %s</translation>
    </message>
    <message>
        <source>unreadable</source>
        <extracomment>the reason an archive cannot be read when the archive library gives none</extracomment>
        <translation>unlesbar</translation>
    </message>
    <message>
        <source>it changed while read</source>
        <extracomment>the reason an archive cannot be read when the archive library gives none</extracomment>
        <translation>es wurde während des Lesens geändert</translation>
    </message>
    <message>
        <source>The archive is damaged: it changed while read.</source>
        <translation>Das Archiv ist beschädigt: Es wurde während des Lesens geändert.</translation>
    </message>
    <message>
        <source>The archive is protected by a password (%s).</source>
        <extracomment>%s is the entry&apos;s path in the archive</extracomment>
        <translation>Das Archiv ist mit einem Passwort geschützt (%s).</translation>
    </message>
    <message>
        <source>The archive is damaged (%s): %s</source>
        <extracomment>the first %s is the entry&apos;s path in the archive, the second the archive library&apos;s (English) reason</extracomment>
        <translation>Das Archiv ist beschädigt (%s): %s</translation>
    </message>
    <message>
        <source>The archive is not installed: its entry &quot;%s&quot; would be written outside the game&apos;s folder.</source>
        <extracomment>%s is the entry&apos;s path in the archive</extracomment>
        <translation>Das Archiv wird nicht installiert: Sein Element „%s“ würde außerhalb des Ordners des Spiels geschrieben.</translation>
    </message>
    <message>
        <source>The archive is not installed: its entry &quot;%s&quot; is a hard link to a file outside it.</source>
        <extracomment>%s is the entry&apos;s path in the archive</extracomment>
        <translation>Das Archiv wird nicht installiert: Sein Element „%s“ ist ein harter Link auf eine Datei außerhalb des Archivs.</translation>
    </message>
    <message>
        <source>The archive is not installed: its link &quot;%s&quot; points outside the game&apos;s folder.</source>
        <extracomment>%s is the link&apos;s path in the archive</extracomment>
        <translation>Das Archiv wird nicht installiert: Sein Link „%s“ zeigt aus dem Ordner des Spiels heraus.</translation>
    </message>
    <message>
        <source>The archive is not installed: its entry &quot;%s&quot; is a device or another special file.</source>
        <extracomment>%s is the entry&apos;s path in the archive</extracomment>
        <translation>Das Archiv wird nicht installiert: Sein Element „%s“ ist ein Gerät oder eine andere Spezialdatei.</translation>
    </message>
    <message numerus="yes">
        <source>The archive unpacks to %n bytes.</source>
        <translation>
            <numerusform>Das Archiv ist entpackt %n Byte groß.</numerusform>
            <numerusform>Das Archiv ist entpackt %n Byte groß.</numerusform>
        </translation>
    </message>
    <message>
        <source>The archive unpacks to more than it says.</source>
        <translation>Das Archiv ist entpackt größer als angegeben.</translation>
    </message>
    <message>
        <source>The game could not be written (%s): %s.</source>
        <extracomment>the first %s is the file&apos;s path in the game&apos;s folder, the second the system&apos;s reason</extracomment>
        <translation>Das Spiel konnte nicht geschrieben werden (%s): %s.</translation>
    </message>
    <message>
        <source>Archives cannot be read here: libarchive could not be loaded (%s).</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>Archive können hier nicht gelesen werden: libarchive konnte nicht geladen werden (%s).</translation>
    </message>
    <message>
        <source>libarchive was not found</source>
        <translation>libarchive wurde nicht gefunden</translation>
    </message>
    <message>
        <source>archive.dll was not found</source>
        <translation>archive.dll wurde nicht gefunden</translation>
    </message>
    <message>
        <source>libarchive lacks functions this program uses</source>
        <translation>libarchive fehlen Funktionen, die dieses Programm verwendet</translation>
    </message>
    <message>
        <source>The archive cannot be read: %s.</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>Das Archiv kann nicht gelesen werden: %s.</translation>
    </message>
    <message>
        <source>The archive cannot be read again: %s</source>
        <extracomment>%s is the archive library&apos;s (English) reason, else &quot;unreadable&quot;</extracomment>
        <translation>Das Archiv kann nicht erneut gelesen werden: %s</translation>
    </message>
    <message>
        <source>The games folder cannot be made: %s.</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>Der Spieleordner kann nicht angelegt werden: %s.</translation>
    </message>
    <message>
        <source>The games folder takes no new folder: %s.</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>Im Spieleordner kann kein neuer Ordner angelegt werden: %s.</translation>
    </message>
    <message>
        <source>The game&apos;s folder cannot be put in place: %s.</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>Der Ordner des Spiels kann nicht an seinen Platz gebracht werden: %s.</translation>
    </message>
    <message>
        <source>The unpacking failed: %s</source>
        <extracomment>%s is the reason, in English</extracomment>
        <translation>Das Entpacken ist fehlgeschlagen: %s</translation>
    </message>
    <message>
        <source>the file is no XML: %s</source>
        <extracomment>%s is the XML reader&apos;s own (English) description of the fault</extracomment>
        <translation>die Datei ist kein XML: %s</translation>
    </message>
    <message>
        <source>the file&apos;s root element is no &lt;%s&gt;</source>
        <extracomment>%s is the XML element&apos;s name, which stays as it is</extracomment>
        <translation>das Wurzelelement der Datei ist nicht &lt;%s&gt;</translation>
    </message>
    <message>
        <source>the file cannot be read: %s</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>die Datei kann nicht gelesen werden: %s</translation>
    </message>
    <message>
        <source>there is no such file in the library</source>
        <translation>diese Datei gibt es in der Bibliothek nicht</translation>
    </message>
    <message>
        <source>the file is larger than %s MB</source>
        <extracomment>%s is a number of megabytes</extracomment>
        <translation>die Datei ist größer als %s MB</translation>
    </message>
    <message>
        <source>its program lies outside the library: %s</source>
        <extracomment>%s is the program&apos;s path as the library writes it</extracomment>
        <translation>sein Programm liegt außerhalb der Bibliothek: %s</translation>
    </message>
    <message>
        <source>its program lies outside the gamebox: %s</source>
        <extracomment>a gamebox is a game&apos;s folder in Boxer; %s is the program&apos;s path as the gamebox writes it</extracomment>
        <translation>sein Programm liegt außerhalb der Gamebox: %s</translation>
    </message>
    <message>
        <source>a drive whose path holds a double quote cannot be written as a start line</source>
        <extracomment>a start line is one of the DOS commands run before the program</extracomment>
        <translation>ein Laufwerk, dessen Pfad ein doppeltes Anführungszeichen enthält, kann nicht als Startbefehl geschrieben werden</translation>
    </message>
    <message>
        <source>its DOSBox configuration %s cannot be read: %s</source>
        <extracomment>the first %s is the configuration file&apos;s path, the second the reason</extracomment>
        <translation>seine DOSBox-Konfiguration %s kann nicht gelesen werden: %s</translation>
    </message>
    <message>
        <source>its DOSBox configuration starts no program and is left out</source>
        <translation>seine DOSBox-Konfiguration startet kein Programm und wird ausgelassen</translation>
    </message>
    <message>
        <source>a mount of a place outside the library is left out: %s</source>
        <extracomment>%s is the mount line as the library writes it</extracomment>
        <translation>das Einbinden eines Orts außerhalb der Bibliothek wird ausgelassen: %s</translation>
    </message>
    <message>
        <source>the program&apos;s name cannot stand in a DOS command line: %s</source>
        <extracomment>%s is the program&apos;s path</extracomment>
        <translation>der Name des Programms kann nicht in einer DOS-Befehlszeile stehen: %s</translation>
    </message>
    <message>
        <source>a binary property list is not read</source>
        <translation>eine binäre Property-Liste wird nicht gelesen</translation>
    </message>
    <message>
        <source>the gamebox names no program and is left out</source>
        <translation>die Gamebox nennt kein Programm und wird ausgelassen</translation>
    </message>
    <message>
        <source>a CD folder without %s is not brought over</source>
        <extracomment>%s is a file name, which stays as it is</extracomment>
        <translation>ein CD-Ordner ohne %s wird nicht übernommen</translation>
    </message>
    <message>
        <source>a second drive %s: is not brought over</source>
        <extracomment>%s is the drive&apos;s letter</extracomment>
        <translation>ein zweites Laufwerk %s: wird nicht übernommen</translation>
    </message>
    <message>
        <source>its DOSBox settings cannot be read: %s</source>
        <extracomment>%s is the reason</extracomment>
        <translation>seine DOSBox-Einstellungen können nicht gelesen werden: %s</translation>
    </message>
    <message>
        <source>there is no gamebox (%s) in the folder</source>
        <extracomment>%s is the gameboxes&apos; file name ending, which stays as it is</extracomment>
        <translation>im Ordner ist keine Gamebox (%s)</translation>
    </message>
    <message>
        <source>a profile without a title is left out</source>
        <translation>ein Profil ohne Titel wird ausgelassen</translation>
    </message>
    <message>
        <source>the profile holds no DOSBox configuration and is left out</source>
        <translation>das Profil enthält keine DOSBox-Konfiguration und wird ausgelassen</translation>
    </message>
    <message>
        <source>a GamePack is read once unpacked: unpack %s into a folder of its own and choose that folder</source>
        <extracomment>%s is the GamePack&apos;s file name</extracomment>
        <translation>ein GamePack wird erst nach dem Entpacken gelesen: Entpacken Sie %s in einen eigenen Ordner und wählen Sie diesen Ordner</translation>
    </message>
    <message>
        <source>the profile holds a NUL byte: it is no text file</source>
        <translation>das Profil enthält ein NUL-Byte: Es ist keine Textdatei</translation>
    </message>
    <message>
        <source>a key before the first section</source>
        <translation>ein Schlüssel vor dem ersten Abschnitt</translation>
    </message>
    <message>
        <source>a line that is no key=value</source>
        <translation>eine Zeile, die nicht die Form key=value hat</translation>
    </message>
    <message>
        <source>a %s profile is no DOSBox game and is left out</source>
        <extracomment>%s is the profile&apos;s mode as the profile writes it (ScummVM, Windows...)</extracomment>
        <translation>ein %s-Profil ist kein DOSBox-Spiel und wird ausgelassen</translation>
    </message>
    <message>
        <source>the profile names no program and is left out</source>
        <translation>das Profil nennt kein Programm und wird ausgelassen</translation>
    </message>
    <message>
        <source>a drive that cannot be read is left out: %s</source>
        <extracomment>%s is the drive as the profile writes it</extracomment>
        <translation>ein Laufwerk, das nicht gelesen werden kann, wird ausgelassen: %s</translation>
    </message>
    <message>
        <source>an image on a disk controller (for booting) is not brought over</source>
        <translation>ein Image an einem Laufwerkscontroller (zum Booten) wird nicht übernommen</translation>
    </message>
    <message>
        <source>a real CD drive asked for at the start is not brought over</source>
        <translation>ein beim Start abgefragtes echtes CD-Laufwerk wird nicht übernommen</translation>
    </message>
    <message>
        <source>a drive of a place outside the library is left out: %s</source>
        <extracomment>%s is the drive&apos;s folder as the profile writes it</extracomment>
        <translation>ein Laufwerk eines Orts außerhalb der Bibliothek wird ausgelassen: %s</translation>
    </message>
    <message>
        <source>a drive of type %s is not brought over</source>
        <extracomment>%s is the drive&apos;s type as the profile writes it</extracomment>
        <translation>ein Laufwerk vom Typ %s wird nicht übernommen</translation>
    </message>
    <message>
        <source>its program names no file: %s</source>
        <extracomment>%s is the program as the profile writes it</extracomment>
        <translation>sein Programm nennt keine Datei: %s</translation>
    </message>
    <message>
        <source>booting from a disk image is not brought over</source>
        <translation>das Booten von einem Datenträger-Image wird nicht übernommen</translation>
    </message>
    <message>
        <source>there is no profile (%s) in the library</source>
        <extracomment>%s is the profiles&apos; file name ending, which stays as it is</extracomment>
        <translation>in der Bibliothek ist kein Profil (%s)</translation>
    </message>
    <message>
        <source>the profile cannot be read: %s</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>das Profil kann nicht gelesen werden: %s</translation>
    </message>
    <message>
        <source>a game without a title is left out</source>
        <translation>ein Spiel ohne Titel wird ausgelassen</translation>
    </message>
    <message>
        <source>the game has no application path and is left out</source>
        <translation>das Spiel hat keinen Anwendungspfad und wird ausgelassen</translation>
    </message>
    <message>
        <source>its application path leads outside the library: %s</source>
        <extracomment>%s is the application path as the library writes it</extracomment>
        <translation>sein Anwendungspfad führt aus der Bibliothek heraus: %s</translation>
    </message>
    <message>
        <source>its application path names no file: %s</source>
        <extracomment>%s is the application path as the library writes it</extracomment>
        <translation>sein Anwendungspfad nennt keine Datei: %s</translation>
    </message>
    <message>
        <source>its DOSBox configuration starts no program</source>
        <translation>seine DOSBox-Konfiguration startet kein Programm</translation>
    </message>
    <message>
        <source>no DOSBox configuration beside its launcher %s</source>
        <extracomment>%s is the launcher&apos;s path</extracomment>
        <translation>keine DOSBox-Konfiguration neben seinem Launcher %s</translation>
    </message>
    <message>
        <source>its DOSBox configuration is not in the library: %s</source>
        <extracomment>%s is the configuration&apos;s path as the library writes it</extracomment>
        <translation>seine DOSBox-Konfiguration liegt nicht in der Bibliothek: %s</translation>
    </message>
    <message numerus="yes">
        <source>%n additional applications (extras, alternate launchers) are not brought over</source>
        <translation>
            <numerusform>%n zusätzliche Anwendung (Extras, alternative Launcher) wird nicht übernommen</numerusform>
            <numerusform>%n zusätzliche Anwendungen (Extras, alternative Launcher) werden nicht übernommen</numerusform>
        </translation>
    </message>
    <message>
        <source>the database cannot be opened</source>
        <translation>die Datenbank kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>the file is no SQLite database</source>
        <translation>die Datei ist keine SQLite-Datenbank</translation>
    </message>
    <message>
        <source>the database cannot be read: %s</source>
        <extracomment>%s is the database&apos;s (English) reason</extracomment>
        <translation>die Datenbank kann nicht gelesen werden: %s</translation>
    </message>
    <message>
        <source>the database has no %s table</source>
        <extracomment>%s is a table&apos;s name, which stays as it is</extracomment>
        <translation>die Datenbank hat keine Tabelle %s</translation>
    </message>
    <message>
        <source>the %s table has no %s column</source>
        <extracomment>the first %s is a table&apos;s name, the second a column&apos;s, which stay as they are</extracomment>
        <translation>die Tabelle %s hat keine Spalte %s</translation>
    </message>
    <message>
        <source>the %s table cannot be read: %s</source>
        <extracomment>the first %s is a table&apos;s name, which stays as it is; the second the database&apos;s (English) reason</extracomment>
        <translation>die Tabelle %s kann nicht gelesen werden: %s</translation>
    </message>
    <message>
        <source>the category tables cannot be read: %s</source>
        <extracomment>%s is the database&apos;s (English) reason</extracomment>
        <translation>die Kategorietabellen können nicht gelesen werden: %s</translation>
    </message>
    <message>
        <source>the file is no YAML: %s</source>
        <extracomment>%s is the YAML reader&apos;s own (English) description of the fault</extracomment>
        <translation>die Datei ist kein YAML: %s</translation>
    </message>
    <message>
        <source>the file has no %s section</source>
        <extracomment>%s is a section&apos;s name, which stays as it is</extracomment>
        <translation>die Datei hat keinen Abschnitt %s</translation>
    </message>
    <message>
        <source>it names a place outside the chosen folder (choose a folder that holds it): %s</source>
        <extracomment>%s is the path as the game file writes it</extracomment>
        <translation>es nennt einen Ort außerhalb des gewählten Ordners (wählen Sie einen Ordner, der ihn enthält): %s</translation>
    </message>
    <message>
        <source>the game names no file for DOSBox and is left out</source>
        <translation>das Spiel nennt keine Datei für DOSBox und wird ausgelassen</translation>
    </message>
    <message>
        <source>the game&apos;s other launch configurations are not brought over</source>
        <translation>die weiteren Startkonfigurationen des Spiels werden nicht übernommen</translation>
    </message>
    <message>
        <source>the game is not installed in Lutris and is left out</source>
        <translation>das Spiel ist in Lutris nicht installiert und wird ausgelassen</translation>
    </message>
    <message>
        <source>its game file %s.yml is not in the library</source>
        <extracomment>%s is the game file&apos;s name without its ending</extracomment>
        <translation>seine Spieldatei %s.yml liegt nicht in der Bibliothek</translation>
    </message>
    <message>
        <source>the game file cannot be read: %s</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>die Spieldatei kann nicht gelesen werden: %s</translation>
    </message>
    <message numerus="yes">
        <source>%n games of other runners than DOSBox are not brought over</source>
        <translation>
            <numerusform>%n Spiel eines anderen Runners als DOSBox wird nicht übernommen</numerusform>
            <numerusform>%n Spiele anderer Runner als DOSBox werden nicht übernommen</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no Lutris game file or database in the folder</source>
        <translation>im Ordner gibt es weder eine Lutris-Spieldatei noch eine Datenbank</translation>
    </message>
</context>
<context>
    <name>ToolBarArea</name>
    <message>
        <source>Filter (Ctrl+F)</source>
        <translation>Filter (Strg+F)</translation>
    </message>
</context>
</TS>
