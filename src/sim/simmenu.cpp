/*
 * Builds the menu tree once and hands out a shared read-only reference to its root. An entry whose
 * action is Submenu holds further entries in children, while the others carry an empty list and an
 * action naming what choosing them asks for. Nothing here acts on a choice: the tree is plain data
 * for the caller to walk.
 */
#include "sim/simmenu.h"

namespace hp::sim {

const MenuItem &mainMenu()
{
    using A = MenuAction;
    // A function-local static is built on the first call and lives until the program ends, so
    // references to the root and its entries stay valid between calls.
    static const MenuItem root{
        QStringLiteral("Main menu"),
        A::Submenu,
        {
            {QStringLiteral("Go to coordinates"), A::EnterCoordinates, {}},
            {QStringLiteral("Catalogues"),
             A::Submenu,
             {
                 {QStringLiteral("Deep sky by number"), A::EnterCatalogue4, {}},
                 {QStringLiteral("Bright stars"), A::EnterCatalogue3, {}},
             }},
            {QStringLiteral("Tracking"),
             A::Submenu,
             {
                 {QStringLiteral("Sidereal rate"), A::TrackSidereal, {}},
                 {QStringLiteral("Lunar rate"), A::TrackLunar, {}},
                 {QStringLiteral("Solar rate"), A::TrackSolar, {}},
                 {QStringLiteral("Automatic rate"), A::TrackAutomatic, {}},
                 {QStringLiteral("Tracking off"), A::TrackOff, {}},
             }},
            {QStringLiteral("Display coordinates"),
             A::Submenu,
             {
                 {QStringLiteral("Equatorial"), A::ShowEquatorial, {}},
                 {QStringLiteral("Alt-azimuth"), A::ShowAltAzimuth, {}},
                 {QStringLiteral("Mount axes"), A::ShowMountAxes, {}},
                 {QStringLiteral("Field"), A::ShowField, {}},
             }},
            {QStringLiteral("Observing site"), A::EnterLocation, {}},
            {QStringLiteral("Date and time"), A::EnterDateTime, {}},
            {QStringLiteral("Park the mount"), A::AskPark, {}},
            {QStringLiteral("Freeze display"), A::FreezeDisplay, {}},
            {QStringLiteral("About this mount"), A::ShowAbout, {}},
        },
    };
    return root;
}

} // namespace hp::sim
