// HostParams.h - a host parameter list as orvani builds it from the command line.
#pragma once

#include "tw.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct HostParam {
    std::string name;
    bool isLong = false;
    std::string text;
    std::int32_t number = 0;
};

class HostParams {
public:
    HostParams() = default;
    // Strings, in the map's order.
    explicit HostParams(const std::map<std::string, std::string>& strings);

    // Applies one argument: NAME=TEXT sets a string, NAME:=NUMBER a long, -NAME
    // removes the entry. A name given again replaces its entry in place. Throws
    // std::invalid_argument for a malformed argument and for -NAME without an entry
    // NAME.
    void Apply(const std::string& argument);
    void Apply(const std::vector<std::string>& arguments);
    void Set(HostParam param);

    const std::vector<HostParam>& Entries() const { return m_entries; }

private:
    std::vector<HostParam> m_entries;
};

// A Tarnway parameter list that frees itself.
class TwList {
public:
    TwList();
    explicit TwList(const HostParams& params);
    ~TwList();
    TwList(const TwList&) = delete;
    TwList& operator=(const TwList&) = delete;
    TwParamList Get() const { return m_list; }

    // "NAME=TEXT" or "NAME:=NUMBER" per entry, in order.
    std::vector<std::string> Describe() const;

private:
    TwParamList m_list;
};
