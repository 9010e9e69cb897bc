// CancelHook.h - the host's export module tells an export that its user cancelled.
#pragma once

// ExportCancelled: no arguments, non-zero when the user has cancelled.
using ExportCancelledFunction = int (*)();

// ExportCancelled of the host's export module "Imp.dll", when that module is loaded
// in the process already and has it; nullptr otherwise. Nothing is loaded here: an
// export without the host's module runs without the hook.
ExportCancelledFunction FindExportCancelled();
