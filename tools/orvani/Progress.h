// Progress.h - a progress line for work over many objects: on a terminal, standard
// error shows "import: 37/120 PUMP7", rewritten in place as the work goes on, and
// nothing once the work is done; when standard error is not a terminal, nothing at
// all, so that logs and pipes get only the lines they always got.
//
// Other output must not land behind the line: whoever prints while a progress line
// may stand calls ClearProgressLine first. The library's boxes do so by themselves
// while a Progress lives (a BoxWatch).
#pragma once

#include "BoxWatch.h"

#include <cstddef>
#include <memory>
#include <string>

class Progress {
public:
    // `what` names the work ("import"), `total` the objects it goes over.
    Progress(std::string what, std::size_t total);
    // The line goes.
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // `done` of the objects are done; `current` is the one at work now.
    void Show(std::size_t done, const std::string& current);

private:
    std::string m_what;
    std::size_t m_total;
    bool m_terminal;
    std::unique_ptr<BoxWatch> m_boxes;
};

// Takes a progress line off the terminal, if one stands there.
void ClearProgressLine();
