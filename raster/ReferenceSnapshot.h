#pragma once
// What a canvas showed at one moment, kept as the reference for replacing
// ellipses on that canvas and no other. It takes the canvas's pixels a part
// at a time, where the ellipses first reach, so it costs what they cover, not
// what the canvas does; until the next Take, only replacements with this
// snapshot as their reference may change the canvas.
#include "EllipseReplacement.h"

class ReferenceSnapshot {
  public:
    // From now on stands for `pixels` as they are, on `ground`: what lies
    // beyond them.
    void Take(const QImage& pixels, TColor ground);
    // Holds `area` of the source too, taking what it lacks from
    // `sourcePixels`, the source's pixels, unchanged there since Take.
    void Extend(const QImage& sourcePixels, const QRect& area);
    ReferenceView View() const;
    // The size of what it holds so far.
    QSize Size() const { return image_.size(); }

  private:
    QRect bounds_; // of the pixels taken
    QImage image_;
    QPoint origin_; // of image_ on the source
    std::shared_ptr<const std::vector<UniformRow>> uniform_;
    TColor ground_ = clWhite;
    std::uint64_t generation_ = NewGeneration();
};
