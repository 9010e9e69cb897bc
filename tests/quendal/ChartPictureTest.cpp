// ChartPictureTest.cpp - charts drawn as SVG and read back with an XML parser: every
// instance once, in its program's column, DB instances apart, texts cut but whole in
// the tooltip, reference symbols marked, the same chart the same bytes.
#include "chart/ChartFile.h"
#include "chart/ChartPicture.h"
#include "support/ChartPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using quendal::Chart;
using quendal::ChartKind;
using quendal::Element;

// Program 0 with an empty item stands for an instance that belongs to no program, as the DB type
// circuits and the elements of circuit charts here do.
Element Instance(std::int32_t id, const char* kind, const char* source, const char* name,
                 int program, const char* item, std::vector<quendal::Symbol> symbols = {}) {
    Element element;
    element.id = id;
    element.kind = kind;
    element.source = source;
    element.name = name;
    element.program = program;
    element.item = item;
    element.symbols = std::move(symbols);
    return element;
}

// A node chart as Locate, a drag and Generate DB leave one: circuits in PC2 and PC3,
// two in one program in sequence, DB type circuits in no program, one name too long
// for its box and one with XML's special characters.
Chart NodeChartOfTheDemo() {
    Chart chart = quendal::EmptyChart(ChartKind::node);
    chart.elements = {
        Instance(1, "CI", "CONVEYOR", "(K1_Belt)", 3, "PC3"),
        Instance(4, "CI", "VALVE", "(K2_Valve)", 2, "PC2"),
        Instance(5, "CI", "MIXER", "(K3_A_mixer_with_a_long_name)", 2, "PC2.1"),
        Instance(6, "CI", "GATE", "(K4_<Gate> & \"Co\")", 2, "PC2.10"),
        Instance(2, "DBTC", "TEMP", "K1_Temp", 0, ""),
        Instance(3, "DBTC", "PRESS", "K2_Press", 0, ""),
    };
    // Index 2 is the mixer, whose id is 5: the elements are listed by kind and place, not by id.
    chart.elements[2].sequence = true;
    // One above the highest id in use, which is 6.
    chart.nextId = 7;
    return chart;
}

// Reads the positions back from the drawing and checks them against each other, so the picture may
// move as a whole but an instance may not leave its column.
TEST(ChartPictureTest, NodeChartsDrawEveryInstanceOnceInItsProgramColumn) {
    const Chart chart = NodeChartOfTheDemo();
    const std::string svg = quendal::ChartSvg(chart, "PLANT PUMP7");
    const DrawnChart drawn = ReadDrawnChart(svg);
    EXPECT_EQ(drawn.title, "PLANT PUMP7 (node chart)");
    EXPECT_EQ(drawn.columnX.size(), 3u) << "PC1 to PC3, the last program in use";
    ASSERT_EQ(drawn.instances.size(), chart.elements.size());
    std::set<int> ids;
    // Column 3 is the last one, so its left edge plus one width is where the area of the programs
    // ends.
    const int lastColumnEnd = drawn.columnX.at(3) + quendal::kProgramColumnWidth;
    for (const DrawnInstance& instance : drawn.instances) {
        SCOPED_TRACE(instance.id);
        EXPECT_TRUE(ids.insert(instance.id).second) << "drawn twice";
        if (instance.kind == "DBTC") {
            EXPECT_GE(instance.x, lastColumnEnd) << "DB instances stand apart";
            // A DB instance has program 0, for which there is no column to look up.
            continue;
        }
        const int column = drawn.columnX.at(instance.program);
        EXPECT_GT(instance.x, column);
        EXPECT_LT(instance.x, column + quendal::kProgramColumnWidth);
        // Columns are of equal width and counted from 1, so PC3 starts two widths to the right of
        // PC1.
        EXPECT_EQ(drawn.columnX.at(instance.program) - drawn.columnX.at(1),
                  (instance.program - 1) * quendal::kProgramColumnWidth)
            << "the tool's own geometry";
    }
    // PC2's instances in the order of their items: PC2, PC2.1, PC2.10.
    std::vector<int> pc2;
    for (const DrawnInstance& instance : drawn.instances) {
        if (instance.program == 2) {
            pc2.push_back(instance.id);
        }
    }
    EXPECT_EQ(pc2, (std::vector<int>{4, 5, 6}));
}

TEST(ChartPictureTest, LongAndSpecialTextsAreCutWithAnEllipsisAndWholeInTheTooltip) {
    const DrawnChart drawn = ReadDrawnChart(quendal::ChartSvg(NodeChartOfTheDemo(), "P N"));
    const auto find = [&](int id) {
        return *std::find_if(drawn.instances.begin(), drawn.instances.end(),
                             [id](const DrawnInstance& i) { return i.id == id; });
    };
    const DrawnInstance mixer = find(5);
    ASSERT_FALSE(mixer.texts.empty());
    // The ellipsis is one character but three bytes in UTF-8, so the last three bytes of the cut
    // text are compared.
    EXPECT_EQ(mixer.texts[0].substr(mixer.texts[0].size() - 3), "\xE2\x80\xA6");
    // The tooltip carries the full name along with kind, source, item and the sequence mark, so
    // nothing that the box cuts off is lost.
    EXPECT_NE(mixer.tooltip.find("(K3_A_mixer_with_a_long_name): CI MIXER at PC2.1 in sequence"),
              std::string::npos)
        << mixer.tooltip;
    const DrawnInstance gate = find(6);
    // The text has been through the XML parser, so it matches only if the special characters were
    // escaped correctly when drawn.
    EXPECT_NE(gate.tooltip.find("(K4_<Gate> & \"Co\")"), std::string::npos) << gate.tooltip;
}

TEST(ChartPictureTest, CircuitChartsShowSymbolsMarkReferencesAndSetDbInstancesApart) {
    Chart chart = quendal::EmptyChart(ChartKind::circuit);
    chart.elements = {
        Instance(1, "TC", "TANK", "(K1_Tank_1)", 0, "",
                 {{"LEVEL", "9"}, {"NAME", "K1"}, {"NAME_REF", "$$REF.Customer ID.Name"},
                  {"M\xFC" "NZ", "\xE4"}}),
        Instance(2, "DBTC", "TEMP", "K1_Temp", 0, "", {{"LIMIT", "80"}}),
    };
    chart.nextId = 3;
    const std::string svg = quendal::ChartSvg(chart, "PLANT CONVEYOR");
    const DrawnChart drawn = ReadDrawnChart(svg);
    ASSERT_EQ(drawn.instances.size(), 2u);
    const DrawnInstance& tank = drawn.instances[0];
    // Only NAME_REF, whose value begins with $$REF., gets the mark and is listed as a reference;
    // the plain symbols, NAME among them, are not. The two leading bytes are the mark in UTF-8.
    EXPECT_EQ(tank.referenceTexts,
              (std::vector<std::string>{"\xC2\xBB NAME_REF = $$REF.Customer ID.Name"}));
    // The bytes FC and E4 of the chart come out as the pairs C3 BC and C3 A4.
    EXPECT_NE(std::find(tank.texts.begin(), tank.texts.end(), "  M\xC3\xBCNZ = \xC3\xA4"),
              tank.texts.end())
        << "Windows-1252 texts are drawn as UTF-8";
    EXPECT_NE(svg.find("DB type circuits"), std::string::npos);
    // Compares positions in the SVG text: the type circuit is written before the heading of the DB
    // part and the DB instance after it.
    EXPECT_LT(svg.find("(K1_Tank_1)"), svg.find("DB type circuits"));
    EXPECT_GT(svg.find("K1_Temp"), svg.find("DB type circuits"));
}

TEST(ChartPictureTest, TheSameChartDrawsTheSameBytesAndAPageHoldsTheDrawing) {
    const Chart chart = NodeChartOfTheDemo();
    const std::string svg = quendal::ChartSvg(chart, "PLANT PUMP7");
    const std::string written = quendal::ChartText(chart);
    // The chart is written out and parsed again first, so the drawing can depend only on what the
    // chart's text keeps.
    EXPECT_EQ(quendal::ChartSvg(quendal::ParseChart(written, "again"), "PLANT PUMP7"), svg);
    const std::string page = quendal::ChartHtmlPage(chart, "PLANT PUMP7");
    EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
    // The page holds the SVG byte for byte, so both forms show the same picture.
    EXPECT_NE(page.find(svg), std::string::npos);
    EXPECT_EQ(ReadDrawnChart(page).instances.size(), chart.elements.size());
    // A chart without elements must still give a drawing that the parser can read.
    const DrawnChart empty = ReadDrawnChart(
        quendal::ChartSvg(quendal::EmptyChart(ChartKind::typeCircuit), "PLANT TANK"));
    EXPECT_TRUE(empty.instances.empty());
}

} // namespace
