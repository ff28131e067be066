// src/look: the window's look: night vision, the scaler, the fonts and the artwork.
#pragma once

#include <QCursor>
#include <QImage>
#include <QObject>
#include <QPalette>
#include <QPointer>

class QWidget;

namespace hp {

// Night vision: red on black for every pixel of a window and of every window that belongs to it
// (message boxes, the file dialog, drop-downs, menus, tooltips), and red mouse cursors over them.
// By day it changes nothing, and switching back restores the day look exactly.
//
// Each window gets a NightEffect, which recolours what the window draws as a whole, so no
// control can slip through with a colour of its own; a dark palette keeps Qt's own boxes dark
// before they are recoloured, so a dialog becomes dark red rather than a bright red plate.
class Theme : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxBrightness = 100;
    static constexpr int MinBrightness = 10;

    // Watches the application for the root's windows being shown and cursors being set.
    // The owner keeps it (no parent), so it goes before the root's widgets do.
    explicit Theme(QWidget *root);
    ~Theme() override;

    bool night() const { return m_night; }
    int brightness() const { return m_brightness; }
    void setNight(bool on);
    void setBrightness(int percent); // MinBrightness..MaxBrightness, dims night vision only

    // Brightness to red: Rec. 601 luma of a premultiplied pixel, dimmed, as red with the
    // pixel's alpha. Green and blue are always 0.
    static QRgb nightPixel(QRgb premultiplied, int brightness);
    // Every pixel of the image through nightPixel; the image ends premultiplied ARGB32.
    static void recolour(QImage &image, int brightness);
    // A dark grey palette: Qt's own windows drawn with it turn dark red, not bright red.
    static QPalette nightPalette();
    // A red cursor of about the standard shape's look, for the shapes Handpad shows.
    static QCursor nightCursor(Qt::CursorShape shape, int brightness);

    // True when the window is the root or opened by it (parent chain).
    bool belongs(const QWidget *window) const;

signals:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QWidget *> windows() const;
    void dressWindow(QWidget *window);
    void undressWindow(QWidget *window);
    void dressPalette(QWidget *widget);
    void undressPalette(QWidget *widget);
    void dressCursor(QWidget *widget);
    void undressCursor(QWidget *widget);
    void refresh();

    QPointer<QWidget> m_root;
    bool m_night = false;
    int m_brightness = MaxBrightness;
};

} // namespace hp
