// SavedChart.cpp - the chart this process saved last, handed to the next connection
// while the file is the one written.
#include "SavedChart.h"

#include <mutex>

namespace quendal {
namespace {

std::mutex& SavedChartGuard() {
    static std::mutex guard;
    return guard;
}

std::optional<SavedChart>& LastSavedChart() {
    static std::optional<SavedChart> saved;
    return saved;
}

} // namespace

void KeepSavedChart(SavedChart saved) {
    const std::lock_guard<std::mutex> hold(SavedChartGuard());
    LastSavedChart() = std::move(saved);
}

std::optional<SavedChart> SavedChartAt(const std::string& path) {
    const std::lock_guard<std::mutex> hold(SavedChartGuard());
    const std::optional<SavedChart>& saved = LastSavedChart();
    if (!saved || saved->path != path || platform::GetFileIdentity(path) != saved->identity) {
        return std::nullopt;
    }
    return saved;
}

} // namespace quendal
