// Other launchers' XML files, read with pugixml: a damaged file, or one whose root element is of
// another kind, told as the library's problem at its line.
#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>

#include "core/LibraryImport.h"

// Parses `bytes` into `document` and gives its root element when that is named `rootName`; else a
// null node, with `problem` saying why (no XML, with the parser's reason, or another root element).
pugi::xml_node ReadLibraryXml(pugi::xml_document& document, std::string_view bytes, pugi::xml_encoding encoding,
                              const char* rootName, const std::string& file, const LibraryLineIndex& lines,
                              LibraryProblem& problem);
