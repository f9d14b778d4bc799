// The real DOSBox for the end-to-end runs, headless and quick.
#pragma once

#include <QString>

class TestFolder;

// The DOSBox to run (QV_DOSBOX, else Debian's /usr/bin/dosbox); empty when it is not installed.
// SDL is given its dummy video and audio drivers unless they are set.
QString realDosbox();

// A DOSBox folder in the test folder that links to `dosbox`, with a base configuration that runs
// headless and quickly (16 MB, no sound, cycles=max), the settings that name it (no full screen,
// DOSBox closing by itself), and HOME in the test folder (DOSBox keeps its files there).
bool setUpRealDosbox(TestFolder& folder, const QString& dosbox);
