// ReportExceptions.cpp - reporting what would otherwise cross into the host.
#include "common/ReportExceptions.h"

#include "common/Message.h"

#include <new>

namespace {
constexpr const char* kSourcePath = "common\\ReportExceptions.cpp";
}

BOOL RunReportingExceptions(const std::function<BOOL()>& work,
                            const std::function<void()>& cleanUp) {
    try {
        return work();
    } catch (const CException& e) {
        GReportException(kSourcePath, __LINE__, e);
    } catch (const std::bad_alloc&) {
        GReportException(kSourcePath, __LINE__, CMemoryException());
    }
    if (cleanUp) {
        cleanUp();
    }
    return FALSE;
}
