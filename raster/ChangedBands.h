#pragma once
// The changed pixels of a replacement as the window is told of them: one
// rectangle per track (a stretch of outline that changes) and band of rows.
// Bands line up across tracks, so the rectangles sorted by band and column,
// those that touch merged, are the banded rectangles a region is made of.
#include <QRegion>

#include <algorithm>
#include <vector>

class ChangedBands {
  public:
    // Rows of a band.
    static constexpr int kRows = 16;

    // Rows top..bottom, which every rectangle stays within.
    ChangedBands(int tracks, int top, int bottom) : tracks_(tracks), top_(top), bottom_(bottom) {}

    // The changed columns of one band of a track.
    struct Track {
        int band = -1, from = 0, to = -1;
    };

    // Columns from..to changed on row y; a track's rows come in order.
    void Add(int track, int y, int from, int to) { Add(tracks_[track], y, from, to); }
    // The same for a track its writer keeps, handed over by Close.
    void Add(Track& t, int y, int from, int to) {
        const int band = static_cast<unsigned>(y - top_) / kRows;
        if (t.band != band) {
            Close(t);
            t = Track{band, from, to};
        } else {
            t.from = std::min(t.from, from);
            t.to = std::max(t.to, to);
        }
    }
    void Close(Track& t) {
        if (t.band >= 0)
            closed_.push_back(t);
        t.band = -1;
    }

    QRegion Region();

  private:
    // The closed tracks ordered by band, then by column within each band.
    std::vector<Track> Ordered(std::vector<int>& bandEnds) const;

    std::vector<Track> tracks_;
    std::vector<Track> closed_;
    const int top_, bottom_;
};
