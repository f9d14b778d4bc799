// The user's language for the texts the core shows: the core marks its texts and asks for them
// through Tr; the ui installs the lookup (its translations) once at start. Without one, every
// text is the English it is written in.
#pragma once

// Marks a text for the translation tools where it is defined; it reads as the text itself.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace Texts {

// Gives the text in the user's language as UTF-8, or `source` itself when it has none. The
// returned text lives as long as the program. Called from any thread.
using TextLookup = const char* (*)(const char* context, const char* source);

// Installs the lookup; nullptr puts back the English texts.
void SetTextLookup(TextLookup lookup);

// `source` (a text of Texts.h, or another marked with context "Texts") in the user's language.
const char* Tr(const char* source);

}  // namespace Texts
