/*
 * Turns the handpad's current screen into the JSON object a page draws from. toJson() reads
 * through the accessors inherited from ScreenState, adds the night flag, and asks panelName() for
 * the word that stands for the entry panel. It changes nothing, so the same state gives the same
 * object.
 */
#include "web/webstate.h"

#include <QJsonArray>

namespace hp {

namespace {

QString panelName(EntryPanel p)
{
    switch (p) {
    case EntryPanel::Coordinates: return QStringLiteral("coordinates");
    case EntryPanel::Catalogue4: return QStringLiteral("catalogue4");
    case EntryPanel::Catalogue3: return QStringLiteral("catalogue3");
    case EntryPanel::Location: return QStringLiteral("location");
    case EntryPanel::DateTime: return QStringLiteral("dateTime");
    case EntryPanel::None: break;
    }
    // None breaks out of the switch to here, so a screen without an entry panel still has the
    // "panel" key, with an empty string.
    return {};
}

} // namespace

QJsonObject WebState::toJson() const
{
    QJsonArray marks;
    for (const auto &[from, to] : highlighted())
        marks.append(QJsonArray{from, to});
    QJsonObject keys;
    static const char *const softKeyIds[] = {"btnSelect1", "btnSelect2", "btnSelect3"};
    // The ids count from 1 but softKey() from 0: k = 0 fills btnSelect1, k = 2 fills btnSelect3.
    for (std::size_t k = 0; k < 3; ++k)
        keys[QLatin1String(softKeyIds[k])] =
            QJsonObject{{QStringLiteral("text"), softKey(int(k)).caption},
                        {QStringLiteral("visible"), softKey(int(k)).visible}};
    return QJsonObject{
        {QStringLiteral("type"), QStringLiteral("state")},
        {QStringLiteral("richTxtRx"),
         QJsonObject{{QStringLiteral("text"), displayText()}, {QStringLiteral("marks"), marks}}},
        {QStringLiteral("keys"), keys},
        {QStringLiteral("lblTracking"), tracking()},
        {QStringLiteral("lblSlewMode"), slewMode()},
        {QStringLiteral("lblTrackingSpeed"), trackingSpeed()},
        {QStringLiteral("lblDidplayedCoordinates"), coordinates()},
        {QStringLiteral("slewDirection"), slewDirection()},
        {QStringLiteral("label14"), entryTitle()},
        {QStringLiteral("btnMode"), btnMode()},
        {QStringLiteral("night"), m_night},
        {QStringLiteral("panel"), panelName(entryPanel())},
    };
}

} // namespace hp
