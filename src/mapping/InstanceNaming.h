// InstanceNaming.h - what the type-circuit loop of Update Parameter and Generate DB
// names the instances it updates. Its callers pass an instance name, or one of two
// texts that are no names and ask for something else: the loop compares the text, so
// a name that reads " " or "0" asks for the same.
#pragma once

#include <string>
#include <utility>

class InstanceNaming {
public:
    // " ": every instance of the chart keeps its name, and the chart is saved without
    // the tool's preparation.
    static InstanceNaming KeepNames() { return InstanceNaming(" "); }
    // "0": the instances of the DB elements, found by the names the map records for
    // them, each named after its element.
    static InstanceNaming DBElements() { return InstanceNaming("0"); }
    // The instances of the circuit, named after it.
    static InstanceNaming Named(std::string name) { return InstanceNaming(std::move(name)); }

    bool KeepsNames() const { return m_text == " "; }
    bool FindsDBElements() const { return m_text == "0"; }
    const std::string& Text() const { return m_text; }

private:
    explicit InstanceNaming(std::string text) : m_text(std::move(text)) {}
    std::string m_text;
};
