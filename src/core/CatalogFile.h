// The catalog file "apps.txt": reading and writing version 2, and the upgrade of versions 0 and 1.
#pragma once

#include <optional>
#include <string>
#include <system_error>

#include "core/Catalog.h"
#include "core/CatalogStamp.h"
#include "core/MessageSink.h"

enum class CatalogReadResult {
    Complete,    // read to the end of the file
    Partial,     // a failure ended the reading; what was read before it stays in the catalog
    NotOpened,   // the file could not be opened; the catalog is unchanged
};

// Appends the groups and entries of a version-2 file to the catalog. Never reports anything.
// A Partial result means the file must not be overwritten at shut-down.
CatalogReadResult ReadCatalog(const std::string& path, Catalog& catalog);

// ReadCatalog that also tells which file was read (`stamp`: nothing when there was no file or it
// changed while it was read), from the same bytes: the file is read once.
CatalogReadResult ReadCatalog(const std::string& path, Catalog& catalog, std::optional<CatalogStamp>& stamp);

// Writes the catalog as a complete version-2 file. A new file is written beside the old one and
// renamed over it only when the write succeeded; a read-only file is never replaced. Returns
// whether the file was replaced; never reports anything.
bool WriteCatalog(const std::string& path, const Catalog& catalog);

// WriteCatalog that tells why a write failed (`ec`, the system's reason) and, when it succeeded,
// what the file now is (`stamp`: nothing when the file could not be looked at afterwards).
bool WriteCatalog(const std::string& path, const Catalog& catalog, std::error_code& ec,
                  std::optional<CatalogStamp>& stamp);

// Reads the file again while the program runs, after another program changed it: as ReadCatalog,
// except that a first line other than version 2's makes the result Partial (nothing is converted
// then), and `stamp` tells which file was read (nothing when it changed while it was read).
CatalogReadResult ReadCatalogAgain(const std::string& path, Catalog& catalog, std::optional<CatalogStamp>& stamp);

// Checks the version in the first line: version 2 passes untouched, versions 0 and 1 are
// converted in place with the conversion message, anything else is refused with its message.
// Returns true when start-up may go on.
bool CheckCatalogVersion(const std::string& path, MessageSink& messages);
