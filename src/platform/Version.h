// Version.h - Windows file version resources.
//
// A file's version information is the standard VS_VERSIONINFO block: a tree of
// blocks (length, value length, type, UTF-16 key, value, children), each aligned
// to four bytes; the root's value is the VS_FIXEDFILEINFO. Sub-blocks are named
// with backslash paths: "\\" is the root, "\\VarFileInfo\\Translation" the list of
// language and code page pairs, "\\StringFileInfo\\040904e4\\FileVersion" a text.
// Text values are handed out in Windows-1252. On Windows the structure and the
// functions are Windows's own.
#pragma once

#include "platform/WinTypes.h"

#ifndef _WIN32
struct VS_FIXEDFILEINFO {
    DWORD dwSignature;
    DWORD dwStrucVersion;
    DWORD dwFileVersionMS;
    DWORD dwFileVersionLS;
    DWORD dwProductVersionMS;
    DWORD dwProductVersionLS;
    DWORD dwFileFlagsMask;
    DWORD dwFileFlags;
    DWORD dwFileOS;
    DWORD dwFileType;
    DWORD dwFileSubtype;
    DWORD dwFileDateMS;
    DWORD dwFileDateLS;
};
static_assert(sizeof(VS_FIXEDFILEINFO) == 52);

inline constexpr DWORD VS_FFI_SIGNATURE = 0xFEEF04BD;
inline constexpr DWORD VS_FFI_STRUCVERSION = 0x00010000;
inline constexpr DWORD VS_FFI_FILEFLAGSMASK = 0x0000003F;
inline constexpr DWORD VOS_NT_WINDOWS32 = 0x00040004;
inline constexpr DWORD VFT_DLL = 0x00000002;

// The size of the buffer the version information of `fileName` needs, or 0 when
// the file has none. `handle` is set to 0.
DWORD GetFileVersionInfoSizeA(const char* fileName, DWORD* handle);
// Copies the version information into `data`. `size` must be at least what
// GetFileVersionInfoSizeA gave: the room beyond the resource holds the
// Windows-1252 copies of the texts VerQueryValueA hands out. FALSE when the file
// has no version information or the buffer is smaller.
BOOL GetFileVersionInfoA(const char* fileName, DWORD handle, DWORD size, void* data);
// Finds `subBlock` in a buffer filled by GetFileVersionInfoA: `*buffer` points to
// its value, `*length` is its length (bytes for binary values, characters with the
// terminator for texts). FALSE when there is no such block.
BOOL VerQueryValueA(const void* block, const char* subBlock, void** buffer, UINT* length);

namespace platform {

// The section of an ELF file that holds its version resource.
inline constexpr const char* kVersionSectionName = ".rsrc_version";

} // namespace platform
#endif
