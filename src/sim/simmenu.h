#pragma once

#include <QString>

#include <vector>

// The simulated controller's menu tree: deep enough to reach every kind of screen.
namespace hp::sim {

enum class MenuAction {
    Submenu,
    EnterCoordinates,
    EnterCatalogue4,
    EnterCatalogue3,
    EnterLocation,
    EnterDateTime,
    AskPark,
    FreezeDisplay,
    ShowAbout,
    TrackSidereal,
    TrackLunar,
    TrackSolar,
    TrackAutomatic,
    TrackOff,
    ShowEquatorial,
    ShowAltAzimuth,
    ShowMountAxes,
    ShowField,
};

struct MenuItem {
    QString label;
    MenuAction action = MenuAction::Submenu;
    std::vector<MenuItem> children;
};

const MenuItem &mainMenu();

} // namespace hp::sim
