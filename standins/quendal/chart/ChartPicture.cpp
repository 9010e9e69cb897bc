// ChartPicture.cpp - drawing a chart as SVG.
//
// Texts in a chart are Windows-1252; the drawing is UTF-8 XML. A text that does not fit
// its box is cut with an ellipsis, and the element's tooltip (<title>) holds all of
// it. Every instance is one group of class "instance" that says what it is (data-id,
// data-kind, data-program, data-item), so that a program can read the drawing back.
#include "ChartPicture.h"

#include "ChartFile.h"
#include "platform/Codepage.h"

#include <algorithm>
#include <map>
#include <vector>

namespace quendal {
namespace {

constexpr int kFontSize = 9;
constexpr int kCharWidth = 6; // what a monospace character of kFontSize takes, rounded up
constexpr int kLineHeight = 12;
constexpr int kMargin = 10;
constexpr int kHeadHeight = 44;   // the title and the program labels
constexpr int kBoxInset = 5;      // a box's distance from its column's edges
constexpr int kBoxHeight = 44;
constexpr int kBoxGap = 8;
constexpr int kCardWidth = 230;
constexpr int kCardsPerRow = 3;

// The text with XML's five special characters escaped, as UTF-8.
std::string Xml(std::string_view cp1252) {
    std::string text;
    for (char c : platform::Cp1252ToUtf8(cp1252)) {
        switch (c) {
        case '&': text += "&amp;"; break;
        case '<': text += "&lt;"; break;
        case '>': text += "&gt;"; break;
        case '"': text += "&quot;"; break;
        case '\'': text += "&apos;"; break;
        default: text += c;
        }
    }
    return text;
}

// The text cut to `width` points with an ellipsis when it is longer, escaped.
std::string Fitted(const std::string& text, int width) {
    const auto most = static_cast<std::size_t>(std::max(1, width / kCharWidth));
    if (text.size() <= most) {
        return Xml(text);
    }
    return Xml(text.substr(0, most - 1)) + "\xE2\x80\xA6";
}

bool IsDb(const Element& element) {
    return element.kind == "DBCI" || element.kind == "DBTC";
}

bool IsReference(const Symbol& symbol) {
    return symbol.value.size() >= 5 && SameText(symbol.value.substr(0, 5), "$$REF");
}

std::string ShownName(const Element& element) {
    return element.name.empty() ? "(unnamed)" : element.name;
}

// The whole of what an instance is, for its tooltip.
std::string Tooltip(const Element& element) {
    std::string text = ShownName(element) + ": " + element.kind + " " + element.source;
    if (!element.item.empty()) {
        text += " at " + element.item + (element.sequence ? " in sequence" : "");
    }
    if (element.pageBreak) {
        text += "\npage break " + element.pageBreak->value + " " + element.pageBreak->headline;
    }
    for (const Symbol& symbol : element.symbols) {
        text += "\n" + symbol.name + " = " + symbol.value;
    }
    return Xml(text);
}

// The numbers of a program item ("PC3.12" gives 3, 12), for ordering items as a
// person counts them.
std::vector<long> ItemNumbers(const std::string& item) {
    std::vector<long> numbers;
    long number = -1;
    for (char c : item) {
        if (c >= '0' && c <= '9') {
            number = (number < 0 ? 0 : number * 10) + (c - '0');
            number = std::min(number, 1000000L);
        } else if (number >= 0) {
            numbers.push_back(number);
            number = -1;
        }
    }
    if (number >= 0) {
        numbers.push_back(number);
    }
    return numbers;
}

class Drawing {
public:
    void Text(int x, int y, const std::string& escaped, const char* cssClass = nullptr) {
        m_body += "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"";
        if (cssClass) {
            m_body += std::string(" class=\"") + cssClass + "\"";
        }
        m_body += ">" + escaped + "</text>\n";
    }
    void Rect(int x, int y, int width, int height, const char* cssClass) {
        m_body += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
                  "\" width=\"" + std::to_string(width) + "\" height=\"" +
                  std::to_string(height) + "\" class=\"" + cssClass + "\"/>\n";
    }
    void OpenInstance(const Element& element, const char* kindClass) {
        m_body += "<g class=\"instance " + std::string(kindClass) + "\" data-id=\"" +
                  std::to_string(element.id) + "\" data-kind=\"" + Xml(element.kind) +
                  "\" data-program=\"" + std::to_string(element.program) + "\" data-item=\"" +
                  Xml(element.item) + "\">\n<title>" + Tooltip(element) + "</title>\n";
    }
    void Close() { m_body += "</g>\n"; }
    void Raw(const std::string& text) { m_body += text; }
    void Extend(int width, int height) {
        m_width = std::max(m_width, width);
        m_height = std::max(m_height, height);
    }

    std::string Svg(const std::string& title) const {
        const std::string w = std::to_string(m_width + kMargin);
        const std::string h = std::to_string(m_height + kMargin);
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
               "\" viewBox=\"0 0 " + w + " " + h + "\" font-family=\"monospace\" font-size=\"" +
               std::to_string(kFontSize) + "\">\n<title>" + Xml(title) +
               "</title>\n<style>\n"
               "rect.column{fill:#f6f7f9;stroke:#c9ced6}\n"
               "rect.band{fill:#fbf7ee;stroke:#d8c9a3;stroke-dasharray:4 3}\n"
               "rect.box{fill:#ffffff;stroke:#35608f;stroke-width:1.2}\n"
               "rect.dbbox{fill:#fff8e6;stroke:#a0761b;stroke-width:1.2}\n"
               "text.head{font-weight:bold;font-size:11px}\n"
               "text.label{fill:#4a5563}\n"
               "text.name{font-weight:bold}\n"
               "text.ref{fill:#8a3ab9}\n"
               "</style>\n<text x=\"" +
               std::to_string(kMargin) + "\" y=\"" + std::to_string(kMargin + 8) +
               "\" class=\"head\">" + Fitted(title, std::max(m_width, 400) - kMargin) +
               "</text>\n" + m_body + "</svg>\n";
    }

private:
    std::string m_body;
    int m_width = 400;
    int m_height = kHeadHeight;
};

// One circuit instance of a node chart as a box whose left edge is `x`.
void NodeBox(Drawing& drawing, const Element& element, int x, int y) {
    const int width = kProgramColumnWidth - 2 * kBoxInset;
    drawing.OpenInstance(element, IsDb(element) ? "db" : "circuit");
    drawing.Rect(x, y, width, kBoxHeight, IsDb(element) ? "dbbox" : "box");
    const int text = x + 4;
    drawing.Text(text, y + kLineHeight, Fitted(ShownName(element), width - 8), "name");
    drawing.Text(text, y + 2 * kLineHeight, Fitted(element.kind + " " + element.source, width - 8));
    std::string where = element.item.empty() ? "no item" : element.item;
    where += element.sequence ? " seq" : "";
    where += element.pageBreak ? " \xB6" : ""; // a page break: the pilcrow
    drawing.Text(text, y + 3 * kLineHeight, Fitted(where, width - 8), "label");
    drawing.Close();
}

// Instances stacked in a column from `top`, in the order of their items.
int Stack(Drawing& drawing, std::vector<const Element*> column, int x, int top) {
    std::stable_sort(column.begin(), column.end(), [](const Element* a, const Element* b) {
        return ItemNumbers(a->item) < ItemNumbers(b->item);
    });
    int y = top;
    for (const Element* element : column) {
        NodeBox(drawing, *element, x, y);
        y += kBoxHeight + kBoxGap;
    }
    return y;
}

void DrawNodeChart(Drawing& drawing, const Chart& chart) {
    std::map<int, std::vector<const Element*>> programs;
    std::vector<const Element*> apart; // DB instances and those in no program
    int lastProgram = 1;
    for (const Element& element : chart.elements) {
        if (IsDb(element) || element.program < 1 || element.program > kMaxProgram) {
            apart.push_back(&element);
        } else {
            programs[element.program].push_back(&element);
            lastProgram = std::max(lastProgram, element.program);
        }
    }
    std::size_t tallest = apart.size();
    for (const auto& [program, column] : programs) {
        tallest = std::max(tallest, column.size());
    }
    const int top = kHeadHeight;
    const int bottom = top + 20 + static_cast<int>(std::max<std::size_t>(tallest, 1)) *
                                      (kBoxHeight + kBoxGap);
    // The columns start at the drawing's left edge plus the margin, so that a column's
    // x in the drawing is the chart's own x plus the margin.
    for (int program = 1; program <= lastProgram; ++program) {
        const int x = kMargin + (program - 1) * kProgramColumnWidth;
        drawing.Raw("<g class=\"program\" data-program=\"" + std::to_string(program) +
                    "\" data-x=\"" + std::to_string(x) + "\">\n");
        drawing.Rect(x, top, kProgramColumnWidth, bottom - top, "column");
        drawing.Text(x + kBoxInset, top + 13, "PC" + std::to_string(program), "label");
        drawing.Close();
        Stack(drawing, programs[program], x + kBoxInset, top + 20);
    }
    int right = kMargin + lastProgram * kProgramColumnWidth;
    if (!apart.empty()) {
        const int x = right + 20;
        drawing.Rect(x, top, kProgramColumnWidth, bottom - top, "band");
        drawing.Text(x + kBoxInset, top + 13, "DB / no program", "label");
        Stack(drawing, apart, x + kBoxInset, top + 20);
        right = x + kProgramColumnWidth;
    }
    drawing.Extend(right, bottom);
}

// One type-circuit instance as a card of its symbols; the card's height.
int Card(Drawing& drawing, const Element& element, int x, int y) {
    const int height = kLineHeight + 7 + static_cast<int>(element.symbols.size()) * kLineHeight;
    drawing.OpenInstance(element, IsDb(element) ? "db" : "typecircuit");
    drawing.Rect(x, y, kCardWidth, height, IsDb(element) ? "dbbox" : "box");
    drawing.Text(x + 4, y + kLineHeight,
                 Fitted(ShownName(element) + "  " + element.kind + " " + element.source,
                        kCardWidth - 8),
                 "name");
    int line = y + 2 * kLineHeight + 2;
    for (const Symbol& symbol : element.symbols) {
        const bool reference = IsReference(symbol);
        // A reference symbol is marked with an arrow: its value names host data.
        const std::string text = (reference ? "\xBB " : "  ") + symbol.name + " = " + symbol.value;
        drawing.Text(x + 4, line, Fitted(text, kCardWidth - 8), reference ? "ref" : nullptr);
        line += kLineHeight;
    }
    drawing.Close();
    return height;
}

// Cards in rows from `top`; the y below the last row.
int CardRows(Drawing& drawing, const std::vector<const Element*>& cards, int top) {
    int y = top;
    for (std::size_t first = 0; first < cards.size(); first += kCardsPerRow) {
        int rowHeight = 0;
        for (std::size_t i = first; i < std::min(cards.size(), first + kCardsPerRow); ++i) {
            const int x = kMargin + static_cast<int>(i - first) * (kCardWidth + kBoxGap);
            rowHeight = std::max(rowHeight, Card(drawing, *cards[i], x, y));
        }
        y += rowHeight + kBoxGap;
    }
    return y;
}

void DrawInstanceCards(Drawing& drawing, const Chart& chart) {
    int y = kHeadHeight - 14;
    std::string own = chart.elementKind.empty() ? "" : "placed as " + chart.elementKind;
    for (const Symbol& symbol : chart.symbols) {
        own += (own.empty() ? "" : ", ") + symbol.name + " = " + symbol.value;
    }
    if (!own.empty()) {
        drawing.Text(kMargin, y, Fitted(own, 3 * (kCardWidth + kBoxGap)), "label");
    }
    y += 8;
    std::vector<const Element*> plain;
    std::vector<const Element*> db;
    for (const Element& element : chart.elements) {
        (IsDb(element) ? db : plain).push_back(&element);
    }
    if (chart.elements.empty()) {
        drawing.Text(kMargin, y + kLineHeight, "no instances", "label");
        y += 2 * kLineHeight;
    }
    y = CardRows(drawing, plain, y);
    if (!db.empty()) {
        drawing.Text(kMargin, y + kLineHeight, "DB type circuits", "label");
        y = CardRows(drawing, db, y + kLineHeight + 6);
    }
    const int columns = static_cast<int>(std::min<std::size_t>(
        kCardsPerRow, std::max(plain.size(), db.size())));
    drawing.Extend(kMargin + columns * (kCardWidth + kBoxGap), y);
}

} // namespace

std::string ChartSvg(const Chart& chart, const std::string& title) {
    Drawing drawing;
    if (chart.kind == ChartKind::node) {
        DrawNodeChart(drawing, chart);
    } else {
        DrawInstanceCards(drawing, chart);
    }
    return drawing.Svg(title + " (" + ChartKindWord(chart.kind) + " chart)");
}

std::string ChartHtmlPage(const Chart& chart, const std::string& title) {
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
           Xml(title) +
           "</title>\n<style>body{margin:16px;background:#fff;font-family:sans-serif}"
           "svg{zoom:1.5}</style>\n</head>\n<body>\n" +
           ChartSvg(chart, title) + "</body>\n</html>\n";
}

} // namespace quendal
