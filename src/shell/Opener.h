// Opening documents and web addresses with the programs the desktop associates with them.
#pragma once

#include <QUrl>

#include <string>

#include "core/ProcessInterfaces.h"

// The address to hand to the desktop: a web (or other) address as it is; anything else is taken
// as a path of a local file.
QUrl DocumentUrl(const std::string& pathOrAddress);

class QtDocumentOpener : public DocumentOpener {
public:
    // The outcome is not looked at: the desktop shows its own message when it cannot open.
    void OpenDocument(const std::string& pathOrAddress) override;
    // Windows: Notepad with the parameter as its whole command line; elsewhere the desktop's
    // viewer for the file the parameter names.
    void OpenInTextViewer(const std::string& parameter) override;
};
