// src/screen: what a screen frame from the mount means: the display character map and decoders.
#pragma once

#include "link/framereceiver.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace hp {

// Which entry panel an entry screen asks for.
enum class EntryPanel { None, Coordinates, Catalogue4, Location, DateTime, Catalogue3 };

// What a screen does to btnSelect1's visibility.
enum class Select1Visibility {
    Keep,            // as the previous screen left it
    ShowUnlessAbout, // shown, but left alone while the setup or About view is up
    Hide,            // hidden whatever the view
};

// A display range [from, to) with the highlight style (true) or the plain style (false).
struct LineFormat {
    int from = 0;
    int to = 0;
    bool highlighted = false;

    bool operator==(const LineFormat &o) const
    {
        return from == o.from && to == o.to && highlighted == o.highlighted;
    }
};

// What one screen frame does to the window, free of widgets. MyForm applies it.
struct ScreenUpdate {
    ScreenCode code = ScreenCode::NoText;
    int btnMode = 0;

    // False when a read outside the buffer ended the decoding early: then only btnMode (and,
    // for the status screen, the display text and the indicators set so far) apply.
    bool complete = false;

    std::optional<QString> displayText;  // the whole new display text, every line ending "\r\n"
    // Menu only, applied in order after the text. Positions count each "\r\n" as one character
    // and are already cut to the document, so they apply to the QTextEdit as they stand.
    std::vector<LineFormat> formats;
    // btnSelect1..3; nullopt keeps the caption. In English, each face puts it into its words
    // (context "hp::SoftKey").
    std::array<std::optional<QString>, 3> captions;

    Select1Visibility select1 = Select1Visibility::Keep;

    // Status screen: unless about, show all three soft keys, empty label14 and remove all
    // entry panels (one step; left out when the decoding stopped early).
    bool showSoftKeysUnlessAbout = false;

    EntryPanel panel = EntryPanel::None; // entry screens, unless about: show label14 with
                                         // entryTitle, remove all panels, place this one,
                                         // focus its first field
    QString entryTitle;                  // label14's text for the entry panel, in English: a
                                         // face says it in its language ("hp::EntryTitle")
    bool clearsPanels = false;           // label14 emptied and all entry panels removed, always

    // Status screen: each indicator only when its byte held a listed value.
    std::optional<QString> coordinates, trackingSpeed, tracking, slewMode;
    std::optional<int> slewDirection; // 0 rest, 1 up, 2 down, 3 right, 4 left
};

} // namespace hp
