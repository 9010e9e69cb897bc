// ChartCommands.cpp - `orvani chart ...`: building and looking at the function
// charts of the suite's project as a person does in Quendal. Placing instances and
// setting values go through the tool itself (its project lock included); a type
// circuit's or circuit's own symbols are written into its definition file, as the
// tool's definition editor does.
#include "Commands.h"

#include "HostCaller.h"
#include "HostProject.h"
#include "Listing.h"
#include "QuendalClient.h"
#include "Suite.h"
#include "chart/ChartFile.h"
#include "chart/ChartListing.h"
#include "chart/ChartPaths.h"
#include "chart/ChartPicture.h"
#include "platform/AsciiText.h"
#include "platform/File.h"
#include "platform/Path.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

namespace {

// Turns the words of one `orvani chart` command line into work on a chart. The subcommands bind
// their arguments to one shared ChartArguments; each callback resolves suite and project through
// TargetOf, then runs its function inside Guarded, which turns expected failures into an exit
// code. Define, Show and Draw read chart files directly, while Place, Locate and Set work through
// a QuendalClient opened on the chart's file. In those three SaveODB comes after the edits, so an
// exception on the way skips the save.
struct ChartTarget {
    std::string root;
    std::string project;
};

// The project's charts; a command that changes one says which project first.
ChartTarget TargetOf(const CommandContext& context, bool changes) {
    const Suite suite(Suite::Locate(context.suiteOption));
    suite.Enter();
    const std::string project = SessionProject(suite, context.projectOption);
    // Only changing commands announce the project; show and draw pass false, and their output
    // stays free of that line.
    if (changes) {
        AnnounceProject(suite, project);
    }
    // ChartTarget holds its own strings, so the result stays valid after the local Suite is gone.
    return {suite.Settings().projectRoot, project};
}

// Starts from an explicit array, so a chart without symbols gives [] and not null. Order and
// repeated names are kept as in the chart.
nlohmann::json SymbolsJson(const std::vector<quendal::Symbol>& symbols) {
    nlohmann::json list = nlohmann::json::array();
    for (const quendal::Symbol& symbol : symbols) {
        list.push_back({{"name", symbol.name}, {"value", symbol.value}});
    }
    return list;
}

// One chart as a JSON object, in the shape the help of `chart show` promises to scripts; a renamed
// key here must be renamed there too.
nlohmann::json ChartJson(const quendal::Chart& chart, const std::string& file) {
    nlohmann::json elements = nlohmann::json::array();
    for (const quendal::Element& element : chart.elements) {
        nlohmann::json entry = {{"id", element.id},
                                {"kind", element.kind},
                                {"source", element.source},
                                {"name", element.name},
                                {"program", element.program},
                                {"item", element.item},
                                {"sequence", element.sequence},
                                {"symbols", SymbolsJson(element.symbols)}};
        // The key is left out when the element has no page break, so a reader of the JSON tests
        // for its presence rather than for null.
        if (element.pageBreak) {
            entry["pageBreak"] = {{"kind", element.pageBreak->kind},
                                  {"value", element.pageBreak->value},
                                  {"headline", element.pageBreak->headline}};
        }
        elements.push_back(entry);
    }
    return {{"file", file},
            {"kind", quendal::ChartKindWord(chart.kind)},
            {"placedAs", chart.elementKind},
            {"symbols", SymbolsJson(chart.symbols)},
            {"instances", elements}};
}

// Matches the exact lower-case word. It is called from inside a command's work, so a wrong word
// surfaces only after TargetOf has found the project, and Guarded answers it with kUsage.
quendal::ChartKind KindNamed(const std::string& word) {
    if (word == "node") {
        return quendal::ChartKind::node;
    }
    if (word == "circuit") {
        return quendal::ChartKind::circuit;
    }
    if (word == "typecircuit") {
        return quendal::ChartKind::typeCircuit;
    }
    throw UsageError("\"" + word + "\" is none of node, circuit, typecircuit");
}

// "NAME=VALUE" pairs as symbols, in order; the values may be empty.
std::vector<quendal::Symbol> SymbolsOf(const std::vector<std::string>& assignments) {
    std::vector<quendal::Symbol> symbols;
    for (const std::string& assignment : assignments) {
        const std::size_t equals = assignment.find('=');
        // Position 0 means an empty name: "=5" is refused, as is "LEVEL" without a sign.
        if (equals == std::string::npos || equals == 0) {
            throw UsageError("\"" + assignment + "\" is not SYMBOL=VALUE");
        }
        // Only the first '=' splits, so "A=B=C" gives name A and value "B=C", and "finstance="
        // gives an empty value. Repeated names are kept as separate symbols.
        symbols.push_back({assignment.substr(0, equals), assignment.substr(equals + 1)});
    }
    return symbols;
}

// Runs a command's work with orvani's exit codes: a tool that refuses gives 1 and
// its reason, a mistake of the person 2.
template <typename Work> int Guarded(Work work) {
    // Only these three kinds of error are answered here. Others, such as a CFileException, pass
    // through to RunCommandLine, which prints them and picks the exit code itself.
    try {
        work();
        return kTrue;
    } catch (const ToolRefusal& refusal) {
        std::cerr << "orvani: " << refusal.what() << "\n";
        return kFalse;
    } catch (const quendal::ChartFormatError& error) {
        std::cerr << "orvani: " << error.what() << "\n";
        return kFalse;
    } catch (const UsageError& e) {
        std::cerr << "orvani: " << e.what() << "\n";
        return kUsage;
    }
}

// A definition keeps its place-as kind; `--db` makes it DBTC (type circuits) or DBCI.
void Define(const ChartTarget& target, quendal::ChartKind kind, const std::string& object,
            const std::vector<std::string>& assignments, bool db) {
    // A type circuit's symbols live in its definition file, apart from its chart; a circuit has
    // them in the chart file itself.
    const std::string file = kind == quendal::ChartKind::typeCircuit
                                 ? quendal::TypeCircuitFile(target.root, target.project, object)
                                 : quendal::ChartFile(target.root, target.project, kind, object);
    const std::vector<quendal::Symbol> symbols = SymbolsOf(assignments);
    for (const quendal::Symbol& symbol : symbols) {
        // Every symbol is checked before the file is read or written, so one bad name or value
        // leaves the definition as it was.
        if (!quendal::IsChartName(symbol.name) || !quendal::IsChartValue(symbol.value)) {
            throw UsageError("the symbol " + symbol.name +
                             " has a name or value a chart cannot take");
        }
    }
    // The existing chart is read first so that its placed instances survive; only the symbols and
    // the place-as kind are replaced below.
    quendal::Chart chart = quendal::ReadChartFile(file);
    // Replaces the whole list and merges nothing: a symbol not named on this command line is gone,
    // and a define without assignments leaves none.
    chart.symbols = symbols;
    // Set on each run from the flag alone: with --db a type circuit becomes "DB" + "TC" = "DBTC",
    // and a later define without --db makes it "TC" again. Place passes this kind on to the tool.
    chart.elementKind =
        std::string(db ? "DB" : "") + (kind == quendal::ChartKind::typeCircuit ? "TC" : "CI");
    quendal::WriteChartFile(file, chart);
    std::cout << quendal::ChartListing(chart, platform::HostPath(file));
}

// Builds a symbol context for the type circuit, fills in the given values and creates the element
// from it in the circuit's chart. The context is only an intermediate step; the chart gains its
// instance with CreateElement.
void Place(const ChartTarget& target, const std::string& circuit, const std::string& typeCircuit,
           const std::string& name, const std::vector<std::string>& assignments) {
    // Parsed before the client is made, so a malformed assignment ends the command before the tool
    // is involved.
    const std::vector<quendal::Symbol> symbols = SymbolsOf(assignments);
    QuendalClient tool(
        quendal::ChartFile(target.root, target.project, quendal::ChartKind::circuit, circuit));
    // The definition is read only for its elementKind, which says whether the instance goes in as
    // TC or DBTC.
    const quendal::Chart definition =
        quendal::ReadChartFile(quendal::TypeCircuitFile(target.root, target.project, typeCircuit));
    LONG context = 0;
    tool.BuildSymbolContext(typeCircuit, definition.elementKind, context);
    // The values must be in the context before CreateElement takes it. Symbols not named here are
    // not touched by this loop.
    for (const quendal::Symbol& symbol : symbols) {
        tool.SetOneSymbolValue(context, symbol.name, symbol.value);
    }
    // A circuit chart's instance gets "0" where Locate passes a PC program item. The name goes in
    // as typed, parentheses included, and may be empty.
    tool.CreateElement(context, definition.elementKind, name, "0");
    tool.SaveODB();
    std::cout << "Placed " << definition.elementKind << " " << typeCircuit << " "
              << (name.empty() ? "(unnamed)" : name) << " in the chart of circuit " << circuit
              << ".\n";
}

// Follows the same steps as Place, but in a node's chart, with the kind asked of the tool and the
// name carried by a symbol.
void Locate(const ChartTarget& target, const std::string& node, const std::string& circuit,
            const std::string& item, const std::string& name) {
    QuendalClient tool(
        quendal::ChartFile(target.root, target.project, quendal::ChartKind::node, node));
    const std::string kind = tool.QueryElementKind(circuit);
    LONG context = 0;
    tool.BuildSymbolContext(circuit, kind, context);
    if (!name.empty()) {
        // The name travels as the symbol finstance, in parentheses except for a DB circuit:
        // K1_Belt becomes "(K1_Belt)" for CI and stays "K1_Belt" for DBCI. Without --name the
        // symbol is left as the context has it.
        tool.SetOneSymbolValue(context, "finstance", kind == "DBCI" ? name : "(" + name + ")");
    }
    // The name argument stays empty because finstance already carries the name.
    tool.CreateElement(context, kind, "", item);
    tool.SaveODB();
    std::cout << "Placed " << kind << " " << circuit << " in the chart of node " << node << " at "
              << item << ".\n";
}

// Works on an element already in the chart, so no symbol context is built: the values are set on
// the element itself, stored with StoreTC and then saved.
void Set(const ChartTarget& target, quendal::ChartKind kind, const std::string& object,
         const std::string& instance, int program, const std::vector<std::string>& assignments) {
    const std::vector<quendal::Symbol> symbols = SymbolsOf(assignments);
    QuendalClient tool(quendal::ChartFile(target.root, target.project, kind, object));
    // The instance must be given as the chart writes it, parentheses included. Program 0, the
    // default, looks in any PC program.
    const LONG element = tool.FindInstance(instance, static_cast<std::int16_t>(program));
    for (const quendal::Symbol& symbol : symbols) {
        tool.SetOneSymbolValue(element, symbol.name, symbol.value);
    }
    // StoreTC has to follow the last value and precede SaveODB, since it hands over the element's
    // changes that the save is to include.
    tool.StoreTC(element);
    tool.SaveODB();
    std::cout << "Stored " << symbols.size() << " value(s) of " << instance << " in the chart of "
              << object << ".\n";
}

void Show(const ChartTarget& target, quendal::ChartKind kind, const std::string& object,
          bool json) {
    // The chart comes first; a type circuit adds its definition file as a second entry, so the
    // JSON "charts" array has one or two members.
    std::vector<std::string> files = {
        quendal::ChartFile(target.root, target.project, kind, object)};
    if (kind == quendal::ChartKind::typeCircuit) {
        files.push_back(quendal::TypeCircuitFile(target.root, target.project, object));
    }
    nlohmann::json charts = nlohmann::json::array();
    for (const std::string& file : files) {
        const quendal::Chart chart = quendal::ReadChartFile(file);
        if (json) {
            // JSON is collected and printed once at the end, so a second file that cannot be read
            // leaves no half document on standard output. The text form has printed the first
            // listing by then.
            charts.push_back(ChartJson(chart, platform::HostPath(file)));
        } else {
            std::cout << quendal::ChartListing(chart, platform::HostPath(file));
        }
    }
    if (json) {
        PrintJson({{"project", target.project}, {"object", object}, {"charts", charts}});
    }
}

// The chart as a picture: SVG on standard output, or written to `output`, as an HTML
// page around the drawing when its name ends in ".html". The title names the project
// and the object, not the suite's folder, so that one chart draws the same anywhere.
void Draw(const ChartTarget& target, quendal::ChartKind kind, const std::string& object,
          const std::string& output) {
    // For a type circuit this is its chart, not its definition file. It is read before any output,
    // so an unreadable chart leaves an existing picture alone.
    const quendal::Chart chart =
        quendal::ReadChartFile(quendal::ChartFile(target.root, target.project, kind, object));
    const std::string title = target.project + " " + object;
    // The length test must come first: on a shorter name size() - 5 would wrap around and substr
    // would throw. "a.html" and "A.HTML" give a page, while a bare ".html" of five characters
    // gives SVG.
    const bool page = output.size() > 5 &&
                      platform::EqualNoCase(output.substr(output.size() - 5), ".html");
    const std::string picture =
        page ? quendal::ChartHtmlPage(chart, title) : quendal::ChartSvg(chart, title);
    if (output.empty()) {
        std::cout << picture;
        return;
    }
    platform::ReplaceFileContent(output, picture.data(), picture.size());
    std::cout << "Drew the " << quendal::ChartKindWord(kind) << " chart of " << object << " ("
              << chart.elements.size() << " instances) in " << output << "\n";
}

// One set of fields serves the subcommands, since a command line runs exactly one of them. A
// field's meaning therefore depends on the command that bound it.
struct ChartArguments {
    std::string kind;
    std::string object;
    // The type circuit for place, the circuit for locate, the instance name for set.
    std::string second;
    // Used by locate alone, for the PC program item.
    std::string third;
    std::string name;
    std::string output;
    int program = 0;
    bool db = false;
    bool circuit = false;
    bool json = false;
    std::vector<std::string> assignments;
};

} // namespace

void AddChartCommands(CLI::App& app, CommandContext& context) {
    auto* chart = app.add_subcommand(
        "chart", "build and look at the current project's function charts, as in Quendal");
    // Exactly one subcommand: a bare `orvani chart` is a parse error.
    chart->require_subcommand(1);
    // CLI11 keeps references to these fields and fills them during the parse, after this function
    // has returned. The callbacks capture the pointer by value and so keep the fields alive.
    auto a = std::make_shared<ChartArguments>();
    // Wraps a command's work as a CLI11 callback. `changes` defaults to true, so a new command
    // announces its project unless it is registered with false. The context is held by reference
    // and must outlive the parse.
    auto run = [&context](auto work, bool changes = true) {
        return [&context, work, changes] {
            // TargetOf runs inside Guarded too, so a refusal or usage error while finding the
            // project is reported like one from the work itself.
            context.exitCode = Guarded([&] { work(TargetOf(context, changes)); });
        };
    };

    auto* define = WithExample(
        chart->add_subcommand(
            "define", "define the symbols of a type circuit (or, with --circuit, of a circuit)"),
        "orvani chart define TANK LEVEL=5 'LEVEL_REF=$$REF.Customer ID.Name'\n"
        "orvani chart define BELT --circuit finstance=",
        "Objects are named by their Varnel names (orvani map show). Quote a reference symbol's "
        "value: the shell would expand $$.");
    define->add_option("OBJECT", a->object, "the type circuit's (circuit's) Varnel name")
        ->required();
    // Not required: a define without symbols is valid and empties the list.
    define->add_option("SYMBOL=DEFAULT", a->assignments,
                       "symbols in order; reference symbols are NAME_REF=$$REF...");
    define->add_flag("--circuit", a->circuit, "define a circuit's instance symbols");
    define->add_flag("--db", a->db, "placed as a DB type circuit (DBTC) or DB circuit (DBCI)");
    define->callback(run([a](const ChartTarget& target) {
        Define(target, a->circuit ? quendal::ChartKind::circuit : quendal::ChartKind::typeCircuit,
               a->object, a->assignments, a->db);
    }));

    auto* place = WithExample(
        chart->add_subcommand("place", "place a type circuit instance in a circuit chart"),
        "orvani chart place CONVEYOR TANK --name '(K1_Tank_1)' LEVEL=9");
    place->add_option("CIRCUIT", a->object, "the circuit's Varnel name")->required();
    place->add_option("TYPECIRCUIT", a->second, "the type circuit's Varnel name")->required();
    place->add_option("SYMBOL=VALUE", a->assignments, "values of the new instance's symbols");
    // Unlike locate's --name, this one is passed on unchanged, so the parentheses must be typed.
    place->add_option("--name", a->name, "the instance name, as written in the chart: (K1_Pump_1)");
    place->callback(run([a](const ChartTarget& target) {
        Place(target, a->object, a->second, a->name, a->assignments);
    }));

    auto* locate = WithExample(chart->add_subcommand("locate", "place a circuit in a node chart"),
                               "orvani chart locate PUMP7 CONVEYOR PC3 --name K1_Belt");
    locate->add_option("NODE", a->object, "the node's Varnel name")->required();
    locate->add_option("CIRCUIT", a->second, "the circuit's Varnel name")->required();
    locate->add_option("ITEM", a->third, "the PC program item: PC3, PC3.1")->required();
    locate->add_option("--name", a->name, "the instance name, without parentheses: K1_Pump");
    locate->callback(run([a](const ChartTarget& target) {
        Locate(target, a->object, a->second, a->third, a->name);
    }));

    auto* set = WithExample(chart->add_subcommand("set", "set symbol values of a placed instance"),
                            "orvani chart set circuit CONVEYOR '(K1_Tank_1)' LEVEL=12");
    set->add_option("KIND", a->kind, "node or circuit")->required();
    set->add_option("OBJECT", a->object, "the Varnel name of the chart's object")->required();
    set->add_option("INSTANCE", a->second, "its name as written in the chart: (K1_Pump_1)")
        ->required();
    set->add_option("SYMBOL=VALUE", a->assignments, "the new values")->required();
    set->add_option("--program", a->program, "the PC program it is in (0: any)");
    set->callback(run([a](const ChartTarget& target) {
        Set(target, KindNamed(a->kind), a->object, a->second, a->program, a->assignments);
    }));

    auto* draw = WithExample(
        chart->add_subcommand("draw",
                              "draw a chart as SVG (node charts in their PC program columns)"),
        "orvani chart draw node PUMP7 -o PUMP7.svg\norvani chart draw circuit CONVEYOR -o "
        "CONVEYOR.html",
        "A node chart's PC programs are columns 100 points wide, as in Quendal; DB instances "
        "stand apart. The same chart always draws the same bytes.");
    draw->add_option("KIND", a->kind, "node, circuit or typecircuit")->required();
    draw->add_option("OBJECT", a->object, "the Varnel name of the chart's object")->required();
    // Left empty when not given, which Draw takes as standard output.
    draw->add_option("-o,--output", a->output,
                     "the file to write (an HTML page when it ends in .html); "
                     "default: standard output");
    draw->callback(run(
        [a](const ChartTarget& target) {
            Draw(target, KindNamed(a->kind), a->object, a->output);
        },
        false));

    auto* show = WithExample(
        chart->add_subcommand("show", "show a chart: its symbols and the instances placed in it"),
        "orvani chart show node PUMP7\norvani chart show circuit CONVEYOR --json",
        "For a type circuit its chart and its definition. JSON: {\"project\", \"object\", "
        "\"charts\": [{\"file\", \"kind\", \"placedAs\", \"symbols\": [{\"name\", "
        "\"value\"}], \"instances\": [{\"id\", \"kind\", \"source\", \"name\", "
        "\"program\", \"item\", \"sequence\", \"symbols\", \"pageBreak\" (when "
        "set)}]}]}.");
    show->add_option("KIND", a->kind, "node, circuit or typecircuit")->required();
    show->add_option("OBJECT", a->object, "the Varnel name of the chart's object")->required();
    show->add_flag("--json", a->json, "print the chart as JSON");
    show->callback(run(
        [a](const ChartTarget& target) { Show(target, KindNamed(a->kind), a->object, a->json); },
        false));
}
