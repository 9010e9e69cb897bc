// ModuleImage.h - what a module puts into its file for the loader and for readers of
// its version: how its exported functions are declared and where its version resource
// lies.
//
// On Windows an export's names come from the module's module-definition file and its
// version resource from the resource compiler; the host calls exports with the
// standard-call convention, which only 32-bit Windows tells apart. In an ELF file an
// export is a plain symbol (named by PLATFORM_EXPORT_SYMBOL) and its other names stand
// in the export table that PLATFORM_EXPORT_TABLE publishes (see Module.h); the version
// resource lies in a section of its own (see Version.h).
#pragma once

#if defined(_WIN32) && defined(__i386__)
#define PLATFORM_STDCALL __attribute__((stdcall))
#else
#define PLATFORM_STDCALL
#endif

#ifdef _WIN32
#define PLATFORM_EXPORT extern "C" PLATFORM_STDCALL
#define PLATFORM_EXPORT_SYMBOL(name)
#else
#define PLATFORM_EXPORT extern "C" __attribute__((visibility("default")))
#define PLATFORM_EXPORT_SYMBOL(name) __asm__(#name)
#define PLATFORM_EXPORT_TABLE extern "C" __attribute__((visibility("default")))
#define PLATFORM_VERSION_SECTION                                                                   \
    [[gnu::section(".rsrc_version"), gnu::used, gnu::retain, gnu::aligned(4)]]
#endif
