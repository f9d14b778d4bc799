#include "MainWindowKit.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QImageWriter>
#include <QListView>
#include <QTreeView>

#include "core/CatalogFile.h"
#include "ui/GroupTabBar.h"
#include "ui/MainWindow.h"

TestFolder::TestFolder() {
    if (dir_.isValid()) {
        QDir(dir_.path()).mkpath(QStringLiteral("config"));
        qputenv("XDG_CONFIG_HOME", Path(QStringLiteral("config")).toLocal8Bit());
    }
}

QString TestFolder::Path(const QString& name) const {
    return name.isEmpty() ? dir_.path() : dir_.path() + QLatin1Char('/') + name;
}

FileLocations TestFolder::Locations() const {
    FileLocations l;
    l.ProgramFolder = Bytes();
    l.SettingsFile = Bytes(QStringLiteral("Quorvane.ini"));
    l.CatalogFile = Bytes(QStringLiteral("apps.txt"));
    l.DataFolder = Bytes() + "/";
    return l;
}

void TestFolder::WriteSettings(const QStringList& lines) const {
    QByteArray text = "[Preferences]\r\n";
    bool hasFolder = false;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("DOSBoxFolder="), Qt::CaseInsensitive)) hasFolder = true;
        text += line.toLocal8Bit() + "\r\n";
    }
    if (!hasFolder) text += "DOSBoxFolder=" + Path().toLocal8Bit() + "\r\n";
    WriteRaw(QStringLiteral("Quorvane.ini"), text);
}

void TestFolder::WriteCatalogFile(const Catalog& catalog) const {
    QVERIFY(WriteCatalog(Bytes(QStringLiteral("apps.txt")), catalog));
}

void TestFolder::WriteRaw(const QString& name, const QByteArray& bytes) const {
    QFile file(Path(name));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray TestFolder::ReadRaw(const QString& name) const {
    QFile file(Path(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

QString TestFolder::MakeIcon(const QString& name, Qt::GlobalColor color) const {
    const QString path = Path(name);
    QImageWriter writer(path, "ico");
    // The ico writer stores one image per write; a two-image file needs both in one go, so the
    // 32 pixel image alone is enough for the program's own picking and scaling.
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(color);
    writer.write(image);
    return path;
}

QString TestFolder::MakeFile(const QString& name) const {
    WriteRaw(name, QByteArray());
    return Path(name);
}

QString TestFolder::MakeFolder(const QString& name) const {
    QDir(Path()).mkpath(name);
    return Path(name);
}

TAppEntry MakeEntry(const std::string& name, int group, const std::string& path, const std::string& params,
                    const std::string& icon, const std::string& manual, const std::string& description) {
    TAppEntry e;
    e.Name = name;
    e.PathToExecutable = path;
    e.Parameters = params;
    e.PathToIcon = icon;
    e.UserManual = manual;
    e.Description = description;
    e.GroupIndex = group;
    return e;
}

std::vector<std::string> ListCaptions(const TfmMain& window) {
    std::vector<std::string> captions;
    for (int row = 0; row < window.ListItemCount(); ++row) captions.push_back(window.ListItem(row).Caption);
    return captions;
}

QStringList ListCaptionList(const TfmMain& window) {
    QStringList captions;
    for (const std::string& c : ListCaptions(window)) captions << QString::fromLocal8Bit(c);
    return captions;
}

QAction* FindAction(QObject* root, const char* name) { return root->findChild<QAction*>(QString::fromLatin1(name)); }

QPoint TabCentre(const TfmMain& window, int index) { return window.tcMain->tabRect(index).center(); }

QPoint HeaderCentre(const TfmMain& window, int column) {
    const QHeaderView* header = window.lvMainDetails->header();
    return QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
}

QPoint ItemCentre(const TfmMain& window, int row) {
    QAbstractItemView* view = window.CurrentListView();
    return view->visualRect(view->model()->index(row, 0)).center();
}
