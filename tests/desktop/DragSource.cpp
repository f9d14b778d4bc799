// A window that drags the files named on its command line, as a file manager would: a mouse
// press starts a drag carrying their text/uri-list, made from the bytes of the paths (a name that
// is not UTF-8 arrives percent-encoded byte by byte, as file managers send it). The desktop tests drag from it with real
// pointer events onto the program under test.
#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <cstdio>

namespace {

class DragSource final : public QLabel {
public:
    explicit DragSource(QByteArray uriList) : uriList_(std::move(uriList)) {
        setText(QStringLiteral("Drag me"));
        setAlignment(Qt::AlignCenter);
        setWindowTitle(QStringLiteral("Drag source"));
        resize(160, 120);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return;
        auto* mime = new QMimeData;
        mime->setData(QStringLiteral("text/uri-list"), uriList_);
        auto* drag = new QDrag(this);
        drag->setMimeData(mime);
        const Qt::DropAction result = drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
        // The tests read the outcome: "accepted" when the target took the drop, "refused" when not.
        std::printf("%s\n", result == Qt::IgnoreAction ? "refused" : "accepted");
        std::fflush(stdout);
    }

private:
    QByteArray uriList_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QByteArray uriList;
    for (int i = 1; i < argc; ++i)
        uriList += "file://" + QByteArray(argv[i]).toPercentEncoding("/") + "\r\n";
    DragSource source(uriList);
    source.move(0, 0);
    source.show();
    return app.exec();
}
