<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Texts</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid file format of the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error on reading the database: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database was successfully updated from the version %d to %d.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error on writing the updated database: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no entries to display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This operation cannot be undone. Are you sure you want to delete the current group with all of its items?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This operation cannot be undone. Are you sure you want to delete the currently selected entry?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Group Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a new name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add New Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &apos;%s&apos; doesn&apos;t exist.<byte value="xd"/>
Please enter a correct full path to an executable or use the button &quot;Browse&quot; to select it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry with the name &apos;%s&apos; already exists. Do you want to overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DOSBox folder has not been specified or doesn&apos;t exist. Please set it on the panel accessible through the toolbar menu &quot;Edit&quot; -- &quot;Settings&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select DOSBox directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%s&quot;. %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create file &quot;%s&quot;. %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find the DOSBox&apos;s main executable. Please set the folder path on the panel accessible through the toolbar menu &quot;Edit&quot; -- &quot;Settings&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot run DOSBox to get the configuration file path.<byte value="xd"/>
Error %x: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error on getting the configuration file path: DOSBox returned a nonzero code %u.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the DOSBox&apos;s output at:<byte value="xd"/>
%s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find the DOSBox&apos;s configuration file. Try to use the Reset Options command in the DOSBox&apos;s Start menu folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Flatpak DOSBox can read files only inside your home folder, but the run configuration is written to:<byte value="xd"/>
%s<byte value="xd"/>
Keep the catalog file &quot;apps.txt&quot; inside your home folder, or choose a DOSBox installed without Flatpak.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Flatpak)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No DOSBox in this folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find DOSBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for DOSBox on this computer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No DOSBox was found on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find the file:<byte value="xd"/>
%s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find ScummVM. Please install it or choose its program on the panel accessible through the toolbar menu &quot;Edit&quot; -- &quot;Settings&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entry&apos;s options name no ScummVM game. Please choose the game in the entry&apos;s options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find the game&apos;s folder:<byte value="xd"/>
%s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
