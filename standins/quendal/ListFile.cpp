// ListFile.cpp - the list files the tool writes about a failure.
#include "ListFile.h"

#include "QuendalFailure.h"
#include "chart/ChartFile.h"
#include "platform/File.h"

#include <sstream>

namespace quendal {
namespace {

// Cuts the name at "/" and then each piece at "\", so mixed separators are split too: "a/b\..\c"
// gives a, b, .. and c, and is refused at the third piece.
bool StaysInside(const std::string& name) {
    if (!IsChartName(name) || name.front() == '\\' || name.front() == '/' ||
        name.find(':') != std::string::npos) {
        return false;
    }
    std::string step;
    std::istringstream steps(name);
    while (std::getline(steps, step, '/')) {
        std::istringstream parts(step);
        for (std::string part; std::getline(parts, part, '\\');) {
            if (part == ".." || part == ".") {
                return false;
            }
        }
    }
    return true;
}

} // namespace

std::string WriteListFile(const std::string& projectDir, const std::string& name,
                          const std::string& text) {
    if (!StaysInside(name)) {
        throw QuendalFailure(badValue,
                             "the list file \"" + name + "\" would lie outside the project");
    }
    const std::string path = projectDir + "\\" + name;
    // The separator joined in above means one is always found; for a plain file name the folder is
    // the project folder itself.
    const std::size_t folderEnd = path.find_last_of("\\/");
    try {
        platform::CreateDirectories(path.substr(0, folderEnd));
        platform::ReplaceFileContent(path, text.data(), text.size());
    } catch (const CFileException&) {
        // Turned into a QuendalFailure because FailOnRequest and ListFormatProblem catch only that
        // type around this call.
        throw QuendalFailure(writeFailed, "the list file " + path + " cannot be written");
    }
    return path;
}

} // namespace quendal
