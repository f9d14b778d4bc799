// Carries out the commands on the catalog's groups: Edit Group Name, Delete Group, a tab dragged
// onto another.
#pragma once

#include <QObject>

class CatalogDocument;
class CatalogView;
class EntryFilter;
class QWidget;

class GroupCommands : public QObject {
    Q_OBJECT

public:
    GroupCommands(QWidget* window, CatalogDocument& document, CatalogView& view, EntryFilter& filter);

    void renameGroup();
    void deleteGroup();
    // The current tab dropped on the tab `to`: its group takes that place.
    void moveGroup(int from, int to);

signals:
    // What the selection's commands depend on may have changed.
    void selectionChanged();

private:
    QWidget* window_;
    CatalogDocument& document_;
    CatalogView& view_;
    EntryFilter& filter_;
};
