/*
 * Turns gamebox folders into imported games. The library reader collects the gameboxes, loads each
 * one's plist and passes the bytes to the reader of a single gamebox, which settles the program
 * first, then the drives, the start lines and the manual. A gamebox without a usable program gives
 * problems and no game, while a drive or settings file that fails is reported and the game still
 * comes through. Folder listings are sorted by name, so the choice between rivals for a drive
 * letter or manual doesn't depend on the file system's order.
 */
#include "core/BoxerLibrary.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <pugixml.hpp>

#include "core/FileIO.h"
#include "core/GogGame.h"
#include "core/LibraryXml.h"
#include "core/Texts.h"
#include "core/TextUtil.h"

namespace fs = std::filesystem;

namespace {

// 1 << 20 is 1,048,576 bytes: the size limit passed to ReadLibraryFile for a plist, with the same
// figure for the settings file below.
constexpr std::size_t kMaxPlistBytes = std::size_t{1} << 20;
constexpr std::size_t kMaxConfigBytes = std::size_t{1} << 20;
constexpr const char* kPlistName = "Game Info.plist";
constexpr const char* kConfigName = "DOSBox Preferences.conf";

bool EqualNoCase(std::string_view a, std::string_view b) { return a.size() == b.size() && UpperAscii(a) == UpperAscii(b); }
bool EndsWithNoCase(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && EqualNoCase(text.substr(text.size() - end.size()), end);
}
// Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole text is the
// name.
std::string FileNameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }
std::string FolderOf(const std::string& path) { return path.substr(0, path.find_last_of('/')); }
// Compares text only. The slash right after the folder is required, so "/g/Doom.boxer2/A.EXE" is
// not below "/g/Doom.boxer", and a folder is not below itself.
bool IsBelow(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}
// Nothing is escaped: a path that itself holds a quote would end the argument early, so callers
// must test for one before the line is used.
std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

struct Item {
    std::string name, path;
    bool folder = false;
};

// The gamebox's own names, in order, without links that lead out of the library.
std::vector<Item> ItemsOf(const std::string& folder, const LibraryPaths& paths) {
    std::vector<Item> items;
    std::error_code ec;
    // An error ends the loop and keeps the items found so far; a folder that can't be opened gives
    // an empty list.
    if (const std::optional<fs::path> start = TextPath(folder))
        for (fs::directory_iterator it(*start, ec), end; !ec && it != end; it.increment(ec)) {
            const std::optional<std::string> path = PathText(it->path());
            // Kept apart from ec, so that an item whose type can't be read counts as no folder
            // instead of ending the listing.
            std::error_code typeError;
            if (!path || !paths.Inside(*path)) continue;
            items.push_back({FileNameOf(*path), *path, it->is_directory(typeError)});
        }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.name < b.name; });
    return items;
}

struct Drive {
    char letter = 0;
    std::string line;    // the start line that mounts it
    std::string folder;  // a mounted folder (empty for an image)
};

// The string a plist's dictionary gives the key; empty when it gives none or no string.
std::string PlistString(const pugi::xml_node& dict, std::string_view key) {
    // A plist dictionary holds keys and values as alternating siblings, so the value is the node
    // right after its key. The first matching key decides, and a null dict has no children and
    // gives the empty string.
    for (pugi::xml_node node = dict.first_child(); node; node = node.next_sibling())
        if (std::string_view(node.name()) == "key" && std::string_view(node.child_value()) == key) {
            const pugi::xml_node value = node.next_sibling();
            return std::string_view(value.name()) == "string" ? value.child_value() : "";
        }
    return {};
}

// The label goes unquoted into the MOUNT line, so a space or other sign would split it. "DOOM_CD"
// passes; "MY GAME" doesn't, and the drive is then mounted without a label.
bool IsVolumeLabel(std::string_view label) {
    return !label.empty() && label.size() <= 11 &&
           std::all_of(label.begin(), label.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
           });
}

}  // namespace

// The game is added to the result only at the very end, so each early return gives problems
// without a game.
LibraryRead ReadBoxerGamebox(const std::string& gamebox, std::string_view plist, const std::string& plistFile,
                             const LibraryPaths& paths) {
    LibraryRead read;
    ImportedGame game;
    game.source = plist.empty() ? gamebox : plistFile;
    game.id = FileNameOf(gamebox);
    // The suffix is six characters: "Doom.boxer" gives "Doom". A folder called just ".boxer" would
    // leave nothing, and then the whole folder name serves.
    game.name = Trim(SingleLine(EndsWithNoCase(game.id, ".boxer") ? game.id.substr(0, game.id.size() - 6) : game.id));
    if (game.name.empty()) game.name = game.id;
    LibraryProblem ofGame;
    ofGame.file = game.source;
    ofGame.game = game.name;
    auto notBrought = [&](const std::string& element, std::string why) {
        LibraryProblem problem = ofGame;
        problem.element = element;
        problem.text = std::move(why);
        read.problems.push_back(std::move(problem));
    };

    // The program the plist names, else the target link's.
    std::string programPath;
    // programPath stays empty here, so the link is tried next. If that fails too, the gamebox gets
    // a second problem saying that no program was found.
    if (plist.starts_with("bplist")) {
        notBrought(kPlistName, Texts::Tr(Texts::BoxerBinaryPlist));
    } else if (!plist.empty()) {
        pugi::xml_document document;
        const LibraryLineIndex lines(plist);
        LibraryProblem damaged;
        const pugi::xml_node root = ReadLibraryXml(document, plist, pugi::encoding_auto, "plist", plistFile, lines, damaged);
        // A damaged plist ends the gamebox here; the link is not tried in its place.
        if (!root) return {{}, {damaged}};
        programPath = Trim(PlistString(root.child("dict"), "BXDefaultProgramPath"));
    }
    std::optional<std::string> program;
    if (!programPath.empty()) {
        program = paths.Resolve(programPath, gamebox);
        // Resolving alone is not enough: a path can stay within the library and still lie in a
        // neighbouring gamebox, which IsBelow refuses.
        if (!program || !IsBelow(*program, gamebox)) {
            notBrought("BXDefaultProgramPath", FormatText(Texts::Tr(Texts::GameboxProgramOutside), {SingleLine(programPath)}));
            return read;
        }
    } else {
        std::error_code ec;
        const fs::path link = *TextPath(gamebox) / "DOSBox Target";
        // read_symlink sets ec when the name is absent or is no link. That is no problem in
        // itself: written stays empty and the missing program is reported further down.
        const fs::path target = fs::read_symlink(link, ec);
        const std::optional<std::string> written = ec ? std::nullopt : PathText(target);
        if (written) {
            // A link made on another machine names the program through the gamebox's own folder.
            std::string below = *written;
            // "/Old/Doom.boxer/C.harddisk/DOOM.EXE" has ".BOXER/" at 9, so 16 characters go and
            // "C.harddisk/DOOM.EXE" is left to resolve against this gamebox. The position found in
            // the uppercase copy fits the original because changing ASCII case keeps the length.
            if (const std::size_t at = UpperAscii(below).rfind(".BOXER/"); at != std::string::npos) below.erase(0, at + 7);
            program = paths.Resolve(below, gamebox);
            if (!program || !IsBelow(*program, gamebox)) {
                notBrought("DOSBox Target", FormatText(Texts::Tr(Texts::GameboxProgramOutside), {SingleLine(*written)}));
                return read;
            }
        }
    }
    if (!program) {
        notBrought(kPlistName, Texts::Tr(Texts::BoxerNoProgram));
        return read;
    }
    game.program = *program;
    game.workingFolder = FolderOf(game.program);

    // The drives: C:, then the others by their letters.
    const std::vector<Item> items = ItemsOf(gamebox, paths);
    std::vector<Drive> drives;
    std::string cFolder = gamebox;
    for (const Item& item : items)
        if (item.folder && EqualNoCase(item.name, "C.harddisk")) cFolder = item.path;
    // C: must be the first element: the sort below starts after it, and the search for the
    // program's drive relies on meeting it first.
    drives.push_back({'C', "MOUNT C " + Quoted(cFolder), cFolder});
    std::vector<std::string> cdImages, floppyImages;
    auto taken = [&](char letter) {
        return std::any_of(drives.begin(), drives.end(), [&](const Drive& d) { return d.letter == letter; });
    };
    for (const Item& item : items) {
        // At this point any name that starts with a letter is a candidate: "Documentation" arrives
        // as drive D and is dropped only by the type test below.
        const char letter = UpperAsciiLetter(item.name.empty() ? 0 : item.name[0]);
        if (letter < 'A' || letter > 'Z' || item.path == cFolder) continue;
        const std::string drive(1, letter);
        if (item.path.find('"') != std::string::npos) {
            notBrought(item.name, Texts::Tr(Texts::LibraryDriveWithQuote));
            continue;
        }
        std::string line;
        std::string folder;
        if (item.folder) {
            const std::size_t dot = item.name.rfind('.');
            const std::string type = dot == std::string::npos ? "" : UpperAscii(item.name.substr(dot));
            // "D QUAKE.cdrom" splits into type ".CDROM", head "D QUAKE" and label "QUAKE";
            // "D.cdrom" has the head "D" and no label. "DATA.harddisk" is no drive, because its
            // second character is not a space. Without a dot, substr takes the whole name.
            const std::string head = item.name.substr(0, dot);
            const bool lettered = head.size() == 1 || (head.size() > 2 && head[1] == ' ');
            if (!lettered || (type != ".FLOPPY" && type != ".HARDDISK" && type != ".CDROM" && type != ".CDMEDIA")) continue;
            const std::string label = head.size() > 2 ? Trim(head.substr(2)) : "";
            if (type == ".CDMEDIA") {
                // What gets mounted is the cue sheet inside the folder, as an image. The drive's
                // folder therefore stays empty, and the program can't be placed on it.
                const std::optional<std::string> cue = paths.ExistingFile("tracks.cue", item.path);
                if (!cue) {
                    notBrought(item.name, FormatText(Texts::Tr(Texts::BoxerCdWithoutCue), {"tracks.cue"}));
                    continue;
                }
                line = "IMGMOUNT " + drive + " " + Quoted(*cue) + " -t iso";
                cdImages.push_back(*cue);
            } else {
                line = "MOUNT " + drive + " " + Quoted(item.path) +
                       (type == ".CDROM" ? " -t cdrom" : type == ".FLOPPY" ? " -t floppy" : "");
                if (IsVolumeLabel(label)) line += " -label " + label;
                folder = item.path;
            }
        } else {
            const bool cd = EndsWithNoCase(item.name, ".iso") || EndsWithNoCase(item.name, ".cdr") ||
                            EndsWithNoCase(item.name, ".cue");
            const bool bin = EndsWithNoCase(item.name, ".bin");
            const bool floppy = EndsWithNoCase(item.name, ".ima") || EndsWithNoCase(item.name, ".img") ||
                                EndsWithNoCase(item.name, ".vfd");
            if (bin) {
                // A .bin is its .cue's data; alone it is the image.
                const std::string cueName = UpperAscii(item.name.substr(0, item.name.size() - 4) + ".cue");
                if (std::any_of(items.begin(), items.end(), [&](const Item& i) { return UpperAscii(i.name) == cueName; }))
                    continue;
            }
            if (!cd && !bin && !floppy) continue;
            line = "IMGMOUNT " + drive + " " + Quoted(item.path) + (floppy ? " -t floppy" : " -t iso");
            (floppy ? floppyImages : cdImages).push_back(item.path);
        }
        // The first item in name order keeps the letter: "D.cdrom" wins over "D.iso". C is taken
        // from the start, so "C.img" is always reported. An image turned away here has already
        // entered its image list, which is used only when no mount lines are written.
        if (taken(letter)) {
            notBrought(item.name, FormatText(Texts::Tr(Texts::BoxerSecondDrive), {drive}));
            continue;
        }
        drives.push_back({letter, line, folder});
    }
    // C: keeps its place in front, so the order can be C, A, D.
    std::sort(drives.begin() + 1, drives.end(), [](const Drive& a, const Drive& b) { return a.letter < b.letter; });

    // The game's own DOSBox settings, and lines to run before the program.
    std::vector<std::string> ownLines;
    if (const std::optional<std::string> config = paths.ExistingFile(kConfigName, gamebox)) {
        std::string bytes, error;
        if (!ReadLibraryFile(*config, kMaxConfigBytes, bytes, error)) {
            notBrought(kConfigName, FormatText(Texts::Tr(Texts::BoxerSettingsUnreadable), {error}));
        } else {
            const EntryOptions conf = EntryOptions::FromBytes(bytes);
            for (const ConfigSetting& setting : OptionsFromDosboxConfigs({bytes}, gamebox).options.Settings())
                game.options.SetValue(setting.section, setting.key, setting.value);
            // Problems with these lines should name the settings file, not the plist or gamebox
            // that ofGame carries.
            LibraryProblem ofLines = ofGame;
            ofLines.file = *config;
            ofLines.element = "[autoexec]";
            for (const std::string& line : MountsInsideLibrary(conf.AutoexecLines(), paths, gamebox, ofLines, read.problems)) {
                const std::string word = UpperAscii(Trim(line));
                // EXIT would close DOSBox before the program's own lines, which come after these.
                if (word != "EXIT" && !word.starts_with("REM") && !word.starts_with("#")) ownLines.push_back(line);
            }
        }
    }

    // The drive whose folder holds the program; images have no folder and are passed over. C: wins
    // when several match: if the gamebox itself is C:, a program in its "D.harddisk" lies below
    // both and is started from C:. The pointer aims into drives, which must not change from here
    // on.
    const Drive* home = nullptr;
    for (const Drive& drive : drives)
        if (!drive.folder.empty() && IsBelow(game.program, drive.folder) && (home == nullptr || drive.letter == 'C'))
            home = &drive;
    // The C: folder needs its own quote test because the loop over the items skips it.
    if (home != nullptr && game.program.find('"') == std::string::npos && cFolder.find('"') == std::string::npos) {
        std::vector<std::string> startLines;
        for (const Drive& drive : drives) startLines.push_back(drive.line);
        for (const std::string& line : ownLines) startLines.push_back(line);
        // With C.harddisk as the drive, ".../C.harddisk/GAMES/DOOM/doom.exe" becomes
        // "\GAMES\DOOM\doom.exe" and the last backslash is at 11, giving "CD \GAMES\DOOM" and
        // "DOOM.EXE". IsBelow has shown that the rest begins with a slash, so rfind always finds
        // one; at 0 the program is in the drive's root and the line is "CD \".
        std::string dosPath = game.program.substr(home->folder.size());
        std::replace(dosPath.begin(), dosPath.end(), '/', '\\');
        const std::size_t slash = dosPath.rfind('\\');
        // A name that a DOS command line would split or redirect ("MOUNT<tab>C ..." as a file's
        // name) would run as another command: such a program gets no start lines of ours.
        const bool oneWord = std::all_of(dosPath.begin(), dosPath.end(), [](char c) {
            // As a signed char, a byte from 0x80 up would be negative and fail the comparison with
            // 0x20; the cast lets such letters through.
            const auto u = static_cast<unsigned char>(c);
            return u > 0x20 && u != 0x7F && std::string_view("|<>&;=,").find(c) == std::string_view::npos;
        });
        if (!oneWord) {
            notBrought("program", FormatText(Texts::Tr(Texts::ProgramNameNotOneWord), {game.program}));
            return read;
        }
        // The drive is switched before CD, because CD with a path that names no drive acts on the
        // current one.
        startLines.push_back(std::string(1, home->letter) + ":");
        startLines.push_back("CD " + UpperAscii(slash == 0 ? "\\" : dosPath.substr(0, slash)));
        const std::string run = UpperAscii(dosPath.substr(slash + 1));
        // In DOS a batch file started from another without CALL never returns to it.
        startLines.push_back(EndsWithNoCase(run, ".BAT") ? "CALL " + run : run);
        game.options.SetReplacesStartLines(true);
        game.options.SetAutoexecLines(startLines);
    } else {
        // The program on no drive of the gamebox: the run mounts its folder.
        game.options.SetCdImages(cdImages);
        game.options.SetFloppyImages(floppyImages);
        game.options.SetAutoexecLines(ownLines);
    }

    // The manual: the first PDF of Documentation, else its first document.
    if (const std::optional<std::string> documentation = paths.Resolve("Documentation", gamebox)) {
        std::string other;
        for (const Item& item : ItemsOf(*documentation, paths)) {
            std::error_code ec;
            // Links are followed here, so a link to a regular file counts as a document and a
            // broken one doesn't.
            if (item.folder || !fs::is_regular_file(*TextPath(item.path), ec)) continue;
            if (EndsWithNoCase(item.name, ".pdf")) {
                game.manual = item.path;
                break;
            }
            // The first document in name order is kept, whatever its extension: "a.rtf" wins over
            // "b.txt". The loop still goes on, since a later PDF takes precedence.
            for (const char* extension : {".txt", ".html", ".htm", ".rtf", ".doc"})
                if (other.empty() && EndsWithNoCase(item.name, extension)) other = item.path;
        }
        if (game.manual.empty()) game.manual = other;
    }
    read.games.push_back(std::move(game));
    return read;
}

// The root is judged by its own name first, then by its direct subfolders. A gamebox nested deeper
// is not found.
bool HoldsBoxerLibrary(const std::string& root) {
    std::error_code ec;
    const std::optional<fs::path> folder = TextPath(root);
    if (!folder || !fs::is_directory(*folder, ec)) return false;
    if (EndsWithNoCase(root, ".boxer")) return true;
    const LibraryPaths paths(root);
    for (const Item& item : ItemsOf(root, paths))
        if (item.folder && EndsWithNoCase(item.name, ".boxer")) return true;
    return false;
}

std::vector<std::string> BoxerNotBroughtOver() {
    // QT_TRANSLATE_NOOP only marks the texts for Qt's translation tools and yields them unchanged,
    // so TranslatedLines receives the source texts.
    return TranslatedLines({
        QT_TRANSLATE_NOOP("Texts", "Genre, developer, publisher, year, favourite and play figures are not brought over: "
                                   "gameboxes keep none."),
        QT_TRANSLATE_NOOP("Texts", "A gamebox's custom icon is not brought over as its cover: it lives in the Mac's own file data."),
        QT_TRANSLATE_NOOP("Texts", "Boxer's shared DOSBox settings for all games and its list of a game's other programs are not "
                                   "brought over."),
    });
}

LibraryRead ReadBoxerLibrary(const std::string& root) {
    LibraryRead read;
    const LibraryPaths paths(root);
    std::vector<std::string> gameboxes;
    // A root that is itself a gamebox is read alone, and its paths are then bounded by that
    // gamebox.
    if (EndsWithNoCase(root, ".boxer")) {
        gameboxes.push_back(root);
    } else {
        for (const Item& item : ItemsOf(root, paths))
            if (item.folder && EndsWithNoCase(item.name, ".boxer")) gameboxes.push_back(item.path);
    }
    // Finding nothing is reported as a problem, so the caller can tell it from a library read
    // without trouble.
    if (gameboxes.empty()) {
        LibraryProblem none;
        none.kind = LibraryProblem::Kind::DamagedFile;
        none.file = root;
        none.text = FormatText(Texts::Tr(Texts::BoxerNoGamebox), {".boxer"});
        read.problems.push_back(std::move(none));
        return read;
    }
    for (const std::string& gamebox : gameboxes) {
        // Declared inside the loop so that a gamebox without a plist passes empty bytes and not
        // those of the one before it.
        std::string bytes, error;
        const std::optional<std::string> plist = paths.ExistingFile(kPlistName, gamebox);
        // An unreadable plist costs only this gamebox its game; its link is not tried and the
        // others are still read.
        if (plist && !ReadLibraryFile(*plist, kMaxPlistBytes, bytes, error)) {
            read.problems.push_back({LibraryProblem::Kind::DamagedFile, *plist, 0, "", "",
                                     FormatText(Texts::Tr(Texts::LibraryFileUnreadable), {error})});
            continue;
        }
        // Without a plist the expected path is passed. It isn't used then, because empty bytes
        // make the gamebox itself the source; a plist file of zero bytes is treated the same way.
        LibraryRead one = ReadBoxerGamebox(gamebox, bytes, plist.value_or(gamebox + "/" + kPlistName), paths);
        for (ImportedGame& game : one.games) read.games.push_back(std::move(game));
        for (LibraryProblem& problem : one.problems) read.problems.push_back(std::move(problem));
    }
    return read;
}
