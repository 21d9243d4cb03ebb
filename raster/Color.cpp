/*
 * Looks system colors up in the palette at each call and unpacks other values from the low byte,
 * so 0x0000FF is red.
 */
#include "Color.h"

#include <QGuiApplication>
#include <QPalette>

QColor ToQColor(TColor color) {
    switch (color) {
    case clBtnFace:
        return QGuiApplication::palette().color(QPalette::Window);
    case clWindowText:
        return QGuiApplication::palette().color(QPalette::WindowText);
    default:
        return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    }
}
