// src/userobjects: the user's own objects: reading the CSV file and the object line format.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The user-object file (name,description,hhmmss,sddmmss per line) and the fixed-column object
// lines that the object list shows.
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

// The seven coordinate field texts of an object line. An empty line (no selection) or one
// too short to hold RA and DEC gives nothing and, when error is given, the reason.
std::optional<ImportedCoordinates> importObjectLine(const QString &line, QString *error);

struct FileRead {
    bool ok = false;
    QString error; // the file name and the system's description, when not ok
    UserObjectRead read;
};

// Opens the file read-only, reads it whole, decodes and parses it. The file is read whole
// before any line is parsed, so a file that cannot be opened or read yields no lines.
FileRead readUserObjectFile(const QString &path);

} // namespace hp
