#include "helpers/LibraryFixtures.h"

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

void put(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

struct Game {
    const char* name;
    const char* shortName;
    const char* genre;
};
const Game kGames[] = {{"Alpha Quest", "alpha", "Adventure"}, {"Beta Race", "beta", "Racing"}, {"Gamma", "gamma", ""}};

std::string batch(const char* shortName) {
    return std::string("@echo off\r\necho ") + shortName + "> OUT.TXT\r\nmem > MEM.TXT\r\nexit\r\n";
}

}  // namespace

LibraryFixture makeLibrary(LibraryKind kind, const std::string& rootText) {
    LibraryFixture f;
    const fs::path root(rootText);
    f.root = rootText;
    std::string xml = "<?xml version=\"1.0\" standalone=\"yes\"?>\r\n<LaunchBox>\r\n";
    for (const Game& g : kGames) {
        const std::string upper = [&] {
            std::string s = g.shortName;
            for (char& c : s) c = char(c - 'a' + 'A');
            return s;
        }();
        f.names.push_back(g.name);
        f.groups.push_back(g.genre);
        const bool first = &g == &kGames[0];
        if (kind == LibraryKind::LaunchBox) {
            const fs::path dos = root / "eXo" / "eXoDOS" / "!dos" / g.shortName;
            const std::string launcher = std::string(g.name) + " (1992).bat";
            put(dos / launcher, "@echo off\r\ncd ..\r\ncall launch.bat\r\n");
            // The letter case of the configuration is not the disk's, as in real collections.
            put(dos / "dosbox.conf", std::string("[dosbox]\r\nmemsize=8\r\n[autoexec]\r\n@mount c .\\exodos\\") +
                                         upper + "\\\r\nc:\r\ncls\r\n@call run\r\nexit\r\n");
            const fs::path game = root / "eXo" / "eXoDOS" / g.shortName;
            put(game / "RUN.BAT", batch(g.shortName));
            f.programs.push_back((game / "RUN.BAT").string());
            f.folders.push_back(game.string());
            xml += std::string("  <Game>\r\n    <ApplicationPath>eXo\\eXoDOS\\!dos\\") + g.shortName + "\\" + launcher +
                   "</ApplicationPath>\r\n    <CommandLine />\r\n    <Title>" + g.name + "</Title>\r\n" +
                   (*g.genre ? std::string("    <Genre>") + g.genre + "</Genre>\r\n" : std::string()) +
                   "    <Developer>Maker " + g.shortName + "</Developer>\r\n    <ReleaseDate>1992-05-01T00:00:00+01:00</ReleaseDate>\r\n" +
                   (first ? "    <PlayCount>3</PlayCount>\r\n    <PlayTime>5400</PlayTime>\r\n    <Favorite>true</Favorite>\r\n"
                          : "") +
                   "    <RootFolder>eXo\\eXoDOS\\!dos\\" + g.shortName + "</RootFolder>\r\n  </Game>\r\n";
            if (first) {
                put(root / "Images" / "MS-DOS" / "Box - Front" / (std::string(g.name) + "-01.jpg"), "JPEG cover");
                put(root / "Images" / "MS-DOS" / "Screenshot - Gameplay" / (std::string(g.name) + "-01.png"), "PNG shot");
            }
        } else {
            const fs::path game = root / "VirtualHD" / upper;
            put(game / "RUN.BAT", batch(g.shortName));
            f.programs.push_back((game / "RUN.BAT").string());
            f.folders.push_back(game.string());
            put(root / "Confs" / (std::string(g.name) + ".prof"),
                std::string("[Extra]\r\nNrOfMounts=1\r\n0=.\\VirtualHD\\;Drive;C;false\r\nExe=.\\VirtualHD\\") + upper +
                    "\\RUN.BAT\r\nProfileMode=DOSBox\r\n[ExtraInfo]\r\nName=" + g.name + "\r\nGenre=" + g.genre +
                    "\r\nDeveloper=Maker " + g.shortName + "\r\nYear=1992\r\nFavorite=" + (first ? "1" : "0") +
                    "\r\n[dosbox]\r\nmemsize=8\r\n");
        }
    }
    if (kind == LibraryKind::LaunchBox) put(root / "Data" / "Platforms" / "MS-DOS.xml", xml + "</LaunchBox>\r\n");
    return f;
}
