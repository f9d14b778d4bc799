// The question when the window closes while changes made in it are not in the catalog file yet:
// Retry, Save to another file, Discard or Cancel.
#pragma once

class CatalogDocument;
class QWidget;

// Asks until the changes are settled; true when the window may close.
bool settleUnsavedChanges(QWidget* window, CatalogDocument& document);
