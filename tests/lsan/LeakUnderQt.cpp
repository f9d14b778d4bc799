// One deliberate leak, allocated under Qt's own frames (a timer's slot called from Qt's event
// loop), the way any leak in the window's code is. LeakSanitizer must report it with the
// suppressions the test runs use: a suppression that hides this hides leaks of ours too.
#include <QCoreApplication>
#include <QTimer>

namespace {

int* volatile lastAllocation = nullptr;

[[gnu::noinline]] void leakOneInt() {
    lastAllocation = new int(17);
    lastAllocation = nullptr;  // nothing points at it any more
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTimer::singleShot(0, &app, [&app] {
        leakOneInt();
        app.quit();
    });
    return app.exec();
}
