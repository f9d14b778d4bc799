// The program's run from start to end, as main() calls it.
#pragma once

class QApplication;

// Resolves the file locations, creates the main window, runs the event loop unless the catalog
// was refused, and destroys the window (shut-down) before returning the exit code.
int runQuorvane(QApplication& app);
