#include "web/webstate.h"

#include <QJsonArray>

namespace hp {

QJsonObject WebState::toJson() const
{
    QJsonArray marks;
    for (const auto &[from, to] : highlighted())
        marks.append(QJsonArray{from, to});
    QJsonObject keys;
    static const char *const softKeyIds[] = {"btnSelect1", "btnSelect2", "btnSelect3"};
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
    };
}

} // namespace hp
