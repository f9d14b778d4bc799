<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quorvane</source>
        <extracomment>&quot;Quorvane&quot; is the program&apos;s name.</extracomment>
        <translation>Sobre o Quorvane</translation>
    </message>
    <message>
        <source>Copyright © %1 %2</source>
        <extracomment>%1 is the year, %2 the company&apos;s name.</extracomment>
        <translation>Direitos autorais © %1 %2</translation>
    </message>
    <message>
        <source>Special thanks to the people who have contributed to Quorvane:</source>
        <translation>Agradecimentos especiais às pessoas que contribuíram com o Quorvane:</translation>
    </message>
    <message>
        <source>Made in Tarvenia</source>
        <extracomment>Beside the flag of the country the program comes from.</extracomment>
        <translation>Feito na Tarvênia</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Install from Archive</source>
        <translation>Instalar de arquivo compactado</translation>
    </message>
    <message>
        <source>Unpacking %1...</source>
        <extracomment>%1 is the archive&apos;s name</extracomment>
        <translation>Descompactando %1...</translation>
    </message>
    <message>
        <source>%1 unpacks to %2 GB, %3 times its own size. Archives that grow this much are often made to fill the disk.
Unpack it anyway?</source>
        <extracomment>%1 is the archive&apos;s name, %2 the gigabytes it unpacks to, %3 how many times its own size that is</extracomment>
        <translation>Descompactado, %1 ocupa %2 GB, %3 vezes o seu tamanho. Arquivos compactados que crescem tanto costumam ser feitos para lotar o disco.
Descompactar mesmo assim?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the archive&apos;s name, %2 why it was not installed</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These archives were not installed:
%1</source>
        <translation>Estes arquivos compactados não foram instalados:
%1</translation>
    </message>
    <message>
        <source>Installation cancelled.</source>
        <translation>Instalação cancelada.</translation>
    </message>
</context>
<context>
    <name>CatalogDocument</name>
    <message>
        <source>The entry &quot;%1&quot; was removed from the catalog by another program meanwhile. Nothing was changed.</source>
        <translation>O item &quot;%1&quot; foi removido do catálogo por outro programa nesse meio-tempo. Nada foi alterado.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; was removed from the catalog by another program meanwhile. Nothing was changed.</source>
        <translation>O grupo &quot;%1&quot; foi removido do catálogo por outro programa nesse meio-tempo. Nada foi alterado.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; or &quot;%2&quot; was removed from the catalog by another program meanwhile. Nothing was changed.</source>
        <translation>O grupo &quot;%1&quot; ou &quot;%2&quot; foi removido do catálogo por outro programa nesse meio-tempo. Nada foi alterado.</translation>
    </message>
    <message>
        <source>The DOSBox options of this entry stay in &quot;%1&quot;: the folder &quot;%2&quot; for its new name and program is there already. Both are kept.</source>
        <translation>As opções do DOSBox deste item continuam em &quot;%1&quot;: a pasta &quot;%2&quot;, correspondente ao novo nome e programa, já existe. As duas foram mantidas.</translation>
    </message>
    <message>
        <source>The DOSBox options of this entry could not be moved from &quot;%1&quot; to &quot;%2&quot;: %3.</source>
        <translation>Não foi possível mover as opções do DOSBox deste item de &quot;%1&quot; para &quot;%2&quot;: %3.</translation>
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
        <translation>As alterações feitas nesta janela ainda não estão no arquivo do catálogo.

Repetir tenta salvá-las novamente, Salvar salva o catálogo em outro arquivo e Descartar fecha a janela e perde as alterações.</translation>
    </message>
    <message>
        <source>Catalog Files (*.txt);;All Files (*)</source>
        <extracomment>A file dialog&apos;s filters: only the words are translated, the patterns in brackets and &quot;;;&quot; stay.</extracomment>
        <translation>Arquivos de catálogo (*.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>The catalog could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Não foi possível salvar o catálogo em &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>EntryCommands</name>
    <message>
        <source>&quot;%1&quot; is marked as a favourite.</source>
        <translation>&quot;%1&quot; está marcado como favorito.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer marked as a favourite.</source>
        <translation>&quot;%1&quot; não está mais marcado como favorito.</translation>
    </message>
    <message>
        <source>No DOS programs that are not in the catalog yet were found there.</source>
        <translation>Nenhum programa DOS que ainda não esteja no catálogo foi encontrado ali.</translation>
    </message>
    <message>
        <source>The DOSBox options of these entries could not be saved:</source>
        <extracomment>Followed by the entries&apos; folders, one a line, each with the reason.</extracomment>
        <translation>Não foi possível salvar as opções do DOSBox destes itens:</translation>
    </message>
    <message numerus="yes">
        <source>%n program added to the group &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n programa adicionado ao grupo &quot;%1&quot;.</numerusform>
            <numerusform>%n programas adicionados ao grupo &quot;%1&quot;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n programs added to the group &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n programa adicionado ao grupo &quot;%1&quot;.</numerusform>
            <numerusform>%n programas adicionados ao grupo &quot;%1&quot;.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntryDialog</name>
    <message>
        <source>This field is required</source>
        <translation>Este campo é obrigatório</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Grupo:</translation>
    </message>
    <message>
        <source>Path to &amp;Executable:</source>
        <translation>Caminho do &amp;executável:</translation>
    </message>
    <message>
        <source>Browse for an executable file</source>
        <translation>Procurar um arquivo executável</translation>
    </message>
    <message>
        <source>&amp;Parameters:</source>
        <extracomment>the command line parameters the program is started with</extracomment>
        <translation>&amp;Parâmetros:</translation>
    </message>
    <message>
        <source>Path to &amp;Icon:</source>
        <translation>Caminho do í&amp;cone:</translation>
    </message>
    <message>
        <source>Browse for an icon file</source>
        <translation>Procurar um arquivo de ícone</translation>
    </message>
    <message>
        <source>User &amp;Manual:</source>
        <translation>&amp;Manual do usuário:</translation>
    </message>
    <message>
        <source>Browse for a user manual</source>
        <translation>Procurar um manual do usuário</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Descrição:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>DOSBox &amp;Options...</source>
        <translation>&amp;Opções do DOSBox...</translation>
    </message>
    <message>
        <source>Game In&amp;fo...</source>
        <translation>&amp;Informações do jogo...</translation>
    </message>
    <message>
        <source>Sa&amp;ved Games...</source>
        <translation>&amp;Jogos salvos...</translation>
    </message>
    <message>
        <source>All Executable Files (*.exe *.com *.bat)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Todos os arquivos executáveis (*.exe *.com *.bat)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>All Executable Files (*.exe *.com *.bat *.EXE *.COM *.BAT)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Todos os arquivos executáveis (*.exe *.com *.bat *.EXE *.COM *.BAT)</translation>
    </message>
    <message>
        <source>Icon Files (*.ico)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Arquivos de ícone (*.ico)</translation>
    </message>
    <message>
        <source>Icon Files (*.ico *.ICO)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Arquivos de ícone (*.ico *.ICO)</translation>
    </message>
</context>
<context>
    <name>EntryFilter</name>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Fechar a barra de localização (Esc)</translation>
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
            <numerusform>%1 de %n item</numerusform>
            <numerusform>%1 de %n itens</numerusform>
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
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Parameters</source>
        <extracomment>A column title of the details view: the command line parameters of the entry&apos;s program.</extracomment>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Manual do usuário</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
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
        <translation>auto, max, uma predefinição ou um número de ciclos (fixed N)</translation>
    </message>
    <message>
        <source>C&amp;ycles:</source>
        <extracomment>DOSBox&apos;s emulated CPU speed, in cycles</extracomment>
        <translation>Cic&amp;los:</translation>
    </message>
    <message>
        <source>&amp;Machine:</source>
        <extracomment>the kind of PC and graphics card DOSBox emulates</extracomment>
        <translation>&amp;Máquina:</translation>
    </message>
    <message>
        <source>M&amp;emory size (MB):</source>
        <translation>Tamanho da m&amp;emória (MB):</translation>
    </message>
    <message>
        <source>&amp;Sound card:</source>
        <translation>Placa de &amp;som:</translation>
    </message>
    <message>
        <source>CPU co&amp;re:</source>
        <extracomment>how DOSBox emulates the CPU</extracomment>
        <translation>&amp;Núcleo da CPU:</translation>
    </message>
    <message>
        <source>DOSBox Options</source>
        <translation>Opções do DOSBox</translation>
    </message>
    <message>
        <source>E&amp;ngine:</source>
        <extracomment>the program that runs the entry: DOSBox or ScummVM</extracomment>
        <translation>Mo&amp;tor:</translation>
    </message>
    <message>
        <source>the DOSBox of Settings</source>
        <extracomment>shown in the empty field: the DOSBox chosen in the Settings dialog is used</extracomment>
        <translation>o DOSBox das Configurações</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>&amp;Program File...</source>
        <translation>&amp;Arquivo de programa...</translation>
    </message>
    <message>
        <source>&amp;Folder...</source>
        <translation>&amp;Pasta...</translation>
    </message>
    <message>
        <source>&amp;DOSBox:</source>
        <translation>&amp;DOSBox:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Adicionar...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>a button: moves the chosen image up the list</extracomment>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>a button: moves the chosen image down the list</extracomment>
        <translation>Descer</translation>
    </message>
    <message>
        <source>&amp;CD images:</source>
        <translation>Imagens de &amp;CD:</translation>
    </message>
    <message>
        <source>F&amp;loppy images:</source>
        <translation>Imagens de dis&amp;quete:</translation>
    </message>
    <message>
        <source>DOSBox 0.74 takes one floppy image only: it gets the first.</source>
        <translation>O DOSBox 0.74 aceita só uma imagem de disquete: ele usa a primeira.</translation>
    </message>
    <message>
        <source>the program&apos;s own folder</source>
        <extracomment>shown in the empty field: the folder the program file is in</extracomment>
        <translation>a própria pasta do programa</translation>
    </message>
    <message>
        <source>Program &amp;folder:</source>
        <translation>&amp;Pasta do programa:</translation>
    </message>
    <message>
        <source>for example SET BLASTER=A220 I7 D1</source>
        <extracomment>shown in the empty field; the DOS command after &quot;for example&quot; stays as it is</extracomment>
        <translation>por exemplo, SET BLASTER=A220 I7 D1</translation>
    </message>
    <message>
        <source>S&amp;tart lines:</source>
        <extracomment>the DOS commands run before the program</extracomment>
        <translation>Comandos &amp;iniciais:</translation>
    </message>
    <message>
        <source>An empty field means: as in DOSBox&apos;s own configuration.</source>
        <translation>Um campo vazio significa: como na configuração do próprio DOSBox.</translation>
    </message>
    <message>
        <source>Open Options File</source>
        <translation>Abrir arquivo de opções</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Abrir pasta de capturas de tela</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Select the folder that becomes the program&apos;s drive</source>
        <translation>Selecione a pasta que será a unidade do programa</translation>
    </message>
    <message>
        <source>CD Images (*.iso *.cue)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Imagens de CD (*.iso *.cue)</translation>
    </message>
    <message>
        <source>Floppy Images (*.img *.ima *.vfd *.flp)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Imagens de disquete (*.img *.ima *.vfd *.flp)</translation>
    </message>
    <message>
        <source>This entry has no options file yet: press OK to save its options first.</source>
        <translation>Este item ainda não tem arquivo de opções: clique em OK para salvar as opções primeiro.</translation>
    </message>
    <message>
        <source>This entry has no screenshots yet: the folder is made at its first run with options.</source>
        <translation>Este item ainda não tem capturas de tela: a pasta é criada na primeira execução com opções.</translation>
    </message>
    <message>
        <source>The DOSBox of Settings: %1</source>
        <translation>O DOSBox das Configurações: %1</translation>
    </message>
    <message>
        <source>The DOSBox of Settings</source>
        <translation>O DOSBox das Configurações</translation>
    </message>
    <message>
        <source>No DOSBox at this path</source>
        <translation>Nenhum DOSBox neste caminho</translation>
    </message>
    <message>
        <source>An empty field means: ScummVM&apos;s own choice.</source>
        <translation>Um campo vazio significa: a escolha do próprio ScummVM.</translation>
    </message>
    <message>
        <source>ScummVM Options</source>
        <translation>Opções do ScummVM</translation>
    </message>
    <message>
        <source>ScummVM Options - %1</source>
        <extracomment>the window&apos;s title; %1 is the entry&apos;s name</extracomment>
        <translation>Opções do ScummVM - %1</translation>
    </message>
    <message>
        <source>DOSBox Options - %1</source>
        <translation>Opções do DOSBox - %1</translation>
    </message>
    <message>
        <source>as ScummVM&apos;s --detect names it, for example sky</source>
        <extracomment>shown in the empty field; &quot;--detect&quot; and &quot;sky&quot; stay as they are</extracomment>
        <translation>como o --detect do ScummVM o identifica, por exemplo sky</translation>
    </message>
    <message>
        <source>&amp;Game id:</source>
        <extracomment>ScummVM&apos;s short name of a game</extracomment>
        <translation>ID do &amp;jogo:</translation>
    </message>
    <message>
        <source>en: English</source>
        <extracomment>a game&apos;s language in ScummVM: its code before the colon stays as it is</extracomment>
        <translation>en: Inglês</translation>
    </message>
    <message>
        <source>gb: English (Great Britain)</source>
        <translation>gb: Inglês (Grã-Bretanha)</translation>
    </message>
    <message>
        <source>us: English (US)</source>
        <translation>us: Inglês (EUA)</translation>
    </message>
    <message>
        <source>de: German</source>
        <translation>de: Alemão</translation>
    </message>
    <message>
        <source>fr: French</source>
        <translation>fr: Francês</translation>
    </message>
    <message>
        <source>it: Italian</source>
        <translation>it: Italiano</translation>
    </message>
    <message>
        <source>es: Spanish</source>
        <translation>es: Espanhol</translation>
    </message>
    <message>
        <source>nl: Dutch</source>
        <translation>nl: Holandês</translation>
    </message>
    <message>
        <source>pt: Portuguese</source>
        <translation>pt: Português</translation>
    </message>
    <message>
        <source>br: Portuguese (Brazil)</source>
        <translation>br: Português (Brasil)</translation>
    </message>
    <message>
        <source>se: Swedish</source>
        <translation>se: Sueco</translation>
    </message>
    <message>
        <source>da: Danish</source>
        <translation>da: Dinamarquês</translation>
    </message>
    <message>
        <source>fi: Finnish</source>
        <translation>fi: Finlandês</translation>
    </message>
    <message>
        <source>nb: Norwegian</source>
        <translation>nb: Norueguês</translation>
    </message>
    <message>
        <source>pl: Polish</source>
        <translation>pl: Polonês</translation>
    </message>
    <message>
        <source>cs: Czech</source>
        <translation>cs: Tcheco</translation>
    </message>
    <message>
        <source>hu: Hungarian</source>
        <translation>hu: Húngaro</translation>
    </message>
    <message>
        <source>ru: Russian</source>
        <translation>ru: Russo</translation>
    </message>
    <message>
        <source>el: Greek</source>
        <translation>el: Grego</translation>
    </message>
    <message>
        <source>he: Hebrew</source>
        <translation>he: Hebraico</translation>
    </message>
    <message>
        <source>ja: Japanese</source>
        <translation>ja: Japonês</translation>
    </message>
    <message>
        <source>ko: Korean</source>
        <translation>ko: Coreano</translation>
    </message>
    <message>
        <source>zh: Chinese</source>
        <translation>zh: Chinês</translation>
    </message>
    <message>
        <source>the game&apos;s language, for a game that comes in several</source>
        <translation>o idioma do jogo, para um jogo disponível em vários</translation>
    </message>
    <message>
        <source>L&amp;anguage:</source>
        <extracomment>the game&apos;s language (not the window&apos;s)</extracomment>
        <translation>Idi&amp;oma:</translation>
    </message>
    <message>
        <source>Gra&amp;phics mode:</source>
        <translation>Modo &amp;gráfico:</translation>
    </message>
    <message>
        <source>Show s&amp;ubtitles</source>
        <translation>E&amp;xibir legendas</translation>
    </message>
    <message>
        <source>Please type the game id, as ScummVM&apos;s --detect names the game.</source>
        <extracomment>&quot;--detect&quot; stays as it is</extracomment>
        <translation>Digite o ID do jogo, como o --detect do ScummVM o identifica.</translation>
    </message>
    <message>
        <source>ScummVM cannot take this game id: %1</source>
        <translation>O ScummVM não aceita este ID de jogo: %1</translation>
    </message>
    <message>
        <source>ScummVM cannot take this setting: %1</source>
        <translation>O ScummVM não aceita esta configuração: %1</translation>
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
        <translation>Nunca jogado</translation>
    </message>
    <message>
        <source>Played once</source>
        <translation>Jogado uma vez</translation>
    </message>
    <message>
        <source>Played once, last on %1</source>
        <extracomment>%1 is the date and time of the last start</extracomment>
        <translation>Jogado uma vez, em %1</translation>
    </message>
    <message numerus="yes">
        <source>Played %n times</source>
        <translation>
            <numerusform>Jogado %n vez</numerusform>
            <numerusform>Jogado %n vezes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Played %n times, last on %1</source>
        <extracomment>%1 is the date and time of the last start</extracomment>
        <translation>
            <numerusform>Jogado %n vez, a última em %1</numerusform>
            <numerusform>Jogado %n vezes, a última em %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, at least %2 in all</source>
        <extracomment>%1 says how often (and when last) the game was played, %2 the least time played in all</extracomment>
        <translation>%1, no mínimo %2 no total</translation>
    </message>
    <message>
        <source>%1, %2 in all</source>
        <extracomment>%1 says how often (and when last) the game was played, %2 the time played in all</extracomment>
        <translation>%1, %2 no total</translation>
    </message>
    <message>
        <source>Game Info</source>
        <translation>Informações do jogo</translation>
    </message>
    <message>
        <source>&amp;Genre:</source>
        <translation>&amp;Gênero:</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;Ano:</translation>
    </message>
    <message>
        <source>&amp;Developer:</source>
        <extracomment>the company or person who made the game</extracomment>
        <translation>&amp;Desenvolvedor:</translation>
    </message>
    <message>
        <source>&amp;Publisher:</source>
        <translation>D&amp;istribuidora:</translation>
    </message>
    <message>
        <source>&amp;Series:</source>
        <extracomment>the series of games this one belongs to</extracomment>
        <translation>&amp;Série:</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>no rating given</extracomment>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>&amp;Rating:</source>
        <extracomment>the user&apos;s rating of the game, 1 to 5 stars</extracomment>
        <translation>A&amp;valiação:</translation>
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
        <translation>&amp;Histórico de partidas:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Game Info - %1</source>
        <extracomment>the window&apos;s title; %1 is the entry&apos;s name</extracomment>
        <translation>Informações do jogo - %1</translation>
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
        <translation>Importação cancelada.</translation>
    </message>
    <message>
        <source>Only the archives are installed; drop the other files on their own.</source>
        <translation>Somente os arquivos compactados são instalados; solte os outros arquivos separadamente.</translation>
    </message>
    <message>
        <source>Only DOS programs (.exe, .com, .bat) and archives (.zip, .7z, .rar, .lha) can be added.</source>
        <translation>Somente programas DOS (.exe, .com, .bat) e arquivos compactados (.zip, .7z, .rar, .lha) podem ser adicionados.</translation>
    </message>
    <message>
        <source>Choose the folder to import DOS programs from:</source>
        <translation>Escolha a pasta da qual importar programas DOS:</translation>
    </message>
    <message>
        <source>Archives (*.zip *.7z *.rar *.lha *.lzh *.arj *.tar *.tar.gz *.tgz *.tar.bz2 *.tar.xz);;All files (*)</source>
        <extracomment>A file dialog&apos;s filters: only the words are translated, the patterns in brackets and &quot;;;&quot; stay.</extracomment>
        <translation>Arquivos compactados (*.zip *.7z *.rar *.lha *.lzh *.arj *.tar *.tar.gz *.tgz *.tar.bz2 *.tar.xz);;Todos os arquivos (*)</translation>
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
            <numerusform>%n programa encontrado. Marque os que deseja adicionar; clique duas vezes em um nome ou programa para alterá-lo.</numerusform>
            <numerusform>%n programas encontrados. Marque os que deseja adicionar; clique duas vezes em um nome ou programa para alterá-lo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n programs found. Tick the ones to add; double-click a name or a program to change it.</source>
        <translation>
            <numerusform>%n programa encontrado. Marque os que deseja adicionar; clique duas vezes em um nome ou programa para alterá-lo.</numerusform>
            <numerusform>%n programas encontrados. Marque os que deseja adicionar; clique duas vezes em um nome ou programa para alterá-lo.</numerusform>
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
        <translation>Programa</translation>
    </message>
    <message>
        <source>Folder</source>
        <extracomment>a column header: the folder the program was found in</extracomment>
        <translation>Pasta</translation>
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
        <translation>Jogo GOG</translation>
    </message>
    <message>
        <source>GOG tool</source>
        <extracomment>a tool that comes with a GOG game (a set-up program, an editor)</extracomment>
        <translation>Ferramenta GOG</translation>
    </message>
    <message>
        <source>Archive</source>
        <extracomment>an archive to unpack</extracomment>
        <translation>Arquivo compactado</translation>
    </message>
    <message>
        <source>Unpacked into the games folder; then the programs found in it are offered</source>
        <translation>Descompactado na pasta de jogos; depois, os programas encontrados nele são oferecidos</translation>
    </message>
    <message>
        <source>Runs with the DOSBox settings and start lines of its GOG folder</source>
        <translation>Executa com as configurações do DOSBox e os comandos iniciais da sua pasta GOG</translation>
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
        <translation>o programa escolhido</translation>
    </message>
    <message>
        <source>from the GOG game&apos;s info file</source>
        <translation>do arquivo de informações do jogo GOG</translation>
    </message>
    <message>
        <source>the game&apos;s own start file</source>
        <extracomment>a batch file at the top of the game&apos;s folder that starts one of its programs</extracomment>
        <translation>o arquivo de início do próprio jogo</translation>
    </message>
    <message>
        <source>the only program</source>
        <translation>o único programa</translation>
    </message>
    <message>
        <source>named like its folder</source>
        <translation>com o mesmo nome da pasta</translation>
    </message>
    <message>
        <source>its main data file, for ScummVM</source>
        <translation>o arquivo de dados principal, para o ScummVM</translation>
    </message>
    <message>
        <source>an archive to install</source>
        <translation>um arquivo compactado a instalar</translation>
    </message>
    <message>
        <source>the largest .EXE</source>
        <extracomment>the program was the largest file of its kind in the folder; &quot;.EXE&quot; and &quot;.COM&quot; stay as they are</extracomment>
        <translation>o maior .EXE</translation>
    </message>
    <message>
        <source>the largest .COM, no .EXE</source>
        <translation>o maior .COM, sem .EXE</translation>
    </message>
    <message>
        <source>the largest batch file</source>
        <translation>o maior arquivo em lotes</translation>
    </message>
    <message>
        <source>Runs in ScummVM as %1 (%2); double-click to run it in DOSBox</source>
        <extracomment>%1 is ScummVM&apos;s short name of the game, %2 ScummVM&apos;s description of it</extracomment>
        <translation>Executa no ScummVM como %1 (%2); clique duas vezes para executar no DOSBox</translation>
    </message>
    <message>
        <source>Runs in DOSBox; ScummVM knows it as %1 (double-click to choose)</source>
        <extracomment>%1 is ScummVM&apos;s short name of the game</extracomment>
        <translation>Executa no DOSBox; o ScummVM o conhece como %1 (clique duas vezes para escolher)</translation>
    </message>
</context>
<context>
    <name>LibraryColumns</name>
    <message>
        <source>Genre</source>
        <translation>Gênero</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>A column title: the year a game came out.</extracomment>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Desenvolvedor</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Distribuidora</translation>
    </message>
    <message>
        <source>Series</source>
        <extracomment>A column title: the series of games a game belongs to.</extracomment>
        <translation>Série</translation>
    </message>
    <message>
        <source>Rating</source>
        <extracomment>A column title: the user&apos;s rating of a game, 1 to 5.</extracomment>
        <translation>Avaliação</translation>
    </message>
    <message>
        <source>Favourite</source>
        <extracomment>A column title: &quot;Yes&quot; where a game is one of the user&apos;s favourites.</extracomment>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>Times Played</source>
        <extracomment>A column title: how many times a game was played.</extracomment>
        <translation>Vezes jogado</translation>
    </message>
    <message>
        <source>Last Played</source>
        <extracomment>A column title: the date and time a game was last played.</extracomment>
        <translation>Última partida</translation>
    </message>
    <message>
        <source>Play Time</source>
        <extracomment>A column title: how long a game was played in all, hours and minutes.</extracomment>
        <translation>Tempo de jogo</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>The Favourite column of a game that is one of the user&apos;s favourites.</extracomment>
        <translation>Sim</translation>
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
        <translation>opções do DOSBox</translation>
    </message>
    <message>
        <source>game details</source>
        <translation>detalhes do jogo</translation>
    </message>
    <message>
        <source>play history</source>
        <translation>histórico de partidas</translation>
    </message>
    <message>
        <source>cover</source>
        <extracomment>a picture of the game&apos;s box</extracomment>
        <translation>capa</translation>
    </message>
    <message>
        <source>screenshot</source>
        <translation>captura de tela</translation>
    </message>
    <message numerus="yes">
        <source>%n game imported from %1.</source>
        <extracomment>%1 is the other launcher&apos;s name</extracomment>
        <translation>
            <numerusform>%n jogo importado de %1.</numerusform>
            <numerusform>%n jogos importados de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games imported from %1.</source>
        <extracomment>%1 is the other launcher&apos;s name</extracomment>
        <translation>
            <numerusform>%n jogo importado de %1.</numerusform>
            <numerusform>%n jogos importados de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n game imported from %1. Stopped: %2 not imported.</source>
        <extracomment>the import was stopped: %1 is the other launcher&apos;s name, %2 how many games were not imported</extracomment>
        <translation>
            <numerusform>%n jogo importado de %1. Interrompido; não importados: %2.</numerusform>
            <numerusform>%n jogos importados de %1. Interrompido; não importados: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games imported from %1. Stopped: %2 not imported.</source>
        <extracomment>the import was stopped: %1 is the other launcher&apos;s name, %2 how many games were not imported</extracomment>
        <translation>
            <numerusform>%n jogo importado de %1. Interrompido; não importados: %2.</numerusform>
            <numerusform>%n jogos importados de %1. Interrompido; não importados: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the games&apos; options, details and pictures...</source>
        <translation>Gravando as opções, os detalhes e as imagens dos jogos...</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>a button: stops the import after the game being written</extracomment>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Import Library</source>
        <translation>Importar biblioteca</translation>
    </message>
    <message>
        <source>Some of what the games bring could not be saved:
%1</source>
        <translation>Não foi possível salvar parte do que os jogos incluem:
%1</translation>
    </message>
</context>
<context>
    <name>LibraryPage</name>
    <message>
        <source>options</source>
        <extracomment>what a game brings (the Brings column): its DOSBox options</extracomment>
        <translation>opções</translation>
    </message>
    <message>
        <source>images</source>
        <extracomment>what a game brings: CD or floppy images</extracomment>
        <translation>imagens</translation>
    </message>
    <message>
        <source>cover</source>
        <extracomment>what a game brings: a picture of its box</extracomment>
        <translation>capa</translation>
    </message>
    <message numerus="yes">
        <source>%n screenshot</source>
        <translation>
            <numerusform>%n captura de tela</numerusform>
            <numerusform>%n capturas de tela</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n screenshots</source>
        <translation>
            <numerusform>%n captura de tela</numerusform>
            <numerusform>%n capturas de tela</numerusform>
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
        <translation>detalhes</translation>
    </message>
    <message>
        <source>plays</source>
        <extracomment>what a game brings: how often and how long it was played</extracomment>
        <translation>partidas</translation>
    </message>
    <message>
        <source>Library &amp;folder:</source>
        <translation>Pasta da &amp;biblioteca:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Procurar...</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <extracomment>a button: read the library in the folder</extracomment>
        <translation>&amp;Ler</translation>
    </message>
    <message>
        <source>Reading the library...</source>
        <translation>Lendo a biblioteca...</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Games:</source>
        <translation>&amp;Jogos:</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>a column header: the game&apos;s name</extracomment>
        <translation>Nome</translation>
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
        <translation>Inclui</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>a column header: a note on the game (already in the catalog)</extracomment>
        <translation>Observação</translation>
    </message>
    <message>
        <source>&amp;Not brought over:</source>
        <translation>O que &amp;não foi importado:</translation>
    </message>
    <message>
        <source>Choose the library&apos;s folder, then Read.</source>
        <translation>Escolha a pasta da biblioteca e clique em Ler.</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Choose the folder of the %1 library:</source>
        <extracomment>%1 is the name of the other launcher, as in the dialog&apos;s list</extracomment>
        <translation>Escolha a pasta da biblioteca do %1:</translation>
    </message>
    <message>
        <source>The library could not be read: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Não foi possível ler a biblioteca: %1</translation>
    </message>
    <message>
        <source>The library could not be read.</source>
        <translation>Não foi possível ler a biblioteca.</translation>
    </message>
    <message>
        <source>Reading cancelled.</source>
        <translation>Leitura cancelada.</translation>
    </message>
    <message>
        <source>(current group)</source>
        <extracomment>the Group column of a game with no group: it goes into the group shown in the window</extracomment>
        <translation>(grupo atual)</translation>
    </message>
    <message>
        <source>already in the catalog</source>
        <translation>já está no catálogo</translation>
    </message>
    <message numerus="yes">
        <source>%n game found</source>
        <translation>
            <numerusform>%n jogo encontrado</numerusform>
            <numerusform>%n jogos encontrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games found</source>
        <translation>
            <numerusform>%n jogo encontrado</numerusform>
            <numerusform>%n jogos encontrados</numerusform>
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
            <numerusform>%n já no catálogo</numerusform>
            <numerusform>%n já no catálogo</numerusform>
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
        <translation>&amp;Adicionar novo item...</translation>
    </message>
    <message>
        <source>Add New Entry</source>
        <translation>Adicionar novo item</translation>
    </message>
    <message>
        <source>Add a new application entry</source>
        <translation>Adiciona um novo item ao catálogo</translation>
    </message>
    <message>
        <source>&amp;Edit Entry...</source>
        <translation>&amp;Editar item...</translation>
    </message>
    <message>
        <source>Edit Entry</source>
        <translation>Editar item</translation>
    </message>
    <message>
        <source>Edit the application entry</source>
        <translation>Edita o item selecionado</translation>
    </message>
    <message>
        <source>&amp;Delete Entry</source>
        <translation>E&amp;xcluir item</translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Excluir item</translation>
    </message>
    <message>
        <source>Delete the application entry</source>
        <translation>Exclui o item selecionado</translation>
    </message>
    <message>
        <source>DOSBox &amp;Options...</source>
        <translation>&amp;Opções do DOSBox...</translation>
    </message>
    <message>
        <source>DOSBox Options</source>
        <translation>Opções do DOSBox</translation>
    </message>
    <message>
        <source>Set the DOSBox options of the application entry</source>
        <translation>Define as opções do DOSBox do item selecionado</translation>
    </message>
    <message>
        <source>Game &amp;Info...</source>
        <translation>&amp;Informações do jogo...</translation>
    </message>
    <message>
        <source>Game Info</source>
        <translation>Informações do jogo</translation>
    </message>
    <message>
        <source>Edit the genre, year, rating and notes of the application entry</source>
        <translation>Edita o gênero, o ano, a avaliação e as notas do item selecionado</translation>
    </message>
    <message>
        <source>Sa&amp;ved Games...</source>
        <translation>&amp;Jogos salvos...</translation>
    </message>
    <message>
        <source>Saved Games</source>
        <translation>Jogos salvos</translation>
    </message>
    <message>
        <source>Show the snapshots of the saved games of the application entry</source>
        <translation>Mostra os instantâneos dos jogos salvos do item selecionado</translation>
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
        <translation>Marca o item selecionado como favorito ou remove a marca</translation>
    </message>
    <message>
        <source>&amp;Run Application</source>
        <extracomment>The command that starts the selected program (a verb).</extracomment>
        <translation>Executa&amp;r aplicativo</translation>
    </message>
    <message>
        <source>Run Application</source>
        <translation>Executar aplicativo</translation>
    </message>
    <message>
        <source>Run the selected application</source>
        <translation>Executa o aplicativo selecionado</translation>
    </message>
    <message>
        <source>Lar&amp;ge Icons</source>
        <extracomment>A view style of the list of programs.</extracomment>
        <translation>Ícones &amp;grandes</translation>
    </message>
    <message>
        <source>Large Icons</source>
        <translation>Ícones grandes</translation>
    </message>
    <message>
        <source>Use large icons for the applications list</source>
        <translation>Usa ícones grandes na lista de aplicativos</translation>
    </message>
    <message>
        <source>S&amp;mall Icons</source>
        <extracomment>A view style of the list of programs.</extracomment>
        <translation>Ícones &amp;pequenos</translation>
    </message>
    <message>
        <source>Small Icons</source>
        <translation>Ícones pequenos</translation>
    </message>
    <message>
        <source>Use small icons for the applications list</source>
        <translation>Usa ícones pequenos na lista de aplicativos</translation>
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
        <translation>Mostra os aplicativos em uma lista</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <extracomment>A view style of the list of programs: a table with a column for each detail.</extracomment>
        <translation>&amp;Detalhes</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Show detailed information about applications</source>
        <translation>Mostra informações detalhadas sobre os aplicativos</translation>
    </message>
    <message>
        <source>Edit &amp;Group Name...</source>
        <translation>&amp;Renomear grupo...</translation>
    </message>
    <message>
        <source>Edit Group Name</source>
        <translation>Renomear grupo</translation>
    </message>
    <message>
        <source>Edit the name of the current group</source>
        <translation>Renomeia o grupo atual</translation>
    </message>
    <message>
        <source>Dele&amp;te Group</source>
        <translation>Excl&amp;uir grupo</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Excluir grupo</translation>
    </message>
    <message>
        <source>Delete the current group completely with all of its items</source>
        <translation>Exclui o grupo atual por completo, com todos os seus itens</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Configurações...</translation>
    </message>
    <message>
        <source>Define the program settings</source>
        <translation>Define as configurações do programa</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation>Encerra o aplicativo</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <extracomment>View menu: shows or hides the tool bar (a check mark).</extracomment>
        <translation>&amp;Barra de ferramentas</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Mostra ou oculta a barra de ferramentas</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <extracomment>View menu: shows or hides the status bar (a check mark).</extracomment>
        <translation>Barra de &amp;status</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Mostra ou oculta a barra de status</translation>
    </message>
    <message>
        <source>&amp;Pictures</source>
        <extracomment>View menu: shows or hides the pane of the selected entry&apos;s cover and screenshots (a check mark).</extracomment>
        <translation>&amp;Imagens</translation>
    </message>
    <message>
        <source>Show or hide the cover and screenshots of the selected entry</source>
        <translation>Mostra ou oculta a capa e as capturas de tela do item selecionado</translation>
    </message>
    <message>
        <source>&amp;Open Manual</source>
        <translation>Abrir &amp;manual</translation>
    </message>
    <message>
        <source>Open a user manual for the selected application</source>
        <translation>Abre o manual do usuário do aplicativo selecionado</translation>
    </message>
    <message>
        <source>Run DOSBox in the default state</source>
        <translation>Executa o DOSBox no estado padrão</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>Help menu: opens the user&apos;s guide.</extracomment>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>Display the table of contents for the program help</source>
        <translation>Exibe o sumário da ajuda do programa</translation>
    </message>
    <message>
        <source>&amp;Velmora Software Home Page</source>
        <extracomment>&quot;Velmora Software&quot; is the company&apos;s name.</extracomment>
        <translation>Página inicial da &amp;Velmora Software</translation>
    </message>
    <message>
        <source>Visit the company&apos;s home page</source>
        <translation>Visita a página inicial da empresa</translation>
    </message>
    <message>
        <source>&amp;Quorvane Home Page</source>
        <extracomment>&quot;Quorvane&quot; is the program&apos;s name.</extracomment>
        <translation>Página inicial do &amp;Quorvane</translation>
    </message>
    <message>
        <source>Visit the program home page</source>
        <translation>Visita a página inicial do programa</translation>
    </message>
    <message>
        <source>&amp;About Quorvane</source>
        <extracomment>&quot;Quorvane&quot; is the program&apos;s name.</extracomment>
        <translation>&amp;Sobre o Quorvane</translation>
    </message>
    <message>
        <source>Display the program information, version number, and copyright</source>
        <translation>Exibe as informações do programa, o número da versão e os direitos autorais</translation>
    </message>
    <message>
        <source>&amp;Hide Toolbar</source>
        <translation>&amp;Ocultar barra de ferramentas</translation>
    </message>
    <message>
        <source>Hide the toolbar</source>
        <translation>Oculta a barra de ferramentas</translation>
    </message>
    <message>
        <source>&amp;Filter Entries</source>
        <extracomment>Shows only the entries that hold a text typed in the filter field.</extracomment>
        <translation>&amp;Filtrar itens</translation>
    </message>
    <message>
        <source>Filter Entries</source>
        <translation>Filtrar itens</translation>
    </message>
    <message>
        <source>Show the entries of all groups that contain a text</source>
        <translation>Mostra os itens de todos os grupos que contêm um texto</translation>
    </message>
    <message>
        <source>&amp;Import Folder...</source>
        <translation>&amp;Importar pasta...</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Importar pasta</translation>
    </message>
    <message>
        <source>Add the DOS programs found in a folder and its subfolders</source>
        <translation>Adiciona os programas DOS encontrados em uma pasta e em suas subpastas</translation>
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
        <translation>Adiciona os jogos da biblioteca de outro inicializador, com suas configurações, detalhes e imagens</translation>
    </message>
    <message>
        <source>Install from &amp;Archive...</source>
        <translation>Instalar de arquivo &amp;compactado...</translation>
    </message>
    <message>
        <source>Install from Archive</source>
        <translation>Instalar de arquivo compactado</translation>
    </message>
    <message>
        <source>Unpack games that come as archives (ZIP, 7z, RAR, LHA) into the games folder and add their programs</source>
        <translation>Descompacta na pasta de jogos os jogos que vêm em arquivos compactados (ZIP, 7z, RAR, LHA) e adiciona seus programas</translation>
    </message>
    <message>
        <source>Find &amp;Missing Programs...</source>
        <translation>Localizar programas &amp;ausentes...</translation>
    </message>
    <message>
        <source>Find Missing Programs</source>
        <translation>Localizar programas ausentes</translation>
    </message>
    <message>
        <source>Find the programs of a catalog made on another machine by pointing one of them to its place here</source>
        <translation>Localiza os programas de um catálogo criado em outra máquina a partir do local de um deles nesta máquina</translation>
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
        <translation>Mostra os itens favoritos de todos os grupos (is:favourite)</translation>
    </message>
    <message>
        <source>Recently Pla&amp;yed</source>
        <extracomment>The filter field&apos;s menu: shows the entries that were played, the last played first.</extracomment>
        <translation>&amp;Jogados recentemente</translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation>Jogados recentemente</translation>
    </message>
    <message>
        <source>Show the entries of all groups that were played (is:played)</source>
        <extracomment>&quot;is:played&quot; is what the filter field is given: keep it as it is.</extracomment>
        <translation>Mostra os itens de todos os grupos que já foram jogados (is:played)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>The menu bar&apos;s menu of the view styles, bars and panes.</extracomment>
        <translation>Ex&amp;ibir</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <extracomment>The menu bar&apos;s menu of the commands that start programs.</extracomment>
        <translation>Exe&amp;cutar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The catalog file does not hold every change made in this window yet.</source>
        <translation>O arquivo do catálogo ainda não contém todas as alterações feitas nesta janela.</translation>
    </message>
    <message>
        <source>Catalog reloaded: changed on disk.</source>
        <translation>Catálogo recarregado: foi alterado no disco.</translation>
    </message>
    <message>
        <source>The catalog file was changed on disk but does not read whole; it is left as it is until it does.</source>
        <translation>O arquivo do catálogo foi alterado no disco, mas não pode ser lido por inteiro; ele fica como está até que possa ser lido.</translation>
    </message>
    <message>
        <source>The catalog could not be saved: %1. Your changes are kept in this window and will be saved when it becomes possible.</source>
        <translation>Não foi possível salvar o catálogo: %1. Suas alterações ficam guardadas nesta janela e serão salvas assim que for possível.</translation>
    </message>
    <message>
        <source>Changes not saved</source>
        <translation>Alterações não salvas</translation>
    </message>
</context>
<context>
    <name>MissingPrograms</name>
    <message>
        <source>The places of this machine&apos;s folders could not be written to &quot;%1&quot;: %2.</source>
        <translation>Não foi possível gravar os locais das pastas desta máquina em &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Every program of the catalog is where its entry says.</source>
        <translation>Todos os programas do catálogo estão onde seus itens indicam.</translation>
    </message>
</context>
<context>
    <name>MissingProgramsDialog</name>
    <message>
        <source>Find Missing Programs</source>
        <translation>Localizar programas ausentes</translation>
    </message>
    <message>
        <source>These entries&apos; programs are not where the catalog says. Point one of them to its place on this machine: the others in the same folders are found by the same change.</source>
        <translation>Os programas destes itens não estão onde o catálogo indica. Indique o local de um deles nesta máquina: os outros das mesmas pastas são encontrados pela mesma mudança.</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column titles: the entry&apos;s name, its program as the catalog says, the program found on this machine.</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Found Here</source>
        <translation>Encontrado aqui</translation>
    </message>
    <message>
        <source>&amp;Point to Its Place...</source>
        <translation>&amp;Indicar o local...</translation>
    </message>
    <message>
        <source>&amp;Rewrite Paths</source>
        <translation>&amp;Reescrever caminhos</translation>
    </message>
    <message>
        <source>&amp;Keep for This Machine</source>
        <translation>&amp;Manter nesta máquina</translation>
    </message>
    <message>
        <source>Write the programs&apos; places here into the catalog</source>
        <translation>Grava no catálogo os locais dos programas nesta máquina</translation>
    </message>
    <message>
        <source>Keep the change in this machine&apos;s own file, so that a catalog shared with another machine works on both</source>
        <translation>Guarda a mudança no arquivo próprio desta máquina, para que um catálogo compartilhado com outra máquina funcione nas duas</translation>
    </message>
    <message>
        <source>DOS Programs (*.exe *.com *.bat *.EXE *.COM *.BAT);;All Files (*)</source>
        <extracomment>A file dialog&apos;s filters: only the words are translated, the patterns in brackets and &quot;;;&quot; stay.</extracomment>
        <translation>Programas DOS (*.exe *.com *.bat *.EXE *.COM *.BAT);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not another place of &quot;%2&quot;: the file names differ.</source>
        <translation>&quot;%1&quot; não é outro local de &quot;%2&quot;: os nomes de arquivo são diferentes.</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is &quot;%2&quot; here: %3 of %n missing programs are found.</source>
        <extracomment>%1 is a folder as the catalog names it, %2 the same folder on this machine.</extracomment>
        <translation>
            <numerusform>&quot;%1&quot; aqui é &quot;%2&quot;: %3 de %n programa ausente foi encontrado.</numerusform>
            <numerusform>&quot;%1&quot; aqui é &quot;%2&quot;: %3 de %n programas ausentes foram encontrados.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PicturesPane</name>
    <message>
        <source>No pictures for this entry.

Drop a picture here or choose Set Cover... to give it a cover. Screenshots taken in DOSBox (Ctrl+F5) show here.</source>
        <extracomment>&quot;Set Cover...&quot; is the button under this text.</extracomment>
        <translation>Nenhuma imagem para este item.

Solte uma imagem aqui ou escolha Definir capa... para lhe dar uma capa. As capturas de tela feitas no DOSBox (Ctrl+F5) aparecem aqui.</translation>
    </message>
    <message>
        <source>Set Cover...</source>
        <translation>Definir capa...</translation>
    </message>
    <message>
        <source>Choose a picture as the cover of the selected entry</source>
        <translation>Escolhe uma imagem como capa do item selecionado</translation>
    </message>
    <message>
        <source>Cover</source>
        <extracomment>The caption of the entry&apos;s cover picture among its screenshots.</extracomment>
        <translation>Capa</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture Quorvane can show.</source>
        <translation>&quot;%1&quot; não é uma imagem que o Quorvane consiga exibir.</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.PNG *.JPG *.JPEG *.BMP *.GIF);;All Files (*)</source>
        <extracomment>A file dialog&apos;s filters: only the words are translated, the patterns in brackets and &quot;;;&quot; stay.</extracomment>
        <translation>Imagens (*.png *.jpg *.jpeg *.bmp *.gif *.PNG *.JPG *.JPEG *.BMP *.GIF);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Played once, last %1</source>
        <extracomment>Under the pictures: how often the entry was played; %1 is the date and time of the last play.</extracomment>
        <translation>Jogado uma vez, em %1</translation>
    </message>
    <message numerus="yes">
        <source>Played %n times, last %1</source>
        <translation>
            <numerusform>Jogado %n vez, a última em %1</numerusform>
            <numerusform>Jogado %n vezes, a última em %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayRecorder</name>
    <message>
        <source>A game is running.</source>
        <extracomment>The status bar while a game runs that was started before this window (its name unknown).</extracomment>
        <translation>Um jogo está em execução.</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <extracomment>The status bar while a game runs: %1 is its name.</extracomment>
        <translation>%1 está em execução.</translation>
    </message>
    <message numerus="yes">
        <source>%n games are running.</source>
        <translation>
            <numerusform>%n jogo em execução.</numerusform>
            <numerusform>%n jogos em execução.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Processes</name>
    <message>
        <source>The program could not be started</source>
        <translation>Não foi possível iniciar o programa</translation>
    </message>
    <message>
        <source>Timed out: the program did not end within %1 seconds and was stopped</source>
        <extracomment>%1 is a number of seconds (&quot;1.5&quot;).</extracomment>
        <translation>Tempo esgotado: o programa não terminou em %1 segundos e foi interrompido</translation>
    </message>
</context>
<context>
    <name>ProgramImport</name>
    <message>
        <source>Looking for DOS programs...</source>
        <translation>Procurando programas DOS...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Importar pasta</translation>
    </message>
    <message numerus="yes">
        <source>Looking for DOS programs...
%1 folders, %n programs found</source>
        <extracomment>%1 is the number of folders searched so far, %n the number of programs found in them</extracomment>
        <translation>
            <numerusform>Procurando programas DOS...
%1 pastas, %n programa encontrado</numerusform>
            <numerusform>Procurando programas DOS...
%1 pastas, %n programas encontrados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramScanJob</name>
    <message>
        <source>The search for DOS programs failed: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>A busca por programas DOS falhou: %1</translation>
    </message>
    <message>
        <source>The search for DOS programs failed.</source>
        <translation>A busca por programas DOS falhou.</translation>
    </message>
</context>
<context>
    <name>SavedGames</name>
    <message>
        <source>The saved games of %1 could not be kept: %2</source>
        <translation>Não foi possível guardar os jogos salvos de %1: %2</translation>
    </message>
    <message>
        <source>Old saved games of %1 could not be removed: %2</source>
        <translation>Não foi possível remover jogos salvos antigos de %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Saved games of %1: %2 has more than %n files and was not kept.</source>
        <extracomment>%1 is the entry&apos;s name, %2 a folder.</extracomment>
        <translation>
            <numerusform>Jogos salvos de %1: %2 tem mais de %n arquivo e não foi guardado.</numerusform>
            <numerusform>Jogos salvos de %1: %2 tem mais de %n arquivos e não foi guardado.</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved games of %1: %2 was not kept (too large, or a name a snapshot cannot hold).</source>
        <extracomment>%1 is the entry&apos;s name, %2 a file.</extracomment>
        <translation>Jogos salvos de %1: %2 não foi guardado (grande demais, ou com um nome que um instantâneo não comporta).</translation>
    </message>
    <message>
        <source>%1 is running. Saved games can be restored once it has ended.</source>
        <translation>%1 está em execução. Os jogos salvos podem ser restaurados quando ele terminar.</translation>
    </message>
    <message>
        <source>Put the saved games of %1 back as they were then? The files they replace are kept as a snapshot of their own.</source>
        <translation>Restaurar os jogos salvos de %1 como estavam naquele momento? Os arquivos que eles substituem são guardados em um instantâneo próprio.</translation>
    </message>
    <message>
        <source>The saved games could not be restored: %1</source>
        <translation>Não foi possível restaurar os jogos salvos: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file was restored.</source>
        <translation>
            <numerusform>%n arquivo foi restaurado.</numerusform>
            <numerusform>%n arquivos foram restaurados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were restored.</source>
        <translation>
            <numerusform>%n arquivo foi restaurado.</numerusform>
            <numerusform>%n arquivos foram restaurados.</numerusform>
        </translation>
    </message>
    <message>
        <source>The files they replaced were kept as a snapshot.</source>
        <translation>Os arquivos substituídos foram guardados em um instantâneo.</translation>
    </message>
    <message numerus="yes">
        <source>%n files of folders this entry no longer mounts were left out.</source>
        <translation>
            <numerusform>%n arquivo de pastas que este item não monta mais foi deixado de fora.</numerusform>
            <numerusform>%n arquivos de pastas que este item não monta mais foram deixados de fora.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SavedGamesDialog</name>
    <message>
        <source>Saved Games</source>
        <translation>Jogos salvos</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column titles of the snapshots: when each was taken, how many files it holds and their size.</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Abrir pasta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Jogos salvos - %1</translation>
    </message>
    <message>
        <source>All saved games: %1</source>
        <extracomment>The size of every entry&apos;s saved games together (&quot;All saved games: 1.5 MB&quot;).</extracomment>
        <translation>Todos os jogos salvos: %1</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>the page of the settings that apply everywhere</extracomment>
        <translation>Geral</translation>
    </message>
    <message>
        <source>DOSBox Folder</source>
        <translation>Pasta do DOSBox</translation>
    </message>
    <message>
        <source>Folder &amp;Path:</source>
        <translation>&amp;Caminho da pasta:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Find</source>
        <extracomment>a button: look for DOSBox installations on this computer</extracomment>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>List the DOSBox installations found on this computer</source>
        <translation>Lista as instalações do DOSBox encontradas neste computador</translation>
    </message>
    <message>
        <source>Config Options</source>
        <translation>Opções de configuração</translation>
    </message>
    <message>
        <source>Mounting &amp;Drive Letter:</source>
        <translation>Letra da &amp;unidade montada:</translation>
    </message>
    <message>
        <source>Run programs directly in &amp;fullscreen mode</source>
        <translation>Executar os programas diretamente em &amp;tela cheia</translation>
    </message>
    <message>
        <source>&amp;Keep aspect ratio when in fullscreen (useful for wide screens)</source>
        <translation>&amp;Manter a proporção em tela cheia (útil em monitores widescreen)</translation>
    </message>
    <message>
        <source>&amp;Hide console</source>
        <extracomment>DOSBox&apos;s console window, the text window beside its own</extracomment>
        <translation>&amp;Ocultar o console</translation>
    </message>
    <message>
        <source>Automatically &amp;close DOSBox at ending of execution</source>
        <translation>&amp;Fechar o DOSBox automaticamente ao fim da execução</translation>
    </message>
    <message>
        <source>Saved games</source>
        <translation>Jogos salvos</translation>
    </message>
    <message>
        <source>L&amp;argest file kept:</source>
        <extracomment>the largest saved-game file a snapshot keeps, in megabytes</extracomment>
        <translation>Maior a&amp;rquivo guardado:</translation>
    </message>
    <message>
        <source> MB</source>
        <extracomment>after a number of megabytes, with its blank before it</extracomment>
        <translation> MB</translation>
    </message>
    <message>
        <source>Most files in a f&amp;older:</source>
        <translation>Má&amp;ximo de arquivos por pasta:</translation>
    </message>
    <message>
        <source>Snapshots p&amp;er entry:</source>
        <translation>Instantâneos &amp;por item:</translation>
    </message>
    <message>
        <source>Games from archives</source>
        <translation>Jogos de arquivos compactados</translation>
    </message>
    <message>
        <source>&amp;Games folder:</source>
        <translation>Pasta de &amp;jogos:</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>Procur&amp;ar...</translation>
    </message>
    <message>
        <source>Choose the folder to unpack games into:</source>
        <translation>Escolha a pasta na qual descompactar os jogos:</translation>
    </message>
    <message>
        <source>found by itself</source>
        <extracomment>shown in the empty field: the program finds ScummVM itself</extracomment>
        <translation>encontrado automaticamente</translation>
    </message>
    <message>
        <source>ScummVM progra&amp;m:</source>
        <translation>Pro&amp;grama do ScummVM:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>ScummVM found: %1</source>
        <translation>ScummVM encontrado: %1</translation>
    </message>
    <message>
        <source>No ScummVM found</source>
        <translation>Nenhum ScummVM encontrado</translation>
    </message>
    <message>
        <source>ScummVM found: %1 (ScummVM %2)</source>
        <translation>ScummVM encontrado: %1 (ScummVM %2)</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>the window&apos;s language: the one the system is set to</extracomment>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>The language changes at the next start of Quorvane.</source>
        <translation>O idioma muda na próxima vez que o Quorvane for iniciado.</translation>
    </message>
</context>
<context>
    <name>SetupOfferDialog</name>
    <message>
        <source>Set Up DOSBox</source>
        <translation>Configurar o DOSBox</translation>
    </message>
    <message>
        <source>This DOSBox was found on this computer. Use it to run your DOS programs?</source>
        <translation>Este DOSBox foi encontrado neste computador. Usá-lo para executar seus programas DOS?</translation>
    </message>
    <message>
        <source>These DOSBox programs were found on this computer. Choose the one to run your DOS programs with.</source>
        <translation>Estes programas DOSBox foram encontrados neste computador. Escolha aquele com o qual executar seus programas DOS.</translation>
    </message>
    <message>
        <source>You can change this later in Edit &gt; Settings.</source>
        <translation>Você pode alterar isso depois em Editar &gt; Configurações.</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>&amp;DOSBox:</source>
        <translation>&amp;DOSBox:</translation>
    </message>
    <message>
        <source>Also use &amp;ScummVM for the adventure games it knows</source>
        <translation>Usar também o &amp;ScummVM nos jogos de aventura que ele reconhece</translation>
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
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Agora não</translation>
    </message>
    <message>
        <source>&amp;Use These</source>
        <translation>&amp;Usar estes</translation>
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
        <translation>Informação</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmação</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Invalid file format of the database.</source>
        <translation>Formato de arquivo do banco de dados inválido.</translation>
    </message>
    <message>
        <source>Error on reading the database: %s</source>
        <translation>Erro ao ler o banco de dados: %s</translation>
    </message>
    <message>
        <source>Database was successfully updated from the version %d to %d.</source>
        <translation>O banco de dados foi atualizado com êxito da versão %d para a versão %d.</translation>
    </message>
    <message>
        <source>Error on writing the updated database: %s</source>
        <translation>Erro ao gravar o banco de dados atualizado: %s</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Entrada numérica inválida</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acesso ao arquivo negado</translation>
    </message>
    <message>
        <source>There are no entries to display</source>
        <translation>Não há itens para exibir</translation>
    </message>
    <message>
        <source>This operation cannot be undone. Are you sure you want to delete the current group with all of its items?</source>
        <translation>Esta operação não pode ser desfeita. Deseja realmente excluir o grupo atual com todos os seus itens?</translation>
    </message>
    <message>
        <source>This operation cannot be undone. Are you sure you want to delete the currently selected entry?</source>
        <translation>Esta operação não pode ser desfeita. Deseja realmente excluir o item selecionado?</translation>
    </message>
    <message>
        <source>Edit Group Name</source>
        <translation>Renomear grupo</translation>
    </message>
    <message>
        <source>Enter a new name:</source>
        <translation>Digite um novo nome:</translation>
    </message>
    <message>
        <source>Add New Entry</source>
        <translation>Adicionar novo item</translation>
    </message>
    <message>
        <source>Edit Entry</source>
        <translation>Editar item</translation>
    </message>
    <message>
        <source>File &apos;%s&apos; doesn&apos;t exist.<byte value="xd"/>
Please enter a correct full path to an executable or use the button &quot;Browse&quot; to select it.</source>
        <translation>O arquivo &apos;%s&apos; não existe.<byte value="xd"/>
Informe o caminho completo correto de um executável ou use o botão &quot;Procurar&quot; para selecioná-lo.</translation>
    </message>
    <message>
        <source>Entry with the name &apos;%s&apos; already exists. Do you want to overwrite it?</source>
        <translation>Já existe um item com o nome &apos;%s&apos;. Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>The DOSBox folder has not been specified or doesn&apos;t exist. Please set it on the panel accessible through the toolbar menu &quot;Edit&quot; -- &quot;Settings&quot;.</source>
        <translation>A pasta do DOSBox não foi especificada ou não existe. Defina-a no painel acessível pelo menu &quot;Editar&quot; -- &quot;Configurações&quot;.</translation>
    </message>
    <message>
        <source>&amp;Select DOSBox directory:</source>
        <translation>&amp;Selecione a pasta do DOSBox:</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%s&quot;. %s</source>
        <translation>Não é possível abrir o arquivo &quot;%s&quot;. %s</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%s&quot;. %s</source>
        <translation>Não é possível criar o arquivo &quot;%s&quot;. %s</translation>
    </message>
    <message>
        <source>Unable to write to %s</source>
        <translation>Não é possível gravar em %s</translation>
    </message>
    <message>
        <source>Cannot find the DOSBox&apos;s main executable. Please set the folder path on the panel accessible through the toolbar menu &quot;Edit&quot; -- &quot;Settings&quot;.</source>
        <translation>Não foi possível encontrar o executável principal do DOSBox. Defina o caminho da pasta no painel acessível pelo menu &quot;Editar&quot; -- &quot;Configurações&quot;.</translation>
    </message>
    <message>
        <source>Cannot run DOSBox to get the configuration file path.<byte value="xd"/>
Error %x: %s</source>
        <translation>Não é possível executar o DOSBox para obter o caminho do arquivo de configuração.<byte value="xd"/>
Erro %x: %s</translation>
    </message>
    <message>
        <source>Error on getting the configuration file path: DOSBox returned a nonzero code %u.</source>
        <translation>Erro ao obter o caminho do arquivo de configuração: o DOSBox retornou o código diferente de zero %u.</translation>
    </message>
    <message>
        <source>Cannot read the DOSBox&apos;s output at:<byte value="xd"/>
%s</source>
        <translation>Não é possível ler a saída do DOSBox em:<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>Cannot find the DOSBox&apos;s configuration file. Try to use the Reset Options command in the DOSBox&apos;s Start menu folder.</source>
        <translation>Não foi possível encontrar o arquivo de configuração do DOSBox. Tente usar o comando Reset Options na pasta do DOSBox no menu Iniciar.</translation>
    </message>
    <message>
        <source>The Flatpak DOSBox can read files only inside your home folder, but the run configuration is written to:<byte value="xd"/>
%s<byte value="xd"/>
Keep the catalog file &quot;apps.txt&quot; inside your home folder, or choose a DOSBox installed without Flatpak.</source>
        <translation>O DOSBox do Flatpak só pode ler arquivos dentro da sua pasta pessoal, mas a configuração de execução é gravada em:<byte value="xd"/>
%s<byte value="xd"/>
Mantenha o arquivo do catálogo &quot;apps.txt&quot; dentro da sua pasta pessoal ou escolha um DOSBox instalado sem o Flatpak.</translation>
    </message>
    <message>
        <source>(Flatpak)</source>
        <translation>(Flatpak)</translation>
    </message>
    <message>
        <source>No DOSBox in this folder</source>
        <translation>Nenhum DOSBox nesta pasta</translation>
    </message>
    <message>
        <source>Find DOSBox</source>
        <translation>Localizar DOSBox</translation>
    </message>
    <message>
        <source>Looking for DOSBox on this computer...</source>
        <translation>Procurando o DOSBox neste computador...</translation>
    </message>
    <message>
        <source>No DOSBox was found on this computer.</source>
        <translation>Nenhum DOSBox foi encontrado neste computador.</translation>
    </message>
    <message>
        <source>Cannot find the file:<byte value="xd"/>
%s</source>
        <translation>Não foi possível encontrar o arquivo:<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>Cannot find ScummVM. Please install it or choose its program on the panel accessible through the toolbar menu &quot;Edit&quot; -- &quot;Settings&quot;.</source>
        <translation>Não foi possível encontrar o ScummVM. Instale-o ou escolha o programa dele no painel acessível pelo menu &quot;Editar&quot; -- &quot;Configurações&quot;.</translation>
    </message>
    <message>
        <source>The entry&apos;s options name no ScummVM game. Please choose the game in the entry&apos;s options.</source>
        <translation>As opções do item não indicam nenhum jogo do ScummVM. Escolha o jogo nas opções do item.</translation>
    </message>
    <message>
        <source>Cannot find the game&apos;s folder:<byte value="xd"/>
%s</source>
        <translation>Não foi possível encontrar a pasta do jogo:<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>Genre, developer, publisher, year, favourite and play figures are not brought over: gameboxes keep none.</source>
        <translation>Gênero, desenvolvedor, distribuidora, ano, favorito e estatísticas de jogo não são importados: os gameboxes não guardam nenhum deles.</translation>
    </message>
    <message>
        <source>A gamebox&apos;s custom icon is not brought over as its cover: it lives in the Mac&apos;s own file data.</source>
        <translation>O ícone personalizado de um gamebox não é importado como capa: ele fica guardado nos metadados de arquivo do próprio Mac.</translation>
    </message>
    <message>
        <source>Boxer&apos;s shared DOSBox settings for all games and its list of a game&apos;s other programs are not brought over.</source>
        <translation>As configurações do DOSBox que o Boxer compartilha entre todos os jogos e a lista de outros programas de um jogo não são importadas.</translation>
    </message>
    <message>
        <source>Profiles kept only in DBGL&apos;s own database are not read: export them from DBGL first (a GamePack, unpacked into a folder).</source>
        <translation>Perfis guardados apenas no banco de dados próprio do DBGL não são lidos: exporte-os antes pelo DBGL (um GamePack, descompactado em uma pasta).</translation>
    </message>
    <message>
        <source>Play counts and play time are not brought over: DBGL&apos;s export holds none.</source>
        <translation>Contagem de partidas e tempo de jogo não são importados: a exportação do DBGL não contém esses dados.</translation>
    </message>
    <message>
        <source>Status, custom fields and links are not brought over.</source>
        <translation>Status, campos personalizados e links não são importados.</translation>
    </message>
    <message>
        <source>The DOSBox build a profile names is not brought over: games run with the DOSBox of Settings.</source>
        <translation>A versão do DOSBox indicada por um perfil não é importada: os jogos são executados com o DOSBox das Configurações.</translation>
    </message>
    <message>
        <source>Play statistics are not brought over: D-Fend Reloaded keeps none in its profiles.</source>
        <translation>Estatísticas de jogo não são importadas: o D-Fend Reloaded não guarda nenhuma em seus perfis.</translation>
    </message>
    <message>
        <source>ScummVM and Windows profiles are not brought over.</source>
        <translation>Perfis do ScummVM e do Windows não são importados.</translation>
    </message>
    <message>
        <source>Setup programs, extra programs, the commands run before and after DOSBox, and the choice of DOSBox build are not brought over.</source>
        <translation>Programas de instalação, programas extras, os comandos executados antes e depois do DOSBox e a escolha da versão do DOSBox não são importados.</translation>
    </message>
    <message>
        <source>Profile keys of D-Fend Reloaded&apos;s own without a DOSBox 0.74 setting (mouse, lock keys, DOS32A, printer, glide) are not brought over.</source>
        <translation>Chaves de perfil próprias do D-Fend Reloaded sem configuração equivalente no DOSBox 0.74 (mouse, teclas de bloqueio, DOS32A, impressora, glide) não são importadas.</translation>
    </message>
    <message>
        <source>Additional applications (a game&apos;s extras and alternate launchers) are not brought over.</source>
        <translation>Aplicativos adicionais (extras de um jogo e inicializadores alternativos) não são importados.</translation>
    </message>
    <message>
        <source>Videos, music, box backs, discs, logos and background art are not brought over.</source>
        <translation>Vídeos, músicas, versos de caixa, discos, logotipos e artes de fundo não são importados.</translation>
    </message>
    <message>
        <source>The DOSBox build the collection picks per game is not brought over: games run with the DOSBox of Settings.</source>
        <translation>A versão do DOSBox que a coleção escolhe para cada jogo não é importada: os jogos são executados com o DOSBox das Configurações.</translation>
    </message>
    <message>
        <source>Custom fields, alternate names, ratings, regions and the date a game was added are not brought over.</source>
        <translation>Campos personalizados, nomes alternativos, avaliações, regiões e a data em que um jogo foi adicionado não são importados.</translation>
    </message>
    <message>
        <source>Games of other runners than DOSBox are not brought over.</source>
        <translation>Jogos de outros executores além do DOSBox não são importados.</translation>
    </message>
    <message>
        <source>Genre, developer and publisher are not brought over: Lutris keeps none per game.</source>
        <translation>Gênero, desenvolvedor e distribuidora não são importados: o Lutris não guarda nenhum deles por jogo.</translation>
    </message>
    <message>
        <source>A game&apos;s other launch configurations, its system options and the DOSBox build it names are not brought over.</source>
        <translation>As outras configurações de inicialização de um jogo, suas opções de sistema e a versão do DOSBox que ele indica não são importadas.</translation>
    </message>
    <message>
        <source>Play counts are not brought over: Lutris keeps only the play time.</source>
        <translation>Contagens de partidas não são importadas: o Lutris guarda apenas o tempo de jogo.</translation>
    </message>
    <message>
        <source>Files outside the chosen folder are not read: choose the folder that holds both Lutris&apos;s folders and the games.</source>
        <translation>Arquivos fora da pasta escolhida não são lidos: escolha a pasta que contém tanto as pastas do Lutris quanto os jogos.</translation>
    </message>
    <message>
        <source>%s found</source>
        <extracomment>%s is a DOSBox program&apos;s name and version, e.g. &quot;DOSBox Staging 0.81.0 (Flatpak)&quot;</extracomment>
        <translation>%s encontrado</translation>
    </message>
    <message>
        <source>Snapshots of saved games are not made on this system.</source>
        <translation>Instantâneos de jogos salvos não são feitos neste sistema.</translation>
    </message>
    <message>
        <source>Cannot read %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Não é possível ler %s: %s</translation>
    </message>
    <message>
        <source>Cannot write %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Não é possível gravar %s: %s</translation>
    </message>
    <message>
        <source>Cannot write in %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Não é possível gravar em %s: %s</translation>
    </message>
    <message>
        <source>Cannot make the folder %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Não é possível criar a pasta %s: %s</translation>
    </message>
    <message>
        <source>Cannot make a folder in %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Não é possível criar uma pasta em %s: %s</translation>
    </message>
    <message>
        <source>Cannot name the snapshot %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Não é possível nomear o instantâneo %s: %s</translation>
    </message>
    <message>
        <source>Cannot remove %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Não é possível remover %s: %s</translation>
    </message>
    <message>
        <source>The snapshot %s lacks %s</source>
        <extracomment>the first %s is a snapshot&apos;s name (its date and time), the second a file&apos;s path in it</extracomment>
        <translation>O instantâneo %s não contém %s</translation>
    </message>
    <message>
        <source>The snapshot %s cannot be read.</source>
        <extracomment>%s is a snapshot&apos;s name (its date and time)</extracomment>
        <translation>O instantâneo %s não pode ser lido.</translation>
    </message>
    <message>
        <source>The files to be replaced could not be kept first, so nothing was restored. %s</source>
        <extracomment>%s is the reason, a sentence of its own</extracomment>
        <translation>Não foi possível guardar antes os arquivos a serem substituídos, por isso nada foi restaurado. %s</translation>
    </message>
    <message>
        <source>The unpacking was cancelled.</source>
        <translation>A descompactação foi cancelada.</translation>
    </message>
    <message>
        <source>The archive is protected by a password.</source>
        <translation>O arquivo compactado é protegido por senha.</translation>
    </message>
    <message>
        <source>The archive is damaged or is no archive: %s</source>
        <extracomment>%s is the reason the archive library gives (in English), else &quot;unreadable&quot;</extracomment>
        <translation>O arquivo compactado está danificado ou não é um arquivo compactado: %s</translation>
    </message>
    <message>
        <source>The archive is damaged: %s</source>
        <extracomment>%s is the reason the archive library gives (in English), else &quot;unreadable&quot;</extracomment>
        <translation>O arquivo compactado está danificado: %s</translation>
    </message>
    <message>
        <source>unreadable</source>
        <extracomment>the reason an archive cannot be read when the archive library gives none</extracomment>
        <translation>ilegível</translation>
    </message>
    <message>
        <source>it changed while read</source>
        <extracomment>the reason an archive cannot be read when the archive library gives none</extracomment>
        <translation>ele mudou durante a leitura</translation>
    </message>
    <message>
        <source>The archive is damaged: it changed while read.</source>
        <translation>O arquivo compactado está danificado: ele mudou durante a leitura.</translation>
    </message>
    <message>
        <source>The archive is protected by a password (%s).</source>
        <extracomment>%s is the entry&apos;s path in the archive</extracomment>
        <translation>O arquivo compactado é protegido por senha (%s).</translation>
    </message>
    <message>
        <source>The archive is damaged (%s): %s</source>
        <extracomment>the first %s is the entry&apos;s path in the archive, the second the archive library&apos;s (English) reason</extracomment>
        <translation>O arquivo compactado está danificado (%s): %s</translation>
    </message>
    <message>
        <source>The archive is not installed: its entry &quot;%s&quot; would be written outside the game&apos;s folder.</source>
        <extracomment>%s is the entry&apos;s path in the archive</extracomment>
        <translation>O arquivo compactado não foi instalado: &quot;%s&quot; seria gravado fora da pasta do jogo.</translation>
    </message>
    <message>
        <source>The archive is not installed: its entry &quot;%s&quot; is a hard link to a file outside it.</source>
        <extracomment>%s is the entry&apos;s path in the archive</extracomment>
        <translation>O arquivo compactado não foi instalado: &quot;%s&quot; é um link físico para um arquivo fora dele.</translation>
    </message>
    <message>
        <source>The archive is not installed: its link &quot;%s&quot; points outside the game&apos;s folder.</source>
        <extracomment>%s is the link&apos;s path in the archive</extracomment>
        <translation>O arquivo compactado não foi instalado: o link &quot;%s&quot; aponta para fora da pasta do jogo.</translation>
    </message>
    <message>
        <source>The archive is not installed: its entry &quot;%s&quot; is a device or another special file.</source>
        <extracomment>%s is the entry&apos;s path in the archive</extracomment>
        <translation>O arquivo compactado não foi instalado: &quot;%s&quot; é um dispositivo ou outro arquivo especial.</translation>
    </message>
    <message numerus="yes">
        <source>The archive unpacks to %n bytes.</source>
        <translation>
            <numerusform>O conteúdo do arquivo compactado ocupa %n byte.</numerusform>
            <numerusform>O conteúdo do arquivo compactado ocupa %n bytes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The archive unpacks to more than it says.</source>
        <translation>O conteúdo do arquivo compactado ocupa mais do que ele informa.</translation>
    </message>
    <message>
        <source>The game could not be written (%s): %s.</source>
        <extracomment>the first %s is the file&apos;s path in the game&apos;s folder, the second the system&apos;s reason</extracomment>
        <translation>Não foi possível gravar o jogo (%s): %s.</translation>
    </message>
    <message>
        <source>Archives cannot be read here: libarchive could not be loaded (%s).</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>Não é possível ler arquivos compactados aqui: não foi possível carregar a libarchive (%s).</translation>
    </message>
    <message>
        <source>libarchive was not found</source>
        <translation>a libarchive não foi encontrada</translation>
    </message>
    <message>
        <source>archive.dll was not found</source>
        <translation>o archive.dll não foi encontrado</translation>
    </message>
    <message>
        <source>libarchive lacks functions this program uses</source>
        <translation>a libarchive não tem funções que este programa usa</translation>
    </message>
    <message>
        <source>The archive cannot be read: %s.</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>Não é possível ler o arquivo compactado: %s.</translation>
    </message>
    <message>
        <source>The archive cannot be read again: %s</source>
        <extracomment>%s is the archive library&apos;s (English) reason, else &quot;unreadable&quot;</extracomment>
        <translation>Não é possível ler o arquivo compactado novamente: %s</translation>
    </message>
    <message>
        <source>The games folder cannot be made: %s.</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>Não é possível criar a pasta de jogos: %s.</translation>
    </message>
    <message>
        <source>The games folder takes no new folder: %s.</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>Não é possível criar uma nova pasta na pasta de jogos: %s.</translation>
    </message>
    <message>
        <source>The game&apos;s folder cannot be put in place: %s.</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>Não é possível colocar a pasta do jogo no lugar: %s.</translation>
    </message>
    <message>
        <source>The unpacking failed: %s</source>
        <extracomment>%s is the reason, in English</extracomment>
        <translation>A descompactação falhou: %s</translation>
    </message>
    <message>
        <source>the file is no XML: %s</source>
        <extracomment>%s is the XML reader&apos;s own (English) description of the fault</extracomment>
        <translation>o arquivo não é XML: %s</translation>
    </message>
    <message>
        <source>the file&apos;s root element is no &lt;%s&gt;</source>
        <extracomment>%s is the XML element&apos;s name, which stays as it is</extracomment>
        <translation>o elemento raiz do arquivo não é &lt;%s&gt;</translation>
    </message>
    <message>
        <source>the file cannot be read: %s</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>o arquivo não pode ser lido: %s</translation>
    </message>
    <message>
        <source>there is no such file in the library</source>
        <translation>esse arquivo não existe na biblioteca</translation>
    </message>
    <message>
        <source>the file is larger than %s MB</source>
        <extracomment>%s is a number of megabytes</extracomment>
        <translation>o arquivo tem mais de %s MB</translation>
    </message>
    <message>
        <source>its program lies outside the library: %s</source>
        <extracomment>%s is the program&apos;s path as the library writes it</extracomment>
        <translation>o programa está fora da biblioteca: %s</translation>
    </message>
    <message>
        <source>its program lies outside the gamebox: %s</source>
        <extracomment>a gamebox is a game&apos;s folder in Boxer; %s is the program&apos;s path as the gamebox writes it</extracomment>
        <translation>o programa está fora do gamebox: %s</translation>
    </message>
    <message>
        <source>a drive whose path holds a double quote cannot be written as a start line</source>
        <extracomment>a start line is one of the DOS commands run before the program</extracomment>
        <translation>uma unidade cujo caminho contém aspas duplas não pode ser gravada como comando inicial</translation>
    </message>
    <message>
        <source>its DOSBox configuration %s cannot be read: %s</source>
        <extracomment>the first %s is the configuration file&apos;s path, the second the reason</extracomment>
        <translation>a configuração do DOSBox %s não pode ser lida: %s</translation>
    </message>
    <message>
        <source>its DOSBox configuration starts no program and is left out</source>
        <translation>a configuração do DOSBox não inicia nenhum programa e fica de fora</translation>
    </message>
    <message>
        <source>a mount of a place outside the library is left out: %s</source>
        <extracomment>%s is the mount line as the library writes it</extracomment>
        <translation>a montagem de um local fora da biblioteca fica de fora: %s</translation>
    </message>
    <message>
        <source>the program&apos;s name cannot stand in a DOS command line: %s</source>
        <extracomment>%s is the program&apos;s path</extracomment>
        <translation>o nome do programa não pode constar em uma linha de comando do DOS: %s</translation>
    </message>
    <message>
        <source>a binary property list is not read</source>
        <translation>uma lista de propriedades binária não é lida</translation>
    </message>
    <message>
        <source>the gamebox names no program and is left out</source>
        <translation>o gamebox não indica nenhum programa e fica de fora</translation>
    </message>
    <message>
        <source>a CD folder without %s is not brought over</source>
        <extracomment>%s is a file name, which stays as it is</extracomment>
        <translation>uma pasta de CD sem %s não é importada</translation>
    </message>
    <message>
        <source>a second drive %s: is not brought over</source>
        <extracomment>%s is the drive&apos;s letter</extracomment>
        <translation>uma segunda unidade %s: não é importada</translation>
    </message>
    <message>
        <source>its DOSBox settings cannot be read: %s</source>
        <extracomment>%s is the reason</extracomment>
        <translation>as configurações do DOSBox não podem ser lidas: %s</translation>
    </message>
    <message>
        <source>there is no gamebox (%s) in the folder</source>
        <extracomment>%s is the gameboxes&apos; file name ending, which stays as it is</extracomment>
        <translation>não há gamebox (%s) na pasta</translation>
    </message>
    <message>
        <source>a profile without a title is left out</source>
        <translation>um perfil sem título fica de fora</translation>
    </message>
    <message>
        <source>the profile holds no DOSBox configuration and is left out</source>
        <translation>o perfil não contém configuração do DOSBox e fica de fora</translation>
    </message>
    <message>
        <source>a GamePack is read once unpacked: unpack %s into a folder of its own and choose that folder</source>
        <extracomment>%s is the GamePack&apos;s file name</extracomment>
        <translation>um GamePack é lido depois de descompactado: descompacte %s em uma pasta própria e escolha essa pasta</translation>
    </message>
    <message>
        <source>the profile holds a NUL byte: it is no text file</source>
        <translation>o perfil contém um byte NUL: não é um arquivo de texto</translation>
    </message>
    <message>
        <source>a key before the first section</source>
        <translation>uma chave antes da primeira seção</translation>
    </message>
    <message>
        <source>a line that is no key=value</source>
        <translation>uma linha que não é key=value</translation>
    </message>
    <message>
        <source>a %s profile is no DOSBox game and is left out</source>
        <extracomment>%s is the profile&apos;s mode as the profile writes it (ScummVM, Windows...)</extracomment>
        <translation>um perfil %s não é um jogo do DOSBox e fica de fora</translation>
    </message>
    <message>
        <source>the profile names no program and is left out</source>
        <translation>o perfil não indica nenhum programa e fica de fora</translation>
    </message>
    <message>
        <source>a drive that cannot be read is left out: %s</source>
        <extracomment>%s is the drive as the profile writes it</extracomment>
        <translation>uma unidade que não pode ser lida fica de fora: %s</translation>
    </message>
    <message>
        <source>an image on a disk controller (for booting) is not brought over</source>
        <translation>uma imagem em uma controladora de disco (para boot) não é importada</translation>
    </message>
    <message>
        <source>a real CD drive asked for at the start is not brought over</source>
        <translation>uma unidade de CD real solicitada na inicialização não é importada</translation>
    </message>
    <message>
        <source>a drive of a place outside the library is left out: %s</source>
        <extracomment>%s is the drive&apos;s folder as the profile writes it</extracomment>
        <translation>uma unidade de um local fora da biblioteca fica de fora: %s</translation>
    </message>
    <message>
        <source>a drive of type %s is not brought over</source>
        <extracomment>%s is the drive&apos;s type as the profile writes it</extracomment>
        <translation>uma unidade do tipo %s não é importada</translation>
    </message>
    <message>
        <source>its program names no file: %s</source>
        <extracomment>%s is the program as the profile writes it</extracomment>
        <translation>o programa não indica nenhum arquivo: %s</translation>
    </message>
    <message>
        <source>booting from a disk image is not brought over</source>
        <translation>o boot a partir de uma imagem de disco não é importado</translation>
    </message>
    <message>
        <source>there is no profile (%s) in the library</source>
        <extracomment>%s is the profiles&apos; file name ending, which stays as it is</extracomment>
        <translation>não há perfil (%s) na biblioteca</translation>
    </message>
    <message>
        <source>the profile cannot be read: %s</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>o perfil não pode ser lido: %s</translation>
    </message>
    <message>
        <source>a game without a title is left out</source>
        <translation>um jogo sem título fica de fora</translation>
    </message>
    <message>
        <source>the game has no application path and is left out</source>
        <translation>o jogo não tem caminho de aplicativo e fica de fora</translation>
    </message>
    <message>
        <source>its application path leads outside the library: %s</source>
        <extracomment>%s is the application path as the library writes it</extracomment>
        <translation>o caminho do aplicativo leva para fora da biblioteca: %s</translation>
    </message>
    <message>
        <source>its application path names no file: %s</source>
        <extracomment>%s is the application path as the library writes it</extracomment>
        <translation>o caminho do aplicativo não indica nenhum arquivo: %s</translation>
    </message>
    <message>
        <source>its DOSBox configuration starts no program</source>
        <translation>a configuração do DOSBox não inicia nenhum programa</translation>
    </message>
    <message>
        <source>no DOSBox configuration beside its launcher %s</source>
        <extracomment>%s is the launcher&apos;s path</extracomment>
        <translation>não há configuração do DOSBox ao lado do inicializador %s</translation>
    </message>
    <message>
        <source>its DOSBox configuration is not in the library: %s</source>
        <extracomment>%s is the configuration&apos;s path as the library writes it</extracomment>
        <translation>a configuração do DOSBox não está na biblioteca: %s</translation>
    </message>
    <message numerus="yes">
        <source>%n additional applications (extras, alternate launchers) are not brought over</source>
        <translation>
            <numerusform>%n aplicativo adicional (extras, inicializadores alternativos) não é importado</numerusform>
            <numerusform>%n aplicativos adicionais (extras, inicializadores alternativos) não são importados</numerusform>
        </translation>
    </message>
    <message>
        <source>the database cannot be opened</source>
        <translation>o banco de dados não pode ser aberto</translation>
    </message>
    <message>
        <source>the file is no SQLite database</source>
        <translation>o arquivo não é um banco de dados SQLite</translation>
    </message>
    <message>
        <source>the database cannot be read: %s</source>
        <extracomment>%s is the database&apos;s (English) reason</extracomment>
        <translation>o banco de dados não pode ser lido: %s</translation>
    </message>
    <message>
        <source>the database has no %s table</source>
        <extracomment>%s is a table&apos;s name, which stays as it is</extracomment>
        <translation>o banco de dados não tem a tabela %s</translation>
    </message>
    <message>
        <source>the %s table has no %s column</source>
        <extracomment>the first %s is a table&apos;s name, the second a column&apos;s, which stay as they are</extracomment>
        <translation>a tabela %s não tem a coluna %s</translation>
    </message>
    <message>
        <source>the %s table cannot be read: %s</source>
        <extracomment>the first %s is a table&apos;s name, which stays as it is; the second the database&apos;s (English) reason</extracomment>
        <translation>a tabela %s não pode ser lida: %s</translation>
    </message>
    <message>
        <source>the category tables cannot be read: %s</source>
        <extracomment>%s is the database&apos;s (English) reason</extracomment>
        <translation>as tabelas de categorias não podem ser lidas: %s</translation>
    </message>
    <message>
        <source>the file is no YAML: %s</source>
        <extracomment>%s is the YAML reader&apos;s own (English) description of the fault</extracomment>
        <translation>o arquivo não é YAML: %s</translation>
    </message>
    <message>
        <source>the file has no %s section</source>
        <extracomment>%s is a section&apos;s name, which stays as it is</extracomment>
        <translation>o arquivo não tem a seção %s</translation>
    </message>
    <message>
        <source>it names a place outside the chosen folder (choose a folder that holds it): %s</source>
        <extracomment>%s is the path as the game file writes it</extracomment>
        <translation>indica um local fora da pasta escolhida (escolha uma pasta que o contenha): %s</translation>
    </message>
    <message>
        <source>the game names no file for DOSBox and is left out</source>
        <translation>o jogo não indica nenhum arquivo para o DOSBox e fica de fora</translation>
    </message>
    <message>
        <source>the game&apos;s other launch configurations are not brought over</source>
        <translation>as outras configurações de inicialização do jogo não são importadas</translation>
    </message>
    <message>
        <source>the game is not installed in Lutris and is left out</source>
        <translation>o jogo não está instalado no Lutris e fica de fora</translation>
    </message>
    <message>
        <source>its game file %s.yml is not in the library</source>
        <extracomment>%s is the game file&apos;s name without its ending</extracomment>
        <translation>o arquivo de jogo %s.yml não está na biblioteca</translation>
    </message>
    <message>
        <source>the game file cannot be read: %s</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>o arquivo de jogo não pode ser lido: %s</translation>
    </message>
    <message numerus="yes">
        <source>%n games of other runners than DOSBox are not brought over</source>
        <translation>
            <numerusform>%n jogo de outro executor além do DOSBox não é importado</numerusform>
            <numerusform>%n jogos de outros executores além do DOSBox não são importados</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no Lutris game file or database in the folder</source>
        <translation>não há arquivo de jogo nem banco de dados do Lutris na pasta</translation>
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
