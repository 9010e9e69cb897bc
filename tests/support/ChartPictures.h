// ChartPictures.h - a chart's drawing read back with an XML parser, for tests: its
// program columns and the instances drawn, with where each box stands and its texts.
#pragma once

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <map>
#include <string>
#include <vector>

struct DrawnInstance {
    int id = 0;
    std::string kind;
    int program = 0;
    int x = 0;                     // the left edge of its box
    std::string tooltip;           // the whole of what it is
    std::vector<std::string> texts; // the lines drawn in its box
    std::vector<std::string> referenceTexts; // the lines marked as reference symbols
};

struct DrawnChart {
    std::string title;
    std::map<int, int> columnX; // program -> the left edge of its column
    std::vector<DrawnInstance> instances;
};

// The drawing of `text`, an SVG document or an HTML page that holds one; a test
// failure when it is not well-formed XML.
inline DrawnChart ReadDrawnChart(const std::string& text) {
    DrawnChart chart;
    const std::size_t begin = text.find("<svg");
    const std::size_t end = text.rfind("</svg>");
    if (begin == std::string::npos || end == std::string::npos) {
        ADD_FAILURE() << "no SVG drawing in:\n" << text;
        return chart;
    }
    const std::string svg = text.substr(begin, end + 6 - begin);
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_string(svg.c_str());
    if (!parsed) {
        ADD_FAILURE() << "not well-formed: " << parsed.description() << " at "
                      << parsed.offset << "\n" << svg;
        return chart;
    }
    const pugi::xml_node root = document.child("svg");
    chart.title = root.child_value("title");
    for (const pugi::xml_node group : root.children("g")) {
        const std::string cssClass = group.attribute("class").value();
        if (cssClass == "program") {
            chart.columnX[group.attribute("data-program").as_int()] =
                group.attribute("data-x").as_int();
            continue;
        }
        if (cssClass.rfind("instance", 0) != 0) {
            continue;
        }
        DrawnInstance instance;
        instance.id = group.attribute("data-id").as_int();
        instance.kind = group.attribute("data-kind").value();
        instance.program = group.attribute("data-program").as_int();
        instance.x = group.child("rect").attribute("x").as_int();
        instance.tooltip = group.child_value("title");
        for (const pugi::xml_node line : group.children("text")) {
            instance.texts.push_back(line.child_value());
            if (std::string(line.attribute("class").value()) == "ref") {
                instance.referenceTexts.push_back(line.child_value());
            }
        }
        chart.instances.push_back(instance);
    }
    return chart;
}
