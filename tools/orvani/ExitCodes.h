// ExitCodes.h - orvani's exit codes, the one place that defines them, and the errors
// that carry them out of a command.
//
// A command's callback leaves its code in the context or throws one of the errors
// below; RunCommandLine prints the error's text as "orvani: TEXT" on standard error
// and exits with its code. Any other exception is an error of the suite or of the
// environment.
#pragma once

#include <stdexcept>
#include <string>

// The call answered TRUE; the command did what it was asked.
inline constexpr int kTrue = 0;
// The call answered FALSE, or the suite refused what was asked: a name it does not
// know, a name it has already, a person's No.
inline constexpr int kFalse = 1;
// The command line is wrong: an unknown command or option, a missing or malformed
// argument. Nothing ran.
inline constexpr int kUsage = 2;
// The suite or the environment failed: a missing or unreadable file, a read-only
// host database, a folder that cannot be made, a library that cannot be loaded.
inline constexpr int kEnvironment = 3;
// Done, with errors: an export or import that left out some lines.
inline constexpr int kPartly = 4;

// The table of the codes as `orvani --help` and the README show it.
inline constexpr const char* kExitCodeHelp = "Exit codes:\n"
                                             "  0  TRUE: done\n"
                                             "  1  FALSE, or the suite refused (an unknown "
                                             "name, a name taken, a No)\n"
                                             "  2  usage error: nothing ran\n"
                                             "  3  error of the suite or the environment "
                                             "(a missing file, a read-only database)\n"
                                             "  4  done with errors (an export or import that "
                                             "left out lines)\n";

// An error that ends a command with its own exit code.
class CommandError : public std::runtime_error {
public:
    CommandError(int exitCode, const std::string& text)
        : std::runtime_error(text), m_exitCode(exitCode) {}
    int ExitCode() const { return m_exitCode; }

private:
    int m_exitCode;
};

// A mistake in what the person asked for: exit code 2.
class UsageError : public CommandError {
public:
    explicit UsageError(const std::string& text) : CommandError(kUsage, text) {}
};

// The suite refuses what was asked (no such project, object or aspect; a name that
// is taken): exit code 1.
class Refusal : public CommandError {
public:
    explicit Refusal(const std::string& text) : CommandError(kFalse, text) {}
};

// EOVRNInit answered FALSE, so no export of the session could be called: the answer
// of the call is FALSE (exit code 1), not a mistake on the command line.
class SessionNotOpened : public Refusal {
public:
    using Refusal::Refusal;
};

// The suite or the environment failed: exit code 3.
class EnvironmentError : public CommandError {
public:
    explicit EnvironmentError(const std::string& text) : CommandError(kEnvironment, text) {}
};
