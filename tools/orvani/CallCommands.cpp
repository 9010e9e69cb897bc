// CallCommands.cpp - `orvani setup`, `orvani call` and `orvani script`.
#include "Commands.h"

#include "CallProgress.h"
#include "ExportKinds.h"
#include "HostCaller.h"
#include "HostParams.h"
#include "HostProject.h"
#include "ShellWords.h"
#include "Suite.h"
#include "platform/Desktop.h"
#include "platform/Environment.h"
#include "platform/File.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <map>
#include <memory>

namespace {

// Calls one export and prints its result; the exit code of the call.
int CallAndPrint(const Suite& suite, const std::string& project, HostCaller& caller,
                 const std::vector<std::string>& words) {
    // RunCall and RunScript have both dealt with an empty list already; the check keeps front()
    // and begin() + 1 below valid for any other caller.
    if (words.empty()) {
        throw UsageError("name an export to call (orvani call --help lists them)");
    }
    const std::vector<std::string> arguments(words.begin() + 1, words.end());
    bool result = false;
    try {
        // The progress object lives only as long as this try block, so its destructor has ended
        // the request watch before TRUE or FALSE is printed, also when the call throws.
        const CallProgress progress(suite, project, words.front(), arguments);
        result = caller.Call(words.front(), arguments);
    } catch (const SessionNotOpened& e) {
        // A session that did not open counts as an answer of FALSE: result is still false, and a
        // script goes on to its next line. Other exceptions pass through to the caller.
        std::cerr << "orvani: " << e.what() << "\n";
    }
    // The library's own answer; the exit code says whether the command did its work.
    std::cout << (result || caller.NotDone() ? "TRUE" : "FALSE") << std::endl;
    // The two can differ: when Call gives false but NotDone() holds, the line reads TRUE while
    // kFalse is returned, and a script's status becomes kFalse too.
    return result ? kTrue : kFalse;
}

// A script line "window TITLE" opens a top-level window of another tool before the
// calls that follow, as a person may have one open on the desktop.
constexpr const char* kWindowLine = "window";

void OpenWindow(const std::vector<std::string>& words) {
    std::string title;
    // Word 0 is the word window itself. The rest is joined with single spaces, so a run of blanks
    // in a title survives only inside quotes; a line with nothing after window gives an empty
    // title.
    for (std::size_t i = 1; i < words.size(); ++i) {
        title += (i > 1 ? " " : "") + words[i];
    }
    platform::OpenTopLevelWindow(title);
}

// The words of `orvani call` after its name: orvani's own options (--suite, --project,
// --yes, --help, anywhere) are taken out; what is left is the export and its
// parameters. Any other word that begins with "--" is a mistake, never a parameter.
struct CallWords {
    // The export's name comes first, then its parameters in the order typed. It stays empty when
    // only options were given, which RunCall must check before it uses front().
    std::vector<std::string> call;
    bool help = false;
};

CallWords ReadCallWords(const std::vector<std::string>& words, CommandContext& context) {
    CallWords read;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // Reads both spellings of an option. For --suite=DIR it returns what follows the equals
        // sign; for --suite DIR it returns the next word and moves i on, so that the loop does not
        // read DIR again as the export or a parameter. The next word is taken whatever it looks
        // like, even when it begins with --.
        const auto value = [&](const std::string& option) {
            if (word.size() > option.size() && word[option.size()] == '=') {
                return word.substr(option.size() + 1);
            }
            if (i + 1 >= words.size()) {
                throw UsageError(option + " needs a value");
            }
            return words[++i];
        };
        if (word == "--help" || word == "-h") {
            read.help = true;
        } else if (word == "--yes") {
            context.answerYes();
        } else if (word.rfind("--suite", 0) == 0 && (word.size() == 7 || word[7] == '=')) {
            // The condition compares the length as well as the start: --suite has 7 characters, so
            // the word must end there or go on with an equals sign at index 7. A word such as
            // --suites therefore falls through to the unknown option error.
            context.suiteOption = value("--suite");
        } else if (word.rfind("--project", 0) == 0 && (word.size() == 9 || word[9] == '=')) {
            context.projectOption = value("--project");
        } else if (word.rfind("--", 0) == 0) {
            // Only the part before the equals sign is named, so --foo=1 is reported as --foo.
            throw UsageError("unknown option " + word.substr(0, word.find('=')) +
                             " for `orvani call` (parameters are NAME=TEXT, NAME:=NUMBER or "
                             "-NAME; orvani call --help)");
        } else {
            // Words with a single dash, such as -PASSWORD, also land here, because they are
            // removals that belong to the call. Only -h is taken as orvani's own.
            read.call.push_back(word);
        }
    }
    return read;
}

// The exports of the library's catalogue with what each reads, and the views the
// suite's host has registered, by aspect type and command.
std::string CallHelpFooter(const CommandContext& context) {
    std::string text =
        "Parameters: NAME=TEXT adds a string, NAME:=NUMBER a 32-bit long, -NAME leaves out "
        "one of the session's own strings that orvani passes (CONNECTSTRING, PROJECTNAME, "
        "USERNAME, PASSWORD, PROJECTPATH, ASPSYSABBREV, ASPSYSNAME) to EOVRNInit and the "
        "project exports. A name given twice counts once, the last value. The per-aspect "
        "exports run in a session orvani opens with EOVRNInit and ends with EOVRNExit. "
        "orvani prints TRUE or FALSE and exits with 0 or 1.\n\nExamples:\n"
        "  orvani call EOVRNOpen ASPTYPEID:=2 ASPINSTID:=2 VIEWNAME=HELP\n"
        "  orvani call EOVRNInitialize ASPTYPEID:=3 ASPINSTID:=5 VIEWNAME=NODE_FUNCTION_CHART "
        "--yes\n  orvani call EOVRNInit -PASSWORD\n\nExports (either of their names, or as "
        "written here):\n";
    for (const auto& usage : ExportUsages()) {
        // Pads the name to a column of 26: EOVRNOpen has 9 characters and gets 17 blanks. A name
        // of 26 or more gets one blank; without that case the unsigned subtraction would wrap
        // around to a huge count.
        text += "  " + usage.name +
                std::string(usage.name.size() < 26 ? 26 - usage.name.size() : 1, ' ') +
                usage.parameters + "\n";
    }
    // The exports above need no suite, but the views do. Any failure here becomes a note at the
    // end of the text, so help still works where no suite can be found. The database is read
    // before the first line about views is added, so a failed read leaves no half-written list.
    try {
        const Suite suite(Suite::Locate(context.suiteOption));
        const auto db = tarnway::HostDatabase::Open(suite.Settings().hostDatabase);
        std::map<TwLong, std::string> typeNames;
        for (const auto& type : db.AspectTypes()) {
            typeNames[type.id] = type.typeName;
        }
        // type id -> command -> views, in the host's order
        std::map<TwLong, std::vector<std::pair<std::string, std::vector<std::string>>>> views;
        // Groups the rows by type and command. Commands sit in a vector, not a map, so that they
        // keep the order of their first row: rows for one type with commands A, B, A and views x,
        // y, z give A with x and z, then B with y.
        for (const auto& registration : db.Registrations()) {
            auto& commands = views[registration.aspectTypeId];
            auto command = std::find_if(commands.begin(), commands.end(), [&](const auto& entry) {
                return entry.first == registration.command;
            });
            if (command == commands.end()) {
                commands.push_back({registration.command, {}});
                // push_back may move the vector's storage, which makes the old iterator invalid,
                // so it is taken anew from the end.
                command = commands.end() - 1;
            }
            command->second.push_back(registration.view);
        }
        text += "\nViews (VIEWNAME=) the suite " + suite.Folder() +
                " registered, by aspect type (ASPTYPEID) and command:\n";
        if (views.empty()) {
            text += "  none yet: make a project (orvani project create NAME)\n";
        }
        for (const auto& [typeId, commands] : views) {
            // A type id that AspectTypes() did not list gets an empty name from the map's
            // operator[], and the line then shows only its number.
            text += "  " + typeNames[typeId] + " (ASPTYPEID:=" + std::to_string(typeId) + ")\n";
            for (const auto& [command, names] : commands) {
                std::string line = "    " + command + ":";
                for (const auto& view : names) {
                    line += " " + view;
                }
                text += line + "\n";
            }
        }
    } catch (const std::exception& e) {
        text += "\nViews: name a suite (--suite DIR or ORVANI_SUITE) to see the views its "
                "projects registered (" +
                std::string(e.what()) + ")\n";
    }
    return text;
}

// `call` reads its own words: its usage line says which.
class CallFormatter : public CLI::Formatter {
public:
    // The command declares no options for its parameters, so CLI11 could not list them in a usage
    // line of its own; the form is spelled out here and must be kept in step with ReadCallWords.
    std::string make_usage(const CLI::App* /*app*/, std::string name) const override {
        return "Usage: " + name +
               " EXPORT [NAME=TEXT | NAME:=NUMBER | -NAME]... [--yes] [--project NAME] "
               "[--suite DIR]\n";
    }
};

int RunCall(CommandContext& context, CLI::App& call, const std::vector<std::string>& words) {
    // This must come first: it stores --suite and --project in the context, which Suite::Locate
    // and SessionProject read below. Help is answered before a suite is looked for, so it needs
    // none.
    const CallWords read = ReadCallWords(words, context);
    if (read.help) {
        std::cout << call.help("orvani");
        return kTrue;
    }
    if (read.call.empty()) {
        throw UsageError("name an export to call (orvani call --help lists them)");
    }
    HostCaller::CheckExportName(read.call.front());
    const Suite suite(Suite::Locate(context.suiteOption));
    suite.Enter();
    const std::string project = SessionProject(suite, context.projectOption);
    AnnounceProject(suite, project);
    HostCaller caller(suite, project);
    return CallAndPrint(suite, project, caller, read.call);
}

// The export's name and the form of its parameters; which parameters a removal may
// name is known only when the call is made.
void CheckCallWords(const std::vector<std::string>& words) {
    HostCaller::CheckExportName(words.front());
    // A scratch object that only tests the form of each parameter. It is dropped at the end;
    // CallAndPrint hands the words themselves to the caller later.
    HostParams parameters;
    try {
        for (std::size_t i = 1; i < words.size(); ++i) {
            // Script lines do not pass through ReadCallWords, so nothing would take an option such
            // as --yes out of them; it is refused here instead.
            if (words[i].rfind("--", 0) == 0) {
                throw UsageError("a script line takes no option (" + words[i] +
                                 "): give it to `orvani script`");
            }
            if (words[i].rfind('-', 0) != 0) {
                parameters.Apply(words[i]);
            }
        }
    } catch (const std::invalid_argument& e) {
        // Turned into a UsageError so that RunScript's handler puts the script's name and line
        // number in front of it.
        throw UsageError(e.what());
    }
}

// The lines of the script FILE, or of standard input for "-".
std::vector<std::string> ScriptLines(const std::string& file) {
    std::vector<std::string> lines;
    if (file == "-") {
        for (std::string line; std::getline(std::cin, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    // Directories are ruled out by name because on some systems opening one as a stream succeeds
    // and yields no lines, which would pass for an empty script.
    if (!platform::FileExists(file) || platform::DirectoryExists(file)) {
        throw EnvironmentError("cannot read the script " + file + ": no such file");
    }
    std::ifstream in(file);
    if (!in) {
        throw EnvironmentError("cannot read the script " + file);
    }
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

int RunScript(const CommandContext& context, const std::string& file) {
    const std::vector<std::string> lines = ScriptLines(file);
    const std::string name = file == "-" ? "standard input" : file;
    // Every line is read before the first call, so that a mistake stops the script
    // before it changes anything.
    std::vector<std::vector<std::string>> calls(lines.size());
    // calls and lines share their indexes, so i + 1 is the line number in messages. A line without
    // words leaves an empty entry, which the second loop skips.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        try {
            calls[i] = SplitShellWords(lines[i]);
            // The empty test guards front(). Window lines are exempt from the check because their
            // words are a title, not an export with parameters.
            if (!calls[i].empty() && calls[i].front() != kWindowLine) {
                CheckCallWords(calls[i]);
            }
        } catch (const ShellWordsError& e) {
            throw UsageError(name + ":" + std::to_string(i + 1) + ": " + e.what());
        } catch (const UsageError& e) {
            throw UsageError(name + ":" + std::to_string(i + 1) + ": " + e.what());
        }
    }
    const Suite suite(Suite::Locate(context.suiteOption));
    suite.Enter();
    const std::string project = SessionProject(suite, context.projectOption);
    AnnounceProject(suite, project);
    // One caller serves the whole script, which is what lets its lines share a session.
    HostCaller caller(suite, project);
    int status = kTrue;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& words = calls[i];
        if (words.empty()) {
            continue;
        }
        std::cout << "> " << lines[i] << "\n";
        if (words.front() == kWindowLine) {
            OpenWindow(words);
            continue;
        }
        try {
            // A FALSE is remembered but does not stop the script, and a later TRUE does not clear
            // it: TRUE, FALSE, TRUE ends with kFalse.
            if (CallAndPrint(suite, project, caller, words) != kTrue) {
                status = kFalse;
            }
        } catch (const UsageError& e) {
            // Some mistakes show only when the call is made, such as a removal of a name that
            // cannot be left out. They end the script here, after the earlier lines have already
            // run.
            throw UsageError(name + ":" + std::to_string(i + 1) + ": " + e.what());
        }
    }
    return status;
}

} // namespace

// The password is not printed, only where it is kept, so a generated one has to be looked up in
// orvani.ini.
int RunSetup(const std::string& folder, const std::string& password) {
    const Suite suite = Suite::Create(folder, password);
    std::cout << "Laid out a suite in " << suite.Folder() << "\n"
              << "  environment folder (TESSARENV): " << suite.Settings().environment << "\n"
              << "  host database: " << suite.Settings().hostDatabase << "\n"
              << "  projects: " << suite.Settings().projectRoot << "\n"
              << "  host user: " << suite.Settings().user
              << " (password in the suite's orvani.ini, readable by you alone)\n"
              << "Point later commands at it with --suite " << suite.Folder()
              << " or export ORVANI_SUITE=" << suite.Folder() << "\n"
              << "Make a project with `orvani project create NAME`.\n";
    return 0;
}

void AddCallCommands(CLI::App& app, CommandContext& context) {
    auto* setup = WithExample(
        app.add_subcommand("setup", "lay out a new suite (an installation) in DIR"),
        "orvani setup /tmp/suite && export ORVANI_SUITE=/tmp/suite",
        "DIR must be empty or new. It gets the environment folder env/ (vrn.ini, eoprod.ini, "
        "product.ini, classes.ini, qdl.ini), the host database host.db, the project root "
        "projects/ and orvani.ini with the host user's password (readable by you alone).");
    // CLI11 fills these strings and runs the callback while parsing, after this function has
    // returned. Shared pointers captured by value keep them alive until then; references to locals
    // would dangle. The context is captured by reference and must outlive the app.
    auto folder = std::make_shared<std::string>();
    auto password = std::make_shared<std::string>();
    setup->add_option("DIR", *folder, "an empty or new folder")->required();
    setup->add_option("--password", *password, "the host user's password (default: generated)");
    setup->callback(
        [&context, folder, password] { context.exitCode = RunSetup(*folder, *password); });

    auto* call = app.add_subcommand(
        "call", "call one export of the library as the host does: call EXPORT [NAME=TEXT | "
                "NAME:=NUMBER | -NAME]...");
    // Makes CLI11 stop at the first word it does not know and leave the rest in remaining(), where
    // RunCall picks them up, including a --suite that follows the export's name.
    call->prefix_command();
    // The export's parameters are its own words: none of them falls through.
    call->fallthrough(false);
    // Given as a function so that the suite's database is opened only when help is printed, not
    // each time the commands are set up.
    call->footer([&context] { return CallHelpFooter(context); });
    call->formatter(std::make_shared<CallFormatter>());
    call->callback(
        [&context, call] { context.exitCode = RunCall(context, *call, call->remaining()); });

    auto* script = WithExample(
        app.add_subcommand("script", "run the calls of FILE (or of standard input for -) in "
                                     "one session"),
        "orvani script calls.txt\nprintf 'EOVRNOpen ASPTYPEID:=2 ASPINSTID:=2 VIEWNAME=HELP\\n' "
        "| orvani script -",
        "One call a line, written as after `orvani call`: EXPORT and its parameters. Words are "
        "quoted as in a shell ('a b', \"a b\", a\\ b; nothing is expanded); # begins a "
        "comment. A line `window TITLE` opens a top-level window of that title before the "
        "calls that follow. Each call is shown (> LINE) with its TRUE or FALSE; the exit code "
        "is 1 when any call said FALSE. Every line is read before the first call: a line that "
        "cannot be read stops the script with 2 before anything runs.");
    auto file = std::make_shared<std::string>();
    script->add_option("FILE", *file, "the script, or - for standard input")->required();
    script->callback([&context, file] { context.exitCode = RunScript(context, *file); });
}
