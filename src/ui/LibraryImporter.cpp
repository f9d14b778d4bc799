#include "ui/LibraryImporter.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QStringList>
#include <QWidget>

#include <filesystem>
#include <set>

#include "core/EntryFolder.h"
#include "core/EntryOptions.h"
#include "core/FileIO.h"
#include "core/GameLibrary.h"
#include "core/ImportedPlays.h"
#include "core/TextUtil.h"
#include "shell/LocalText.h"
#include "ui/CatalogDocument.h"
#include "ui/CatalogView.h"
#include "ui/DialogService.h"
#include "ui/EntryFilter.h"
#include "ui/LibraryStore.h"

namespace {

std::string fileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string lowerExtension(const std::string& name) {
    const std::size_t dot = name.find_last_of('.');
    std::string ext = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return ext;
}

bool pathExists(const std::string& path) {
    std::error_code ec;
    const std::optional<std::filesystem::path> p = TextPath(path);
    return p && std::filesystem::exists(std::filesystem::symlink_status(*p, ec));
}

// Copies a picture of the library to `target` unless something is there already.
bool copyPicture(const std::string& from, const std::string& target, std::error_code& ec) {
    ec.clear();
    if (pathExists(target)) return true;
    const std::optional<std::filesystem::path> source = TextPath(from);
    const std::optional<std::filesystem::path> to = TextPath(target);
    if (!source || !to) {
        ec = std::make_error_code(std::errc::invalid_argument);
        return false;
    }
    std::filesystem::create_directories(to->parent_path(), ec);
    if (!ec) std::filesystem::copy_file(*source, *to, std::filesystem::copy_options::skip_existing, ec);
    return !ec;
}

// The cover as the Pictures pane takes it: cover.png or cover.jpg, a picture of any other kind
// made a PNG.
bool copyCover(const std::string& from, const std::string& folder, std::error_code& ec) {
    ec.clear();
    if (pathExists(folder + "cover.png") || pathExists(folder + "cover.jpg")) return true;
    const std::string ext = lowerExtension(fileNameOf(from));
    if (ext == "png") return copyPicture(from, folder + "cover.png", ec);
    if (ext == "jpg" || ext == "jpeg") return copyPicture(from, folder + "cover.jpg", ec);
    std::string bytes;
    bool opened = false;
    if (!ReadFileBytes(from, bytes, ec, opened)) return false;
    const QImage image = QImage::fromData(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
    if (image.isNull()) {
        ec = std::make_error_code(std::errc::illegal_byte_sequence);
        return false;
    }
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "PNG");
    if (const std::optional<std::filesystem::path> f = TextPath(folder)) std::filesystem::create_directories(*f, ec);
    return !ec && ReplaceFileContent(folder + "cover.png", std::string_view(png.constData(), std::size_t(png.size())), ec);
}

}  // namespace

LibraryImporter::LibraryImporter(QWidget* window, CatalogDocument& document, CatalogView& view, EntryFilter& filter,
                                 LibraryStore& library)
    : QObject(window), window_(window), document_(document), view_(view), filter_(filter), library_(library) {}

void LibraryImporter::open() {
    if (dialog_) {
        dialog_->raise();
        dialog_->activateWindow();
        return;
    }
    std::set<std::string> known;
    const Catalog& catalog = document_.catalog();
    for (std::size_t i = 0; i < catalog.entries.size(); ++i) known.emplace(catalog.entries.View(i).pathToExecutable);
    dialog_ = new LibraryImportDialog(std::move(known), PathFromQt(QDir::homePath()), window_);
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    dialog_->setWindowModality(Qt::WindowModal);
    connect(dialog_, &LibraryImportDialog::importRequested, this,
            [this](LibraryKind kind, const std::vector<ImportedGame>& games) {
                const std::size_t added = importGames(games);
                if (dialog_) dialog_->accept();
                const QString text = added == 1 ? QStringLiteral("1 game imported from %2.")
                                                : QStringLiteral("%1 games imported from %2.").arg(added);
                emit statusMessage(text.arg(libraryKindTitle(kind)), 10000);
            });
    dialog_->open();
}

std::size_t LibraryImporter::importGames(const std::vector<ImportedGame>& games) {
    if (games.empty()) return 0;
    document_.takeDiskChanges();  // what another program changed meanwhile comes first
    const Catalog& catalog = document_.catalog();
    const int current = view_.currentGroupIndex();
    const std::string currentGroup = catalog.IsValidGroup(current) ? catalog.groups[std::size_t(current)] : "Imported";
    std::vector<CatalogEntry> entries;
    entries.reserve(games.size());
    int firstGroup = -1;
    for (const ImportedGame& game : games) {
        CatalogEntry entry;
        entry.name = Trim(SingleLine(game.name));
        if (entry.name.empty()) entry.name = Trim(SingleLine(fileNameOf(game.program)));
        entry.pathToExecutable = game.program;
        entry.parameters = SingleLine(game.parameters);
        entry.userManual = game.manual;
        const std::string group = Trim(SingleLine(game.group));
        bool added = false;
        entry.groupIndex = document_.groupForName(group.empty() ? currentGroup : group, &added);
        if (added) view_.addGroupTab(document_.catalog().groups[std::size_t(entry.groupIndex)]);
        if (firstGroup < 0) firstGroup = entry.groupIndex;
        entries.push_back(std::move(entry));
    }
    // One write for all of them.
    document_.addEntries(entries, [&] {
        view_.showGroupTabs();
        // Show where the first went (the matches stay while filtering).
        if (!filter_.isFiltering() && view_.currentGroupIndex() != firstGroup) view_.setCurrentTabQuietly(firstGroup);
        view_.fillEntryList(view_.currentGroupIndex());
    });
    QStringList failures;
    for (std::size_t i = 0; i < games.size(); ++i) writeFiles(entries[i].name, games[i], failures);
    if (!failures.isEmpty())
        showWarning(window_, QStringLiteral("Some of what the games bring could not be saved:\n") +
                                 failures.mid(0, 20).join('\n'));
    return entries.size();
}

void LibraryImporter::writeFiles(const std::string& name, const ImportedGame& game, QStringList& failures) {
    const std::string& catalogFile = document_.file();
    const std::string& program = game.program;
    const std::string folder = EntryFolderFor(catalogFile, name, program);
    const auto fail = [&](const QString& what, const std::error_code& ec) {
        failures.append(QStringLiteral("%1: %2: %3").arg(Local(name), what, Local(ec.message())));
    };
    std::error_code ec;
    // Options kept from an earlier entry of the same name and program stay as they are, as
    // Import Folder keeps them; so do its details, plays and pictures.
    if (!game.options.Lines().empty() && !EntryFolderHoldsOptions(folder) &&
        !WriteEntryOptions(catalogFile, name, program, game.options, ec))
        fail(QStringLiteral("DOSBox options"), ec);
    if (game.info != GameInfo() && !pathExists(GameInfoFilePath(folder))) {
        GameInfo info = game.info;
        info.name = name;
        info.program = program;
        if (!library_.writeInfo(name, program, info, ec)) fail(QStringLiteral("game details"), ec);
    }
    if (!AddImportedPlays(folder, LibraryStore::machineName(), game.playCount, game.playSeconds, ec))
        fail(QStringLiteral("play history"), ec);
    if (!game.cover.empty() && !copyCover(game.cover, folder, ec)) fail(QStringLiteral("cover"), ec);
    for (const std::string& shot : game.screenshots)
        if (!copyPicture(shot, CapturesFolderPath(folder) + "/" + fileNameOf(shot), ec)) fail(QStringLiteral("screenshot"), ec);
    library_.refreshPlays(name, program);
}
