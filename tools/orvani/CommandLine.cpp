// CommandLine.cpp - one orvani command line, parsed and run: the options every
// command takes, help and version, and what a wrong command line is told.
#include "Commands.h"

#include "HostLibrary.h"
#include "Suggestions.h"
#include "platform/Exceptions.h"
#include "platform/MessageBox.h"
#include "platform/Version.h"

#include "EovrnVersion.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>

namespace {

constexpr const char* kTopFooter =
    "Every command works on the suite that --suite or ORVANI_SUITE names and on its current "
    "project (orvani project list), or on the one --project names; both options may stand "
    "anywhere on the line. Commands that change a project name it first, on standard error.\n"
    "\n"
    "Questions of the library are answered on the terminal (Enter gives the button the "
    "prompt names); without a terminal from EOVRN_UI_ANSWERS (Yes,No,...), one a question. "
    "A question nobody answers takes its safe answer: No, Cancel, or the button that changes "
    "nothing. --yes answers Yes to every question of the command.\n"
    "\n"
    "Run `orvani COMMAND --help` for a command's arguments and an example.\n";

// "orvani project create", for a subcommand.
std::string CommandPath(const CLI::App* command) {
    std::string path;
    for (const CLI::App* app = command; app != nullptr; app = app->get_parent()) {
        path = app->get_name() + (path.empty() ? "" : " " + path);
    }
    return path;
}

std::vector<std::string> SubcommandNames(const CLI::App* app) {
    std::vector<std::string> names;
    for (const CLI::App* sub : app->get_subcommands({})) {
        if (!sub->get_name().empty()) {
            names.push_back(sub->get_name());
        }
    }
    return names;
}

// An option of the command or of a command above it (options fall through).
const CLI::Option* FindOption(const CLI::App* command, const std::string& name) {
    for (const CLI::App* app = command; app != nullptr; app = app->get_parent()) {
        if (const CLI::Option* option = app->get_option_no_throw(name)) {
            return option;
        }
    }
    return nullptr;
}

// What is wrong with the words that choose a command and its options, as a person
// would be told: a command that does not exist (with the commands it may have been
// meant for) or an option the command does not take. Nothing when the words are
// right as far as choosing goes; CLI11's own reason stands then.
std::optional<std::string> DiagnoseWords(const CLI::App& app,
                                         const std::vector<std::string>& args) {
    const CLI::App* level = &app;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (word == "--") {
            return std::nullopt;
        }
        if (word.size() > 1 && word.front() == '-') {
            const std::string name = word.substr(0, word.find('='));
            const CLI::Option* option = FindOption(level, name);
            if (option == nullptr) {
                std::vector<std::string> names;
                for (const CLI::App* app2 = level; app2 != nullptr; app2 = app2->get_parent()) {
                    for (const CLI::Option* known : app2->get_options({})) {
                        for (const auto& longName : known->get_lnames()) {
                            names.push_back("--" + longName);
                        }
                    }
                }
                return "unknown option " + name + " for `" + CommandPath(level) + "`." +
                       DidYouMean(name, names);
            }
            if (option->get_type_size_max() > 0 && name == word) {
                ++i; // its value
            }
            continue;
        }
        const auto subcommands = SubcommandNames(level);
        if (subcommands.empty()) {
            continue; // a leaf's own arguments are CLI11's to check
        }
        const auto found = std::find(subcommands.begin(), subcommands.end(), word);
        if (found == subcommands.end()) {
            std::string message = "'" + word + "' is not a command of `" + CommandPath(level) +
                                  "`." + DidYouMean(word, subcommands);
            if (message.back() != '?') {
                std::string list;
                for (const auto& name : subcommands) {
                    list += (list.empty() ? "" : ", ") + name;
                }
                message += " Its commands: " + list + ".";
            }
            return message;
        }
        level = level->get_subcommand(word);
        if (level->get_prefix_command()) {
            return std::nullopt; // `call` reads its own words
        }
    }
    return std::nullopt;
}

// The deepest command the parse reached.
const CLI::App* SelectedCommand(const CLI::App& app) {
    const CLI::App* command = &app;
    for (;;) {
        const auto selected = command->get_subcommands();
        if (selected.empty()) {
            return command;
        }
        command = selected.front();
    }
}

int ReportParseError(const CLI::App& app, const CLI::ParseError& error,
                     const std::vector<std::string>& args) {
    auto diagnosis = DiagnoseWords(app, args);
    const CLI::App* command = SelectedCommand(app);
    // CLI11 names extra arguments last first.
    if (!diagnosis && dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
        std::string extras;
        for (const auto& word : app.remaining(true)) {
            extras += (extras.empty() ? "" : " ") + word;
        }
        diagnosis = "`" + CommandPath(command) + "` does not take " + extras;
    }
    std::cerr << "orvani: " << (diagnosis ? *diagnosis : std::string(error.what())) << "\n"
              << "Run `" << CommandPath(command) << " --help` for its usage.\n";
    return kUsage;
}

std::string CompilerText() {
#if defined(__clang__)
    return std::string("clang ") + __clang_version__;
#elif defined(__GNUC__)
    return std::string("GCC ") + __VERSION__;
#else
    return "an unknown compiler";
#endif
}

// The version of this build of orvani, and what the library orvani loads says of
// itself in its version resource.
std::string VersionText() {
    const std::string configuration = ORVANI_BUILD_TYPE;
    std::string text = "orvani " + std::to_string(eovrn::kVersionMajor) + "." +
                       std::to_string(eovrn::kVersionMinor) + "." +
                       std::to_string(eovrn::kVersionRelease) + " (Varnel " + eovrn::kVersionText +
                       "), built " + (configuration.empty() ? "" : configuration + " ") + "with " +
                       CompilerText() + "\n";
    const std::string library = HostLibrary::FilePath();
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeA(library.c_str(), &handle);
    std::vector<char> data(size);
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (size == 0 || !GetFileVersionInfoA(library.c_str(), handle, size, data.data()) ||
        !VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&fixed), &length) ||
        fixed == nullptr) {
        return text + "library " + library + ": no version resource";
    }
    text += "library " + library + ": " + std::to_string(fixed->dwFileVersionMS >> 16) + "." +
            std::to_string(fixed->dwFileVersionMS & 0xFFFF) + "." +
            std::to_string(fixed->dwFileVersionLS >> 16) + "." +
            std::to_string(fixed->dwFileVersionLS & 0xFFFF);
    char* fileVersion = nullptr;
    UINT textLength = 0;
    if (VerQueryValueA(data.data(), "\\StringFileInfo\\040904e4\\FileVersion",
                       reinterpret_cast<void**>(&fileVersion), &textLength) &&
        fileVersion != nullptr) {
        text += ", FileVersion \"" + std::string(fileVersion) + "\"";
    }
    return text;
}

// The file a file exception names, and why it failed, in a person's words.
std::string FileErrorText(const CFileException& error) {
    const char* why = "it cannot be used";
    switch (error.Cause()) {
    case FileCause::fileNotFound:
        why = "no such file";
        break;
    case FileCause::badPath:
        why = "no such folder";
        break;
    case FileCause::accessDenied:
        why = "permission denied";
        break;
    case FileCause::sharingViolation:
    case FileCause::lockViolation:
        why = "another program holds it";
        break;
    case FileCause::diskFull:
        why = "the disk is full";
        break;
    default:
        break;
    }
    return error.FileName() + ": " + why;
}

// --yes: a standing Yes for the questions of this command line; the provider before
// comes back when the line is done (the demo runs many lines in one process).
class StandingYes {
public:
    void Install() {
        if (!m_installed) {
            m_previous = platform::SetMessageBoxProvider(platform::MakeYesProvider());
            m_installed = true;
        }
    }
    ~StandingYes() {
        if (m_installed) {
            platform::SetMessageBoxProvider(std::move(m_previous));
        }
    }

private:
    bool m_installed = false;
    std::unique_ptr<platform::MessageBoxProvider> m_previous;
};

} // namespace

CLI::App* WithExample(CLI::App* command, const std::string& example, const std::string& notes) {
    std::string footer = "Example:\n";
    std::size_t start = 0;
    while (start <= example.size()) {
        const std::size_t end = std::min(example.find('\n', start), example.size());
        footer += "  " + example.substr(start, end - start) + "\n";
        start = end + 1;
    }
    if (!notes.empty()) {
        footer += "\n" + notes + "\n";
    }
    command->footer(footer);
    return command;
}

int RunCommandLine(const std::vector<std::string>& arguments) {
    CLI::App app{"orvani - the host simulator of the Varnel aspect system: it lays out a suite, "
                 "keeps the host's data and calls the library's exports as the host Orvani does",
                 "orvani"};
    app.require_subcommand(1);
    // Options are --name on every system: a word that starts with '/' is a path (the
    // current drive's root on Windows), as orvani's paths are, never a /name option.
    // Subcommands take this from their parent when they are made.
    app.allow_windows_style_options(false);
    // --suite, --project and --yes also after the command's name.
    app.fallthrough();
    app.footer(std::string(kTopFooter) + "\n" + kExitCodeHelp);
    CommandContext context;
    StandingYes standingYes;
    app.add_option("--suite", context.suiteOption, "the suite folder (default: $ORVANI_SUITE)");
    app.add_option("--project", context.projectOption,
                   "the project to work on (default: the suite's current project)");
    context.answerYes = [&standingYes] { standingYes.Install(); };
    app.add_flag_callback("--yes", context.answerYes,
                          "answer Yes to every question of this command (for scripts)");
    app.set_version_flag("--version", VersionText, "show orvani's and the library's version");
    AddCallCommands(app, context);
    AddProjectCommands(app, context);
    AddExportCommands(app, context);
    AddCopyCommand(app, context);
    AddMapCommands(app, context);
    AddHostCommands(app, context);
    AddChartCommands(app, context);
    AddUsageListCommand(app, context);
    AddDragCommand(app, context);
    AddDemoCommand(app, context);

    // As a program's own arguments, after its name: CLI11 reports them in that order.
    std::vector<const char*> argv = {"orvani"};
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::Success& e) {
        return app.exit(e); // help and version
    } catch (const CLI::ParseError& e) {
        return ReportParseError(app, e, arguments);
    } catch (const CommandError& e) {
        std::cerr << "orvani: " << e.what() << "\n";
        return e.ExitCode();
    } catch (const CFileException& e) {
        std::cerr << "orvani: " << FileErrorText(e) << "\n";
        return kEnvironment;
    } catch (const std::exception& e) {
        std::cerr << "orvani: " << e.what() << "\n";
        return kEnvironment;
    }
    return context.exitCode;
}
