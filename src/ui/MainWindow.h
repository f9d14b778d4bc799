// Placeholder until the main window lands.
#pragma once
class QApplication;
int RunQuorvane(QApplication& app);
