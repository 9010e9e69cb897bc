// VarnelRequests.h - refusals and failures on request, and the reports of views.
//
// So that the library's paths for a user who declines and for a failing server can
// be run end to end, two environment variables name methods (comma-separated,
// without regard to case, read at every call):
//   EOVRN_VARNEL_REFUSE  the method does nothing and answers false, LastError -1,
//                        as when the user cancels a Varnel dialog;
//   EOVRN_VARNEL_FAIL    the method does nothing and answers false, LastError
//                        failedOnRequest (-7).
// A third, EOVRN_VARNEL_DISK_FULL, names methods as "Method:N" (N from 1, 1 when
// left out): the method's N-th write to the project tree (a folder made, a file
// copied or written) fails as on a full disk, LastError fileFailure (-6), after the
// writes before it were made; what the method made of an object then goes again.
// The options dialog of SetOptions is answered by EOVRN_VARNEL_OPTIONS,
// "Key=Value,Key=Value", written into section "EOOptions" of the project options.
//
// What the server would show in a window of its own (views, lists, the editor of
// ShowFile) is reported as a message box through the platform's provider, titled
// "Varnel" (the editor: "Varnel Editor - " and the path), type MB_OK with the
// information icon, so that it appears in the transcript of a run.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace varnel {

enum class Request { none, refuse, fail };

Request RequestFor(const std::string& method);

// The pairs of EOVRN_VARNEL_OPTIONS, in order.
std::vector<std::pair<std::string, std::string>> RequestedOptions();

// Gives the running method the writes EOVRN_VARNEL_DISK_FULL leaves it, for as long
// as it lives.
class DiskBudget {
public:
    explicit DiskBudget(const std::string& method);
    ~DiskBudget();
    DiskBudget(const DiskBudget&) = delete;
    DiskBudget& operator=(const DiskBudget&) = delete;
};

// One write of the running method to `path`; VarnelFailure fileFailure when the
// disk is full.
void SpendDiskWrite(const std::string& path);

void Report(const std::string& title, const std::string& text);

} // namespace varnel
