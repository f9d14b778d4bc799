// The Pictures pane's place beside the list: made when first shown, the width the user gave it
// (kept while hidden), the entry it shows with its details line.
#pragma once

#include <QObject>

#include <optional>
#include <string>

class LibraryStore;
class PicturesPane;
class QSplitter;
struct ListItemTexts;

class PicturesSide final : public QObject {
    Q_OBJECT

public:
    static constexpr int DefaultWidth = 200;

    PicturesSide(QSplitter& splitter, std::string catalogFile, const LibraryStore& library, QObject* parent);

    // The pane, made (hidden) when first asked for.
    PicturesPane& pane();
    // Shows or hides the pane; a hidden pane reads and watches nothing.
    void setShown(bool shown);
    // The selected item's pictures and details, while the pane shows; nothing for no item.
    void showItem(const std::optional<ListItemTexts>& item);

    int width() const { return width_; }
    void setWidth(int width) { width_ = width; }
    // The settings file has the pane's keys, or the pane was shown: its keys are written.
    bool keepsKeys() const { return keys_; }
    void setKeepsKeys(bool keys) { keys_ = keys; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSplitter& splitter_;
    std::string catalogFile_;
    const LibraryStore& library_;
    PicturesPane* pane_ = nullptr;  // until first shown
    int width_ = DefaultWidth;
    bool keys_ = false;
};
