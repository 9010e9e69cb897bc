// CallProgress.h - the progress line of one export call that goes over many aspects
// (Locate Circuit, Update Parameter, Generate DB or Initialize on a node, or on a
// selection with MULTI_TARGET): the host learns the targets from the requests the
// library sends it (the filter tree of a node, the selection's ASPINSTIDn) and which
// one the library works on from the request for that aspect's data.
#pragma once

#include "Progress.h"
#include "Suite.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CallProgress {
public:
    // Watches the call of `exportName` with `arguments` in `project`; on a terminal
    // only.
    CallProgress(const Suite& suite, const std::string& project, const std::string& exportName,
                 const std::vector<std::string>& arguments);
    ~CallProgress();
    CallProgress(const CallProgress&) = delete;
    CallProgress& operator=(const CallProgress&) = delete;

private:
public:
    // What the host heard of a request (tarnway::WatchRequests).
    static void Hear(const char* data, const std::vector<long>& aspectIds);

private:
    void Targets(const std::vector<long>& aspectIds);
    void Reached(long aspectId);

    std::string m_what;
    std::map<long, std::string> m_objectNames; // by aspect id
    std::vector<long> m_targets;
    std::unique_ptr<Progress> m_progress;
    bool m_watching = false;
};
