<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quorvane</source>
        <extracomment>&quot;Quorvane&quot; is the program&apos;s name.</extracomment>
        <translation>À propos de Quorvane</translation>
    </message>
    <message>
        <source>Copyright © %1 %2</source>
        <extracomment>%1 is the year, %2 the company&apos;s name.</extracomment>
        <translation>© %1 %2</translation>
    </message>
    <message>
        <source>Special thanks to the people who have contributed to Quorvane:</source>
        <translation>Remerciements particuliers à toutes les personnes qui ont contribué à Quorvane&#xa0;:</translation>
    </message>
    <message>
        <source>Made in Tarvenia</source>
        <extracomment>Beside the flag of the country the program comes from.</extracomment>
        <translation>Fabriqué en Tarvénie</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Install from Archive</source>
        <translation>Installer depuis une archive</translation>
    </message>
    <message>
        <source>Unpacking %1...</source>
        <extracomment>%1 is the archive&apos;s name</extracomment>
        <translation>Décompression de %1...</translation>
    </message>
    <message>
        <source>%1 unpacks to %2 GB, %3 times its own size. Archives that grow this much are often made to fill the disk.
Unpack it anyway?</source>
        <extracomment>%1 is the archive&apos;s name, %2 the gigabytes it unpacks to, %3 how many times its own size that is</extracomment>
        <translation>%1 se décompresse en %2 Go, soit %3 fois sa propre taille. Les archives qui grossissent autant sont souvent conçues pour remplir le disque.
La décompresser quand même&#xa0;?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the archive&apos;s name, %2 why it was not installed</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>These archives were not installed:
%1</source>
        <translation>Ces archives n&apos;ont pas été installées&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Installation cancelled.</source>
        <translation>Installation annulée.</translation>
    </message>
</context>
<context>
    <name>CatalogDocument</name>
    <message>
        <source>The entry &quot;%1&quot; was removed from the catalog by another program meanwhile. Nothing was changed.</source>
        <translation>L&apos;entrée «&#xa0;%1&#xa0;» a été supprimée du catalogue entre-temps par un autre programme. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; was removed from the catalog by another program meanwhile. Nothing was changed.</source>
        <translation>Le groupe «&#xa0;%1&#xa0;» a été supprimé du catalogue entre-temps par un autre programme. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; or &quot;%2&quot; was removed from the catalog by another program meanwhile. Nothing was changed.</source>
        <translation>Le groupe «&#xa0;%1&#xa0;» ou «&#xa0;%2&#xa0;» a été supprimé du catalogue entre-temps par un autre programme. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The DOSBox options of this entry stay in &quot;%1&quot;: the folder &quot;%2&quot; for its new name and program is there already. Both are kept.</source>
        <translation>Les options DOSBox de cette entrée restent dans «&#xa0;%1&#xa0;»&#xa0;: le dossier «&#xa0;%2&#xa0;» correspondant à son nouveau nom et à son programme existe déjà. Les deux sont conservés.</translation>
    </message>
    <message>
        <source>The DOSBox options of this entry could not be moved from &quot;%1&quot; to &quot;%2&quot;: %3.</source>
        <translation>Les options DOSBox de cette entrée n&apos;ont pas pu être déplacées de «&#xa0;%1&#xa0;» vers «&#xa0;%2&#xa0;»&#xa0;: %3.</translation>
    </message>
</context>
<context>
    <name>CatalogView</name>
    <message>
        <source>Group: %1</source>
        <extracomment>A tool tip of a match of the filter: the group it is in.</extracomment>
        <translation>Groupe&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CloseQuestion</name>
    <message>
        <source>Changes made in this window are not in the catalog file yet.

Retry tries to save them again, Save saves the catalog to another file, Discard closes the window and loses the changes.</source>
        <extracomment>Retry, Save and Discard are the message&apos;s buttons (Qt&apos;s own texts).</extracomment>
        <translation>Les modifications faites dans cette fenêtre ne sont pas encore dans le fichier du catalogue.

«&#xa0;Réessayer&#xa0;» tente de les enregistrer à nouveau, «&#xa0;Enregistrer&#xa0;» enregistre le catalogue dans un autre fichier, «&#xa0;Ne pas tenir compte&#xa0;» ferme la fenêtre et abandonne les modifications.</translation>
    </message>
    <message>
        <source>Catalog Files (*.txt);;All Files (*)</source>
        <extracomment>A file dialog&apos;s filters: only the words are translated, the patterns in brackets and &quot;;;&quot; stay.</extracomment>
        <translation>Fichiers de catalogue (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The catalog could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Le catalogue n&apos;a pas pu être enregistré dans «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>EntryCommands</name>
    <message>
        <source>&quot;%1&quot; is marked as a favourite.</source>
        <translation>«&#xa0;%1&#xa0;» a été ajouté aux favoris.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer marked as a favourite.</source>
        <translation>«&#xa0;%1&#xa0;» a été retiré des favoris.</translation>
    </message>
    <message>
        <source>No DOS programs that are not in the catalog yet were found there.</source>
        <translation>Aucun programme DOS absent du catalogue n&apos;a été trouvé à cet endroit.</translation>
    </message>
    <message>
        <source>The DOSBox options of these entries could not be saved:</source>
        <extracomment>Followed by the entries&apos; folders, one a line, each with the reason.</extracomment>
        <translation>Les options DOSBox de ces entrées n&apos;ont pas pu être enregistrées&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%n program added to the group &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n programme ajouté au groupe «&#xa0;%1&#xa0;».</numerusform>
            <numerusform>%n programmes ajoutés au groupe «&#xa0;%1&#xa0;».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n programs added to the group &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n programme ajouté au groupe «&#xa0;%1&#xa0;».</numerusform>
            <numerusform>%n programmes ajoutés au groupe «&#xa0;%1&#xa0;».</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntryDialog</name>
    <message>
        <source>This field is required</source>
        <translation>Ce champ est obligatoire</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Groupe&#xa0;:</translation>
    </message>
    <message>
        <source>Path to &amp;Executable:</source>
        <translation>Chemin de l&apos;&amp;exécutable&#xa0;:</translation>
    </message>
    <message>
        <source>Browse for an executable file</source>
        <translation>Choisir un fichier exécutable</translation>
    </message>
    <message>
        <source>&amp;Parameters:</source>
        <extracomment>the command line parameters the program is started with</extracomment>
        <translation>&amp;Paramètres&#xa0;:</translation>
    </message>
    <message>
        <source>Path to &amp;Icon:</source>
        <translation>Chemin de l&apos;&amp;icône&#xa0;:</translation>
    </message>
    <message>
        <source>Browse for an icon file</source>
        <translation>Choisir un fichier d&apos;icône</translation>
    </message>
    <message>
        <source>User &amp;Manual:</source>
        <translation>&amp;Manuel d&apos;utilisation&#xa0;:</translation>
    </message>
    <message>
        <source>Browse for a user manual</source>
        <translation>Choisir un manuel d&apos;utilisation</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Description&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>DOSBox &amp;Options...</source>
        <translation>&amp;Options DOSBox...</translation>
    </message>
    <message>
        <source>Game In&amp;fo...</source>
        <translation>&amp;Fiche du jeu...</translation>
    </message>
    <message>
        <source>Sa&amp;ved Games...</source>
        <translation>Sau&amp;vegardes...</translation>
    </message>
    <message>
        <source>All Executable Files (*.exe *.com *.bat)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Tous les fichiers exécutables (*.exe *.com *.bat)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>All Executable Files (*.exe *.com *.bat *.EXE *.COM *.BAT)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Tous les fichiers exécutables (*.exe *.com *.bat *.EXE *.COM *.BAT)</translation>
    </message>
    <message>
        <source>Icon Files (*.ico)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Fichiers d&apos;icône (*.ico)</translation>
    </message>
    <message>
        <source>Icon Files (*.ico *.ICO)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Fichiers d&apos;icône (*.ico *.ICO)</translation>
    </message>
</context>
<context>
    <name>EntryFilter</name>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Fermer la barre de recherche (Échap)</translation>
    </message>
    <message>
        <source>Group: %1</source>
        <extracomment>The status bar while filtering: the group of the selected match.</extracomment>
        <translation>Groupe&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n entries</source>
        <extracomment>The status bar while filtering: how many of the catalog&apos;s entries match (&quot;5 of 120 entries&quot;).</extracomment>
        <translation>
            <numerusform>%1 sur %n entrée</numerusform>
            <numerusform>%1 sur %n entrées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntryListModel</name>
    <message>
        <source>Name</source>
        <extracomment>A column title of the details view: the entry&apos;s name.</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Path</source>
        <extracomment>A column title of the details view: the path of the entry&apos;s program.</extracomment>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Parameters</source>
        <extracomment>A column title of the details view: the command line parameters of the entry&apos;s program.</extracomment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Manuel d&apos;utilisation</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>EntryOptionsDialog</name>
    <message>
        <source>8088 (4.77 MHz): fixed 300</source>
        <extracomment>a speed preset: a PC of old and its speed; &quot;fixed 300&quot; is DOSBox&apos;s own setting and stays</extracomment>
        <translation>8088 (4,77 MHz)&#xa0;: fixed 300</translation>
    </message>
    <message>
        <source>286 (12 MHz): fixed 1500</source>
        <translation>286 (12 MHz)&#xa0;: fixed 1500</translation>
    </message>
    <message>
        <source>386DX-33: fixed 6000</source>
        <translation>386DX-33&#xa0;: fixed 6000</translation>
    </message>
    <message>
        <source>486DX2-66: fixed 25000</source>
        <translation>486DX2-66&#xa0;: fixed 25000</translation>
    </message>
    <message>
        <source>Pentium 90: fixed 50000</source>
        <translation>Pentium 90&#xa0;: fixed 50000</translation>
    </message>
    <message>
        <source>auto, max, a preset, or a number of cycles (fixed N)</source>
        <extracomment>&quot;auto&quot;, &quot;max&quot; and &quot;fixed N&quot; are DOSBox&apos;s own values of its cycles setting and stay as they are</extracomment>
        <translation>auto, max, un préréglage ou un nombre de cycles (fixed N)</translation>
    </message>
    <message>
        <source>C&amp;ycles:</source>
        <extracomment>DOSBox&apos;s emulated CPU speed, in cycles</extracomment>
        <translation>C&amp;ycles&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Machine:</source>
        <extracomment>the kind of PC and graphics card DOSBox emulates</extracomment>
        <translation>&amp;Machine&#xa0;:</translation>
    </message>
    <message>
        <source>M&amp;emory size (MB):</source>
        <translation>Mémoir&amp;e (Mo)&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Sound card:</source>
        <translation>Carte &amp;son&#xa0;:</translation>
    </message>
    <message>
        <source>CPU co&amp;re:</source>
        <extracomment>how DOSBox emulates the CPU</extracomment>
        <translation>Cœu&amp;r CPU&#xa0;:</translation>
    </message>
    <message>
        <source>DOSBox Options</source>
        <translation>Options DOSBox</translation>
    </message>
    <message>
        <source>E&amp;ngine:</source>
        <extracomment>the program that runs the entry: DOSBox or ScummVM</extracomment>
        <translation>M&amp;oteur&#xa0;:</translation>
    </message>
    <message>
        <source>the DOSBox of Settings</source>
        <extracomment>shown in the empty field: the DOSBox chosen in the Settings dialog is used</extracomment>
        <translation>le DOSBox des Préférences</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>&amp;Program File...</source>
        <translation>Fichier &amp;programme...</translation>
    </message>
    <message>
        <source>&amp;Folder...</source>
        <translation>&amp;Dossier...</translation>
    </message>
    <message>
        <source>&amp;DOSBox:</source>
        <translation>&amp;DOSBox&#xa0;:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>a button: moves the chosen image up the list</extracomment>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>a button: moves the chosen image down the list</extracomment>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>&amp;CD images:</source>
        <translation>Images &amp;CD&#xa0;:</translation>
    </message>
    <message>
        <source>F&amp;loppy images:</source>
        <translation>Images dis&amp;quette&#xa0;:</translation>
    </message>
    <message>
        <source>DOSBox 0.74 takes one floppy image only: it gets the first.</source>
        <translation>DOSBox 0.74 n&apos;accepte qu&apos;une seule image disquette&#xa0;: il reçoit la première.</translation>
    </message>
    <message>
        <source>the program&apos;s own folder</source>
        <extracomment>shown in the empty field: the folder the program file is in</extracomment>
        <translation>le dossier du programme</translation>
    </message>
    <message>
        <source>Program &amp;folder:</source>
        <translation>Dossier du &amp;programme&#xa0;:</translation>
    </message>
    <message>
        <source>for example SET BLASTER=A220 I7 D1</source>
        <extracomment>shown in the empty field; the DOS command after &quot;for example&quot; stays as it is</extracomment>
        <translation>par exemple SET BLASTER=A220 I7 D1</translation>
    </message>
    <message>
        <source>S&amp;tart lines:</source>
        <extracomment>the DOS commands run before the program</extracomment>
        <translation>Comma&amp;ndes de démarrage&#xa0;:</translation>
    </message>
    <message>
        <source>An empty field means: as in DOSBox&apos;s own configuration.</source>
        <translation>Un champ vide reprend la valeur de la configuration de DOSBox.</translation>
    </message>
    <message>
        <source>Open Options File</source>
        <translation>Ouvrir le fichier d&apos;options</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Ouvrir le dossier des captures</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Select the folder that becomes the program&apos;s drive</source>
        <translation>Choisissez le dossier qui devient le lecteur du programme</translation>
    </message>
    <message>
        <source>CD Images (*.iso *.cue)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Images CD (*.iso *.cue)</translation>
    </message>
    <message>
        <source>Floppy Images (*.img *.ima *.vfd *.flp)</source>
        <extracomment>a kind of file in the file dialog: the patterns in brackets stay as they are</extracomment>
        <translation>Images disquette (*.img *.ima *.vfd *.flp)</translation>
    </message>
    <message>
        <source>This entry has no options file yet: press OK to save its options first.</source>
        <translation>Cette entrée n&apos;a pas encore de fichier d&apos;options&#xa0;: appuyez sur OK pour enregistrer d&apos;abord ses options.</translation>
    </message>
    <message>
        <source>This entry has no screenshots yet: the folder is made at its first run with options.</source>
        <translation>Cette entrée n&apos;a pas encore de captures d&apos;écran&#xa0;: le dossier est créé à son premier lancement avec des options.</translation>
    </message>
    <message>
        <source>The DOSBox of Settings: %1</source>
        <translation>Le DOSBox des Préférences&#xa0;: %1</translation>
    </message>
    <message>
        <source>The DOSBox of Settings</source>
        <translation>Le DOSBox des Préférences</translation>
    </message>
    <message>
        <source>No DOSBox at this path</source>
        <translation>Aucun DOSBox à cet emplacement</translation>
    </message>
    <message>
        <source>An empty field means: ScummVM&apos;s own choice.</source>
        <translation>Un champ vide laisse le choix à ScummVM.</translation>
    </message>
    <message>
        <source>ScummVM Options</source>
        <translation>Options ScummVM</translation>
    </message>
    <message>
        <source>ScummVM Options - %1</source>
        <extracomment>the window&apos;s title; %1 is the entry&apos;s name</extracomment>
        <translation>Options ScummVM - %1</translation>
    </message>
    <message>
        <source>DOSBox Options - %1</source>
        <translation>Options DOSBox - %1</translation>
    </message>
    <message>
        <source>as ScummVM&apos;s --detect names it, for example sky</source>
        <extracomment>shown in the empty field; &quot;--detect&quot; and &quot;sky&quot; stay as they are</extracomment>
        <translation>tel que --detect de ScummVM le nomme, par exemple sky</translation>
    </message>
    <message>
        <source>&amp;Game id:</source>
        <extracomment>ScummVM&apos;s short name of a game</extracomment>
        <translation>&amp;ID du jeu&#xa0;:</translation>
    </message>
    <message>
        <source>en: English</source>
        <extracomment>a game&apos;s language in ScummVM: its code before the colon stays as it is</extracomment>
        <translation>en&#xa0;: anglais</translation>
    </message>
    <message>
        <source>gb: English (Great Britain)</source>
        <translation>gb&#xa0;: anglais (Grande-Bretagne)</translation>
    </message>
    <message>
        <source>us: English (US)</source>
        <translation>us&#xa0;: anglais (États-Unis)</translation>
    </message>
    <message>
        <source>de: German</source>
        <translation>de&#xa0;: allemand</translation>
    </message>
    <message>
        <source>fr: French</source>
        <translation>fr&#xa0;: français</translation>
    </message>
    <message>
        <source>it: Italian</source>
        <translation>it&#xa0;: italien</translation>
    </message>
    <message>
        <source>es: Spanish</source>
        <translation>es&#xa0;: espagnol</translation>
    </message>
    <message>
        <source>nl: Dutch</source>
        <translation>nl&#xa0;: néerlandais</translation>
    </message>
    <message>
        <source>pt: Portuguese</source>
        <translation>pt&#xa0;: portugais</translation>
    </message>
    <message>
        <source>br: Portuguese (Brazil)</source>
        <translation>br&#xa0;: portugais (Brésil)</translation>
    </message>
    <message>
        <source>se: Swedish</source>
        <translation>se&#xa0;: suédois</translation>
    </message>
    <message>
        <source>da: Danish</source>
        <translation>da&#xa0;: danois</translation>
    </message>
    <message>
        <source>fi: Finnish</source>
        <translation>fi&#xa0;: finnois</translation>
    </message>
    <message>
        <source>nb: Norwegian</source>
        <translation>nb&#xa0;: norvégien</translation>
    </message>
    <message>
        <source>pl: Polish</source>
        <translation>pl&#xa0;: polonais</translation>
    </message>
    <message>
        <source>cs: Czech</source>
        <translation>cs&#xa0;: tchèque</translation>
    </message>
    <message>
        <source>hu: Hungarian</source>
        <translation>hu&#xa0;: hongrois</translation>
    </message>
    <message>
        <source>ru: Russian</source>
        <translation>ru&#xa0;: russe</translation>
    </message>
    <message>
        <source>el: Greek</source>
        <translation>el&#xa0;: grec</translation>
    </message>
    <message>
        <source>he: Hebrew</source>
        <translation>he&#xa0;: hébreu</translation>
    </message>
    <message>
        <source>ja: Japanese</source>
        <translation>ja&#xa0;: japonais</translation>
    </message>
    <message>
        <source>ko: Korean</source>
        <translation>ko&#xa0;: coréen</translation>
    </message>
    <message>
        <source>zh: Chinese</source>
        <translation>zh&#xa0;: chinois</translation>
    </message>
    <message>
        <source>the game&apos;s language, for a game that comes in several</source>
        <translation>la langue du jeu, pour un jeu disponible en plusieurs langues</translation>
    </message>
    <message>
        <source>L&amp;anguage:</source>
        <extracomment>the game&apos;s language (not the window&apos;s)</extracomment>
        <translation>&amp;Langue&#xa0;:</translation>
    </message>
    <message>
        <source>Gra&amp;phics mode:</source>
        <translation>Mode &amp;graphique&#xa0;:</translation>
    </message>
    <message>
        <source>Show s&amp;ubtitles</source>
        <translation>Afficher les sous-&amp;titres</translation>
    </message>
    <message>
        <source>Please type the game id, as ScummVM&apos;s --detect names the game.</source>
        <extracomment>&quot;--detect&quot; stays as it is</extracomment>
        <translation>Veuillez saisir l&apos;ID du jeu tel que --detect de ScummVM le nomme.</translation>
    </message>
    <message>
        <source>ScummVM cannot take this game id: %1</source>
        <translation>ScummVM n&apos;accepte pas cet ID de jeu&#xa0;: %1</translation>
    </message>
    <message>
        <source>ScummVM cannot take this setting: %1</source>
        <translation>ScummVM n&apos;accepte pas ce réglage&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>GameInfoDialog</name>
    <message>
        <source>under 1 min</source>
        <extracomment>a time played: less than a minute</extracomment>
        <translation>moins d&apos;1 min</translation>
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
        <translation>Jamais joué</translation>
    </message>
    <message>
        <source>Played once</source>
        <translation>Joué une fois</translation>
    </message>
    <message>
        <source>Played once, last on %1</source>
        <extracomment>%1 is the date and time of the last start</extracomment>
        <translation>Joué une fois, le %1</translation>
    </message>
    <message numerus="yes">
        <source>Played %n times</source>
        <translation>
            <numerusform>Joué %n fois</numerusform>
            <numerusform>Joué %n fois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Played %n times, last on %1</source>
        <extracomment>%1 is the date and time of the last start</extracomment>
        <translation>
            <numerusform>Joué %n fois, la dernière le %1</numerusform>
            <numerusform>Joué %n fois, la dernière le %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, at least %2 in all</source>
        <extracomment>%1 says how often (and when last) the game was played, %2 the least time played in all</extracomment>
        <translation>%1, au moins %2 au total</translation>
    </message>
    <message>
        <source>%1, %2 in all</source>
        <extracomment>%1 says how often (and when last) the game was played, %2 the time played in all</extracomment>
        <translation>%1, %2 au total</translation>
    </message>
    <message>
        <source>Game Info</source>
        <translation>Fiche du jeu</translation>
    </message>
    <message>
        <source>&amp;Genre:</source>
        <translation>&amp;Genre&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;Année&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Developer:</source>
        <extracomment>the company or person who made the game</extracomment>
        <translation>&amp;Développeur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Publisher:</source>
        <translation>Édite&amp;ur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Series:</source>
        <extracomment>the series of games this one belongs to</extracomment>
        <translation>&amp;Série&#xa0;:</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>no rating given</extracomment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>&amp;Rating:</source>
        <extracomment>the user&apos;s rating of the game, 1 to 5 stars</extracomment>
        <translation>&amp;Note&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Favourite</source>
        <extracomment>a game the user marked as one of their favourites</extracomment>
        <translation>&amp;Favori</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Commentaires&#xa0;:</translation>
    </message>
    <message>
        <source>Play &amp;history:</source>
        <translation>&amp;Historique de jeu&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Game Info - %1</source>
        <extracomment>the window&apos;s title; %1 is the entry&apos;s name</extracomment>
        <translation>Fiche du jeu - %1</translation>
    </message>
</context>
<context>
    <name>GroupTabBar</name>
    <message>
        <source>Groups</source>
        <extracomment>The name a screen reader gives the group tabs.</extracomment>
        <translation>Groupes</translation>
    </message>
</context>
<context>
    <name>ImportCommands</name>
    <message>
        <source>Import cancelled.</source>
        <translation>Importation annulée.</translation>
    </message>
    <message>
        <source>Only the archives are installed; drop the other files on their own.</source>
        <translation>Seules les archives sont installées&#xa0;; déposez les autres fichiers séparément.</translation>
    </message>
    <message>
        <source>Only DOS programs (.exe, .com, .bat) and archives (.zip, .7z, .rar, .lha) can be added.</source>
        <translation>Seuls les programmes DOS (.exe, .com, .bat) et les archives (.zip, .7z, .rar, .lha) peuvent être ajoutés.</translation>
    </message>
    <message>
        <source>Choose the folder to import DOS programs from:</source>
        <translation>Choisissez le dossier depuis lequel importer des programmes DOS&#xa0;:</translation>
    </message>
    <message>
        <source>Archives (*.zip *.7z *.rar *.lha *.lzh *.arj *.tar *.tar.gz *.tgz *.tar.bz2 *.tar.xz);;All files (*)</source>
        <extracomment>A file dialog&apos;s filters: only the words are translated, the patterns in brackets and &quot;;;&quot; stay.</extracomment>
        <translation>Archives (*.zip *.7z *.rar *.lha *.lzh *.arj *.tar *.tar.gz *.tgz *.tar.bz2 *.tar.xz);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import Programs</source>
        <translation>Importer des programmes</translation>
    </message>
    <message numerus="yes">
        <source>%n program found. Tick the ones to add; double-click a name or a program to change it.</source>
        <translation>
            <numerusform>%n programme trouvé. Cochez ceux à ajouter&#xa0;; double-cliquez sur un nom ou un programme pour le modifier.</numerusform>
            <numerusform>%n programmes trouvés. Cochez ceux à ajouter&#xa0;; double-cliquez sur un nom ou un programme pour le modifier.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n programs found. Tick the ones to add; double-click a name or a program to change it.</source>
        <translation>
            <numerusform>%n programme trouvé. Cochez ceux à ajouter&#xa0;; double-cliquez sur un nom ou un programme pour le modifier.</numerusform>
            <numerusform>%n programmes trouvés. Cochez ceux à ajouter&#xa0;; double-cliquez sur un nom ou un programme pour le modifier.</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>a column header: the entry&apos;s name</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Program</source>
        <extracomment>a column header: the program file the entry runs</extracomment>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Folder</source>
        <extracomment>a column header: the folder the program was found in</extracomment>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>a column header: what kind of game it is (a GOG game, an archive) or what runs it (DOSBox, ScummVM)</extracomment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Why</source>
        <extracomment>a column header: why this program was chosen in its folder</extracomment>
        <translation>Raison</translation>
    </message>
    <message>
        <source>GOG game</source>
        <translation>Jeu GOG</translation>
    </message>
    <message>
        <source>GOG tool</source>
        <extracomment>a tool that comes with a GOG game (a set-up program, an editor)</extracomment>
        <translation>Outil GOG</translation>
    </message>
    <message>
        <source>Archive</source>
        <extracomment>an archive to unpack</extracomment>
        <translation>Archive compressée</translation>
    </message>
    <message>
        <source>Unpacked into the games folder; then the programs found in it are offered</source>
        <translation>Décompressée dans le dossier des jeux&#xa0;; les programmes qu&apos;elle contient sont ensuite proposés</translation>
    </message>
    <message>
        <source>Runs with the DOSBox settings and start lines of its GOG folder</source>
        <translation>Se lance avec les paramètres DOSBox et les commandes de démarrage de son dossier GOG</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout cocher</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>Tout &amp;décocher</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Groupe&#xa0;:</translation>
    </message>
    <message>
        <source>the program you chose</source>
        <extracomment>why the program was chosen in its folder (the Why column)</extracomment>
        <translation>le programme que vous avez choisi</translation>
    </message>
    <message>
        <source>from the GOG game&apos;s info file</source>
        <translation>d&apos;après le fichier d&apos;infos du jeu GOG</translation>
    </message>
    <message>
        <source>the game&apos;s own start file</source>
        <extracomment>a batch file at the top of the game&apos;s folder that starts one of its programs</extracomment>
        <translation>le fichier de démarrage du jeu</translation>
    </message>
    <message>
        <source>the only program</source>
        <translation>le seul programme</translation>
    </message>
    <message>
        <source>named like its folder</source>
        <translation>nommé comme son dossier</translation>
    </message>
    <message>
        <source>its main data file, for ScummVM</source>
        <translation>son fichier de données principal, pour ScummVM</translation>
    </message>
    <message>
        <source>an archive to install</source>
        <translation>une archive à installer</translation>
    </message>
    <message>
        <source>the largest .EXE</source>
        <extracomment>the program was the largest file of its kind in the folder; &quot;.EXE&quot; and &quot;.COM&quot; stay as they are</extracomment>
        <translation>le plus gros .EXE</translation>
    </message>
    <message>
        <source>the largest .COM, no .EXE</source>
        <translation>le plus gros .COM, aucun .EXE</translation>
    </message>
    <message>
        <source>the largest batch file</source>
        <translation>le plus gros fichier batch</translation>
    </message>
    <message>
        <source>Runs in ScummVM as %1 (%2); double-click to run it in DOSBox</source>
        <extracomment>%1 is ScummVM&apos;s short name of the game, %2 ScummVM&apos;s description of it</extracomment>
        <translation>Se lance dans ScummVM en tant que %1 (%2)&#xa0;; double-cliquez pour le lancer dans DOSBox</translation>
    </message>
    <message>
        <source>Runs in DOSBox; ScummVM knows it as %1 (double-click to choose)</source>
        <extracomment>%1 is ScummVM&apos;s short name of the game</extracomment>
        <translation>Se lance dans DOSBox&#xa0;; ScummVM le connaît sous le nom %1 (double-cliquez pour choisir)</translation>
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
        <translation>Année</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Développeur</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Series</source>
        <extracomment>A column title: the series of games a game belongs to.</extracomment>
        <translation>Série</translation>
    </message>
    <message>
        <source>Rating</source>
        <extracomment>A column title: the user&apos;s rating of a game, 1 to 5.</extracomment>
        <translation>Note</translation>
    </message>
    <message>
        <source>Favourite</source>
        <extracomment>A column title: &quot;Yes&quot; where a game is one of the user&apos;s favourites.</extracomment>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Times Played</source>
        <extracomment>A column title: how many times a game was played.</extracomment>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source>Last Played</source>
        <extracomment>A column title: the date and time a game was last played.</extracomment>
        <translation>Dernière partie</translation>
    </message>
    <message>
        <source>Play Time</source>
        <extracomment>A column title: how long a game was played in all, hours and minutes.</extracomment>
        <translation>Temps de jeu</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>The Favourite column of a game that is one of the user&apos;s favourites.</extracomment>
        <translation>Oui</translation>
    </message>
</context>
<context>
    <name>LibraryImportDialog</name>
    <message>
        <source>Import Library</source>
        <translation>Importer une bibliothèque</translation>
    </message>
</context>
<context>
    <name>LibraryImporter</name>
    <message>
        <source>%1: %2: %3</source>
        <extracomment>%1 is the entry&apos;s name, %2 what of it could not be saved, %3 the system&apos;s reason</extracomment>
        <translation>%1&#xa0;: %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>DOSBox options</source>
        <extracomment>what of a game could not be saved, in the list of failures</extracomment>
        <translation>options DOSBox</translation>
    </message>
    <message>
        <source>game details</source>
        <translation>fiche du jeu</translation>
    </message>
    <message>
        <source>play history</source>
        <translation>historique de jeu</translation>
    </message>
    <message>
        <source>cover</source>
        <extracomment>a picture of the game&apos;s box</extracomment>
        <translation>jaquette</translation>
    </message>
    <message>
        <source>screenshot</source>
        <translation>capture d&apos;écran</translation>
    </message>
    <message numerus="yes">
        <source>%n game imported from %1.</source>
        <extracomment>%1 is the other launcher&apos;s name</extracomment>
        <translation>
            <numerusform>%n jeu importé depuis %1.</numerusform>
            <numerusform>%n jeux importés depuis %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games imported from %1.</source>
        <extracomment>%1 is the other launcher&apos;s name</extracomment>
        <translation>
            <numerusform>%n jeu importé depuis %1.</numerusform>
            <numerusform>%n jeux importés depuis %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n game imported from %1. Stopped: %2 not imported.</source>
        <extracomment>the import was stopped: %1 is the other launcher&apos;s name, %2 how many games were not imported</extracomment>
        <translation>
            <numerusform>%n jeu importé depuis %1. Import interrompu&#xa0;; jeux non importés&#xa0;: %2.</numerusform>
            <numerusform>%n jeux importés depuis %1. Import interrompu&#xa0;; jeux non importés&#xa0;: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games imported from %1. Stopped: %2 not imported.</source>
        <extracomment>the import was stopped: %1 is the other launcher&apos;s name, %2 how many games were not imported</extracomment>
        <translation>
            <numerusform>%n jeu importé depuis %1. Import interrompu&#xa0;; jeux non importés&#xa0;: %2.</numerusform>
            <numerusform>%n jeux importés depuis %1. Import interrompu&#xa0;; jeux non importés&#xa0;: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the games&apos; options, details and pictures...</source>
        <translation>Écriture des options, fiches et images des jeux...</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>a button: stops the import after the game being written</extracomment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Import Library</source>
        <translation>Importer une bibliothèque</translation>
    </message>
    <message>
        <source>Some of what the games bring could not be saved:
%1</source>
        <translation>Une partie de ce qu&apos;apportent les jeux n&apos;a pas pu être enregistrée&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>LibraryPage</name>
    <message>
        <source>options</source>
        <extracomment>what a game brings (the Brings column): its DOSBox options</extracomment>
        <translation>options DOSBox</translation>
    </message>
    <message>
        <source>images</source>
        <extracomment>what a game brings: CD or floppy images</extracomment>
        <translation>images disque</translation>
    </message>
    <message>
        <source>cover</source>
        <extracomment>what a game brings: a picture of its box</extracomment>
        <translation>jaquette</translation>
    </message>
    <message numerus="yes">
        <source>%n screenshot</source>
        <translation>
            <numerusform>%n capture</numerusform>
            <numerusform>%n captures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n screenshots</source>
        <translation>
            <numerusform>%n capture</numerusform>
            <numerusform>%n captures</numerusform>
        </translation>
    </message>
    <message>
        <source>manual</source>
        <extracomment>what a game brings: its manual</extracomment>
        <translation>manuel</translation>
    </message>
    <message>
        <source>details</source>
        <extracomment>what a game brings: its genre, year, makers and so on</extracomment>
        <translation>fiche</translation>
    </message>
    <message>
        <source>plays</source>
        <extracomment>what a game brings: how often and how long it was played</extracomment>
        <translation>historique</translation>
    </message>
    <message>
        <source>Library &amp;folder:</source>
        <translation>&amp;Dossier de la bibliothèque&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <extracomment>a button: read the library in the folder</extracomment>
        <translation>&amp;Lire</translation>
    </message>
    <message>
        <source>Reading the library...</source>
        <translation>Lecture de la bibliothèque...</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Games:</source>
        <translation>&amp;Jeux&#xa0;:</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>a column header: the game&apos;s name</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Group</source>
        <extracomment>a column header: the group the game goes into</extracomment>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Program</source>
        <extracomment>a column header: the game&apos;s program file</extracomment>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Brings</source>
        <extracomment>a column header: what the game brings besides its program (options, cover, details...)</extracomment>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>a column header: a note on the game (already in the catalog)</extracomment>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>&amp;Not brought over:</source>
        <translation>&amp;Non repris&#xa0;:</translation>
    </message>
    <message>
        <source>Choose the library&apos;s folder, then Read.</source>
        <translation>Choisissez le dossier de la bibliothèque, puis cliquez sur Lire.</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Choose the folder of the %1 library:</source>
        <extracomment>%1 is the name of the other launcher, as in the dialog&apos;s list</extracomment>
        <translation>Choisissez le dossier de la bibliothèque %1&#xa0;:</translation>
    </message>
    <message>
        <source>The library could not be read: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>La bibliothèque n&apos;a pas pu être lue&#xa0;: %1</translation>
    </message>
    <message>
        <source>The library could not be read.</source>
        <translation>La bibliothèque n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>Reading cancelled.</source>
        <translation>Lecture annulée.</translation>
    </message>
    <message>
        <source>(current group)</source>
        <extracomment>the Group column of a game with no group: it goes into the group shown in the window</extracomment>
        <translation>(groupe actuel)</translation>
    </message>
    <message>
        <source>already in the catalog</source>
        <translation>déjà dans le catalogue</translation>
    </message>
    <message numerus="yes">
        <source>%n game found</source>
        <translation>
            <numerusform>%n jeu trouvé</numerusform>
            <numerusform>%n jeux trouvés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games found</source>
        <translation>
            <numerusform>%n jeu trouvé</numerusform>
            <numerusform>%n jeux trouvés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ticked</source>
        <extracomment>how many of the games found are ticked</extracomment>
        <translation>
            <numerusform>%n coché</numerusform>
            <numerusform>%n cochés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problem</source>
        <translation>
            <numerusform>%n problème</numerusform>
            <numerusform>%n problèmes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problems</source>
        <translation>
            <numerusform>%n problème</numerusform>
            <numerusform>%n problèmes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the catalog</source>
        <translation>
            <numerusform>%n déjà dans le catalogue</numerusform>
            <numerusform>%n déjà dans le catalogue</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3; %4.</source>
        <extracomment>%1 the games found, %2 how many are ticked, %3 how many are in the catalog already, %4 the problems</extracomment>
        <translation>%1, %2, %3&#xa0;; %4.</translation>
    </message>
    <message>
        <source>%1, %2; %3.</source>
        <extracomment>%1 the games found, %2 how many are ticked, %3 the problems</extracomment>
        <translation>%1, %2&#xa0;; %3.</translation>
    </message>
</context>
<context>
    <name>MainActions</name>
    <message>
        <source>&amp;Add New Entry...</source>
        <translation>&amp;Ajouter une entrée...</translation>
    </message>
    <message>
        <source>Add New Entry</source>
        <translation>Ajouter une entrée</translation>
    </message>
    <message>
        <source>Add a new application entry</source>
        <translation>Ajouter une nouvelle entrée au catalogue</translation>
    </message>
    <message>
        <source>&amp;Edit Entry...</source>
        <translation>&amp;Modifier l&apos;entrée...</translation>
    </message>
    <message>
        <source>Edit Entry</source>
        <translation>Modifier l&apos;entrée</translation>
    </message>
    <message>
        <source>Edit the application entry</source>
        <translation>Modifier l&apos;entrée sélectionnée</translation>
    </message>
    <message>
        <source>&amp;Delete Entry</source>
        <translation>&amp;Supprimer l&apos;entrée</translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Supprimer l&apos;entrée</translation>
    </message>
    <message>
        <source>Delete the application entry</source>
        <translation>Supprimer l&apos;entrée sélectionnée</translation>
    </message>
    <message>
        <source>DOSBox &amp;Options...</source>
        <translation>&amp;Options DOSBox...</translation>
    </message>
    <message>
        <source>DOSBox Options</source>
        <translation>Options DOSBox</translation>
    </message>
    <message>
        <source>Set the DOSBox options of the application entry</source>
        <translation>Définir les options DOSBox de l&apos;entrée sélectionnée</translation>
    </message>
    <message>
        <source>Game &amp;Info...</source>
        <translation>Fiche du &amp;jeu...</translation>
    </message>
    <message>
        <source>Game Info</source>
        <translation>Fiche du jeu</translation>
    </message>
    <message>
        <source>Edit the genre, year, rating and notes of the application entry</source>
        <translation>Modifier le genre, l&apos;année, la note et les commentaires de l&apos;entrée sélectionnée</translation>
    </message>
    <message>
        <source>Sa&amp;ved Games...</source>
        <translation>Sau&amp;vegardes...</translation>
    </message>
    <message>
        <source>Saved Games</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>Show the snapshots of the saved games of the application entry</source>
        <translation>Afficher les instantanés des sauvegardes de l&apos;entrée sélectionnée</translation>
    </message>
    <message>
        <source>&amp;Favourite</source>
        <extracomment>A command with a check mark: the selected entry is one of the user&apos;s favourite games.</extracomment>
        <translation>&amp;Favori</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Mark the application entry as a favourite, or remove the mark</source>
        <translation>Ajouter l&apos;entrée sélectionnée aux favoris, ou l&apos;en retirer</translation>
    </message>
    <message>
        <source>&amp;Run Application</source>
        <extracomment>The command that starts the selected program (a verb).</extracomment>
        <translation>&amp;Lancer le programme</translation>
    </message>
    <message>
        <source>Run Application</source>
        <translation>Lancer le programme</translation>
    </message>
    <message>
        <source>Run the selected application</source>
        <translation>Lancer le programme sélectionné</translation>
    </message>
    <message>
        <source>Lar&amp;ge Icons</source>
        <extracomment>A view style of the list of programs.</extracomment>
        <translation>&amp;Grandes icônes</translation>
    </message>
    <message>
        <source>Large Icons</source>
        <translation>Grandes icônes</translation>
    </message>
    <message>
        <source>Use large icons for the applications list</source>
        <translation>Afficher la liste des programmes en grandes icônes</translation>
    </message>
    <message>
        <source>S&amp;mall Icons</source>
        <extracomment>A view style of the list of programs.</extracomment>
        <translation>&amp;Petites icônes</translation>
    </message>
    <message>
        <source>Small Icons</source>
        <translation>Petites icônes</translation>
    </message>
    <message>
        <source>Use small icons for the applications list</source>
        <translation>Afficher la liste des programmes en petites icônes</translation>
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
        <translation>Afficher les programmes sous forme de liste</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <extracomment>A view style of the list of programs: a table with a column for each detail.</extracomment>
        <translation>&amp;Détails</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Show detailed information about applications</source>
        <translation>Afficher des informations détaillées sur les programmes</translation>
    </message>
    <message>
        <source>Edit &amp;Group Name...</source>
        <translation>&amp;Renommer le groupe...</translation>
    </message>
    <message>
        <source>Edit Group Name</source>
        <translation>Renommer le groupe</translation>
    </message>
    <message>
        <source>Edit the name of the current group</source>
        <translation>Modifier le nom du groupe actuel</translation>
    </message>
    <message>
        <source>Dele&amp;te Group</source>
        <translation>Supprimer le &amp;groupe</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Supprimer le groupe</translation>
    </message>
    <message>
        <source>Delete the current group completely with all of its items</source>
        <translation>Supprimer entièrement le groupe actuel avec tous ses éléments</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Préférences...</translation>
    </message>
    <message>
        <source>Define the program settings</source>
        <translation>Définir les préférences du programme</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation>Quitter l&apos;application</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <extracomment>View menu: shows or hides the tool bar (a check mark).</extracomment>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Afficher ou masquer la barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <extracomment>View menu: shows or hides the status bar (a check mark).</extracomment>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Afficher ou masquer la barre d&apos;état</translation>
    </message>
    <message>
        <source>&amp;Pictures</source>
        <extracomment>View menu: shows or hides the pane of the selected entry&apos;s cover and screenshots (a check mark).</extracomment>
        <translation>&amp;Images</translation>
    </message>
    <message>
        <source>Show or hide the cover and screenshots of the selected entry</source>
        <translation>Afficher ou masquer la jaquette et les captures d&apos;écran de l&apos;entrée sélectionnée</translation>
    </message>
    <message>
        <source>&amp;Open Manual</source>
        <translation>&amp;Ouvrir le manuel</translation>
    </message>
    <message>
        <source>Open a user manual for the selected application</source>
        <translation>Ouvrir le manuel d&apos;utilisation du programme sélectionné</translation>
    </message>
    <message>
        <source>Run DOSBox in the default state</source>
        <translation>Lancer DOSBox dans son état par défaut</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>Help menu: opens the user&apos;s guide.</extracomment>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Display the table of contents for the program help</source>
        <translation>Afficher le sommaire de l&apos;aide du programme</translation>
    </message>
    <message>
        <source>&amp;Velmora Software Home Page</source>
        <extracomment>&quot;Velmora Software&quot; is the company&apos;s name.</extracomment>
        <translation>Site web de &amp;Velmora Software</translation>
    </message>
    <message>
        <source>Visit the company&apos;s home page</source>
        <translation>Visiter le site web de la société</translation>
    </message>
    <message>
        <source>&amp;Quorvane Home Page</source>
        <extracomment>&quot;Quorvane&quot; is the program&apos;s name.</extracomment>
        <translation>Site web de &amp;Quorvane</translation>
    </message>
    <message>
        <source>Visit the program home page</source>
        <translation>Visiter le site web du programme</translation>
    </message>
    <message>
        <source>&amp;About Quorvane</source>
        <extracomment>&quot;Quorvane&quot; is the program&apos;s name.</extracomment>
        <translation>À &amp;propos de Quorvane</translation>
    </message>
    <message>
        <source>Display the program information, version number, and copyright</source>
        <translation>Afficher les informations sur le programme, le numéro de version et les droits d&apos;auteur</translation>
    </message>
    <message>
        <source>&amp;Hide Toolbar</source>
        <translation>&amp;Masquer la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Hide the toolbar</source>
        <translation>Masquer la barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Filter Entries</source>
        <extracomment>Shows only the entries that hold a text typed in the filter field.</extracomment>
        <translation>&amp;Filtrer les entrées</translation>
    </message>
    <message>
        <source>Filter Entries</source>
        <translation>Filtrer les entrées</translation>
    </message>
    <message>
        <source>Show the entries of all groups that contain a text</source>
        <translation>Afficher les entrées de tous les groupes qui contiennent un texte</translation>
    </message>
    <message>
        <source>&amp;Import Folder...</source>
        <translation>Importer un &amp;dossier...</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Importer un dossier</translation>
    </message>
    <message>
        <source>Add the DOS programs found in a folder and its subfolders</source>
        <translation>Ajouter les programmes DOS trouvés dans un dossier et ses sous-dossiers</translation>
    </message>
    <message>
        <source>Import &amp;Library...</source>
        <translation>Importer une &amp;bibliothèque...</translation>
    </message>
    <message>
        <source>Import Library</source>
        <translation>Importer une bibliothèque</translation>
    </message>
    <message>
        <source>Add the games of another launcher&apos;s library with their settings, details and pictures</source>
        <translation>Ajouter les jeux de la bibliothèque d&apos;un autre lanceur avec leurs paramètres, leurs fiches et leurs images</translation>
    </message>
    <message>
        <source>Install from &amp;Archive...</source>
        <translation>Installer depuis une &amp;archive...</translation>
    </message>
    <message>
        <source>Install from Archive</source>
        <translation>Installer depuis une archive</translation>
    </message>
    <message>
        <source>Unpack games that come as archives (ZIP, 7z, RAR, LHA) into the games folder and add their programs</source>
        <translation>Décompresser des jeux fournis sous forme d&apos;archives (ZIP, 7z, RAR, LHA) dans le dossier des jeux et ajouter leurs programmes</translation>
    </message>
    <message>
        <source>Find &amp;Missing Programs...</source>
        <translation>Rechercher les programmes &amp;manquants...</translation>
    </message>
    <message>
        <source>Find Missing Programs</source>
        <translation>Rechercher les programmes manquants</translation>
    </message>
    <message>
        <source>Find the programs of a catalog made on another machine by pointing one of them to its place here</source>
        <translation>Retrouver les programmes d&apos;un catalogue créé sur un autre ordinateur en indiquant ici l&apos;emplacement de l&apos;un d&apos;eux</translation>
    </message>
    <message>
        <source>&amp;Favourites</source>
        <extracomment>The filter field&apos;s menu: shows the favourite entries.</extracomment>
        <translation>&amp;Favoris</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Show the favourite entries of all groups (is:favourite)</source>
        <extracomment>&quot;is:favourite&quot; is what the filter field is given: keep it as it is.</extracomment>
        <translation>Afficher les entrées favorites de tous les groupes (is:favourite)</translation>
    </message>
    <message>
        <source>Recently Pla&amp;yed</source>
        <extracomment>The filter field&apos;s menu: shows the entries that were played, the last played first.</extracomment>
        <translation>&amp;Joués récemment</translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation>Joués récemment</translation>
    </message>
    <message>
        <source>Show the entries of all groups that were played (is:played)</source>
        <extracomment>&quot;is:played&quot; is what the filter field is given: keep it as it is.</extracomment>
        <translation>Afficher les entrées de tous les groupes qui ont déjà été jouées (is:played)</translation>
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
        <source>&amp;View</source>
        <extracomment>The menu bar&apos;s menu of the view styles, bars and panes.</extracomment>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <extracomment>The menu bar&apos;s menu of the commands that start programs.</extracomment>
        <translation>&amp;Lancer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The catalog file does not hold every change made in this window yet.</source>
        <translation>Le fichier du catalogue ne contient pas encore toutes les modifications faites dans cette fenêtre.</translation>
    </message>
    <message>
        <source>Catalog reloaded: changed on disk.</source>
        <translation>Catalogue rechargé&#xa0;: il a été modifié sur le disque.</translation>
    </message>
    <message>
        <source>The catalog file was changed on disk but does not read whole; it is left as it is until it does.</source>
        <translation>Le fichier du catalogue a été modifié sur le disque mais n&apos;est pas lisible en entier&#xa0;; il est laissé tel quel jusqu&apos;à ce qu&apos;il le soit.</translation>
    </message>
    <message>
        <source>The catalog could not be saved: %1. Your changes are kept in this window and will be saved when it becomes possible.</source>
        <translation>Le catalogue n&apos;a pas pu être enregistré&#xa0;: %1. Vos modifications sont conservées dans cette fenêtre et seront enregistrées dès que possible.</translation>
    </message>
    <message>
        <source>Changes not saved</source>
        <translation>Modifications non enregistrées</translation>
    </message>
</context>
<context>
    <name>MissingPrograms</name>
    <message>
        <source>The places of this machine&apos;s folders could not be written to &quot;%1&quot;: %2.</source>
        <translation>Les emplacements des dossiers de cet ordinateur n&apos;ont pas pu être écrits dans «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Every program of the catalog is where its entry says.</source>
        <translation>Chaque programme du catalogue se trouve là où son entrée l&apos;indique.</translation>
    </message>
</context>
<context>
    <name>MissingProgramsDialog</name>
    <message>
        <source>Find Missing Programs</source>
        <translation>Rechercher les programmes manquants</translation>
    </message>
    <message>
        <source>These entries&apos; programs are not where the catalog says. Point one of them to its place on this machine: the others in the same folders are found by the same change.</source>
        <translation>Les programmes de ces entrées ne sont pas là où l&apos;indique le catalogue. Indiquez l&apos;emplacement de l&apos;un d&apos;eux sur cet ordinateur&#xa0;: les autres programmes des mêmes dossiers sont retrouvés par la même modification.</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column titles: the entry&apos;s name, its program as the catalog says, the program found on this machine.</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Found Here</source>
        <translation>Trouvé ici</translation>
    </message>
    <message>
        <source>&amp;Point to Its Place...</source>
        <translation>&amp;Indiquer son emplacement...</translation>
    </message>
    <message>
        <source>&amp;Rewrite Paths</source>
        <translation>&amp;Réécrire les chemins</translation>
    </message>
    <message>
        <source>&amp;Keep for This Machine</source>
        <translation>&amp;Conserver pour cet ordinateur</translation>
    </message>
    <message>
        <source>Write the programs&apos; places here into the catalog</source>
        <translation>Écrire dans le catalogue les emplacements des programmes sur cet ordinateur</translation>
    </message>
    <message>
        <source>Keep the change in this machine&apos;s own file, so that a catalog shared with another machine works on both</source>
        <translation>Conserver la modification dans le fichier propre à cet ordinateur, pour qu&apos;un catalogue partagé avec un autre ordinateur fonctionne sur les deux</translation>
    </message>
    <message>
        <source>DOS Programs (*.exe *.com *.bat *.EXE *.COM *.BAT);;All Files (*)</source>
        <extracomment>A file dialog&apos;s filters: only the words are translated, the patterns in brackets and &quot;;;&quot; stay.</extracomment>
        <translation>Programmes DOS (*.exe *.com *.bat *.EXE *.COM *.BAT);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not another place of &quot;%2&quot;: the file names differ.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un autre emplacement de «&#xa0;%2&#xa0;»&#xa0;: les noms de fichier diffèrent.</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is &quot;%2&quot; here: %3 of %n missing programs are found.</source>
        <extracomment>%1 is a folder as the catalog names it, %2 the same folder on this machine.</extracomment>
        <translation>
            <numerusform>«&#xa0;%1&#xa0;» correspond ici à «&#xa0;%2&#xa0;»&#xa0;: %3 sur %n programme manquant est retrouvé.</numerusform>
            <numerusform>«&#xa0;%1&#xa0;» correspond ici à «&#xa0;%2&#xa0;»&#xa0;: %3 sur %n programmes manquants sont retrouvés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PicturesPane</name>
    <message>
        <source>No pictures for this entry.

Drop a picture here or choose Set Cover... to give it a cover. Screenshots taken in DOSBox (Ctrl+F5) show here.</source>
        <extracomment>&quot;Set Cover...&quot; is the button under this text.</extracomment>
        <translation>Aucune image pour cette entrée.

Déposez une image ici ou choisissez «&#xa0;Définir la jaquette...&#xa0;» pour lui donner une jaquette. Les captures d&apos;écran prises dans DOSBox (Ctrl+F5) s&apos;affichent ici.</translation>
    </message>
    <message>
        <source>Set Cover...</source>
        <translation>Définir la jaquette...</translation>
    </message>
    <message>
        <source>Choose a picture as the cover of the selected entry</source>
        <translation>Choisir une image comme jaquette de l&apos;entrée sélectionnée</translation>
    </message>
    <message>
        <source>Cover</source>
        <extracomment>The caption of the entry&apos;s cover picture among its screenshots.</extracomment>
        <translation>Jaquette</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture Quorvane can show.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une image que Quorvane peut afficher.</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.PNG *.JPG *.JPEG *.BMP *.GIF);;All Files (*)</source>
        <extracomment>A file dialog&apos;s filters: only the words are translated, the patterns in brackets and &quot;;;&quot; stay.</extracomment>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.gif *.PNG *.JPG *.JPEG *.BMP *.GIF);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Played once, last %1</source>
        <extracomment>Under the pictures: how often the entry was played; %1 is the date and time of the last play.</extracomment>
        <translation>Joué une fois, le %1</translation>
    </message>
    <message numerus="yes">
        <source>Played %n times, last %1</source>
        <translation>
            <numerusform>Joué %n fois, la dernière le %1</numerusform>
            <numerusform>Joué %n fois, la dernière le %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayRecorder</name>
    <message>
        <source>A game is running.</source>
        <extracomment>The status bar while a game runs that was started before this window (its name unknown).</extracomment>
        <translation>Un jeu est en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <extracomment>The status bar while a game runs: %1 is its name.</extracomment>
        <translation>%1 est en cours d&apos;exécution.</translation>
    </message>
    <message numerus="yes">
        <source>%n games are running.</source>
        <translation>
            <numerusform>%n jeu en cours d&apos;exécution.</numerusform>
            <numerusform>%n jeux en cours d&apos;exécution.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Processes</name>
    <message>
        <source>The program could not be started</source>
        <translation>Le programme n&apos;a pas pu être lancé</translation>
    </message>
    <message>
        <source>Timed out: the program did not end within %1 seconds and was stopped</source>
        <extracomment>%1 is a number of seconds (&quot;1.5&quot;).</extracomment>
        <translation>Délai dépassé&#xa0;: le programme ne s&apos;est pas terminé en %1 secondes et a été arrêté</translation>
    </message>
</context>
<context>
    <name>ProgramImport</name>
    <message>
        <source>Looking for DOS programs...</source>
        <translation>Recherche de programmes DOS...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Importer un dossier</translation>
    </message>
    <message numerus="yes">
        <source>Looking for DOS programs...
%1 folders, %n programs found</source>
        <extracomment>%1 is the number of folders searched so far, %n the number of programs found in them</extracomment>
        <translation>
            <numerusform>Recherche de programmes DOS...
%1 dossiers parcourus, %n programme trouvé</numerusform>
            <numerusform>Recherche de programmes DOS...
%1 dossiers parcourus, %n programmes trouvés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramScanJob</name>
    <message>
        <source>The search for DOS programs failed: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>La recherche de programmes DOS a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>The search for DOS programs failed.</source>
        <translation>La recherche de programmes DOS a échoué.</translation>
    </message>
</context>
<context>
    <name>SavedGames</name>
    <message>
        <source>The saved games of %1 could not be kept: %2</source>
        <translation>Les sauvegardes de %1 n&apos;ont pas pu être conservées&#xa0;: %2</translation>
    </message>
    <message>
        <source>Old saved games of %1 could not be removed: %2</source>
        <translation>Les anciennes sauvegardes de %1 n&apos;ont pas pu être supprimées&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>Saved games of %1: %2 has more than %n files and was not kept.</source>
        <extracomment>%1 is the entry&apos;s name, %2 a folder.</extracomment>
        <translation>
            <numerusform>Sauvegardes de %1&#xa0;: le dossier %2 contient plus de %n fichier et n&apos;a pas été conservé.</numerusform>
            <numerusform>Sauvegardes de %1&#xa0;: le dossier %2 contient plus de %n fichiers et n&apos;a pas été conservé.</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved games of %1: %2 was not kept (too large, or a name a snapshot cannot hold).</source>
        <extracomment>%1 is the entry&apos;s name, %2 a file.</extracomment>
        <translation>Sauvegardes de %1&#xa0;: le fichier %2 n&apos;a pas été conservé (trop volumineux, ou nom qu&apos;un instantané ne peut pas contenir).</translation>
    </message>
    <message>
        <source>%1 is running. Saved games can be restored once it has ended.</source>
        <translation>%1 est en cours d&apos;exécution. Les sauvegardes pourront être restaurées une fois le jeu terminé.</translation>
    </message>
    <message>
        <source>Put the saved games of %1 back as they were then? The files they replace are kept as a snapshot of their own.</source>
        <translation>Remettre les sauvegardes de %1 dans l&apos;état de cet instantané&#xa0;? Les fichiers qu&apos;elles remplacent sont conservés dans un instantané distinct.</translation>
    </message>
    <message>
        <source>The saved games could not be restored: %1</source>
        <translation>Les sauvegardes n&apos;ont pas pu être restaurées&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file was restored.</source>
        <translation>
            <numerusform>%n fichier a été restauré.</numerusform>
            <numerusform>%n fichiers ont été restaurés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were restored.</source>
        <translation>
            <numerusform>%n fichier a été restauré.</numerusform>
            <numerusform>%n fichiers ont été restaurés.</numerusform>
        </translation>
    </message>
    <message>
        <source>The files they replaced were kept as a snapshot.</source>
        <translation>Les fichiers remplacés ont été conservés dans un instantané.</translation>
    </message>
    <message numerus="yes">
        <source>%n files of folders this entry no longer mounts were left out.</source>
        <translation>
            <numerusform>%n fichier d&apos;un dossier que cette entrée ne monte plus a été ignoré.</numerusform>
            <numerusform>%n fichiers de dossiers que cette entrée ne monte plus ont été ignorés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SavedGamesDialog</name>
    <message>
        <source>Saved Games</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column titles of the snapshots: when each was taken, how many files it holds and their size.</extracomment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n octet</numerusform>
            <numerusform>%n octets</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <extracomment>Kilobytes.</extracomment>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <extracomment>Megabytes.</extracomment>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <extracomment>Gigabytes.</extracomment>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>Saved Games - %1</source>
        <extracomment>The window&apos;s title: %1 is the entry&apos;s name.</extracomment>
        <translation>Sauvegardes - %1</translation>
    </message>
    <message>
        <source>All saved games: %1</source>
        <extracomment>The size of every entry&apos;s saved games together (&quot;All saved games: 1.5 MB&quot;).</extracomment>
        <translation>Toutes les sauvegardes&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>the page of the settings that apply everywhere</extracomment>
        <translation>Général</translation>
    </message>
    <message>
        <source>DOSBox Folder</source>
        <translation>Dossier de DOSBox</translation>
    </message>
    <message>
        <source>Folder &amp;Path:</source>
        <translation>&amp;Chemin du dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Find</source>
        <extracomment>a button: look for DOSBox installations on this computer</extracomment>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>List the DOSBox installations found on this computer</source>
        <translation>Lister les installations de DOSBox trouvées sur cet ordinateur</translation>
    </message>
    <message>
        <source>Config Options</source>
        <translation>Options de configuration</translation>
    </message>
    <message>
        <source>Mounting &amp;Drive Letter:</source>
        <translation>Lettre du lecteur &amp;monté&#xa0;:</translation>
    </message>
    <message>
        <source>Run programs directly in &amp;fullscreen mode</source>
        <translation>Lancer les programmes directement en &amp;plein écran</translation>
    </message>
    <message>
        <source>&amp;Keep aspect ratio when in fullscreen (useful for wide screens)</source>
        <translation>Conserver les p&amp;roportions en plein écran (utile pour les écrans larges)</translation>
    </message>
    <message>
        <source>&amp;Hide console</source>
        <extracomment>DOSBox&apos;s console window, the text window beside its own</extracomment>
        <translation>Ma&amp;squer la console</translation>
    </message>
    <message>
        <source>Automatically &amp;close DOSBox at ending of execution</source>
        <translation>&amp;Fermer automatiquement DOSBox à la fin de l&apos;exécution</translation>
    </message>
    <message>
        <source>Saved games</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>L&amp;argest file kept:</source>
        <extracomment>the largest saved-game file a snapshot keeps, in megabytes</extracomment>
        <translation>Plus &amp;gros fichier conservé&#xa0;:</translation>
    </message>
    <message>
        <source> MB</source>
        <extracomment>after a number of megabytes, with its blank before it</extracomment>
        <translation> Mo</translation>
    </message>
    <message>
        <source>Most files in a f&amp;older:</source>
        <translation>Fichiers max. par &amp;dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Snapshots p&amp;er entry:</source>
        <translation>&amp;Instantanés par entrée&#xa0;:</translation>
    </message>
    <message>
        <source>Games from archives</source>
        <translation>Jeux issus d&apos;archives</translation>
    </message>
    <message>
        <source>&amp;Games folder:</source>
        <translation>Dossier des &amp;jeux&#xa0;:</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>Parco&amp;urir...</translation>
    </message>
    <message>
        <source>Choose the folder to unpack games into:</source>
        <translation>Choisissez le dossier où décompresser les jeux&#xa0;:</translation>
    </message>
    <message>
        <source>found by itself</source>
        <extracomment>shown in the empty field: the program finds ScummVM itself</extracomment>
        <translation>trouvé automatiquement</translation>
    </message>
    <message>
        <source>ScummVM progra&amp;m:</source>
        <translation>Programme Scumm&amp;VM&#xa0;:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>ScummVM found: %1</source>
        <translation>ScummVM trouvé&#xa0;: %1</translation>
    </message>
    <message>
        <source>No ScummVM found</source>
        <translation>Aucun ScummVM trouvé</translation>
    </message>
    <message>
        <source>ScummVM found: %1 (ScummVM %2)</source>
        <translation>ScummVM trouvé&#xa0;: %1 (ScummVM %2)</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>the window&apos;s language: the one the system is set to</extracomment>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue&#xa0;:</translation>
    </message>
    <message>
        <source>The language changes at the next start of Quorvane.</source>
        <translation>La langue changera au prochain démarrage de Quorvane.</translation>
    </message>
</context>
<context>
    <name>SetupOfferDialog</name>
    <message>
        <source>Set Up DOSBox</source>
        <translation>Configurer DOSBox</translation>
    </message>
    <message>
        <source>This DOSBox was found on this computer. Use it to run your DOS programs?</source>
        <translation>Ce DOSBox a été trouvé sur cet ordinateur. L&apos;utiliser pour lancer vos programmes DOS&#xa0;?</translation>
    </message>
    <message>
        <source>These DOSBox programs were found on this computer. Choose the one to run your DOS programs with.</source>
        <translation>Ces programmes DOSBox ont été trouvés sur cet ordinateur. Choisissez celui avec lequel lancer vos programmes DOS.</translation>
    </message>
    <message>
        <source>You can change this later in Edit &gt; Settings.</source>
        <translation>Vous pourrez modifier ce choix plus tard dans Édition &gt; Préférences.</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>&amp;DOSBox:</source>
        <translation>&amp;DOSBox&#xa0;:</translation>
    </message>
    <message>
        <source>Also use &amp;ScummVM for the adventure games it knows</source>
        <translation>Utiliser aussi &amp;ScummVM pour les jeux d&apos;aventure qu&apos;il reconnaît</translation>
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
        <translation>Fichier</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Pas maintenant</translation>
    </message>
    <message>
        <source>&amp;Use These</source>
        <translation>&amp;Utiliser ceux-ci</translation>
    </message>
    <message>
        <source>&amp;Use This</source>
        <translation>&amp;Utiliser celui-ci</translation>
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
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Invalid file format of the database.</source>
        <translation>Le format de fichier de la base de données n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Error on reading the database: %s</source>
        <translation>Erreur lors de la lecture de la base de données&#xa0;: %s</translation>
    </message>
    <message>
        <source>Database was successfully updated from the version %d to %d.</source>
        <translation>La base de données a été mise à jour de la version %d vers la version %d.</translation>
    </message>
    <message>
        <source>Error on writing the updated database: %s</source>
        <translation>Erreur lors de l&apos;écriture de la base de données mise à jour&#xa0;: %s</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Saisie numérique non valide</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>There are no entries to display</source>
        <translation>Aucune entrée à afficher</translation>
    </message>
    <message>
        <source>This operation cannot be undone. Are you sure you want to delete the current group with all of its items?</source>
        <translation>Cette opération est irréversible. Voulez-vous vraiment supprimer le groupe actuel avec tous ses éléments&#xa0;?</translation>
    </message>
    <message>
        <source>This operation cannot be undone. Are you sure you want to delete the currently selected entry?</source>
        <translation>Cette opération est irréversible. Voulez-vous vraiment supprimer l&apos;entrée sélectionnée&#xa0;?</translation>
    </message>
    <message>
        <source>Edit Group Name</source>
        <translation>Renommer le groupe</translation>
    </message>
    <message>
        <source>Enter a new name:</source>
        <translation>Saisissez un nouveau nom&#xa0;:</translation>
    </message>
    <message>
        <source>Add New Entry</source>
        <translation>Ajouter une entrée</translation>
    </message>
    <message>
        <source>Edit Entry</source>
        <translation>Modifier l&apos;entrée</translation>
    </message>
    <message>
        <source>File &apos;%s&apos; doesn&apos;t exist.<byte value="xd"/>
Please enter a correct full path to an executable or use the button &quot;Browse&quot; to select it.</source>
        <translation>Le fichier «&#xa0;%s&#xa0;» n&apos;existe pas.<byte value="xd"/>
Veuillez saisir le chemin complet d&apos;un exécutable ou le choisir avec le bouton «&#xa0;Parcourir&#xa0;».</translation>
    </message>
    <message>
        <source>Entry with the name &apos;%s&apos; already exists. Do you want to overwrite it?</source>
        <translation>Une entrée nommée «&#xa0;%s&#xa0;» existe déjà. Voulez-vous la remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>The DOSBox folder has not been specified or doesn&apos;t exist. Please set it on the panel accessible through the toolbar menu &quot;Edit&quot; -- &quot;Settings&quot;.</source>
        <translation>Le dossier de DOSBox n&apos;a pas été indiqué ou n&apos;existe pas. Veuillez le définir dans le panneau accessible par le menu «&#xa0;Édition&#xa0;» -- «&#xa0;Préférences&#xa0;».</translation>
    </message>
    <message>
        <source>&amp;Select DOSBox directory:</source>
        <translation>&amp;Choisissez le dossier de DOSBox&#xa0;:</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%s&quot;. %s</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%s&#xa0;». %s</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%s&quot;. %s</source>
        <translation>Impossible de créer le fichier «&#xa0;%s&#xa0;». %s</translation>
    </message>
    <message>
        <source>Unable to write to %s</source>
        <translation>Impossible d&apos;écrire dans %s</translation>
    </message>
    <message>
        <source>Cannot find the DOSBox&apos;s main executable. Please set the folder path on the panel accessible through the toolbar menu &quot;Edit&quot; -- &quot;Settings&quot;.</source>
        <translation>Impossible de trouver l&apos;exécutable principal de DOSBox. Veuillez indiquer le chemin du dossier dans le panneau accessible par le menu «&#xa0;Édition&#xa0;» -- «&#xa0;Préférences&#xa0;».</translation>
    </message>
    <message>
        <source>Cannot run DOSBox to get the configuration file path.<byte value="xd"/>
Error %x: %s</source>
        <translation>Impossible de lancer DOSBox pour obtenir le chemin du fichier de configuration.<byte value="xd"/>
Erreur %x&#xa0;: %s</translation>
    </message>
    <message>
        <source>Error on getting the configuration file path: DOSBox returned a nonzero code %u.</source>
        <translation>Erreur lors de l&apos;obtention du chemin du fichier de configuration&#xa0;: DOSBox a renvoyé le code non nul %u.</translation>
    </message>
    <message>
        <source>Cannot read the DOSBox&apos;s output at:<byte value="xd"/>
%s</source>
        <translation>Impossible de lire la sortie de DOSBox à l&apos;emplacement&#xa0;:<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>Cannot find the DOSBox&apos;s configuration file. Try to use the Reset Options command in the DOSBox&apos;s Start menu folder.</source>
        <translation>Impossible de trouver le fichier de configuration de DOSBox. Essayez la commande «&#xa0;Reset Options&#xa0;» du dossier de DOSBox dans le menu Démarrer.</translation>
    </message>
    <message>
        <source>The Flatpak DOSBox can read files only inside your home folder, but the run configuration is written to:<byte value="xd"/>
%s<byte value="xd"/>
Keep the catalog file &quot;apps.txt&quot; inside your home folder, or choose a DOSBox installed without Flatpak.</source>
        <translation>Le DOSBox Flatpak ne peut lire que les fichiers situés dans votre dossier personnel, or la configuration d&apos;exécution est écrite dans&#xa0;:<byte value="xd"/>
%s<byte value="xd"/>
Placez le fichier de catalogue «&#xa0;apps.txt&#xa0;» dans votre dossier personnel, ou choisissez un DOSBox installé sans Flatpak.</translation>
    </message>
    <message>
        <source>(Flatpak)</source>
        <translation>(Flatpak)</translation>
    </message>
    <message>
        <source>No DOSBox in this folder</source>
        <translation>Aucun DOSBox dans ce dossier</translation>
    </message>
    <message>
        <source>Find DOSBox</source>
        <translation>Rechercher DOSBox</translation>
    </message>
    <message>
        <source>Looking for DOSBox on this computer...</source>
        <translation>Recherche de DOSBox sur cet ordinateur...</translation>
    </message>
    <message>
        <source>No DOSBox was found on this computer.</source>
        <translation>Aucun DOSBox n&apos;a été trouvé sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Cannot find the file:<byte value="xd"/>
%s</source>
        <translation>Fichier introuvable&#xa0;:<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>Cannot find ScummVM. Please install it or choose its program on the panel accessible through the toolbar menu &quot;Edit&quot; -- &quot;Settings&quot;.</source>
        <translation>Impossible de trouver ScummVM. Veuillez l&apos;installer ou choisir son programme dans le panneau accessible par le menu «&#xa0;Édition&#xa0;» -- «&#xa0;Préférences&#xa0;».</translation>
    </message>
    <message>
        <source>The entry&apos;s options name no ScummVM game. Please choose the game in the entry&apos;s options.</source>
        <translation>Les options de l&apos;entrée ne désignent aucun jeu ScummVM. Veuillez choisir le jeu dans les options de l&apos;entrée.</translation>
    </message>
    <message>
        <source>Cannot find the game&apos;s folder:<byte value="xd"/>
%s</source>
        <translation>Dossier du jeu introuvable&#xa0;:<byte value="xd"/>
%s</translation>
    </message>
    <message>
        <source>Genre, developer, publisher, year, favourite and play figures are not brought over: gameboxes keep none.</source>
        <translation>Le genre, le développeur, l&apos;éditeur, l&apos;année, le favori et les statistiques de jeu ne sont pas repris&#xa0;: les gameboxes n&apos;en conservent aucun.</translation>
    </message>
    <message>
        <source>A gamebox&apos;s custom icon is not brought over as its cover: it lives in the Mac&apos;s own file data.</source>
        <translation>L&apos;icône personnalisée d&apos;une gamebox n&apos;est pas reprise comme jaquette&#xa0;: elle est stockée dans les données de fichier propres au Mac.</translation>
    </message>
    <message>
        <source>Boxer&apos;s shared DOSBox settings for all games and its list of a game&apos;s other programs are not brought over.</source>
        <translation>Les paramètres DOSBox que Boxer partage entre tous les jeux et sa liste des autres programmes d&apos;un jeu ne sont pas repris.</translation>
    </message>
    <message>
        <source>Profiles kept only in DBGL&apos;s own database are not read: export them from DBGL first (a GamePack, unpacked into a folder).</source>
        <translation>Les profils conservés uniquement dans la base de données propre à DBGL ne sont pas lus&#xa0;: exportez-les d&apos;abord depuis DBGL (un GamePack, décompressé dans un dossier).</translation>
    </message>
    <message>
        <source>Play counts and play time are not brought over: DBGL&apos;s export holds none.</source>
        <translation>Le nombre de parties et le temps de jeu ne sont pas repris&#xa0;: l&apos;export de DBGL n&apos;en contient pas.</translation>
    </message>
    <message>
        <source>Status, custom fields and links are not brought over.</source>
        <translation>Le statut, les champs personnalisés et les liens ne sont pas repris.</translation>
    </message>
    <message>
        <source>The DOSBox build a profile names is not brought over: games run with the DOSBox of Settings.</source>
        <translation>La version de DOSBox désignée par un profil n&apos;est pas reprise&#xa0;: les jeux se lancent avec le DOSBox des Préférences.</translation>
    </message>
    <message>
        <source>Play statistics are not brought over: D-Fend Reloaded keeps none in its profiles.</source>
        <translation>Les statistiques de jeu ne sont pas reprises&#xa0;: D-Fend Reloaded n&apos;en conserve aucune dans ses profils.</translation>
    </message>
    <message>
        <source>ScummVM and Windows profiles are not brought over.</source>
        <translation>Les profils ScummVM et Windows ne sont pas repris.</translation>
    </message>
    <message>
        <source>Setup programs, extra programs, the commands run before and after DOSBox, and the choice of DOSBox build are not brought over.</source>
        <translation>Les programmes d&apos;installation, les programmes supplémentaires, les commandes lancées avant et après DOSBox et le choix de la version de DOSBox ne sont pas repris.</translation>
    </message>
    <message>
        <source>Profile keys of D-Fend Reloaded&apos;s own without a DOSBox 0.74 setting (mouse, lock keys, DOS32A, printer, glide) are not brought over.</source>
        <translation>Les clés de profil propres à D-Fend Reloaded sans équivalent dans DOSBox 0.74 (souris, touches de verrouillage, DOS32A, imprimante, glide) ne sont pas reprises.</translation>
    </message>
    <message>
        <source>Additional applications (a game&apos;s extras and alternate launchers) are not brought over.</source>
        <translation>Les applications supplémentaires (bonus d&apos;un jeu et lanceurs alternatifs) ne sont pas reprises.</translation>
    </message>
    <message>
        <source>Videos, music, box backs, discs, logos and background art are not brought over.</source>
        <translation>Les vidéos, la musique, les dos de boîte, les disques, les logos et les images d&apos;arrière-plan ne sont pas repris.</translation>
    </message>
    <message>
        <source>The DOSBox build the collection picks per game is not brought over: games run with the DOSBox of Settings.</source>
        <translation>La version de DOSBox que la collection choisit pour chaque jeu n&apos;est pas reprise&#xa0;: les jeux se lancent avec le DOSBox des Préférences.</translation>
    </message>
    <message>
        <source>Custom fields, alternate names, ratings, regions and the date a game was added are not brought over.</source>
        <translation>Les champs personnalisés, les noms alternatifs, les notes, les régions et la date d&apos;ajout d&apos;un jeu ne sont pas repris.</translation>
    </message>
    <message>
        <source>Games of other runners than DOSBox are not brought over.</source>
        <translation>Les jeux d&apos;autres exécuteurs que DOSBox ne sont pas repris.</translation>
    </message>
    <message>
        <source>Genre, developer and publisher are not brought over: Lutris keeps none per game.</source>
        <translation>Le genre, le développeur et l&apos;éditeur ne sont pas repris&#xa0;: Lutris n&apos;en conserve aucun par jeu.</translation>
    </message>
    <message>
        <source>A game&apos;s other launch configurations, its system options and the DOSBox build it names are not brought over.</source>
        <translation>Les autres configurations de lancement d&apos;un jeu, ses options système et la version de DOSBox qu&apos;il désigne ne sont pas reprises.</translation>
    </message>
    <message>
        <source>Play counts are not brought over: Lutris keeps only the play time.</source>
        <translation>Le nombre de parties n&apos;est pas repris&#xa0;: Lutris ne conserve que le temps de jeu.</translation>
    </message>
    <message>
        <source>Files outside the chosen folder are not read: choose the folder that holds both Lutris&apos;s folders and the games.</source>
        <translation>Les fichiers hors du dossier choisi ne sont pas lus&#xa0;: choisissez le dossier qui contient à la fois les dossiers de Lutris et les jeux.</translation>
    </message>
    <message>
        <source>%s found</source>
        <extracomment>%s is a DOSBox program&apos;s name and version, e.g. &quot;DOSBox Staging 0.81.0 (Flatpak)&quot;</extracomment>
        <translation>%s trouvé</translation>
    </message>
    <message>
        <source>Snapshots of saved games are not made on this system.</source>
        <translation>Les instantanés des sauvegardes ne sont pas pris en charge sur ce système.</translation>
    </message>
    <message>
        <source>Cannot read %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Impossible de lire %s&#xa0;: %s</translation>
    </message>
    <message>
        <source>Cannot write %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Impossible d&apos;écrire %s&#xa0;: %s</translation>
    </message>
    <message>
        <source>Cannot write in %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Impossible d&apos;écrire dans %s&#xa0;: %s</translation>
    </message>
    <message>
        <source>Cannot make the folder %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Impossible de créer le dossier %s&#xa0;: %s</translation>
    </message>
    <message>
        <source>Cannot make a folder in %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Impossible de créer un dossier dans %s&#xa0;: %s</translation>
    </message>
    <message>
        <source>Cannot name the snapshot %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Impossible de nommer l&apos;instantané %s&#xa0;: %s</translation>
    </message>
    <message>
        <source>Cannot remove %s: %s</source>
        <extracomment>the first %s is a path, the second the system&apos;s reason</extracomment>
        <translation>Impossible de supprimer %s&#xa0;: %s</translation>
    </message>
    <message>
        <source>The snapshot %s lacks %s</source>
        <extracomment>the first %s is a snapshot&apos;s name (its date and time), the second a file&apos;s path in it</extracomment>
        <translation>L&apos;instantané %s ne contient pas %s</translation>
    </message>
    <message>
        <source>The snapshot %s cannot be read.</source>
        <extracomment>%s is a snapshot&apos;s name (its date and time)</extracomment>
        <translation>L&apos;instantané %s est illisible.</translation>
    </message>
    <message>
        <source>The files to be replaced could not be kept first, so nothing was restored. %s</source>
        <extracomment>%s is the reason, a sentence of its own</extracomment>
        <translation>Les fichiers à remplacer n&apos;ont pas pu être conservés au préalable&#xa0;: rien n&apos;a été restauré. %s</translation>
    </message>
    <message>
        <source>The unpacking was cancelled.</source>
        <translation>La décompression a été annulée.</translation>
    </message>
    <message>
        <source>The archive is protected by a password.</source>
        <translation>L&apos;archive est protégée par un mot de passe.</translation>
    </message>
    <message>
        <source>The archive is damaged or is no archive: %s</source>
        <extracomment>%s is the reason the archive library gives (in English), else &quot;unreadable&quot;</extracomment>
        <translation>L&apos;archive est endommagée ou n&apos;est pas une archive&#xa0;: %s</translation>
    </message>
    <message>
        <source>The archive is damaged: %s</source>
        <extracomment>%s is the reason the archive library gives (in English), else &quot;unreadable&quot;</extracomment>
        <translation>L&apos;archive est endommagée&#xa0;: %s</translation>
    </message>
    <message>
        <source>unreadable</source>
        <extracomment>the reason an archive cannot be read when the archive library gives none</extracomment>
        <translation>illisible</translation>
    </message>
    <message>
        <source>it changed while read</source>
        <extracomment>the reason an archive cannot be read when the archive library gives none</extracomment>
        <translation>elle a changé pendant la lecture</translation>
    </message>
    <message>
        <source>The archive is damaged: it changed while read.</source>
        <translation>L&apos;archive est endommagée&#xa0;: elle a changé pendant la lecture.</translation>
    </message>
    <message>
        <source>The archive is protected by a password (%s).</source>
        <extracomment>%s is the entry&apos;s path in the archive</extracomment>
        <translation>L&apos;archive est protégée par un mot de passe (%s).</translation>
    </message>
    <message>
        <source>The archive is damaged (%s): %s</source>
        <extracomment>the first %s is the entry&apos;s path in the archive, the second the archive library&apos;s (English) reason</extracomment>
        <translation>L&apos;archive est endommagée (%s)&#xa0;: %s</translation>
    </message>
    <message>
        <source>The archive is not installed: its entry &quot;%s&quot; would be written outside the game&apos;s folder.</source>
        <extracomment>%s is the entry&apos;s path in the archive</extracomment>
        <translation>L&apos;archive n&apos;est pas installée&#xa0;: son élément «&#xa0;%s&#xa0;» serait écrit hors du dossier du jeu.</translation>
    </message>
    <message>
        <source>The archive is not installed: its entry &quot;%s&quot; is a hard link to a file outside it.</source>
        <extracomment>%s is the entry&apos;s path in the archive</extracomment>
        <translation>L&apos;archive n&apos;est pas installée&#xa0;: son élément «&#xa0;%s&#xa0;» est un lien physique vers un fichier extérieur à l&apos;archive.</translation>
    </message>
    <message>
        <source>The archive is not installed: its link &quot;%s&quot; points outside the game&apos;s folder.</source>
        <extracomment>%s is the link&apos;s path in the archive</extracomment>
        <translation>L&apos;archive n&apos;est pas installée&#xa0;: son lien «&#xa0;%s&#xa0;» pointe hors du dossier du jeu.</translation>
    </message>
    <message>
        <source>The archive is not installed: its entry &quot;%s&quot; is a device or another special file.</source>
        <extracomment>%s is the entry&apos;s path in the archive</extracomment>
        <translation>L&apos;archive n&apos;est pas installée&#xa0;: son élément «&#xa0;%s&#xa0;» est un périphérique ou un autre fichier spécial.</translation>
    </message>
    <message numerus="yes">
        <source>The archive unpacks to %n bytes.</source>
        <translation>
            <numerusform>L&apos;archive se décompresse en %n octet.</numerusform>
            <numerusform>L&apos;archive se décompresse en %n octets.</numerusform>
        </translation>
    </message>
    <message>
        <source>The archive unpacks to more than it says.</source>
        <translation>L&apos;archive se décompresse en plus de données qu&apos;elle n&apos;en annonce.</translation>
    </message>
    <message>
        <source>The game could not be written (%s): %s.</source>
        <extracomment>the first %s is the file&apos;s path in the game&apos;s folder, the second the system&apos;s reason</extracomment>
        <translation>Le jeu n&apos;a pas pu être écrit (%s)&#xa0;: %s.</translation>
    </message>
    <message>
        <source>Archives cannot be read here: libarchive could not be loaded (%s).</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>Impossible de lire les archives ici&#xa0;: libarchive n&apos;a pas pu être chargée (%s).</translation>
    </message>
    <message>
        <source>libarchive was not found</source>
        <translation>libarchive est introuvable</translation>
    </message>
    <message>
        <source>archive.dll was not found</source>
        <translation>archive.dll est introuvable</translation>
    </message>
    <message>
        <source>libarchive lacks functions this program uses</source>
        <translation>il manque à libarchive des fonctions utilisées par ce programme</translation>
    </message>
    <message>
        <source>The archive cannot be read: %s.</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>Impossible de lire l&apos;archive&#xa0;: %s.</translation>
    </message>
    <message>
        <source>The archive cannot be read again: %s</source>
        <extracomment>%s is the archive library&apos;s (English) reason, else &quot;unreadable&quot;</extracomment>
        <translation>Impossible de relire l&apos;archive&#xa0;: %s</translation>
    </message>
    <message>
        <source>The games folder cannot be made: %s.</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>Impossible de créer le dossier des jeux&#xa0;: %s.</translation>
    </message>
    <message>
        <source>The games folder takes no new folder: %s.</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>Le dossier des jeux n&apos;accepte pas de nouveau dossier&#xa0;: %s.</translation>
    </message>
    <message>
        <source>The game&apos;s folder cannot be put in place: %s.</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>Impossible de mettre en place le dossier du jeu&#xa0;: %s.</translation>
    </message>
    <message>
        <source>The unpacking failed: %s</source>
        <extracomment>%s is the reason, in English</extracomment>
        <translation>La décompression a échoué&#xa0;: %s</translation>
    </message>
    <message>
        <source>the file is no XML: %s</source>
        <extracomment>%s is the XML reader&apos;s own (English) description of the fault</extracomment>
        <translation>le fichier n&apos;est pas du XML&#xa0;: %s</translation>
    </message>
    <message>
        <source>the file&apos;s root element is no &lt;%s&gt;</source>
        <extracomment>%s is the XML element&apos;s name, which stays as it is</extracomment>
        <translation>l&apos;élément racine du fichier n&apos;est pas &lt;%s&gt;</translation>
    </message>
    <message>
        <source>the file cannot be read: %s</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>le fichier est illisible&#xa0;: %s</translation>
    </message>
    <message>
        <source>there is no such file in the library</source>
        <translation>ce fichier n&apos;existe pas dans la bibliothèque</translation>
    </message>
    <message>
        <source>the file is larger than %s MB</source>
        <extracomment>%s is a number of megabytes</extracomment>
        <translation>le fichier dépasse %s Mo</translation>
    </message>
    <message>
        <source>its program lies outside the library: %s</source>
        <extracomment>%s is the program&apos;s path as the library writes it</extracomment>
        <translation>son programme se trouve hors de la bibliothèque&#xa0;: %s</translation>
    </message>
    <message>
        <source>its program lies outside the gamebox: %s</source>
        <extracomment>a gamebox is a game&apos;s folder in Boxer; %s is the program&apos;s path as the gamebox writes it</extracomment>
        <translation>son programme se trouve hors de la gamebox&#xa0;: %s</translation>
    </message>
    <message>
        <source>a drive whose path holds a double quote cannot be written as a start line</source>
        <extracomment>a start line is one of the DOS commands run before the program</extracomment>
        <translation>un lecteur dont le chemin contient un guillemet droit ne peut pas être écrit comme commande de démarrage</translation>
    </message>
    <message>
        <source>its DOSBox configuration %s cannot be read: %s</source>
        <extracomment>the first %s is the configuration file&apos;s path, the second the reason</extracomment>
        <translation>sa configuration DOSBox %s est illisible&#xa0;: %s</translation>
    </message>
    <message>
        <source>its DOSBox configuration starts no program and is left out</source>
        <translation>sa configuration DOSBox ne lance aucun programme&#xa0;: jeu ignoré</translation>
    </message>
    <message>
        <source>a mount of a place outside the library is left out: %s</source>
        <extracomment>%s is the mount line as the library writes it</extracomment>
        <translation>un montage d&apos;un emplacement hors de la bibliothèque est ignoré&#xa0;: %s</translation>
    </message>
    <message>
        <source>the program&apos;s name cannot stand in a DOS command line: %s</source>
        <extracomment>%s is the program&apos;s path</extracomment>
        <translation>le nom du programme ne peut pas figurer dans une ligne de commande DOS&#xa0;: %s</translation>
    </message>
    <message>
        <source>a binary property list is not read</source>
        <translation>une liste de propriétés binaire n&apos;est pas lue</translation>
    </message>
    <message>
        <source>the gamebox names no program and is left out</source>
        <translation>la gamebox ne désigne aucun programme&#xa0;: ignorée</translation>
    </message>
    <message>
        <source>a CD folder without %s is not brought over</source>
        <extracomment>%s is a file name, which stays as it is</extracomment>
        <translation>un dossier de CD sans %s n&apos;est pas repris</translation>
    </message>
    <message>
        <source>a second drive %s: is not brought over</source>
        <extracomment>%s is the drive&apos;s letter</extracomment>
        <translation>un second lecteur %s: n&apos;est pas repris</translation>
    </message>
    <message>
        <source>its DOSBox settings cannot be read: %s</source>
        <extracomment>%s is the reason</extracomment>
        <translation>ses paramètres DOSBox sont illisibles&#xa0;: %s</translation>
    </message>
    <message>
        <source>there is no gamebox (%s) in the folder</source>
        <extracomment>%s is the gameboxes&apos; file name ending, which stays as it is</extracomment>
        <translation>le dossier ne contient aucune gamebox (%s)</translation>
    </message>
    <message>
        <source>a profile without a title is left out</source>
        <translation>un profil sans titre est ignoré</translation>
    </message>
    <message>
        <source>the profile holds no DOSBox configuration and is left out</source>
        <translation>le profil ne contient aucune configuration DOSBox&#xa0;: profil ignoré</translation>
    </message>
    <message>
        <source>a GamePack is read once unpacked: unpack %s into a folder of its own and choose that folder</source>
        <extracomment>%s is the GamePack&apos;s file name</extracomment>
        <translation>un GamePack se lit une fois décompressé&#xa0;: décompressez %s dans un dossier à part et choisissez ce dossier</translation>
    </message>
    <message>
        <source>the profile holds a NUL byte: it is no text file</source>
        <translation>le profil contient un octet NUL&#xa0;: ce n&apos;est pas un fichier texte</translation>
    </message>
    <message>
        <source>a key before the first section</source>
        <translation>une clé avant la première section</translation>
    </message>
    <message>
        <source>a line that is no key=value</source>
        <translation>une ligne qui n&apos;est pas de la forme key=value</translation>
    </message>
    <message>
        <source>a %s profile is no DOSBox game and is left out</source>
        <extracomment>%s is the profile&apos;s mode as the profile writes it (ScummVM, Windows...)</extracomment>
        <translation>un profil %s n&apos;est pas un jeu DOSBox&#xa0;: profil ignoré</translation>
    </message>
    <message>
        <source>the profile names no program and is left out</source>
        <translation>le profil ne désigne aucun programme&#xa0;: profil ignoré</translation>
    </message>
    <message>
        <source>a drive that cannot be read is left out: %s</source>
        <extracomment>%s is the drive as the profile writes it</extracomment>
        <translation>un lecteur illisible est ignoré&#xa0;: %s</translation>
    </message>
    <message>
        <source>an image on a disk controller (for booting) is not brought over</source>
        <translation>une image sur un contrôleur de disque (pour le démarrage) n&apos;est pas reprise</translation>
    </message>
    <message>
        <source>a real CD drive asked for at the start is not brought over</source>
        <translation>un vrai lecteur de CD demandé au démarrage n&apos;est pas repris</translation>
    </message>
    <message>
        <source>a drive of a place outside the library is left out: %s</source>
        <extracomment>%s is the drive&apos;s folder as the profile writes it</extracomment>
        <translation>un lecteur situé hors de la bibliothèque est ignoré&#xa0;: %s</translation>
    </message>
    <message>
        <source>a drive of type %s is not brought over</source>
        <extracomment>%s is the drive&apos;s type as the profile writes it</extracomment>
        <translation>un lecteur de type %s n&apos;est pas repris</translation>
    </message>
    <message>
        <source>its program names no file: %s</source>
        <extracomment>%s is the program as the profile writes it</extracomment>
        <translation>son programme ne désigne aucun fichier&#xa0;: %s</translation>
    </message>
    <message>
        <source>booting from a disk image is not brought over</source>
        <translation>le démarrage depuis une image disque n&apos;est pas repris</translation>
    </message>
    <message>
        <source>there is no profile (%s) in the library</source>
        <extracomment>%s is the profiles&apos; file name ending, which stays as it is</extracomment>
        <translation>la bibliothèque ne contient aucun profil (%s)</translation>
    </message>
    <message>
        <source>the profile cannot be read: %s</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>le profil est illisible&#xa0;: %s</translation>
    </message>
    <message>
        <source>a game without a title is left out</source>
        <translation>un jeu sans titre est ignoré</translation>
    </message>
    <message>
        <source>the game has no application path and is left out</source>
        <translation>le jeu n&apos;a pas de chemin d&apos;application&#xa0;: jeu ignoré</translation>
    </message>
    <message>
        <source>its application path leads outside the library: %s</source>
        <extracomment>%s is the application path as the library writes it</extracomment>
        <translation>son chemin d&apos;application mène hors de la bibliothèque&#xa0;: %s</translation>
    </message>
    <message>
        <source>its application path names no file: %s</source>
        <extracomment>%s is the application path as the library writes it</extracomment>
        <translation>son chemin d&apos;application ne désigne aucun fichier&#xa0;: %s</translation>
    </message>
    <message>
        <source>its DOSBox configuration starts no program</source>
        <translation>sa configuration DOSBox ne lance aucun programme</translation>
    </message>
    <message>
        <source>no DOSBox configuration beside its launcher %s</source>
        <extracomment>%s is the launcher&apos;s path</extracomment>
        <translation>aucune configuration DOSBox à côté de son lanceur %s</translation>
    </message>
    <message>
        <source>its DOSBox configuration is not in the library: %s</source>
        <extracomment>%s is the configuration&apos;s path as the library writes it</extracomment>
        <translation>sa configuration DOSBox n&apos;est pas dans la bibliothèque&#xa0;: %s</translation>
    </message>
    <message numerus="yes">
        <source>%n additional applications (extras, alternate launchers) are not brought over</source>
        <translation>
            <numerusform>%n application supplémentaire (bonus, lanceur alternatif) n&apos;est pas reprise</numerusform>
            <numerusform>%n applications supplémentaires (bonus, lanceurs alternatifs) ne sont pas reprises</numerusform>
        </translation>
    </message>
    <message>
        <source>the database cannot be opened</source>
        <translation>impossible d&apos;ouvrir la base de données</translation>
    </message>
    <message>
        <source>the file is no SQLite database</source>
        <translation>le fichier n&apos;est pas une base de données SQLite</translation>
    </message>
    <message>
        <source>the database cannot be read: %s</source>
        <extracomment>%s is the database&apos;s (English) reason</extracomment>
        <translation>la base de données est illisible&#xa0;: %s</translation>
    </message>
    <message>
        <source>the database has no %s table</source>
        <extracomment>%s is a table&apos;s name, which stays as it is</extracomment>
        <translation>la base de données n&apos;a pas de table %s</translation>
    </message>
    <message>
        <source>the %s table has no %s column</source>
        <extracomment>the first %s is a table&apos;s name, the second a column&apos;s, which stay as they are</extracomment>
        <translation>la table %s n&apos;a pas de colonne %s</translation>
    </message>
    <message>
        <source>the %s table cannot be read: %s</source>
        <extracomment>the first %s is a table&apos;s name, which stays as it is; the second the database&apos;s (English) reason</extracomment>
        <translation>la table %s est illisible&#xa0;: %s</translation>
    </message>
    <message>
        <source>the category tables cannot be read: %s</source>
        <extracomment>%s is the database&apos;s (English) reason</extracomment>
        <translation>les tables de catégories sont illisibles&#xa0;: %s</translation>
    </message>
    <message>
        <source>the file is no YAML: %s</source>
        <extracomment>%s is the YAML reader&apos;s own (English) description of the fault</extracomment>
        <translation>le fichier n&apos;est pas du YAML&#xa0;: %s</translation>
    </message>
    <message>
        <source>the file has no %s section</source>
        <extracomment>%s is a section&apos;s name, which stays as it is</extracomment>
        <translation>le fichier n&apos;a pas de section %s</translation>
    </message>
    <message>
        <source>it names a place outside the chosen folder (choose a folder that holds it): %s</source>
        <extracomment>%s is the path as the game file writes it</extracomment>
        <translation>il désigne un emplacement hors du dossier choisi (choisissez un dossier qui le contient)&#xa0;: %s</translation>
    </message>
    <message>
        <source>the game names no file for DOSBox and is left out</source>
        <translation>le jeu ne désigne aucun fichier pour DOSBox&#xa0;: jeu ignoré</translation>
    </message>
    <message>
        <source>the game&apos;s other launch configurations are not brought over</source>
        <translation>les autres configurations de lancement du jeu ne sont pas reprises</translation>
    </message>
    <message>
        <source>the game is not installed in Lutris and is left out</source>
        <translation>le jeu n&apos;est pas installé dans Lutris&#xa0;: jeu ignoré</translation>
    </message>
    <message>
        <source>its game file %s.yml is not in the library</source>
        <extracomment>%s is the game file&apos;s name without its ending</extracomment>
        <translation>son fichier de jeu %s.yml n&apos;est pas dans la bibliothèque</translation>
    </message>
    <message>
        <source>the game file cannot be read: %s</source>
        <extracomment>%s is the system&apos;s reason</extracomment>
        <translation>le fichier de jeu est illisible&#xa0;: %s</translation>
    </message>
    <message numerus="yes">
        <source>%n games of other runners than DOSBox are not brought over</source>
        <translation>
            <numerusform>%n jeu d&apos;un autre exécuteur que DOSBox n&apos;est pas repris</numerusform>
            <numerusform>%n jeux d&apos;autres exécuteurs que DOSBox ne sont pas repris</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no Lutris game file or database in the folder</source>
        <translation>le dossier ne contient ni fichier de jeu ni base de données Lutris</translation>
    </message>
</context>
<context>
    <name>ToolBarArea</name>
    <message>
        <source>Filter (Ctrl+F)</source>
        <translation>Filtrer (Ctrl+F)</translation>
    </message>
</context>
</TS>
