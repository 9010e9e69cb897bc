// VersionStrings.h - what the library's version resource says besides its number: the
// texts, their language and code page, and the file version's build part.
//
// Plain macros, so that the ELF section (VersionResource.cpp) and the Windows resource
// script (eovrnasi.rc) are made from the same data.
#pragma once

#define EOVRN_VERSION_COMPANY_NAME "Tessaro"
#define EOVRN_VERSION_FILE_DESCRIPTION "Varnel aspect system for Orvani"
#define EOVRN_VERSION_INTERNAL_NAME "EOVRNASI"
#define EOVRN_VERSION_ORIGINAL_FILENAME "eovrnasi.dll"
#define EOVRN_VERSION_PRODUCT_NAME "Varnel / EOVRN"

// US English, Windows-1252: the string table "040904e4".
#define EOVRN_VERSION_LANGUAGE 0x0409
#define EOVRN_VERSION_CODEPAGE 0x04E4
#define EOVRN_VERSION_STRING_TABLE "040904e4"

// A release without suffix: build (release + 1) * 1000, whose text form is the version
// text ("4.1/0" for 4.1.0.1000).
#define EOVRN_VERSION_BUILD ((EOVRN_VERSION_RELEASE + 1) * 1000)
