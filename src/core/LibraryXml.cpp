#include "core/LibraryXml.h"

#include "core/Texts.h"
#include "core/TextUtil.h"

pugi::xml_node ReadLibraryXml(pugi::xml_document& document, std::string_view bytes, pugi::xml_encoding encoding,
                              const char* rootName, const std::string& file, const LibraryLineIndex& lines,
                              LibraryProblem& problem) {
    problem.kind = LibraryProblem::Kind::DamagedFile;
    problem.file = file;
    const pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, encoding);
    if (!parsed) {
        problem.line = lines.LineOf(parsed.offset);
        problem.text = FormatText(Texts::Tr(Texts::LibraryNoXml), {parsed.description()});
        return {};
    }
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != rootName) {
        problem.line = lines.LineOf(root.offset_debug());
        problem.element = root.name();
        problem.text = FormatText(Texts::Tr(Texts::LibraryRootElementIsNo), {rootName});
        return {};
    }
    return root;
}
