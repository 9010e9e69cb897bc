// ReportExceptions.h - a command's work with its framework exceptions reported.
#pragma once

#include "platform/WinTypes.h"

#include <functional>

// Runs the work of an exported command. A framework exception (file, memory,
// archive, resource) or a lack of memory that would otherwise cross into the host
// is shown as the message module reports exceptions, and the command answers FALSE:
// the host gets an answer, never an exception. `cleanUp` then undoes what the work
// left half-done.
BOOL RunReportingExceptions(const std::function<BOOL()>& work,
                            const std::function<void()>& cleanUp = {});
