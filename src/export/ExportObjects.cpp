// ExportObjects.cpp - the export of a project's objects of one aspect type: each
// object is copied into the help project "EOVRN" beside the export, and the aspect
// becomes one line of a CSV file that the host's object import reads back. The host
// learns the outcome from its error report and the result list, never from a box.
#include "mapping/VRNIMapping.h"

#include "export/CancelHook.h"
#include "export/CsvLine.h"
#include "export/ExportAspectTypes.h"
#include "export/HelpProjectCopy.h"
#include "export/IdFileLine.h"
#include "platform/File.h"
#include "platform/Profile.h"
#include "platform/SyncBatch.h"
#include "platform/TextLines.h"
#include "tw.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr const char* kSystem = "EOVRN";
// The CSV file is a text file of the host's platform.
constexpr const char* kLineEnd = "\r\n";

enum FatalError : TwLong {
    helpProjectFailed = 2,
    bulkDataFailed = 3,
    idFileFailed = 4,
    csvFileFailed = 5,
};

std::string FolderOf(const std::string& path) {
    const std::size_t last = path.rfind('\\');
    return last == std::string::npos ? std::string() : path.substr(0, last);
}

// The report and the result list of an export that ran to its end.
void ReportExport(DWORD hostError, TwParamList result, const std::string& aspTypePres, int nWritten,
                  int nErrors, const std::vector<std::string>& errors) {
    TwErrorTextSet(
        hostError,
        ("number of " + aspTypePres + " aspects exported: " + std::to_string(nWritten)).c_str());
    TwErrorTextSet(hostError, ("number of errors detected: " + std::to_string(nErrors)).c_str());
    if (nErrors > 0) {
        for (const std::string& error : errors) {
            TwErrorTextSet(hostError, error.c_str());
        }
    }
    const std::string fileName = aspTypePres + ".csv";
    const bool listed = TwAddStringParam(result, "LIST", "{") &&
                        TwAddStringParam(result, "FILE_NAME", fileName.c_str()) &&
                        TwAddStringParam(result, "FILE_TYPE", "ASPECTS") &&
                        TwAddLongParam(result, "ERROR_COUNT", nErrors) &&
                        TwAddStringParam(result, "LIST", "}");
    if (!listed) {
        TwErrorTextSet(hostError, "Fatal error!\n\tCould not add a parameter to the Tarnway "
                                  "Parameter List.");
    }
}

} // namespace

BOOL CVRNIMapping::VRNIExportObjects(const std::string& strAspSysFolder,
                                     const std::string& strExportFolder,
                                     const std::string& strAspTypePres,
                                     const std::string& /*strExportType*/, LONG /*lAspTypeId*/,
                                     const std::string& /*strExportConfig*/,
                                     const std::string& /*strExportObjects*/,
                                     const std::string& strIdFile, TwParamList result) {
    const auto fatal = [this](FatalError code, const std::string& text) {
        TwErrorSet(m_hHostError, kSystem, code, ("Fatal error!\n\t" + text).c_str());
        return FALSE;
    };
    const ExportCancelledFunction cancelled = FindExportCancelled();
    const std::string exportRoot = FolderOf(strAspSysFolder);
    const std::string helpIni = strAspSysFolder + "\\Eovrn.ini";

    // The help project is made once and then keeps what every export copies into it.
    // Without a parent folder it would land at the top of a drive.
    if (!platform::FileExists(helpIni)) {
        const std::string rootList = exportRoot + "\\Projroot.ini";
        if (!exportRoot.empty() && platform::FileExists(rootList)) {
            platform::DeleteFile(rootList);
        }
        if (exportRoot.empty() || !m_IProjectAdmin.CreateProject(kExportHelpProject, exportRoot)) {
            return fatal(helpProjectFailed, "Creating help-project EOVRN failed.");
        }
    }
    if (!WritePrivateProfileStringA("EOOptions", "BulkData", "1", helpIni.c_str())) {
        return fatal(bulkDataFailed,
                     "Writing into file '" + strAspSysFolder + "\\Eovrn.ini' failed.");
    }
    std::vector<std::string> idLines;
    try {
        idLines = platform::TextLines(platform::ReadWholeFile(strIdFile));
    } catch (const CFileException&) {
        return fatal(idFileFailed, "Opening file '" + strIdFile + "' failed.");
    }
    // The presentation name becomes the CSV file's name: only the six names of the
    // library's aspect types may, so that it never leads out of the export folder.
    const std::string csvFailed =
        "Opening file '" + strExportFolder + "\\" + strAspTypePres + ".csv" + "' failed.";
    const ExportAspectType* type = FindExportAspectType(strAspTypePres);
    if (type == nullptr) {
        return fatal(csvFileFailed, csvFailed);
    }
    // The file is written beside the earlier export's and put in its place whole,
    // so that an export that fails part-way leaves the earlier file as it was.
    std::optional<platform::FileReplacement> csv;
    try {
        csv.emplace(strExportFolder + "\\" + strAspTypePres + ".csv");
    } catch (const CFileException&) {
        return fatal(csvFileFailed, csvFailed);
    }

    ExportErrors errors;
    int nErrors = 0;
    int nWritten = -1; // the header is not an exported aspect
    bool headerPending = true;
    try {
        {
            // The help project's copies wait for the disk together, and before the CSV file
            // that says the export is done: a crash before then leaves the earlier CSV file,
            // and the next export finds any copy that did not last and makes it again.
            platform::SyncBatch copies;
            for (const std::string& idLine : idLines) {
                std::string eoName;
                std::string category;
                std::string description;
                LONG number = 0;
                LONG aspInstId = 0;
                if (!ParseIdFileLine(idLine, eoName, category, description, number, aspInstId)) {
                    errors.push_back("Cannot export aspect '" + description +
                                     "'! Too many attributes.");
                    ++nErrors;
                    continue;
                }
                std::string line;
                if (headerPending) {
                    line = CsvHeaderLine();
                    headerPending = false;
                } else {
                    std::string objectName;
                    if (!MakeExportLine(strAspTypePres, line, objectName, eoName, category,
                                        description, number, aspInstId, errors, nErrors)) {
                        continue;
                    }
                    // A line is written only for an object that the help project holds
                    // for the re-import.
                    if (!CopyIntoHelpProject(m_IProjectAdmin, *type, m_strProject, m_strProjectRoot,
                                             exportRoot, objectName)) {
                        errors.push_back("Cannot copy VRN object '" + objectName +
                                         "' from the source project '" + m_strProject +
                                         "' to the target project 'EOVRN'!");
                        ++nErrors;
                        continue;
                    }
                }
                line += kLineEnd;
                csv->Write(line.data(), line.size());
                ++nWritten;
                if (cancelled != nullptr && cancelled() != 0) {
                    break;
                }
            }
            copies.Sync();
        }
        csv->Commit();
    } catch (const CFileException&) {
        // A CSV file that lost lines must not pass for the export's result.
        return fatal(csvFileFailed, csvFailed);
    }
    // Without a header line written nothing was exported, not minus one aspect.
    ReportExport(m_hHostError, result, strAspTypePres, std::max(nWritten, 0), nErrors, errors);
    return TRUE;
}
