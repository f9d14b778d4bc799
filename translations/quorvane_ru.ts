<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quorvane</source>
        <extracomment>&quot;Quorvane&quot; is the program&apos;s name.</extracomment>
        <translation>О программе Quorvane</translation>
    </message>
    <message>
        <source>Copyright © %1 %2</source>
        <extracomment>%1 is the year, %2 the company&apos;s name.</extracomment>
        <translation>Авторское право © %1 %2</translation>
    </message>
    <message>
        <source>Special thanks to the people who have contributed to Quorvane:</source>
        <translation>Особая благодарность всем, кто внёс вклад в Quorvane:</translation>
    </message>
    <message>
        <source>Made in Tarvenia</source>
        <extracomment>Beside the flag of the country the program comes from.</extracomment>
        <translation>Сделано в Тарвении</translation>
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
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Install from Archive</source>
        <translation>Установка из архива</translation>
    </message>
    <message>
        <source>Unpacking %1...</source>
        <extracomment>%1 is the archive&apos;s name</extracomment>
        <translation>Распаковка %1...</translation>
    </message>
    <message>
        <source>%1 unpacks to %2 GB, %3 times its own size. Archives that grow this much are often made to fill the disk.
Unpack it anyway?</source>
        <extracomment>%1 is the archive&apos;s name, %2 the gigabytes it unpacks to, %3 how many times its own size that is</extracomment>
        <translation>%1 распаковывается в %2 ГБ — в %3 раз больше своего размера. Архивы, которые так сильно разрастаются, часто создаются для того, чтобы заполнить диск.
Всё равно распаковать?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the archive&apos;s name, %2 why it was not installed</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These archives were not installed:
%1</source>
        <translation>Следующие архивы не установлены:
%1</translation>
    </message>
    <message>
        <source>Installation cancelled.</source>
        <translation>Установка отменена.</translation>
    </message>
</context>
<context>
    <name>CatalogDocument</name>
    <message>
        <source>The entry &quot;%1&quot; was removed from the catalog by another program meanwhile. Nothing was changed.</source>
        <translation>Тем временем другая программа удалила запись «%1» из каталога. Ничего не изменено.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; was removed from the catalog by another program meanwhile. Nothing was changed.</source>
        <translation>Тем временем другая программа удалила группу «%1» из каталога. Ничего не изменено.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; or &quot;%2&quot; was removed from the catalog by another program meanwhile. Nothing was changed.</source>
        <translation>Тем временем другая программа удалила из каталога группу «%1» или «%2». Ничего не изменено.</translation>
    </message>
    <message>
        <source>The DOSBox options of this entry stay in &quot;%1&quot;: the folder &quot;%2&quot; for its new name and program is there already. Both are kept.</source>
        <translation>Параметры DOSBox этой записи остаются в «%1»: папка «%2» для её нового названия и программы уже существует. Обе папки сохранены.</translation>
    </message>
    <message>
        <source>The DOSBox options of this entry could not be moved from &quot;%1&quot; to &quot;%2&quot;: %3.</source>
        <translation>Не удалось переместить параметры DOSBox этой записи из «%1» в «%2»: %3.</translation>
    </message>
</context>
<context>
    <name>CatalogView</name>
    <message>
        <source>Group: %1</source>
        <extracomment>A tool tip of a match of the filter: the group it is in.</extracomment>
        <translation>Группа: %1</translation>
    </message>
</context>
<context>
    <name>CloseQuestion</name>
    <message>
        <source>Changes made in this window are not in the catalog file yet.

Retry tries to save them again, Save saves the catalog to another file, Discard closes the window and loses the changes.</source>
        <extracomment>Retry, Save and Discard are the message&apos;s buttons (Qt&apos;s own texts).</extracomment>
        <translation>Изменения, сделанные в этом окне, ещё не записаны в файл каталога.

«Повторить» — ещё раз попытаться их сохранить, «Сохранить» — сохранить каталог в другой файл, «Отклонить» — закрыть окно, потеряв изменения.</translation>
    </message>
    <message>
        <source>Catalog Files (*.txt);;All Files (*)</source>
        <extracomment>A file dialog&apos;s filters: only the words are translated, the patterns in brackets and &quot;;;&quot; stay.</extracomment>
        <translation>Файлы каталога (*.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>The catalog could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Не удалось сохранить каталог в «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>EntryCommands</name>
    <message>
        <source>&quot;%1&quot; is marked as a favourite.</source>
        <translation>Запись «%1» добавлена в избранное.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer marked as a favourite.</source>
        <translation>Запись «%1» удалена из избранного.</translation>
    </message>
    <message>
        <source>No DOS programs that are not in the catalog yet were found there.</source>
        <translation>Там не найдено DOS-программ, которых ещё нет в каталоге.</translation>
    </message>
    <message>
        <source>The DOSBox options of these entries could not be saved:</source>
        <extracomment>Followed by the entries&apos; folders, one a line, each with the reason.</extracomment>
        <translation>Не удалось сохранить параметры DOSBox следующих записей:</translation>
    </message>
    <message numerus="yes">
        <source>%n program added to the group &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n программа добавлена в группу «%1».</numerusform>
            <numerusform>%n программы добавлены в группу «%1».</numerusform>
            <numerusform>%n программ добавлено в группу «%1».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n programs added to the group &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n программа добавлена в группу «%1».</numerusform>
            <numerusform>%n программы добавлены в группу «%1».</numerusform>
            <numerusform>%n программ добавлено в группу «%1».</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntryDialog</name>
    <message>
        <source>This field is required</source>
        <translation>Это поле обязательно</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Название:</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Группа:</translation>
    </message>
    <message>
        <source>Path to &amp;Executable:</source>
        <translation>Путь к &amp;исполняемому файлу:</translation>
    </message>
    <message>
        <source>Browse for an executable file</source>
        <translation>Выбрать исполняемый файл</translation>
    </message>
    <message>
        <source>&amp;Parameters:</source>
        <extracomment>the command line parameters the program is started with</extracomment>
        <translation>&amp;Параметры запуска:</translation>
    </message>
    <message>
        <source>Path to &amp;Icon:</source>
        <translation>Путь к &amp;значку:</translation>
    </message>
    <message>
        <source>Browse for an icon file</source>
        <translation>Выбрать файл значка</translation>
    </message>
    <message>
        <source>User &amp;Manual:</source>
        <translation>&amp;Руководство:</translation>
    </message>
    <message>
        <source>Browse for a user manual</source>
        <translation>Выбрать руководство пользователя</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Описание:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>DOSBox &amp;Options...</source>
        <translation>Пара&amp;метры DOSBox...</translation>
    </message>
    <message>
        <source>Game In&amp;fo...</source>
        <translation>&amp;Сведения об игре...</translation>
    </message>
    <message>
        <source>Sa&amp;ved Games...</source>
        <translation>Со&amp;хранения...</translation>
    </message>
    <message>
        <source>All Executable Files (*.exe *.com *.bat)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Все исполняемые файлы (*.exe *.com *.bat)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>All Executable Files (*.exe *.com *.bat *.EXE *.COM *.BAT)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Все исполняемые файлы (*.exe *.com *.bat *.EXE *.COM *.BAT)</translation>
    </message>
    <message>
        <source>Icon Files (*.ico)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Файлы значков (*.ico)</translation>
    </message>
    <message>
        <source>Icon Files (*.ico *.ICO)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Файлы значков (*.ico *.ICO)</translation>
    </message>
</context>
<context>
    <name>EntryFilter</name>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Закрыть панель поиска (Esc)</translation>
    </message>
    <message>
        <source>Group: %1</source>
        <extracomment>The status bar while filtering: the group of the selected match.</extracomment>
        <translation>Группа: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n entries</source>
        <extracomment>The status bar while filtering: how many of the catalog&apos;s entries match (&quot;5 of 120 entries&quot;).</extracomment>
        <translation>
            <numerusform>%1 из %n записи</numerusform>
            <numerusform>%1 из %n записей</numerusform>
            <numerusform>%1 из %n записей</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntryListModel</name>
    <message>
        <source>Name</source>
        <extracomment>A column title of the details view: the entry&apos;s name.</extracomment>
        <translation>Название</translation>
    </message>
    <message>
        <source>Path</source>
        <extracomment>A column title of the details view: the path of the entry&apos;s program.</extracomment>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Parameters</source>
        <extracomment>A column title of the details view: the command line parameters of the entry&apos;s program.</extracomment>
        <translation>Параметры запуска</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>EntryOptionsDialog</name>
    <message>
        <source>8088 (4.77 MHz): fixed 300</source>
        <extracomment>a speed preset: a PC of old and its speed; &quot;fixed 300&quot; is DOSBox&apos;s own setting and stays</extracomment>
        <translation>8088 (4,77 МГц): fixed 300</translation>
    </message>
    <message>
        <source>286 (12 MHz): fixed 1500</source>
        <translation>286 (12 МГц): fixed 1500</translation>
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
        <translation>auto, max, предустановка или число циклов (fixed N)</translation>
    </message>
    <message>
        <source>C&amp;ycles:</source>
        <extracomment>DOSBox&apos;s emulated CPU speed, in cycles</extracomment>
        <translation>&amp;Циклы:</translation>
    </message>
    <message>
        <source>&amp;Machine:</source>
        <extracomment>the kind of PC and graphics card DOSBox emulates</extracomment>
        <translation>Тип &amp;машины:</translation>
    </message>
    <message>
        <source>M&amp;emory size (MB):</source>
        <translation>Объём &amp;памяти (МБ):</translation>
    </message>
    <message>
        <source>&amp;Sound card:</source>
        <translation>&amp;Звуковая карта:</translation>
    </message>
    <message>
        <source>CPU co&amp;re:</source>
        <extracomment>how DOSBox emulates the CPU</extracomment>
        <translation>&amp;Ядро процессора:</translation>
    </message>
    <message>
        <source>DOSBox Options</source>
        <translation>Параметры DOSBox</translation>
    </message>
    <message>
        <source>E&amp;ngine:</source>
        <extracomment>the program that runs the entry: DOSBox or ScummVM</extracomment>
        <translation>&amp;Движок:</translation>
    </message>
    <message>
        <source>the DOSBox of Settings</source>
        <extracomment>shown in the empty field: the DOSBox chosen in the Settings dialog is used</extracomment>
        <translation>DOSBox из настроек</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>&amp;Program File...</source>
        <translation>&amp;Файл программы...</translation>
    </message>
    <message>
        <source>&amp;Folder...</source>
        <translation>&amp;Папка...</translation>
    </message>
    <message>
        <source>&amp;DOSBox:</source>
        <translation>&amp;DOSBox:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Добавить...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>a button: moves the chosen image up the list</extracomment>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>a button: moves the chosen image down the list</extracomment>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>&amp;CD images:</source>
        <translation>&amp;Образы CD:</translation>
    </message>
    <message>
        <source>F&amp;loppy images:</source>
        <translation>Образы д&amp;искет:</translation>
    </message>
    <message>
        <source>DOSBox 0.74 takes one floppy image only: it gets the first.</source>
        <translation>DOSBox 0.74 принимает только один образ дискеты: будет использован первый.</translation>
    </message>
    <message>
        <source>the program&apos;s own folder</source>
        <extracomment>shown in the empty field: the folder the program file is in</extracomment>
        <translation>папка самой программы</translation>
    </message>
    <message>
        <source>Program &amp;folder:</source>
        <translation>Папка про&amp;граммы:</translation>
    </message>
    <message>
        <source>for example SET BLASTER=A220 I7 D1</source>
        <extracomment>shown in the empty field; the DOS command after &quot;for example&quot; stays as it is</extracomment>
        <translation>например, SET BLASTER=A220 I7 D1</translation>
    </message>
    <message>
        <source>S&amp;tart lines:</source>
        <extracomment>the DOS commands run before the program</extracomment>
        <translation>&amp;Стартовые команды:</translation>
    </message>
    <message>
        <source>An empty field means: as in DOSBox&apos;s own configuration.</source>
        <translation>Пустое поле означает: как в собственной конфигурации DOSBox.</translation>
    </message>
    <message>
        <source>Open Options File</source>
        <translation>Открыть файл параметров</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Открыть папку скриншотов</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Select the folder that becomes the program&apos;s drive</source>
        <translation>Выберите папку, которая станет диском программы</translation>
    </message>
    <message>
        <source>CD Images (*.iso *.cue)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Образы CD (*.iso *.cue)</translation>
    </message>
    <message>
        <source>Floppy Images (*.img *.ima *.vfd *.flp)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Образы дискет (*.img *.ima *.vfd *.flp)</translation>
    </message>
    <message>
        <source>This entry has no options file yet: press OK to save its options first.</source>
        <translation>У этой записи ещё нет файла параметров: сначала нажмите OK, чтобы сохранить её параметры.</translation>
    </message>
    <message>
        <source>This entry has no screenshots yet: the folder is made at its first run with options.</source>
        <translation>У этой записи ещё нет скриншотов: папка для них создаётся при первом запуске с параметрами.</translation>
    </message>
    <message>
        <source>The DOSBox of Settings: %1</source>
        <translation>DOSBox из настроек: %1</translation>
    </message>
    <message>
        <source>The DOSBox of Settings</source>
        <translation>DOSBox из настроек</translation>
    </message>
    <message>
        <source>No DOSBox at this path</source>
        <translation>По этому пути нет DOSBox</translation>
    </message>
    <message>
        <source>An empty field means: ScummVM&apos;s own choice.</source>
        <translation>Пустое поле означает: на выбор ScummVM.</translation>
    </message>
    <message>
        <source>ScummVM Options</source>
        <translation>Параметры ScummVM</translation>
    </message>
    <message>
        <source>ScummVM Options - %1</source>
        <extracomment>the window&apos;s title; %1 is the entry&apos;s name</extracomment>
        <translation>Параметры ScummVM — %1</translation>
    </message>
    <message>
        <source>DOSBox Options - %1</source>
        <translation>Параметры DOSBox — %1</translation>
    </message>
    <message>
        <source>as ScummVM&apos;s --detect names it, for example sky</source>
        <extracomment>shown in the empty field; &quot;--detect&quot; and &quot;sky&quot; stay as they are</extracomment>
        <translation>так игру называет ScummVM --detect, например sky</translation>
    </message>
    <message>
        <source>&amp;Game id:</source>
        <extracomment>ScummVM&apos;s short name of a game</extracomment>
        <translation>ID и&amp;гры:</translation>
    </message>
    <message>
        <source>en: English</source>
        <extracomment>a game&apos;s language in ScummVM: its code before the colon stays as it is</extracomment>
        <translation>en: Английский</translation>
    </message>
    <message>
        <source>gb: English (Great Britain)</source>
        <translation>gb: Английский (Великобритания)</translation>
    </message>
    <message>
        <source>us: English (US)</source>
        <translation>us: Английский (США)</translation>
    </message>
    <message>
        <source>de: German</source>
        <translation>de: Немецкий</translation>
    </message>
    <message>
        <source>fr: French</source>
        <translation>fr: Французский</translation>
    </message>
    <message>
        <source>it: Italian</source>
        <translation>it: Итальянский</translation>
    </message>
    <message>
        <source>es: Spanish</source>
        <translation>es: Испанский</translation>
    </message>
    <message>
        <source>nl: Dutch</source>
        <translation>nl: Нидерландский</translation>
    </message>
    <message>
        <source>pt: Portuguese</source>
        <translation>pt: Португальский</translation>
    </message>
    <message>
        <source>br: Portuguese (Brazil)</source>
        <translation>br: Португальский (Бразилия)</translation>
    </message>
    <message>
        <source>se: Swedish</source>
        <translation>se: Шведский</translation>
    </message>
    <message>
        <source>da: Danish</source>
        <translation>da: Датский</translation>
    </message>
    <message>
        <source>fi: Finnish</source>
        <translation>fi: Финский</translation>
    </message>
    <message>
        <source>nb: Norwegian</source>
        <translation>nb: Норвежский</translation>
    </message>
    <message>
        <source>pl: Polish</source>
        <translation>pl: Польский</translation>
    </message>
    <message>
        <source>cs: Czech</source>
        <translation>cs: Чешский</translation>
    </message>
    <message>
        <source>hu: Hungarian</source>
        <translation>hu: Венгерский</translation>
    </message>
    <message>
        <source>ru: Russian</source>
        <translation>ru: Русский</translation>
    </message>
    <message>
        <source>el: Greek</source>
        <translation>el: Греческий</translation>
    </message>
    <message>
        <source>he: Hebrew</source>
        <translation>he: Иврит</translation>
    </message>
    <message>
        <source>ja: Japanese</source>
        <translation>ja: Японский</translation>
    </message>
    <message>
        <source>ko: Korean</source>
        <translation>ko: Корейский</translation>
    </message>
    <message>
        <source>zh: Chinese</source>
        <translation>zh: Китайский</translation>
    </message>
    <message>
        <source>the game&apos;s language, for a game that comes in several</source>
        <translation>язык игры, если она выпущена на нескольких языках</translation>
    </message>
    <message>
        <source>L&amp;anguage:</source>
        <extracomment>the game&apos;s language (not the window&apos;s)</extracomment>
        <translation>&amp;Язык:</translation>
    </message>
    <message>
        <source>Gra&amp;phics mode:</source>
        <translation>Графический &amp;режим:</translation>
    </message>
    <message>
        <source>Show s&amp;ubtitles</source>
        <translation>Показывать &amp;субтитры</translation>
    </message>
    <message>
        <source>Please type the game id, as ScummVM&apos;s --detect names the game.</source>
        <extracomment>&quot;--detect&quot; stays as it is</extracomment>
        <translation>Введите ID игры в том виде, в каком его выдаёт ScummVM --detect.</translation>
    </message>
    <message>
        <source>ScummVM cannot take this game id: %1</source>
        <translation>ScummVM не принимает такой ID игры: %1</translation>
    </message>
    <message>
        <source>ScummVM cannot take this setting: %1</source>
        <translation>ScummVM не принимает такой параметр: %1</translation>
    </message>
</context>
<context>
    <name>GameInfoDialog</name>
    <message>
        <source>under 1 min</source>
        <extracomment>a time played: less than a minute</extracomment>
        <translation>меньше 1 мин</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>a time played, in minutes</extracomment>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>a time played, in hours and minutes</extracomment>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source>Never played</source>
        <translation>Ни разу не запускалась</translation>
    </message>
    <message>
        <source>Played once</source>
        <translation>Запускалась один раз</translation>
    </message>
    <message>
        <source>Played once, last on %1</source>
        <extracomment>%1 is the date and time of the last start</extracomment>
        <translation>Запускалась один раз: %1</translation>
    </message>
    <message numerus="yes">
        <source>Played %n times</source>
        <translation>
            <numerusform>Запускалась %n раз</numerusform>
            <numerusform>Запускалась %n раза</numerusform>
            <numerusform>Запускалась %n раз</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Played %n times, last on %1</source>
        <extracomment>%1 is the date and time of the last start</extracomment>
        <translation>
            <numerusform>Запускалась %n раз, в последний раз — %1</numerusform>
            <numerusform>Запускалась %n раза, в последний раз — %1</numerusform>
            <numerusform>Запускалась %n раз, в последний раз — %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, at least %2 in all</source>
        <extracomment>%1 says how often (and when last) the game was played, %2 the least time played in all</extracomment>
        <translation>%1, всего не меньше %2</translation>
    </message>
    <message>
        <source>%1, %2 in all</source>
        <extracomment>%1 says how often (and when last) the game was played, %2 the time played in all</extracomment>
        <translation>%1, всего %2</translation>
    </message>
    <message>
        <source>Game Info</source>
        <translation>Сведения об игре</translation>
    </message>
    <message>
        <source>&amp;Genre:</source>
        <translation>&amp;Жанр:</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;Год:</translation>
    </message>
    <message>
        <source>&amp;Developer:</source>
        <extracomment>the company or person who made the game</extracomment>
        <translation>&amp;Разработчик:</translation>
    </message>
    <message>
        <source>&amp;Publisher:</source>
        <translation>&amp;Издатель:</translation>
    </message>
    <message>
        <source>&amp;Series:</source>
        <extracomment>the series of games this one belongs to</extracomment>
        <translation>&amp;Серия:</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>no rating given</extracomment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>&amp;Rating:</source>
        <extracomment>the user&apos;s rating of the game, 1 to 5 stars</extracomment>
        <translation>&amp;Оценка:</translation>
    </message>
    <message>
        <source>&amp;Favourite</source>
        <extracomment>a game the user marked as one of their favourites</extracomment>
        <translation>&amp;В избранном</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Заметки:</translation>
    </message>
    <message>
        <source>Play &amp;history:</source>
        <translation>История з&amp;апусков:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Game Info - %1</source>
        <extracomment>the window&apos;s title; %1 is the entry&apos;s name</extracomment>
        <translation>Сведения об игре — %1</translation>
    </message>
</context>
<context>
    <name>GroupTabBar</name>
    <message>
        <source>Groups</source>
        <extracomment>The name a screen reader gives the group tabs.</extracomment>
        <translation>Группы</translation>
    </message>
</context>
<context>
    <name>ImportCommands</name>
    <message>
        <source>Import cancelled.</source>
        <translation>Импорт отменён.</translation>
    </message>
    <message>
        <source>Only the archives are installed; drop the other files on their own.</source>
        <translation>Установлены только архивы; остальные файлы перетащите отдельно.</translation>
    </message>
    <message>
        <source>Only DOS programs (.exe, .com, .bat) and archives (.zip, .7z, .rar, .lha) can be added.</source>
        <translation>Добавлять можно только DOS-программы (.exe, .com, .bat) и архивы (.zip, .7z, .rar, .lha).</translation>
    </message>
    <message>
        <source>Choose the folder to import DOS programs from:</source>
        <translation>Выберите папку, из которой импортировать DOS-программы:</translation>
    </message>
    <message>
        <source>Archives (*.zip *.7z *.rar *.lha *.lzh *.arj *.tar *.tar.gz *.tgz *.tar.bz2 *.tar.xz);;All files (*)</source>
        <extracomment>A file dialog&apos;s filters: only the words are translated, the patterns in brackets and &quot;;;&quot; stay.</extracomment>
        <translation>Архивы (*.zip *.7z *.rar *.lha *.lzh *.arj *.tar *.tar.gz *.tgz *.tar.bz2 *.tar.xz);;Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import Programs</source>
        <translation>Импорт программ</translation>
    </message>
    <message numerus="yes">
        <source>%n program found. Tick the ones to add; double-click a name or a program to change it.</source>
        <translation>
            <numerusform>Найдена %n программа. Отметьте те, что нужно добавить; чтобы изменить название или программу, дважды щёлкните по ним.</numerusform>
            <numerusform>Найдено %n программы. Отметьте те, что нужно добавить; чтобы изменить название или программу, дважды щёлкните по ним.</numerusform>
            <numerusform>Найдено %n программ. Отметьте те, что нужно добавить; чтобы изменить название или программу, дважды щёлкните по ним.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n programs found. Tick the ones to add; double-click a name or a program to change it.</source>
        <translation>
            <numerusform>Найдена %n программа. Отметьте те, что нужно добавить; чтобы изменить название или программу, дважды щёлкните по ним.</numerusform>
            <numerusform>Найдено %n программы. Отметьте те, что нужно добавить; чтобы изменить название или программу, дважды щёлкните по ним.</numerusform>
            <numerusform>Найдено %n программ. Отметьте те, что нужно добавить; чтобы изменить название или программу, дважды щёлкните по ним.</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>a column header: the entry&apos;s name</extracomment>
        <translation>Название</translation>
    </message>
    <message>
        <source>Program</source>
        <extracomment>a column header: the program file the entry runs</extracomment>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Folder</source>
        <extracomment>a column header: the folder the program was found in</extracomment>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>a column header: what kind of game it is (a GOG game, an archive) or what runs it (DOSBox, ScummVM)</extracomment>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Why</source>
        <extracomment>a column header: why this program was chosen in its folder</extracomment>
        <translation>Причина</translation>
    </message>
    <message>
        <source>GOG game</source>
        <translation>Игра GOG</translation>
    </message>
    <message>
        <source>GOG tool</source>
        <extracomment>a tool that comes with a GOG game (a set-up program, an editor)</extracomment>
        <translation>Утилита GOG</translation>
    </message>
    <message>
        <source>Archive</source>
        <extracomment>an archive to unpack</extracomment>
        <translation>Архив</translation>
    </message>
    <message>
        <source>Unpacked into the games folder; then the programs found in it are offered</source>
        <translation>Распаковывается в папку игр; затем предлагаются найденные в нём программы</translation>
    </message>
    <message>
        <source>Runs with the DOSBox settings and start lines of its GOG folder</source>
        <translation>Запускается с настройками DOSBox и стартовыми командами из своей папки GOG</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Отметить &amp;все</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>&amp;Снять все</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Группа:</translation>
    </message>
    <message>
        <source>the program you chose</source>
        <extracomment>why the program was chosen in its folder (the Why column)</extracomment>
        <translation>выбранная вами программа</translation>
    </message>
    <message>
        <source>from the GOG game&apos;s info file</source>
        <translation>из файла сведений игры GOG</translation>
    </message>
    <message>
        <source>the game&apos;s own start file</source>
        <extracomment>a batch file at the top of the game&apos;s folder that starts one of its programs</extracomment>
        <translation>собственный файл запуска игры</translation>
    </message>
    <message>
        <source>the only program</source>
        <translation>единственная программа</translation>
    </message>
    <message>
        <source>named like its folder</source>
        <translation>называется как её папка</translation>
    </message>
    <message>
        <source>its main data file, for ScummVM</source>
        <translation>её основной файл данных, для ScummVM</translation>
    </message>
    <message>
        <source>an archive to install</source>
        <translation>архив для установки</translation>
    </message>
    <message>
        <source>the largest .EXE</source>
        <extracomment>the program was the largest file of its kind in the folder; &quot;.EXE&quot; and &quot;.COM&quot; stay as they are</extracomment>
        <translation>самый большой .EXE</translation>
    </message>
    <message>
        <source>the largest .COM, no .EXE</source>
        <translation>самый большой .COM, .EXE нет</translation>
    </message>
    <message>
        <source>the largest batch file</source>
        <translation>самый большой пакетный файл</translation>
    </message>
    <message>
        <source>Runs in ScummVM as %1 (%2); double-click to run it in DOSBox</source>
        <extracomment>%1 is ScummVM&apos;s short name of the game, %2 ScummVM&apos;s description of it</extracomment>
        <translation>Запускается в ScummVM как %1 (%2); дважды щёлкните, чтобы запускать в DOSBox</translation>
    </message>
    <message>
        <source>Runs in DOSBox; ScummVM knows it as %1 (double-click to choose)</source>
        <extracomment>%1 is ScummVM&apos;s short name of the game</extracomment>
        <translation>Запускается в DOSBox; в ScummVM известна как %1 (дважды щёлкните, чтобы выбрать)</translation>
    </message>
</context>
<context>
    <name>LibraryColumns</name>
    <message>
        <source>Genre</source>
        <translation>Жанр</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>A column title: the year a game came out.</extracomment>
        <translation>Год</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Разработчик</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Издатель</translation>
    </message>
    <message>
        <source>Series</source>
        <extracomment>A column title: the series of games a game belongs to.</extracomment>
        <translation>Серия</translation>
    </message>
    <message>
        <source>Rating</source>
        <extracomment>A column title: the user&apos;s rating of a game, 1 to 5.</extracomment>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>Favourite</source>
        <extracomment>A column title: &quot;Yes&quot; where a game is one of the user&apos;s favourites.</extracomment>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Times Played</source>
        <extracomment>A column title: how many times a game was played.</extracomment>
        <translation>Запусков</translation>
    </message>
    <message>
        <source>Last Played</source>
        <extracomment>A column title: the date and time a game was last played.</extracomment>
        <translation>Последний запуск</translation>
    </message>
    <message>
        <source>Play Time</source>
        <extracomment>A column title: how long a game was played in all, hours and minutes.</extracomment>
        <translation>Время в игре</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>The Favourite column of a game that is one of the user&apos;s favourites.</extracomment>
        <translation>Да</translation>
    </message>
</context>
<context>
    <name>LibraryImportDialog</name>
    <message>
        <source>Import Library</source>
        <translation>Импорт библиотеки</translation>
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
        <translation>параметры DOSBox</translation>
    </message>
    <message>
        <source>game details</source>
        <translation>сведения об игре</translation>
    </message>
    <message>
        <source>play history</source>
        <translation>история запусков</translation>
    </message>
    <message>
        <source>cover</source>
        <extracomment>a picture of the game&apos;s box</extracomment>
        <translation>обложка</translation>
    </message>
    <message>
        <source>screenshot</source>
        <translation>скриншот</translation>
    </message>
    <message numerus="yes">
        <source>%n game imported from %1.</source>
        <extracomment>%1 is the other launcher&apos;s name</extracomment>
        <translation>
            <numerusform>Из %1 импортирована %n игра.</numerusform>
            <numerusform>Из %1 импортировано %n игры.</numerusform>
            <numerusform>Из %1 импортировано %n игр.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games imported from %1.</source>
        <extracomment>%1 is the other launcher&apos;s name</extracomment>
        <translation>
            <numerusform>Из %1 импортирована %n игра.</numerusform>
            <numerusform>Из %1 импортировано %n игры.</numerusform>
            <numerusform>Из %1 импортировано %n игр.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n game imported from %1. Stopped: %2 not imported.</source>
        <extracomment>the import was stopped: %1 is the other launcher&apos;s name, %2 how many games were not imported</extracomment>
        <translation>
            <numerusform>Из %1 импортирована %n игра. Импорт остановлен, не импортировано: %2.</numerusform>
            <numerusform>Из %1 импортировано %n игры. Импорт остановлен, не импортировано: %2.</numerusform>
            <numerusform>Из %1 импортировано %n игр. Импорт остановлен, не импортировано: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games imported from %1. Stopped: %2 not imported.</source>
        <extracomment>the import was stopped: %1 is the other launcher&apos;s name, %2 how many games were not imported</extracomment>
        <translation>
            <numerusform>Из %1 импортирована %n игра. Импорт остановлен, не импортировано: %2.</numerusform>
            <numerusform>Из %1 импортировано %n игры. Импорт остановлен, не импортировано: %2.</numerusform>
            <numerusform>Из %1 импортировано %n игр. Импорт остановлен, не импортировано: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the games&apos; options, details and pictures...</source>
        <translation>Запись параметров, сведений и изображений игр...</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>a button: stops the import after the game being written</extracomment>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Import Library</source>
        <translation>Импорт библиотеки</translation>
    </message>
    <message>
        <source>Some of what the games bring could not be saved:
%1</source>
        <translation>Не удалось сохранить часть данных игр:
%1</translation>
    </message>
</context>
<context>
    <name>LibraryPage</name>
    <message>
        <source>options</source>
        <extracomment>what a game brings (the Brings column): its DOSBox options</extracomment>
        <translation>параметры</translation>
    </message>
    <message>
        <source>images</source>
        <extracomment>what a game brings: CD or floppy images</extracomment>
        <translation>образы</translation>
    </message>
    <message>
        <source>cover</source>
        <extracomment>what a game brings: a picture of its box</extracomment>
        <translation>обложка</translation>
    </message>
    <message numerus="yes">
        <source>%n screenshot</source>
        <translation>
            <numerusform>%n скриншот</numerusform>
            <numerusform>%n скриншота</numerusform>
            <numerusform>%n скриншотов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n screenshots</source>
        <translation>
            <numerusform>%n скриншот</numerusform>
            <numerusform>%n скриншота</numerusform>
            <numerusform>%n скриншотов</numerusform>
        </translation>
    </message>
    <message>
        <source>manual</source>
        <extracomment>what a game brings: its manual</extracomment>
        <translation>руководство</translation>
    </message>
    <message>
        <source>details</source>
        <extracomment>what a game brings: its genre, year, makers and so on</extracomment>
        <translation>сведения</translation>
    </message>
    <message>
        <source>plays</source>
        <extracomment>what a game brings: how often and how long it was played</extracomment>
        <translation>запуски</translation>
    </message>
    <message>
        <source>Library &amp;folder:</source>
        <translation>&amp;Папка библиотеки:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Обзор...</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <extracomment>a button: read the library in the folder</extracomment>
        <translation>П&amp;рочитать</translation>
    </message>
    <message>
        <source>Reading the library...</source>
        <translation>Чтение библиотеки...</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>&amp;Games:</source>
        <translation>И&amp;гры:</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>a column header: the game&apos;s name</extracomment>
        <translation>Название</translation>
    </message>
    <message>
        <source>Group</source>
        <extracomment>a column header: the group the game goes into</extracomment>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Program</source>
        <extracomment>a column header: the game&apos;s program file</extracomment>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Brings</source>
        <extracomment>a column header: what the game brings besides its program (options, cover, details...)</extracomment>
        <translation>Переносится</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>a column header: a note on the game (already in the catalog)</extracomment>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>&amp;Not brought over:</source>
        <translation>&amp;Не переносится:</translation>
    </message>
    <message>
        <source>Choose the library&apos;s folder, then Read.</source>
        <translation>Выберите папку библиотеки и нажмите «Прочитать».</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Импортировать</translation>
    </message>
    <message>
        <source>Choose the folder of the %1 library:</source>
        <extracomment>%1 is the name of the other launcher, as in the dialog&apos;s list</extracomment>
        <translation>Выберите папку библиотеки %1:</translation>
    </message>
    <message>
        <source>The library could not be read: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Не удалось прочитать библиотеку: %1</translation>
    </message>
    <message>
        <source>The library could not be read.</source>
        <translation>Не удалось прочитать библиотеку.</translation>
    </message>
    <message>
        <source>Reading cancelled.</source>
        <translation>Чтение отменено.</translation>
    </message>
    <message>
        <source>(current group)</source>
        <extracomment>the Group column of a game with no group: it goes into the group shown in the window</extracomment>
        <translation>(текущая группа)</translation>
    </message>
    <message>
        <source>already in the catalog</source>
        <translation>уже в каталоге</translation>
    </message>
    <message numerus="yes">
        <source>%n game found</source>
        <translation>
            <numerusform>Найдена %n игра</numerusform>
            <numerusform>Найдено %n игры</numerusform>
            <numerusform>Найдено %n игр</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games found</source>
        <translation>
            <numerusform>Найдена %n игра</numerusform>
            <numerusform>Найдено %n игры</numerusform>
            <numerusform>Найдено %n игр</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ticked</source>
        <extracomment>how many of the games found are ticked</extracomment>
        <translation>
            <numerusform>отмечена %n</numerusform>
            <numerusform>отмечено %n</numerusform>
            <numerusform>отмечено %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problem</source>
        <translation>
            <numerusform>%n проблема</numerusform>
            <numerusform>%n проблемы</numerusform>
            <numerusform>%n проблем</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problems</source>
        <translation>
            <numerusform>%n проблема</numerusform>
            <numerusform>%n проблемы</numerusform>
            <numerusform>%n проблем</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the catalog</source>
        <translation>
            <numerusform>%n уже в каталоге</numerusform>
            <numerusform>%n уже в каталоге</numerusform>
            <numerusform>%n уже в каталоге</numerusform>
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
        <translation>&amp;Добавить запись...</translation>
    </message>
    <message>
        <source>Add New Entry</source>
        <translation>Добавить запись</translation>
    </message>
    <message>
        <source>Add a new application entry</source>
        <translation>Добавить в каталог новую запись</translation>
    </message>
    <message>
        <source>&amp;Edit Entry...</source>
        <translation>&amp;Изменить запись...</translation>
    </message>
    <message>
        <source>Edit Entry</source>
        <translation>Изменить запись</translation>
    </message>
    <message>
        <source>Edit the application entry</source>
        <translation>Изменить выбранную запись</translation>
    </message>
    <message>
        <source>&amp;Delete Entry</source>
        <translation>&amp;Удалить запись</translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Удалить запись</translation>
    </message>
    <message>
        <source>Delete the application entry</source>
        <translation>Удалить выбранную запись</translation>
    </message>
    <message>
        <source>DOSBox &amp;Options...</source>
        <translation>&amp;Параметры DOSBox...</translation>
    </message>
    <message>
        <source>DOSBox Options</source>
        <translation>Параметры DOSBox</translation>
    </message>
    <message>
        <source>Set the DOSBox options of the application entry</source>
        <translation>Задать параметры DOSBox для выбранной записи</translation>
    </message>
    <message>
        <source>Game &amp;Info...</source>
        <translation>&amp;Сведения об игре...</translation>
    </message>
    <message>
        <source>Game Info</source>
        <translation>Сведения об игре</translation>
    </message>
    <message>
        <source>Edit the genre, year, rating and notes of the application entry</source>
        <translation>Изменить жанр, год, оценку и заметки выбранной записи</translation>
    </message>
    <message>
        <source>Sa&amp;ved Games...</source>
        <translation>Со&amp;хранения...</translation>
    </message>
    <message>
        <source>Saved Games</source>
        <translation>Сохранения</translation>
    </message>
    <message>
        <source>Show the snapshots of the saved games of the application entry</source>
        <translation>Показать снимки сохранений выбранной записи</translation>
    </message>
    <message>
        <source>&amp;Favourite</source>
        <extracomment>A command with a check mark: the selected entry is one of the user&apos;s favourite games.</extracomment>
        <translation>Из&amp;бранное</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Mark the application entry as a favourite, or remove the mark</source>
        <translation>Добавить выбранную запись в избранное или убрать её оттуда</translation>
    </message>
    <message>
        <source>&amp;Run Application</source>
        <extracomment>The command that starts the selected program (a verb).</extracomment>
        <translation>&amp;Запустить программу</translation>
    </message>
    <message>
        <source>Run Application</source>
        <translation>Запустить программу</translation>
    </message>
    <message>
        <source>Run the selected application</source>
        <translation>Запустить выбранную программу</translation>
    </message>
    <message>
        <source>Lar&amp;ge Icons</source>
        <extracomment>A view style of the list of programs.</extracomment>
        <translation>&amp;Крупные значки</translation>
    </message>
    <message>
        <source>Large Icons</source>
        <translation>Крупные значки</translation>
    </message>
    <message>
        <source>Use large icons for the applications list</source>
        <translation>Показывать список программ крупными значками</translation>
    </message>
    <message>
        <source>S&amp;mall Icons</source>
        <extracomment>A view style of the list of programs.</extracomment>
        <translation>&amp;Мелкие значки</translation>
    </message>
    <message>
        <source>Small Icons</source>
        <translation>Мелкие значки</translation>
    </message>
    <message>
        <source>Use small icons for the applications list</source>
        <translation>Показывать список программ мелкими значками</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <extracomment>A view style of the list of programs: names in columns.</extracomment>
        <translation>Спис&amp;ок</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Show applications in a list</source>
        <translation>Показывать программы списком</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <extracomment>A view style of the list of programs: a table with a column for each detail.</extracomment>
        <translation>&amp;Таблица</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Show detailed information about applications</source>
        <translation>Показывать подробные сведения о программах</translation>
    </message>
    <message>
        <source>Edit &amp;Group Name...</source>
        <translation>Переименовать &amp;группу...</translation>
    </message>
    <message>
        <source>Edit Group Name</source>
        <translation>Переименовать группу</translation>
    </message>
    <message>
        <source>Edit the name of the current group</source>
        <translation>Изменить название текущей группы</translation>
    </message>
    <message>
        <source>Dele&amp;te Group</source>
        <translation>Уда&amp;лить группу</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Удалить группу</translation>
    </message>
    <message>
        <source>Delete the current group completely with all of its items</source>
        <translation>Удалить текущую группу вместе со всеми её записями</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Настройки...</translation>
    </message>
    <message>
        <source>Define the program settings</source>
        <translation>Настроить программу</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation>Выйти из программы</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <extracomment>View menu: shows or hides the tool bar (a check mark).</extracomment>
        <translation>&amp;Панель инструментов</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Показать или скрыть панель инструментов</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <extracomment>View menu: shows or hides the status bar (a check mark).</extracomment>
        <translation>&amp;Строка состояния</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Показать или скрыть строку состояния</translation>
    </message>
    <message>
        <source>&amp;Pictures</source>
        <extracomment>View menu: shows or hides the pane of the selected entry&apos;s cover and screenshots (a check mark).</extracomment>
        <translation>&amp;Изображения</translation>
    </message>
    <message>
        <source>Show or hide the cover and screenshots of the selected entry</source>
        <translation>Показать или скрыть обложку и скриншоты выбранной записи</translation>
    </message>
    <message>
        <source>&amp;Open Manual</source>
        <translation>&amp;Открыть руководство</translation>
    </message>
    <message>
        <source>Open a user manual for the selected application</source>
        <translation>Открыть руководство пользователя выбранной программы</translation>
    </message>
    <message>
        <source>Run DOSBox in the default state</source>
        <translation>Запустить DOSBox с настройками по умолчанию</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>Help menu: opens the user&apos;s guide.</extracomment>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>Display the table of contents for the program help</source>
        <translation>Показать содержание справки по программе</translation>
    </message>
    <message>
        <source>&amp;Velmora Software Home Page</source>
        <extracomment>&quot;Velmora Software&quot; is the company&apos;s name.</extracomment>
        <translation>Сайт &amp;компании Velmora Software</translation>
    </message>
    <message>
        <source>Visit the company&apos;s home page</source>
        <translation>Открыть сайт компании</translation>
    </message>
    <message>
        <source>&amp;Quorvane Home Page</source>
        <extracomment>&quot;Quorvane&quot; is the program&apos;s name.</extracomment>
        <translation>Сайт &amp;программы Quorvane</translation>
    </message>
    <message>
        <source>Visit the program home page</source>
        <translation>Открыть сайт программы</translation>
    </message>
    <message>
        <source>&amp;About Quorvane</source>
        <extracomment>&quot;Quorvane&quot; is the program&apos;s name.</extracomment>
        <translation>&amp;О программе Quorvane</translation>
    </message>
    <message>
        <source>Display the program information, version number, and copyright</source>
        <translation>Показать сведения о программе, номер версии и авторские права</translation>
    </message>
    <message>
        <source>&amp;Hide Toolbar</source>
        <translation>&amp;Скрыть панель инструментов</translation>
    </message>
    <message>
        <source>Hide the toolbar</source>
        <translation>Скрыть панель инструментов</translation>
    </message>
    <message>
        <source>&amp;Filter Entries</source>
        <extracomment>Shows only the entries that hold a text typed in the filter field.</extracomment>
        <translation>&amp;Фильтр записей</translation>
    </message>
    <message>
        <source>Filter Entries</source>
        <translation>Фильтр записей</translation>
    </message>
    <message>
        <source>Show the entries of all groups that contain a text</source>
        <translation>Показать записи всех групп, содержащие заданный текст</translation>
    </message>
    <message>
        <source>&amp;Import Folder...</source>
        <translation>Импорт &amp;папки...</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Импорт папки</translation>
    </message>
    <message>
        <source>Add the DOS programs found in a folder and its subfolders</source>
        <translation>Добавить DOS-программы, найденные в папке и её подпапках</translation>
    </message>
    <message>
        <source>Import &amp;Library...</source>
        <translation>Импорт &amp;библиотеки...</translation>
    </message>
    <message>
        <source>Import Library</source>
        <translation>Импорт библиотеки</translation>
    </message>
    <message>
        <source>Add the games of another launcher&apos;s library with their settings, details and pictures</source>
        <translation>Добавить игры из библиотеки другого лаунчера вместе с их настройками, сведениями и изображениями</translation>
    </message>
    <message>
        <source>Install from &amp;Archive...</source>
        <translation>Установить из &amp;архива...</translation>
    </message>
    <message>
        <source>Install from Archive</source>
        <translation>Установить из архива</translation>
    </message>
    <message>
        <source>Unpack games that come as archives (ZIP, 7z, RAR, LHA) into the games folder and add their programs</source>
        <translation>Распаковать игры из архивов (ZIP, 7z, RAR, LHA) в папку игр и добавить их программы</translation>
    </message>
    <message>
        <source>Find &amp;Missing Programs...</source>
        <translation>Найти &amp;отсутствующие программы...</translation>
    </message>
    <message>
        <source>Find Missing Programs</source>
        <translation>Найти отсутствующие программы</translation>
    </message>
    <message>
        <source>Find the programs of a catalog made on another machine by pointing one of them to its place here</source>
        <translation>Найти программы каталога, созданного на другом компьютере, указав расположение одной из них на этом компьютере</translation>
    </message>
    <message>
        <source>&amp;Favourites</source>
        <extracomment>The filter field&apos;s menu: shows the favourite entries.</extracomment>
        <translation>&amp;Избранное</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Show the favourite entries of all groups (is:favourite)</source>
        <extracomment>&quot;is:favourite&quot; is what the filter field is given: keep it as it is.</extracomment>
        <translation>Показать избранные записи всех групп (is:favourite)</translation>
    </message>
    <message>
        <source>Recently Pla&amp;yed</source>
        <extracomment>The filter field&apos;s menu: shows the entries that were played, the last played first.</extracomment>
        <translation>&amp;Недавно запущенные</translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation>Недавно запущенные</translation>
    </message>
    <message>
        <source>Show the entries of all groups that were played (is:played)</source>
        <extracomment>&quot;is:played&quot; is what the filter field is given: keep it as it is.</extracomment>
        <translation>Показать записи всех групп, которые уже запускались (is:played)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>The menu bar&apos;s menu of the view styles, bars and panes.</extracomment>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <extracomment>The menu bar&apos;s menu of the commands that start programs.</extracomment>
        <translation>&amp;Запуск</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The catalog file does not hold every change made in this window yet.</source>
        <translation>В файле каталога ещё сохранены не все изменения, сделанные в этом окне.</translation>
    </message>
    <message>
        <source>Catalog reloaded: changed on disk.</source>
        <translation>Каталог перезагружен: он изменился на диске.</translation>
    </message>
    <message>
        <source>The catalog file was changed on disk but does not read whole; it is left as it is until it does.</source>
        <translation>Файл каталога изменился на диске, но не читается целиком; окно не обновляется, пока файл не удастся прочитать полностью.</translation>
    </message>
    <message>
        <source>The catalog could not be saved: %1. Your changes are kept in this window and will be saved when it becomes possible.</source>
        <translation>Не удалось сохранить каталог: %1. Ваши изменения хранятся в этом окне и будут сохранены, как только это станет возможно.</translation>
    </message>
    <message>
        <source>Changes not saved</source>
        <translation>Изменения не сохранены</translation>
    </message>
</context>
<context>
    <name>MissingPrograms</name>
    <message>
        <source>The places of this machine&apos;s folders could not be written to &quot;%1&quot;: %2.</source>
        <translation>Не удалось записать расположение папок этого компьютера в «%1»: %2.</translation>
    </message>
    <message>
        <source>Every program of the catalog is where its entry says.</source>
        <translation>Все программы каталога находятся там, где указано в их записях.</translation>
    </message>
</context>
<context>
    <name>MissingProgramsDialog</name>
    <message>
        <source>Find Missing Programs</source>
        <translation>Поиск отсутствующих программ</translation>
    </message>
    <message>
        <source>These entries&apos; programs are not where the catalog says. Point one of them to its place on this machine: the others in the same folders are found by the same change.</source>
        <translation>Программы этих записей находятся не там, где указано в каталоге. Укажите, где одна из них находится на этом компьютере: остальные программы из тех же папок найдутся по той же замене пути.</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column titles: the entry&apos;s name, its program as the catalog says, the program found on this machine.</extracomment>
        <translation>Название</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Found Here</source>
        <translation>Найдена здесь</translation>
    </message>
    <message>
        <source>&amp;Point to Its Place...</source>
        <translation>&amp;Указать расположение...</translation>
    </message>
    <message>
        <source>&amp;Rewrite Paths</source>
        <translation>&amp;Переписать пути</translation>
    </message>
    <message>
        <source>&amp;Keep for This Machine</source>
        <translation>&amp;Сохранить для этого компьютера</translation>
    </message>
    <message>
        <source>Write the programs&apos; places here into the catalog</source>
        <translation>Записать в каталог расположение программ на этом компьютере</translation>
    </message>
    <message>
        <source>Keep the change in this machine&apos;s own file, so that a catalog shared with another machine works on both</source>
        <translation>Сохранить изменение в собственном файле этого компьютера, чтобы каталог, общий с другим компьютером, работал на обоих</translation>
    </message>
    <message>
        <source>DOS Programs (*.exe *.com *.bat *.EXE *.COM *.BAT);;All Files (*)</source>
        <extracomment>A file dialog&apos;s filters: only the words are translated, the patterns in brackets and &quot;;;&quot; stay.</extracomment>
        <translation>DOS-программы (*.exe *.com *.bat *.EXE *.COM *.BAT);;Все файлы (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not another place of &quot;%2&quot;: the file names differ.</source>
        <translation>«%1» — не другое расположение «%2»: имена файлов различаются.</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is &quot;%2&quot; here: %3 of %n missing programs are found.</source>
        <extracomment>%1 is a folder as the catalog names it, %2 the same folder on this machine.</extracomment>
        <translation>
            <numerusform>«%1» здесь — это «%2»: найдено %3 из %n отсутствующей программы.</numerusform>
            <numerusform>«%1» здесь — это «%2»: найдено %3 из %n отсутствующих программ.</numerusform>
            <numerusform>«%1» здесь — это «%2»: найдено %3 из %n отсутствующих программ.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PicturesPane</name>
    <message>
        <source>No pictures for this entry.

Drop a picture here or choose Set Cover... to give it a cover. Screenshots taken in DOSBox (Ctrl+F5) show here.</source>
        <extracomment>&quot;Set Cover...&quot; is the button under this text.</extracomment>
        <translation>У этой записи нет изображений.

Перетащите сюда картинку или нажмите «Задать обложку...», чтобы назначить обложку. Здесь же показываются скриншоты, сделанные в DOSBox (Ctrl+F5).</translation>
    </message>
    <message>
        <source>Set Cover...</source>
        <translation>Задать обложку...</translation>
    </message>
    <message>
        <source>Choose a picture as the cover of the selected entry</source>
        <translation>Назначить изображение обложкой выбранной записи</translation>
    </message>
    <message>
        <source>Cover</source>
        <extracomment>The caption of the entry&apos;s cover picture among its screenshots.</extracomment>
        <translation>Обложка</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture Quorvane can show.</source>
        <translation>«%1» — не изображение, которое может показать Quorvane.</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.PNG *.JPG *.JPEG *.BMP *.GIF);;All Files (*)</source>
        <extracomment>A file dialog&apos;s filters: only the words are translated, the patterns in brackets and &quot;;;&quot; stay.</extracomment>
        <translation>Изображения (*.png *.jpg *.jpeg *.bmp *.gif *.PNG *.JPG *.JPEG *.BMP *.GIF);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Played once, last %1</source>
        <extracomment>Under the pictures: how often the entry was played; %1 is the date and time of the last play.</extracomment>
        <translation>Запускалась один раз: %1</translation>
    </message>
    <message numerus="yes">
        <source>Played %n times, last %1</source>
        <translation>
            <numerusform>Запускалась %n раз, в последний раз — %1</numerusform>
            <numerusform>Запускалась %n раза, в последний раз — %1</numerusform>
            <numerusform>Запускалась %n раз, в последний раз — %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayRecorder</name>
    <message>
        <source>A game is running.</source>
        <extracomment>The status bar while a game runs that was started before this window (its name unknown).</extracomment>
        <translation>Игра запущена.</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <extracomment>The status bar while a game runs: %1 is its name.</extracomment>
        <translation>Запущена игра «%1».</translation>
    </message>
    <message numerus="yes">
        <source>%n games are running.</source>
        <translation>
            <numerusform>Запущена %n игра.</numerusform>
            <numerusform>Запущено %n игры.</numerusform>
            <numerusform>Запущено %n игр.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Processes</name>
    <message>
        <source>The program could not be started</source>
        <translation>Не удалось запустить программу</translation>
    </message>
    <message>
        <source>Timed out: the program did not end within %1 seconds and was stopped</source>
        <extracomment>%1 is a number of seconds (&quot;1.5&quot;).</extracomment>
        <translation>Время истекло: программа не завершилась за %1 с и была остановлена</translation>
    </message>
</context>
<context>
    <name>ProgramImport</name>
    <message>
        <source>Looking for DOS programs...</source>
        <translation>Поиск DOS-программ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Импорт папки</translation>
    </message>
    <message numerus="yes">
        <source>Looking for DOS programs...
%1 folders, %n programs found</source>
        <extracomment>%1 is the number of folders searched so far, %n the number of programs found in them</extracomment>
        <translation>
            <numerusform>Поиск DOS-программ...
Папок: %1, найдено программ: %n</numerusform>
            <numerusform>Поиск DOS-программ...
Папок: %1, найдено программ: %n</numerusform>
            <numerusform>Поиск DOS-программ...
Папок: %1, найдено программ: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramScanJob</name>
    <message>
        <source>The search for DOS programs failed: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Ошибка поиска DOS-программ: %1</translation>
    </message>
    <message>
        <source>The search for DOS programs failed.</source>
        <translation>Ошибка поиска DOS-программ.</translation>
    </message>
</context>
<context>
    <name>SavedGames</name>
    <message>
        <source>The saved games of %1 could not be kept: %2</source>
        <translation>Не удалось сделать снимок сохранений «%1»: %2</translation>
    </message>
    <message>
        <source>Old saved games of %1 could not be removed: %2</source>
        <translation>Не удалось удалить старые снимки сохранений «%1»: %2</translation>
    </message>
    <message numerus="yes">
        <source>Saved games of %1: %2 has more than %n files and was not kept.</source>
        <extracomment>%1 is the entry&apos;s name, %2 a folder.</extracomment>
        <translation>
            <numerusform>Сохранения «%1»: в папке %2 больше %n файла, она не включена в снимок.</numerusform>
            <numerusform>Сохранения «%1»: в папке %2 больше %n файлов, она не включена в снимок.</numerusform>
            <numerusform>Сохранения «%1»: в папке %2 больше %n файлов, она не включена в снимок.</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved games of %1: %2 was not kept (too large, or a name a snapshot cannot hold).</source>
        <extracomment>%1 is the entry&apos;s name, %2 a file.</extracomment>
        <translation>Сохранения «%1»: файл %2 не включён в снимок (он слишком большой или его имя недопустимо в снимке).</translation>
    </message>
    <message>
        <source>%1 is running. Saved games can be restored once it has ended.</source>
        <translation>Игра «%1» запущена. Сохранения можно будет восстановить после её завершения.</translation>
    </message>
    <message>
        <source>Put the saved games of %1 back as they were then? The files they replace are kept as a snapshot of their own.</source>
        <translation>Вернуть сохранения «%1» в тогдашнее состояние? Заменяемые файлы будут сохранены отдельным снимком.</translation>
    </message>
    <message>
        <source>The saved games could not be restored: %1</source>
        <translation>Не удалось восстановить сохранения: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file was restored.</source>
        <translation>
            <numerusform>Восстановлен %n файл.</numerusform>
            <numerusform>Восстановлено %n файла.</numerusform>
            <numerusform>Восстановлено %n файлов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were restored.</source>
        <translation>
            <numerusform>Восстановлен %n файл.</numerusform>
            <numerusform>Восстановлено %n файла.</numerusform>
            <numerusform>Восстановлено %n файлов.</numerusform>
        </translation>
    </message>
    <message>
        <source>The files they replaced were kept as a snapshot.</source>
        <translation>Заменённые файлы сохранены в виде снимка.</translation>
    </message>
    <message numerus="yes">
        <source>%n files of folders this entry no longer mounts were left out.</source>
        <translation>
            <numerusform>Пропущен %n файл из папок, которые эта запись больше не монтирует.</numerusform>
            <numerusform>Пропущено %n файла из папок, которые эта запись больше не монтирует.</numerusform>
            <numerusform>Пропущено %n файлов из папок, которые эта запись больше не монтирует.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SavedGamesDialog</name>
    <message>
        <source>Saved Games</source>
        <translation>Сохранения</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column titles of the snapshots: when each was taken, how many files it holds and their size.</extracomment>
        <translation>Время</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Открыть папку</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n байт</numerusform>
            <numerusform>%n байта</numerusform>
            <numerusform>%n байт</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <extracomment>Kilobytes.</extracomment>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <extracomment>Megabytes.</extracomment>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <extracomment>Gigabytes.</extracomment>
        <translation>%1 ГБ</translation>
    </message>
    <message>
        <source>Saved Games - %1</source>
        <extracomment>The window&apos;s title: %1 is the entry&apos;s name.</extracomment>
        <translation>Сохранения — %1</translation>
    </message>
    <message>
        <source>All saved games: %1</source>
        <extracomment>The size of every entry&apos;s saved games together (&quot;All saved games: 1.5 MB&quot;).</extracomment>
        <translation>Все сохранения: %1</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>the page of the settings that apply everywhere</extracomment>
        <translation>Общие</translation>
    </message>
    <message>
        <source>DOSBox Folder</source>
        <translation>Папка DOSBox</translation>
    </message>
    <message>
        <source>Folder &amp;Path:</source>
        <translation>&amp;Путь к папке:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Find</source>
        <extracomment>a button: look for DOSBox installations on this computer</extracomment>
        <translation>Найти</translation>
    </message>
    <message>
        <source>List the DOSBox installations found on this computer</source>
        <translation>Показать копии DOSBox, установленные на этом компьютере</translation>
    </message>
    <message>
        <source>Config Options</source>
        <translation>Параметры конфигурации</translation>
    </message>
    <message>
        <source>Mounting &amp;Drive Letter:</source>
        <translation>&amp;Буква монтируемого диска:</translation>
    </message>
    <message>
        <source>Run programs directly in &amp;fullscreen mode</source>
        <translation>Запускать программы сразу в полно&amp;экранном режиме</translation>
    </message>
    <message>
        <source>&amp;Keep aspect ratio when in fullscreen (useful for wide screens)</source>
        <translation>&amp;Сохранять пропорции в полноэкранном режиме (полезно для широких экранов)</translation>
    </message>
    <message>
        <source>&amp;Hide console</source>
        <extracomment>DOSBox&apos;s console window, the text window beside its own</extracomment>
        <translation>Скрывать &amp;консоль</translation>
    </message>
    <message>
        <source>Automatically &amp;close DOSBox at ending of execution</source>
        <translation>Автоматически &amp;закрывать DOSBox после завершения программы</translation>
    </message>
    <message>
        <source>Saved games</source>
        <translation>Сохранения</translation>
    </message>
    <message>
        <source>L&amp;argest file kept:</source>
        <extracomment>the largest saved-game file a snapshot keeps, in megabytes</extracomment>
        <translation>&amp;Наибольший сохраняемый файл:</translation>
    </message>
    <message>
        <source> MB</source>
        <extracomment>after a number of megabytes, with its blank before it</extracomment>
        <translation> МБ</translation>
    </message>
    <message>
        <source>Most files in a f&amp;older:</source>
        <translation>Наибольшее число &amp;файлов в папке:</translation>
    </message>
    <message>
        <source>Snapshots p&amp;er entry:</source>
        <translation>&amp;Число снимков на запись:</translation>
    </message>
    <message>
        <source>Games from archives</source>
        <translation>Игры из архивов</translation>
    </message>
    <message>
        <source>&amp;Games folder:</source>
        <translation>Папка &amp;игр:</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>Обз&amp;ор...</translation>
    </message>
    <message>
        <source>Choose the folder to unpack games into:</source>
        <translation>Выберите папку, в которую распаковывать игры:</translation>
    </message>
    <message>
        <source>found by itself</source>
        <extracomment>shown in the empty field: the program finds ScummVM itself</extracomment>
        <translation>определяется автоматически</translation>
    </message>
    <message>
        <source>ScummVM progra&amp;m:</source>
        <translation>П&amp;рограмма ScummVM:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>ScummVM found: %1</source>
        <translation>Найден ScummVM: %1</translation>
    </message>
    <message>
        <source>No ScummVM found</source>
        <translation>ScummVM не найден</translation>
    </message>
    <message>
        <source>ScummVM found: %1 (ScummVM %2)</source>
        <translation>Найден ScummVM: %1 (ScummVM %2)</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>the window&apos;s language: the one the system is set to</extracomment>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Язык:</translation>
    </message>
    <message>
        <source>The language changes at the next start of Quorvane.</source>
        <translation>Язык сменится при следующем запуске Quorvane.</translation>
    </message>
</context>
<context>
    <name>SetupOfferDialog</name>
    <message>
        <source>Set Up DOSBox</source>
        <translation>Настройка DOSBox</translation>
    </message>
    <message>
        <source>This DOSBox was found on this computer. Use it to run your DOS programs?</source>
        <translation>На этом компьютере найден DOSBox. Использовать его для запуска ваших DOS-программ?</translation>
    </message>
    <message>
        <source>These DOSBox programs were found on this computer. Choose the one to run your DOS programs with.</source>
        <translation>На этом компьютере найдено несколько программ DOSBox. Выберите ту, в которой будут запускаться ваши DOS-программы.</translation>
    </message>
    <message>
        <source>You can change this later in Edit &gt; Settings.</source>
        <translation>Позже это можно изменить в меню «Правка» &gt; «Настройки».</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>&amp;DOSBox:</source>
        <translation>&amp;DOSBox:</translation>
    </message>
    <message>
        <source>Also use &amp;ScummVM for the adventure games it knows</source>
        <translation>&amp;Также использовать ScummVM для известных ему квестов</translation>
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
        <translation>Файл</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Не сейчас</translation>
    </message>
    <message>
        <source>&amp;Use These</source>
        <translation>&amp;Использовать их</translation>
    </message>
    <message>
        <source>&amp;Use This</source>
        <translation>&amp;Использовать его</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Invalid file format of the database.</source>
        <translation>Неверный формат файла базы данных.</translation>
    </message>
    <message>
        <source>Error on reading the database: %s</source>
        <translation>Ошибка чтения базы данных: %s</translation>
    </message>
    <message>
        <source>Database was successfully updated from the version %d to %d.</source>
        <translation>База данных успешно обновлена с версии %d до версии %d.</translation>
    </message>
    <message>
        <source>Error on writing the updated database: %s</source>
        <translation>Ошибка записи обновлённой базы данных: %s</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Недопустимое числовое значение</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Доступ к файлу запрещён</translation>
    </message>
    <message>
        <source>There are no entries to display</source>
        <translation>Нет записей для отображения</translation>
    </message>
    <message>
        <source>This operation cannot be undone. Are you sure you want to delete the current group with all of its items?</source>
        <translation>Это действие нельзя отменить. Вы действительно хотите удалить текущую группу со всеми её записями?</translation>
    </message>
    <message>
        <source>This operation cannot be undone. Are you sure you want to delete the currently selected entry?</source>
        <translation>Это действие нельзя отменить. Вы действительно хотите удалить выбранную запись?</translation>
    </message>
    <message>
        <source>Edit Group Name</source>
        <translation>Переименовать группу</translation>
    </message>
    <message>
        <source>Enter a new name:</source>
        <translation>Введите новое название:</translation>
    </message>
    <message>
        <source>Add New Entry</source>
        <translation>Добавить запись</translation>
    </message>
    <message>
        <source>Edit Entry</source>
        <translation>Изменить запись</translation>
    </message>
    <message>
        <source>File &apos;%s&apos; doesn&apos;t exist.<byte value="xd"/>
Please enter a correct full path to an executable or use the button &quot;Browse&quot; to select it.</source>
        <translation>Файл «%s» не существует.<byte value="xd"/>
Введите правильный полный путь к исполняемому файлу или выберите его кнопкой «Обзор».</translation>
    </message>
    <message>
        <source>Entry with the name &apos;%s&apos; already exists. Do you want to overwrite it?</source>
        <translation>Запись с названием «%s» уже существует. Заменить её?</translation>
    </message>
    <message>
        <source>The DOSBox folder has not been specified or doesn&apos;t exist. Please set it on the panel accessible through the toolbar menu &quot;Edit&quot; -- &quot;Settings&quot;.</source>
        <translation>Папка DOSBox не указана или не существует. Укажите её в окне, которое открывается через меню «Правка» — «Настройки».</translation>
    </message>
    <message>
        <source>&amp;Select DOSBox directory:</source>
        <translation>&amp;Выберите папку DOSBox:</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%s&quot;. %s</source>
        <translation>Не удаётся открыть файл «%s». %s</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%s&quot;. %s</source>
        <translation>Не удаётся создать файл «%s». %s</translation>
    </message>
    <message>
        <source>Unable to write to %s</source>
        <translation>Не удаётся записать в %s</translation>
    </message>
    <message>
        <source>Cannot find the DOSBox&apos;s main executable. Please set the folder path on the panel accessible through the toolbar menu &quot;Edit&quot; -- &quot;Settings&quot;.</source>
        <translation>Не удаётся найти исполняемый файл DOSBox. Укажите путь к его папке в окне, которое открывается через меню «Правка» — «Настройки».</translation>
    </message>
    <message>
        <source>Cannot run DOSBox to get the configuration file path.<byte value="xd"/>
Error %x: %s</source>
        <translation>Не удаётся запустить DOSBox, чтобы узнать путь к файлу конфигурации.<byte value="xd"/>
Ошибка %x: %s</translation>
    </message>
    <message>
        <source>Error on getting the configuration file path: DOSBox returned a nonzero code %u.</source>
        <translation>Ошибка при получении пути к файлу конфигурации: DOSBox вернул ненулевой код %u.</translation>
    </message>
    <message>
        <source>Cannot read the DOSBox&apos;s output at:<byte value="xd"/>
%s</source>
        <translation>Не удаётся прочитать вывод DOSBox:<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>Cannot find the DOSBox&apos;s configuration file. Try to use the Reset Options command in the DOSBox&apos;s Start menu folder.</source>
        <translation>Не удаётся найти файл конфигурации DOSBox. Попробуйте воспользоваться командой Reset Options в папке DOSBox в меню «Пуск».</translation>
    </message>
    <message>
        <source>The Flatpak DOSBox can read files only inside your home folder, but the run configuration is written to:<byte value="xd"/>
%s<byte value="xd"/>
Keep the catalog file &quot;apps.txt&quot; inside your home folder, or choose a DOSBox installed without Flatpak.</source>
        <translation>DOSBox из Flatpak может читать файлы только в вашей домашней папке, а конфигурация запуска записывается сюда:<byte value="xd"/>
%s<byte value="xd"/>
Храните файл каталога «apps.txt» в домашней папке или выберите DOSBox, установленный не через Flatpak.</translation>
    </message>
    <message>
        <source>(Flatpak)</source>
        <translation>(Flatpak)</translation>
    </message>
    <message>
        <source>No DOSBox in this folder</source>
        <translation>В этой папке нет DOSBox</translation>
    </message>
    <message>
        <source>Find DOSBox</source>
        <translation>Поиск DOSBox</translation>
    </message>
    <message>
        <source>Looking for DOSBox on this computer...</source>
        <translation>Поиск DOSBox на этом компьютере...</translation>
    </message>
    <message>
        <source>No DOSBox was found on this computer.</source>
        <translation>На этом компьютере DOSBox не найден.</translation>
    </message>
    <message>
        <source>Cannot find the file:<byte value="xd"/>
%s</source>
        <translation>Не удаётся найти файл:<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>Cannot find ScummVM. Please install it or choose its program on the panel accessible through the toolbar menu &quot;Edit&quot; -- &quot;Settings&quot;.</source>
        <translation>Не удаётся найти ScummVM. Установите его или укажите его программу в окне, которое открывается через меню «Правка» — «Настройки».</translation>
    </message>
    <message>
        <source>The entry&apos;s options name no ScummVM game. Please choose the game in the entry&apos;s options.</source>
        <translation>В параметрах записи не указана игра ScummVM. Выберите игру в параметрах записи.</translation>
    </message>
    <message>
        <source>Cannot find the game&apos;s folder:<byte value="xd"/>
%s</source>
        <translation>Не удаётся найти папку игры:<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>Genre, developer, publisher, year, favourite and play figures are not brought over: gameboxes keep none.</source>
        <translation>Жанр, разработчик, издатель, год, избранное и статистика запусков не переносятся: в геймбоксах они не хранятся.</translation>
    </message>
    <message>
        <source>A gamebox&apos;s custom icon is not brought over as its cover: it lives in the Mac&apos;s own file data.</source>
        <translation>Собственный значок геймбокса не переносится как обложка: он хранится в служебных данных файловой системы Mac.</translation>
    </message>
    <message>
        <source>Boxer&apos;s shared DOSBox settings for all games and its list of a game&apos;s other programs are not brought over.</source>
        <translation>Общие для всех игр настройки DOSBox в Boxer и его список других программ игры не переносятся.</translation>
    </message>
    <message>
        <source>Profiles kept only in DBGL&apos;s own database are not read: export them from DBGL first (a GamePack, unpacked into a folder).</source>
        <translation>Профили, хранящиеся только в собственной базе данных DBGL, не читаются: сначала экспортируйте их из DBGL (GamePack, распакованный в папку).</translation>
    </message>
    <message>
        <source>Play counts and play time are not brought over: DBGL&apos;s export holds none.</source>
        <translation>Число запусков и время в игре не переносятся: в экспорте DBGL их нет.</translation>
    </message>
    <message>
        <source>Status, custom fields and links are not brought over.</source>
        <translation>Статус, пользовательские поля и ссылки не переносятся.</translation>
    </message>
    <message>
        <source>The DOSBox build a profile names is not brought over: games run with the DOSBox of Settings.</source>
        <translation>Сборка DOSBox, указанная в профиле, не переносится: игры запускаются в DOSBox из настроек.</translation>
    </message>
    <message>
        <source>Play statistics are not brought over: D-Fend Reloaded keeps none in its profiles.</source>
        <translation>Статистика запусков не переносится: D-Fend Reloaded не хранит её в профилях.</translation>
    </message>
    <message>
        <source>ScummVM and Windows profiles are not brought over.</source>
        <translation>Профили ScummVM и Windows не переносятся.</translation>
    </message>
    <message>
        <source>Setup programs, extra programs, the commands run before and after DOSBox, and the choice of DOSBox build are not brought over.</source>
        <translation>Программы установки, дополнительные программы, команды, выполняемые до и после DOSBox, и выбор сборки DOSBox не переносятся.</translation>
    </message>
    <message>
        <source>Profile keys of D-Fend Reloaded&apos;s own without a DOSBox 0.74 setting (mouse, lock keys, DOS32A, printer, glide) are not brought over.</source>
        <translation>Собственные ключи профилей D-Fend Reloaded, для которых нет настройки DOSBox 0.74 (мышь, клавиши-переключатели, DOS32A, принтер, glide), не переносятся.</translation>
    </message>
    <message>
        <source>Additional applications (a game&apos;s extras and alternate launchers) are not brought over.</source>
        <translation>Дополнительные приложения (дополнения к игре и альтернативные способы запуска) не переносятся.</translation>
    </message>
    <message>
        <source>Videos, music, box backs, discs, logos and background art are not brought over.</source>
        <translation>Видео, музыка, оборотные стороны коробок, диски, логотипы и фоновые изображения не переносятся.</translation>
    </message>
    <message>
        <source>The DOSBox build the collection picks per game is not brought over: games run with the DOSBox of Settings.</source>
        <translation>Сборка DOSBox, которую коллекция выбирает для каждой игры, не переносится: игры запускаются в DOSBox из настроек.</translation>
    </message>
    <message>
        <source>Custom fields, alternate names, ratings, regions and the date a game was added are not brought over.</source>
        <translation>Пользовательские поля, альтернативные названия, оценки, регионы и дата добавления игры не переносятся.</translation>
    </message>
    <message>
        <source>Games of other runners than DOSBox are not brought over.</source>
        <translation>Игры, запускаемые не через DOSBox, не переносятся.</translation>
    </message>
    <message>
        <source>Genre, developer and publisher are not brought over: Lutris keeps none per game.</source>
        <translation>Жанр, разработчик и издатель не переносятся: Lutris не хранит их для отдельных игр.</translation>
    </message>
    <message>
        <source>A game&apos;s other launch configurations, its system options and the DOSBox build it names are not brought over.</source>
        <translation>Другие конфигурации запуска игры, её системные параметры и указанная в ней сборка DOSBox не переносятся.</translation>
    </message>
    <message>
        <source>Play counts are not brought over: Lutris keeps only the play time.</source>
        <translation>Число запусков не переносится: Lutris хранит только время в игре.</translation>
    </message>
    <message>
        <source>Files outside the chosen folder are not read: choose the folder that holds both Lutris&apos;s folders and the games.</source>
        <translation>Файлы вне выбранной папки не читаются: выберите папку, в которой находятся и папки Lutris, и игры.</translation>
    </message>
    <message>
        <source>%s found</source>
        <extracomment>%s is a DOSBox program&apos;s name and version, e.g. &quot;DOSBox Staging 0.81.0 (Flatpak)&quot;</extracomment>
        <translation>Найден %s</translation>
    </message>
    <message>
        <source>Snapshots of saved games are not made on this system.</source>
        <translation>В этой системе снимки сохранений не делаются.</translation>
    </message>
    <message>
        <source>Cannot read %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Не удаётся прочитать %s: %s</translation>
    </message>
    <message>
        <source>Cannot write %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Не удаётся записать %s: %s</translation>
    </message>
    <message>
        <source>Cannot write in %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Не удаётся записать в %s: %s</translation>
    </message>
    <message>
        <source>Cannot make the folder %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Не удаётся создать папку %s: %s</translation>
    </message>
    <message>
        <source>Cannot make a folder in %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Не удаётся создать папку в %s: %s</translation>
    </message>
    <message>
        <source>Cannot name the snapshot %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Не удаётся присвоить снимку имя %s: %s</translation>
    </message>
    <message>
        <source>Cannot remove %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Не удаётся удалить %s: %s</translation>
    </message>
    <message>
        <source>The snapshot %s lacks %s</source>
        <extracomment>the first %s is a snapshot&apos;s name (its date and time), the second a file&apos;s path in it</extracomment>
        <translation>В снимке %s нет %s</translation>
    </message>
    <message>
        <source>The snapshot %s cannot be read.</source>
        <extracomment>%s is a snapshot&apos;s name (its date and time)</extracomment>
        <translation>Не удаётся прочитать снимок %s.</translation>
    </message>
    <message>
        <source>The files to be replaced could not be kept first, so nothing was restored. %s</source>
        <extracomment>%s is the reason, a sentence of its own</extracomment>
        <translation>Не удалось предварительно сохранить заменяемые файлы, поэтому ничего не восстановлено. %s</translation>
    </message>
    <message>
        <source>The unpacking was cancelled.</source>
        <translation>Распаковка отменена.</translation>
    </message>
    <message>
        <source>The archive is protected by a password.</source>
        <translation>Архив защищён паролем.</translation>
    </message>
    <message>
        <source>The archive is damaged or is no archive: %s</source>
        <extracomment>%s is the reason the archive library gives (in English), else &quot;unreadable&quot;</extracomment>
        <translation>Архив повреждён или не является архивом: %s</translation>
    </message>
    <message>
        <source>The archive is damaged: %s</source>
        <extracomment>%s is the reason the archive library gives (in English), else &quot;unreadable&quot;</extracomment>
        <translation>Архив повреждён: %s</translation>
    </message>
    <message>
        <source>unreadable</source>
        <extracomment>the reason an archive cannot be read when the archive library gives none</extracomment>
        <translation>не читается</translation>
    </message>
    <message>
        <source>it changed while read</source>
        <extracomment>the reason an archive cannot be read when the archive library gives none</extracomment>
        <translation>он изменился во время чтения</translation>
    </message>
    <message>
        <source>The archive is damaged: it changed while read.</source>
        <translation>Архив повреждён: он изменился во время чтения.</translation>
    </message>
    <message>
        <source>The archive is protected by a password (%s).</source>
        <extracomment>%s is the entry&apos;s path in the archive</extracomment>
        <translation>Архив защищён паролем (%s).</translation>
    </message>
    <message>
        <source>The archive is damaged (%s): %s</source>
        <extracomment>the first %s is the entry&apos;s path in the archive, the second the archive library&apos;s (English) reason</extracomment>
        <translation>Архив повреждён (%s): %s</translation>
    </message>
    <message>
        <source>The archive is not installed: its entry &quot;%s&quot; would be written outside the game&apos;s folder.</source>
        <extracomment>%s is the entry&apos;s path in the archive</extracomment>
        <translation>Архив не установлен: его элемент «%s» был бы записан за пределами папки игры.</translation>
    </message>
    <message>
        <source>The archive is not installed: its entry &quot;%s&quot; is a hard link to a file outside it.</source>
        <extracomment>%s is the entry&apos;s path in the archive</extracomment>
        <translation>Архив не установлен: его элемент «%s» — жёсткая ссылка на файл за пределами архива.</translation>
    </message>
    <message>
        <source>The archive is not installed: its link &quot;%s&quot; points outside the game&apos;s folder.</source>
        <extracomment>%s is the link&apos;s path in the archive</extracomment>
        <translation>Архив не установлен: его ссылка «%s» указывает за пределы папки игры.</translation>
    </message>
    <message>
        <source>The archive is not installed: its entry &quot;%s&quot; is a device or another special file.</source>
        <extracomment>%s is the entry&apos;s path in the archive</extracomment>
        <translation>Архив не установлен: его элемент «%s» — устройство или другой специальный файл.</translation>
    </message>
    <message numerus="yes">
        <source>The archive unpacks to %n bytes.</source>
        <translation>
            <numerusform>Архив распаковывается в %n байт.</numerusform>
            <numerusform>Архив распаковывается в %n байта.</numerusform>
            <numerusform>Архив распаковывается в %n байт.</numerusform>
        </translation>
    </message>
    <message>
        <source>The archive unpacks to more than it says.</source>
        <translation>Архив распаковывается в больший объём, чем заявлено.</translation>
    </message>
    <message>
        <source>The game could not be written (%s): %s.</source>
        <extracomment>the first %s is the file&apos;s path in the game&apos;s folder, the second the system&apos;s reason</extracomment>
        <translation>Не удалось записать игру (%s): %s.</translation>
    </message>
    <message>
        <source>Archives cannot be read here: libarchive could not be loaded (%s).</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>Архивы здесь не читаются: не удалось загрузить libarchive (%s).</translation>
    </message>
    <message>
        <source>libarchive was not found</source>
        <translation>библиотека libarchive не найдена</translation>
    </message>
    <message>
        <source>archive.dll was not found</source>
        <translation>archive.dll не найден</translation>
    </message>
    <message>
        <source>libarchive lacks functions this program uses</source>
        <translation>в libarchive нет функций, которые использует эта программа</translation>
    </message>
    <message>
        <source>The archive cannot be read: %s.</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>Не удаётся прочитать архив: %s.</translation>
    </message>
    <message>
        <source>The archive cannot be read again: %s</source>
        <extracomment>%s is the archive library&apos;s (English) reason, else &quot;unreadable&quot;</extracomment>
        <translation>Не удаётся повторно прочитать архив: %s</translation>
    </message>
    <message>
        <source>The games folder cannot be made: %s.</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>Не удаётся создать папку игр: %s.</translation>
    </message>
    <message>
        <source>The games folder takes no new folder: %s.</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>В папке игр нельзя создать новую папку: %s.</translation>
    </message>
    <message>
        <source>The game&apos;s folder cannot be put in place: %s.</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>Не удаётся поместить папку игры на место: %s.</translation>
    </message>
    <message>
        <source>The unpacking failed: %s</source>
        <extracomment>%s is the reason, in English</extracomment>
        <translation>Ошибка распаковки: %s</translation>
    </message>
    <message>
        <source>the file is no XML: %s</source>
        <extracomment>%s is the XML reader&apos;s own (English) description of the fault</extracomment>
        <translation>файл не является XML: %s</translation>
    </message>
    <message>
        <source>the file&apos;s root element is no &lt;%s&gt;</source>
        <extracomment>%s is the XML element&apos;s name, which stays as it is</extracomment>
        <translation>корневой элемент файла — не &lt;%s&gt;</translation>
    </message>
    <message>
        <source>the file cannot be read: %s</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>не удаётся прочитать файл: %s</translation>
    </message>
    <message>
        <source>there is no such file in the library</source>
        <translation>в библиотеке нет такого файла</translation>
    </message>
    <message>
        <source>the file is larger than %s MB</source>
        <extracomment>%s is a number of megabytes</extracomment>
        <translation>файл больше %s МБ</translation>
    </message>
    <message>
        <source>its program lies outside the library: %s</source>
        <extracomment>%s is the program&apos;s path as the library writes it</extracomment>
        <translation>её программа находится вне библиотеки: %s</translation>
    </message>
    <message>
        <source>its program lies outside the gamebox: %s</source>
        <extracomment>a gamebox is a game&apos;s folder in Boxer; %s is the program&apos;s path as the gamebox writes it</extracomment>
        <translation>её программа находится вне геймбокса: %s</translation>
    </message>
    <message>
        <source>a drive whose path holds a double quote cannot be written as a start line</source>
        <extracomment>a start line is one of the DOS commands run before the program</extracomment>
        <translation>диск, путь к которому содержит двойную кавычку, нельзя записать в стартовую команду</translation>
    </message>
    <message>
        <source>its DOSBox configuration %s cannot be read: %s</source>
        <extracomment>the first %s is the configuration file&apos;s path, the second the reason</extracomment>
        <translation>не удаётся прочитать её конфигурацию DOSBox %s: %s</translation>
    </message>
    <message>
        <source>its DOSBox configuration starts no program and is left out</source>
        <translation>её конфигурация DOSBox не запускает программу, игра пропущена</translation>
    </message>
    <message>
        <source>a mount of a place outside the library is left out: %s</source>
        <extracomment>%s is the mount line as the library writes it</extracomment>
        <translation>монтирование места вне библиотеки пропущено: %s</translation>
    </message>
    <message>
        <source>the program&apos;s name cannot stand in a DOS command line: %s</source>
        <extracomment>%s is the program&apos;s path</extracomment>
        <translation>имя программы недопустимо в командной строке DOS: %s</translation>
    </message>
    <message>
        <source>a binary property list is not read</source>
        <translation>двоичный список свойств не читается</translation>
    </message>
    <message>
        <source>the gamebox names no program and is left out</source>
        <translation>в геймбоксе не указана программа, он пропущен</translation>
    </message>
    <message>
        <source>a CD folder without %s is not brought over</source>
        <extracomment>%s is a file name, which stays as it is</extracomment>
        <translation>папка CD без %s не переносится</translation>
    </message>
    <message>
        <source>a second drive %s: is not brought over</source>
        <extracomment>%s is the drive&apos;s letter</extracomment>
        <translation>второй диск %s: не переносится</translation>
    </message>
    <message>
        <source>its DOSBox settings cannot be read: %s</source>
        <extracomment>%s is the reason</extracomment>
        <translation>не удаётся прочитать её настройки DOSBox: %s</translation>
    </message>
    <message>
        <source>there is no gamebox (%s) in the folder</source>
        <extracomment>%s is the gameboxes&apos; file name ending, which stays as it is</extracomment>
        <translation>в папке нет геймбокса (%s)</translation>
    </message>
    <message>
        <source>a profile without a title is left out</source>
        <translation>профиль без названия пропущен</translation>
    </message>
    <message>
        <source>the profile holds no DOSBox configuration and is left out</source>
        <translation>в профиле нет конфигурации DOSBox, он пропущен</translation>
    </message>
    <message>
        <source>a GamePack is read once unpacked: unpack %s into a folder of its own and choose that folder</source>
        <extracomment>%s is the GamePack&apos;s file name</extracomment>
        <translation>GamePack читается только в распакованном виде: распакуйте %s в отдельную папку и выберите её</translation>
    </message>
    <message>
        <source>the profile holds a NUL byte: it is no text file</source>
        <translation>в профиле есть байт NUL: это не текстовый файл</translation>
    </message>
    <message>
        <source>a key before the first section</source>
        <translation>ключ перед первой секцией</translation>
    </message>
    <message>
        <source>a line that is no key=value</source>
        <translation>строка не в формате key=value</translation>
    </message>
    <message>
        <source>a %s profile is no DOSBox game and is left out</source>
        <extracomment>%s is the profile&apos;s mode as the profile writes it (ScummVM, Windows...)</extracomment>
        <translation>профиль %s — не игра DOSBox, он пропущен</translation>
    </message>
    <message>
        <source>the profile names no program and is left out</source>
        <translation>в профиле не указана программа, он пропущен</translation>
    </message>
    <message>
        <source>a drive that cannot be read is left out: %s</source>
        <extracomment>%s is the drive as the profile writes it</extracomment>
        <translation>нечитаемый диск пропущен: %s</translation>
    </message>
    <message>
        <source>an image on a disk controller (for booting) is not brought over</source>
        <translation>образ на дисковом контроллере (для загрузки) не переносится</translation>
    </message>
    <message>
        <source>a real CD drive asked for at the start is not brought over</source>
        <translation>настоящий CD-привод, запрашиваемый при запуске, не переносится</translation>
    </message>
    <message>
        <source>a drive of a place outside the library is left out: %s</source>
        <extracomment>%s is the drive&apos;s folder as the profile writes it</extracomment>
        <translation>диск из места вне библиотеки пропущен: %s</translation>
    </message>
    <message>
        <source>a drive of type %s is not brought over</source>
        <extracomment>%s is the drive&apos;s type as the profile writes it</extracomment>
        <translation>диск типа %s не переносится</translation>
    </message>
    <message>
        <source>its program names no file: %s</source>
        <extracomment>%s is the program as the profile writes it</extracomment>
        <translation>её программа не указывает на файл: %s</translation>
    </message>
    <message>
        <source>booting from a disk image is not brought over</source>
        <translation>загрузка с образа диска не переносится</translation>
    </message>
    <message>
        <source>there is no profile (%s) in the library</source>
        <extracomment>%s is the profiles&apos; file name ending, which stays as it is</extracomment>
        <translation>в библиотеке нет профилей (%s)</translation>
    </message>
    <message>
        <source>the profile cannot be read: %s</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>не удаётся прочитать профиль: %s</translation>
    </message>
    <message>
        <source>a game without a title is left out</source>
        <translation>игра без названия пропущена</translation>
    </message>
    <message>
        <source>the game has no application path and is left out</source>
        <translation>у игры нет пути к приложению, она пропущена</translation>
    </message>
    <message>
        <source>its application path leads outside the library: %s</source>
        <extracomment>%s is the application path as the library writes it</extracomment>
        <translation>её путь к приложению ведёт за пределы библиотеки: %s</translation>
    </message>
    <message>
        <source>its application path names no file: %s</source>
        <extracomment>%s is the application path as the library writes it</extracomment>
        <translation>её путь к приложению не указывает на файл: %s</translation>
    </message>
    <message>
        <source>its DOSBox configuration starts no program</source>
        <translation>её конфигурация DOSBox не запускает программу</translation>
    </message>
    <message>
        <source>no DOSBox configuration beside its launcher %s</source>
        <extracomment>%s is the launcher&apos;s path</extracomment>
        <translation>рядом с её файлом запуска %s нет конфигурации DOSBox</translation>
    </message>
    <message>
        <source>its DOSBox configuration is not in the library: %s</source>
        <extracomment>%s is the configuration&apos;s path as the library writes it</extracomment>
        <translation>её конфигурация DOSBox находится вне библиотеки: %s</translation>
    </message>
    <message numerus="yes">
        <source>%n additional applications (extras, alternate launchers) are not brought over</source>
        <translation>
            <numerusform>%n дополнительное приложение (дополнения, альтернативные способы запуска) не переносится</numerusform>
            <numerusform>%n дополнительных приложения (дополнения, альтернативные способы запуска) не переносятся</numerusform>
            <numerusform>%n дополнительных приложений (дополнения, альтернативные способы запуска) не переносятся</numerusform>
        </translation>
    </message>
    <message>
        <source>the database cannot be opened</source>
        <translation>не удаётся открыть базу данных</translation>
    </message>
    <message>
        <source>the file is no SQLite database</source>
        <translation>файл не является базой данных SQLite</translation>
    </message>
    <message>
        <source>the database cannot be read: %s</source>
        <extracomment>%s is the database&apos;s (English) reason</extracomment>
        <translation>не удаётся прочитать базу данных: %s</translation>
    </message>
    <message>
        <source>the database has no %s table</source>
        <extracomment>%s is a table&apos;s name, which stays as it is</extracomment>
        <translation>в базе данных нет таблицы %s</translation>
    </message>
    <message>
        <source>the %s table has no %s column</source>
        <extracomment>the first %s is a table&apos;s name, the second a column&apos;s, which stay as they are</extracomment>
        <translation>в таблице %s нет столбца %s</translation>
    </message>
    <message>
        <source>the %s table cannot be read: %s</source>
        <extracomment>the first %s is a table&apos;s name, which stays as it is; the second the database&apos;s (English) reason</extracomment>
        <translation>не удаётся прочитать таблицу %s: %s</translation>
    </message>
    <message>
        <source>the category tables cannot be read: %s</source>
        <extracomment>%s is the database&apos;s (English) reason</extracomment>
        <translation>не удаётся прочитать таблицы категорий: %s</translation>
    </message>
    <message>
        <source>the file is no YAML: %s</source>
        <extracomment>%s is the YAML reader&apos;s own (English) description of the fault</extracomment>
        <translation>файл не является YAML: %s</translation>
    </message>
    <message>
        <source>the file has no %s section</source>
        <extracomment>%s is a section&apos;s name, which stays as it is</extracomment>
        <translation>в файле нет раздела %s</translation>
    </message>
    <message>
        <source>it names a place outside the chosen folder (choose a folder that holds it): %s</source>
        <extracomment>%s is the path as the game file writes it</extracomment>
        <translation>указано место вне выбранной папки (выберите папку, в которой оно находится): %s</translation>
    </message>
    <message>
        <source>the game names no file for DOSBox and is left out</source>
        <translation>в игре не указан файл для DOSBox, она пропущена</translation>
    </message>
    <message>
        <source>the game&apos;s other launch configurations are not brought over</source>
        <translation>другие конфигурации запуска игры не переносятся</translation>
    </message>
    <message>
        <source>the game is not installed in Lutris and is left out</source>
        <translation>игра не установлена в Lutris, она пропущена</translation>
    </message>
    <message>
        <source>its game file %s.yml is not in the library</source>
        <extracomment>%s is the game file&apos;s name without its ending</extracomment>
        <translation>её файла игры %s.yml нет в библиотеке</translation>
    </message>
    <message>
        <source>the game file cannot be read: %s</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>не удаётся прочитать файл игры: %s</translation>
    </message>
    <message numerus="yes">
        <source>%n games of other runners than DOSBox are not brought over</source>
        <translation>
            <numerusform>%n игра, запускаемая не через DOSBox, не переносится</numerusform>
            <numerusform>%n игры, запускаемые не через DOSBox, не переносятся</numerusform>
            <numerusform>%n игр, запускаемых не через DOSBox, не переносятся</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no Lutris game file or database in the folder</source>
        <translation>в папке нет ни файла игры Lutris, ни базы данных</translation>
    </message>
</context>
<context>
    <name>ToolBarArea</name>
    <message>
        <source>Filter (Ctrl+F)</source>
        <translation>Фильтр (Ctrl+F)</translation>
    </message>
</context>
</TS>
