/*
 * Copies the platform's name and the screen's resolution and width out of the toolkit. A window
 * without a screen gives the platform's name alone.
 */
#include "ScreenFacts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

session::ScreenFacts ScreenFactsOf(const QWidget& window) {
    session::ScreenFacts facts;
    facts.Platform = QGuiApplication::platformName().toStdString();
    const QScreen* screen = window.screen();
    if (!screen)
        return facts;
    facts.Dpi = qRound(screen->logicalDotsPerInchY());
    // Platforms that do not know the screen's size report 0 millimetres.
    const double millimetres = screen->physicalSize().width();
    const int pixels = screen->geometry().width();
    facts.WidthPx = pixels;
    // A width of 480 mm over 1920 pixels gives 0.25; without both, the field keeps its default.
    if (millimetres > 0 && pixels > 0)
        facts.MmPerPixel = millimetres / pixels;
    return facts;
}
