// Catalogs for the benchmarks: entries with the field lengths of a real catalog (about 107 bytes
// an entry on disk), every one with its own executable path, a third of them missing.
#pragma once

#include <string>

#include "core/Catalog.h"
#include "core/CatalogFile.h"
#include "core/FileLocations.h"

// `count` entries, all in the first of `groupCount` groups unless `spread`, then dealt out over
// the groups in turn. Paths point into `folder`; existingExecutable and iconFiles (ten .ico files
// named icon0.ico ... icon9.ico) are files the caller may create there.
inline Catalog makeBenchCatalog(int count, const std::string& folder, int groupCount = 2, bool spread = false) {
    Catalog catalog;
    for (int g = 0; g < groupCount; ++g) catalog.groups.push_back("Group " + std::to_string(g + 1));
    catalog.entries.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        CatalogEntry e;
        const std::string number = std::to_string((i * 7919) % count);
        e.name = "Entry " + number;
        e.pathToExecutable = i % 3 ? folder + "/game.exe" : folder + "/missing/GAME" + number + ".EXE";
        e.parameters = "-p" + std::to_string(i % 17);
        e.pathToIcon = i % 5 ? folder + "/icon" + std::to_string(i % 10) + ".ico" : std::string();
        e.userManual = i % 4 ? std::string() : folder + "/manuals/entry" + number + ".txt";
        e.description = "Description of entry " + std::to_string(i);
        e.groupIndex = spread ? i % groupCount : 0;
        catalog.entries.push_back(std::move(e));
    }
    return catalog;
}

#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <QString>
#include <fstream>

// The files the catalog's paths name: game.exe and the ten icons.
inline void writeBenchFiles(const std::string& folder) {
    for (int i = 0; i < 10; ++i) {
        QImage image(32, 32, QImage::Format_ARGB32);
        image.fill(QColor::fromHsv(i * 36, 200, 200));
        QImageWriter(QString::fromStdString(folder + "/icon" + std::to_string(i) + ".ico"), "ico").write(image);
    }
    std::ofstream(folder + "/game.exe").put('x');
}

// Writes the catalog and a settings file naming an existing DOSBox folder into the folder and
// returns the file locations a window opened on them uses.
inline FileLocations writeBenchWindowFiles(const std::string& folder, const Catalog& catalog) {
    WriteCatalog(folder + "/apps.txt", catalog);
    std::ofstream(folder + "/Quorvane.ini", std::ios::binary) << "[Preferences]\r\nDOSBoxFolder=" << folder << "\r\n";
    FileLocations locations;
    locations.programFolder = folder;
    locations.settingsFile = folder + "/Quorvane.ini";
    locations.catalogFile = folder + "/apps.txt";
    locations.dataFolder = folder + "/";
    return locations;
}
