#pragma once
// What the client area must show during a trial, composed here from the
// figures' geometry and the canvas's primitives: white ground, the
// instruction line, the right figure, the left figure at the current offset
// drawn last, and after Show the result line. Pen width 0 is drawn as the
// one-pixel pen it stands for.
#include "raster/Canvas.h"
#include "stimulus/Geometry.h"

#include <QSize>
#include <QString>

class ExpectedTrial {
  public:
    // Drawn on a surface the size of the window's canvas, which may reach
    // beyond the client area, so that text and circles clip alike.
    ExpectedTrial(QSize client, QSize canvas, const QString& fontName, int exitWidth,
                  int exitHeight, std::int32_t radiusOffset);

    const stimulus::Layout& Layout() const { return layout_; }
    void SetOffset(std::int32_t radiusOffset);
    void ShowResult(std::int32_t radiusOffset);

    // Empty when `canvas` shows exactly this within the client area;
    // otherwise where it first differs.
    QString Compare(TCanvas& canvas);

  private:
    QSize client_;
    stimulus::Layout layout_;
    int exitWidth_;
    int exitHeight_;
    std::int32_t offset_;
    TCanvas scene_; // everything but the left figure
    TCanvas image_;
};
