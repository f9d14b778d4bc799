// Entries whose programs are not where the catalog says, as after a catalog made on another
// machine: this machine's map of folders (paths-<machine>.ini beside the catalog), and "Find
// Missing Programs...", where the user points one program to its place and either rewrites the
// paths the same change finds or keeps the change in the map.
#pragma once

#include <QDialog>
#include <QObject>

#include <functional>
#include <optional>
#include <string>

#include "core/PathMap.h"

class CatalogDocument;
class QLabel;
class QPushButton;
class QTreeWidget;

class MissingPrograms final : public QObject {
    Q_OBJECT

public:
    MissingPrograms(CatalogDocument& document, std::string machine, QObject* parent = nullptr);

    // Reads this machine's map (no file: an empty map).
    void load();
    const PathMap& map() const { return map_; }
    // A path as this machine has it.
    std::string hostPath(std::string_view path) const { return map_.empty() ? std::string(path) : map_.Apply(path); }
    std::string mapFilePath() const;

    // The command: the dialog over the window.
    void find(QWidget* owner);

signals:
    // The map changed (paths look different now), or entries were rewritten.
    void pathsChanged();

private:
    bool saveMap(QWidget* owner);

    CatalogDocument& document_;
    std::string machine_;
    PathMap map_;
};

class MissingProgramsDialog final : public QDialog {
    Q_OBJECT

public:
    // The missing programs: each entry's catalog position, name and program as the catalog has
    // them. `exists` tells whether a path is on the disk.
    struct Missing {
        std::size_t position = 0;
        std::string name;
        std::string program;
    };
    MissingProgramsDialog(std::vector<Missing> missing, std::function<bool(const std::string&)> exists,
                          QWidget* parent = nullptr);

    // After Rewrite Paths or Keep as Path Map: the change and the programs it finds.
    enum class Choice { None, Rewrite, KeepMap };
    Choice choice() const { return choice_; }
    const std::optional<PathChange>& change() const { return change_; }
    const std::vector<FoundProgram>& found() const { return found_; }

    QTreeWidget* programList = nullptr;
    QPushButton* pointButton = nullptr;
    QPushButton* rewriteButton = nullptr;
    QPushButton* mapButton = nullptr;
    QLabel* changeLabel = nullptr;

private:
    void pointToPlace();

    std::vector<Missing> missing_;
    std::function<bool(const std::string&)> exists_;
    std::optional<PathChange> change_;
    std::vector<FoundProgram> found_;
    Choice choice_ = Choice::None;
};
