#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace hp {

// What the command line asks of this run. Empty or unset means "as remembered".
struct Options
{
    QString port;                // open this port at start, as "Initialize" would
    QString trace;               // append a trace of the line to this file
    bool night = false;          // start in night vision
    std::optional<double> scale; // whole-window scale factor
    QString language;            // the window's language ("de"), instead of the one chosen
    QString serve;               // [HOST:]PORT of the web handpad
    QString serveCode;           // its access code instead of a new one (given or from a file)
    bool showCode = false;       // the service prints its code and a QR code of the page
    QString serveCodeFile;       // where serveCode came from: read again on SIGHUP
    bool newCode = false;        // the service's admin: a new code into serveCodeFile, reload
};

// The window, or the service without a screen: the same options where they apply. The service
// must serve, may print its code, and takes an empty --port as "the port remembered" and an empty
// --trace as "no trace" (settings left empty in a service's configuration).
enum class Program { Window, Headless };

// Where the package keeps the service's code.
inline constexpr char ServiceCodeFile[] = "/etc/handpad/access-code";

struct CommandLine
{
    enum Outcome { Run, Exit };
    Outcome outcome = Run;
    int exitCode = 0;
    QString output;      // for standard output (help, version)
    QString errorOutput; // for standard error (what was wrong, then the usage)
    QString warnings;    // for standard error when the program runs on
    Options options;
};

// Reads the arguments (program name first) without needing an application object, so that
// --help, --version and a bad option never open a window. A bad option exits with status 2.
CommandLine parseCommandLine(const QStringList &arguments, Program program = Program::Window);
// The program's own arguments, read as parseCommandLine does; what it has to say (the help, a
// refusal, a warning) is said in the user's language: for the window the one asked for, else
// the one chosen in its setup view, else the system's; for the service, to its admin at a
// terminal, the system's. The translations need an application object: a plain one is made
// for the while, so that no display is needed.
CommandLine parseCommandLineInWords(int argc, char *argv[], Program program = Program::Window);

// "0.75", "1.5", "150%": the factor, or nothing when it is no number or outside the range.
std::optional<double> parseScale(const QString &text);

} // namespace hp
