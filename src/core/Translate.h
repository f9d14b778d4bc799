// The user's language for the texts the core shows: the core marks its texts and asks for them
// through Tr; the ui installs the lookup (its translations) once at start. Without one, every
// text is the English it is written in.
#pragma once

#include <cstdint>
#include <string>

// Marks a text for the translation tools where it is defined; it reads as the text itself.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
// The same for a text with a count (%n), which each language gives in all its plural forms.
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x
#endif

namespace Texts {

// Gives the text in the user's language as UTF-8, or `source` itself when it has none. The
// returned text lives as long as the program. Called from any thread.
using TextLookup = const char* (*)(const char* context, const char* source);

// Installs the lookup; nullptr puts back the English texts.
void SetTextLookup(TextLookup lookup);

// `source` (a text of Texts.h, or another marked with context "Texts") in the user's language.
const char* Tr(const char* source);

// Gives the form of a text with a count that the user's language takes for `n`, as UTF-8 with its
// %n left in, or `source` itself when it has none. Called from any thread.
using CountedTextLookup = std::string (*)(const char* context, const char* source, int n);

// Installs the lookup of counted texts; nullptr leaves them to the lookup of SetTextLookup (one
// form for every count), or English.
void SetCountedTextLookup(CountedTextLookup lookup);

// `source` (marked with QT_TRANSLATE_N_NOOP and context "Texts") in the user's language, in the
// form for `count`, with each %n (and %Ln) replaced by the count's digits. English shows the
// source as it is, whatever the count.
std::string TrCount(const char* source, std::uint64_t count);

}  // namespace Texts
