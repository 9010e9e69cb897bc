// SavedChart.h - the chart this process saved last, kept with the identity of the
// file it wrote.
//
// A command that connects to the same chart again and again (Update Parameter on a
// node connects once per circuit) would otherwise read and parse the whole chart at
// every connection, although the file is still the one the last connection saved.
// The kept chart is handed out only while the file on disk has the identity it had
// right after that save: any other writer replaces the file (or changes its time and
// size), and the next connection reads it from disk as before. Every writer of
// charts here replaces the file whole, so it always shows another identity; only a
// rewrite in place of the same length within the same clock tick, on a file system
// whose clock is coarse and does not mark looked-at times, would go unseen (as for
// the folder listings of case-blind look-ups).
#pragma once

#include "chart/ChartDocument.h"

#include "platform/File.h"

#include <optional>
#include <string>

namespace quendal {

struct SavedChart {
    std::string path;
    platform::FileIdentity identity; // of the file as written
    Chart chart;
    std::string text; // what was written
};

// Keeps `saved` in place of the chart kept before.
void KeepSavedChart(SavedChart saved);
// A copy of the kept chart when it was saved at `path` and the file there is still
// the one written; nothing otherwise.
std::optional<SavedChart> SavedChartAt(const std::string& path);

} // namespace quendal
