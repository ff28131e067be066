// src/userobjects: the user's own objects: reading the CSV file and the object line format.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <optional>

// The user-object file (name,description,hhmmss,sddmmss per line, s being N or S, or + or -)
// and the fixed-column object lines that the object list shows.
namespace hp {

constexpr qsizetype ObjectNameWidth = 15;
constexpr qsizetype ObjectDescriptionWidth = 30;
constexpr qsizetype ObjectRaWidth = 6;
constexpr qsizetype ObjectDecWidth = 7;
// A well-formed object line's RA starts this many characters before its end.
constexpr qsizetype ObjectRaFromEnd = 16;
// What one list may hold: objects, and bytes as it is sent to a page (about 1.3 MB for the
// objects at 67 characters a line); the rest of a file is told and not taken.
constexpr qsizetype MaxUserObjects = 20000;
constexpr qsizetype MaxUserObjectBytes = 2 * 1024 * 1024;
// Of one read's messages, the first this many are told one by one; then one says how many more.
constexpr qsizetype MaxToldLines = 10;

QString userObjectFormatMessage(); // "Input Data is not in correct format"
QString userObjectNameTooLongMessage(); // "Name char should be 15 or less"
QString userObjectDescriptionTooLongMessage(); // "Discription char should be 30 or less"
// The file's format with an example, for a program's --help.
QString userObjectFileHelp();

// UTF-8, UTF-16 LE/BE or UTF-32 LE/BE when a byte-order mark says so (the mark is dropped);
// otherwise UTF-8 if the bytes are valid UTF-8, else Latin-1.
QString decodeUserObjectText(const QByteArray &bytes);

struct UserObjectRead {
    QStringList lines; // object lines, in file order
    QStringList messages; // in the order they are to be shown
};

// Lines end at CR, LF or CR LF. Each line gives an object line, or the format message and
// is skipped; over-long names and descriptions are reported and cut, and control and
// direction characters in them show as the replacement mark. The first MaxToldLines messages
// are told, then one counts the rest; objects past MaxUserObjects or MaxUserObjectBytes are
// not taken, and a last message says so.
UserObjectRead readUserObjects(const QString &text);

struct ImportedCoordinates {
    QString raH, raM, raS, decSign, decD, decM, decS;
};

// The seven coordinate field texts of an object line; a DEC sign of + or - gives N or S. An
// empty line (no selection) or one too short to hold RA and DEC gives nothing and, when error
// is given, the reason.
std::optional<ImportedCoordinates> importObjectLine(const QString &line, QString *error);

// The lines of text that were whole when reading stopped on an error: what follows the last
// line break was cut off mid-line and is dropped.
QString decodeCompleteUserObjectLines(const QByteArray &bytes);

struct FileRead {
    bool ok = false;
    bool opened = false; // when not ok: the file opened, then reading it failed
    QString error; // the file name and the system's description, when not ok
    UserObjectRead read; // when reading failed: what the lines before the failure gave
};

// Opens the file read-only, reads it, decodes and parses it. A file that cannot be opened
// yields no lines; one whose reading fails yields its lines that were read whole before.
FileRead readUserObjectFile(const QString &path);
// The same from a device open for reading; name is what the error message calls it.
FileRead readUserObjectDevice(QIODevice &device, const QString &name);

} // namespace hp
