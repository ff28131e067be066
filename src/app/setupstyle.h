#pragma once

#include <QString>

namespace hp {

// The setup rows' checkboxes, drop-downs and slider, drawn by the window itself: light on its
// dark grey, a ticked box filled and ticked where an unticked one is dark (so that night
// vision, which keeps only the brightness, still tells them apart), a disabled one dimmed.
// Every size is in pixels, so that the window's scale reaches them.
inline QString setupControlsStyle()
{
    return QStringLiteral(
        "QCheckBox::indicator{width:13px;height:13px;border:1px solid rgb(170,170,170);"
        "border-radius:2px;background:rgb(25,25,25);}"
        "QCheckBox::indicator:checked{border-color:rgb(140,175,70);background:rgb(140,175,70);"
        "image:url(:/tick.svg);}"
        "QCheckBox::indicator:disabled{border-color:rgb(90,90,90);background:rgb(45,45,45);}"
        "QCheckBox::indicator:checked:disabled{background:rgb(90,90,90);}"
        "QComboBox{color:white;background:rgb(25,25,25);border:1px solid rgb(110,110,110);"
        "border-radius:2px;padding:1px 4px;}"
        "QComboBox::drop-down{width:16px;border:none;}"
        "QComboBox::down-arrow{image:url(:/tri-down.svg);width:9px;height:8px;}"
        "QComboBox QAbstractItemView{color:white;background:rgb(25,25,25);"
        "selection-background-color:rgb(70,70,70);selection-color:white;}"
        "QSlider::groove:horizontal{height:4px;border-radius:2px;background:rgb(110,110,110);}"
        "QSlider::sub-page:horizontal{border-radius:2px;background:rgb(121,151,63);}"
        "QSlider::handle:horizontal{width:12px;margin:-6px 0;border-radius:3px;"
        "background:rgb(230,230,230);}");
}

} // namespace hp
