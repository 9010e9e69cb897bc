// StringTable.h - the library's string table: every message and resource string.
//
// Texts are 8-bit Windows-1252, exactly as the user sees them (format strings
// keep their printf directives). Ids 1 to 224 are the library's messages,
// 0x6900 to 0x69FF the message module's own texts, 0xE000 to 0xE012 and the
// four-digit ids (1001, 2003, …) further resource strings.
#pragma once

namespace eovrn {

// The text of string resource `id`, or nullptr when the table has none.
const char* FindStringResource(unsigned id);

} // namespace eovrn
