// ReportExceptions.cpp - reporting what would otherwise cross into the host.
#include "common/ReportExceptions.h"

#include "common/Message.h"

#include <new>

namespace {
// Runs a command's work and answers FALSE when it throws a framework exception or bad_alloc, after
// reporting it; other exception types pass through.
constexpr const char* kReportExceptionsSource = "common\\ReportExceptions.cpp";
}

BOOL RunReportingExceptions(const std::function<BOOL()>& work,
                            const std::function<void()>& cleanUp) {
    try {
        return work();
    } catch (const CException& e) {
        GReportException(kReportExceptionsSource, __LINE__, e);
    } catch (const std::bad_alloc&) {
        GReportException(kReportExceptionsSource, __LINE__, CMemoryException());
    }
    // Reached only after a caught exception: work that itself returns FALSE skips this step.
    if (cleanUp) {
        cleanUp();
    }
    return FALSE;
}
