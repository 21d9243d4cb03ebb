#pragma once
// What a canvas showed at one moment, kept as the reference for replacing
// ellipses on that canvas and no other. It takes the canvas's pixels a part
// at a time, where the ellipses first reach, and of each row keeps only its
// color and the pixels between its uniform ends: over the ground it costs
// next to nothing, whatever the canvas's size. Until the next Take, only
// replacements with this snapshot as their reference may change the canvas.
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
    // The size of the area it holds so far.
    QSize Size() const { return area_.size(); }
    // How many pixels it keeps for that area.
    std::size_t PixelsKept() const { return held_ ? held_->Detail.size() : 0; }

  private:
    QRect bounds_; // of the pixels taken
    QRect area_;   // held so far
    std::shared_ptr<const HeldRows> held_;
    TColor ground_ = clWhite;
    std::uint64_t generation_ = NewGeneration();
};
