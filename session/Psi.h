#pragma once
// The psi method (Kontsevich and Tyler, 1999): a posterior over a grid of
// PSEs and slopes, updated by each answer, and as the next level the
// candidate whose answer is expected to leave the posterior of least
// entropy. The observer's model, in pixels of test offset x (the adjustable
// central radius minus the reference one):
//   P(adjustable judged larger | x) = Lapse + (1 - 2 Lapse) Phi((x - mu) / sigma).
// Plain arithmetic in a fixed order: the same answers give the same levels
// and estimates on every run.
#include <vector>

namespace session {

class Psi {
  public:
    // The lapse rate the model assumes, at both ends: enough that one
    // careless answer does not rule out the true PSE.
    static constexpr double Lapse = 0.02;

    // Candidate levels every whole pixel from `lowest` to `highest`
    // (lowest < highest, or std::invalid_argument). PSEs on a grid over the same range, at most 161
    // points; slopes sigma log-spaced over 30 points from half a pixel to half
    // the range (at least one pixel). The prior is uniform over both grids.
    Psi(int lowest, int highest);

    // The level to show next.
    int NextLevel() const;
    // One answer at `level` (any whole pixel, on the candidates or not).
    void Add(int level, bool adjustableLarger);

    // The posterior mean of the PSE, px of test offset.
    double Pse() const;
    // The PSE's 95 % interval: the 2.5 % and 97.5 % points of its marginal,
    // each grid point's mass spread evenly over its cell.
    double PseLow() const { return MarginalQuantile(0.025); }
    double PseHigh() const { return MarginalQuantile(0.975); }
    // The posterior mean of the slope sigma, px.
    double Sigma() const;

    const std::vector<double>& Pses() const { return pses_; }
    const std::vector<double>& Sigmas() const { return sigmas_; }
    // The posterior, PSE-major: posterior()[i * Sigmas().size() + j] for
    // Pses()[i] and Sigmas()[j]; it sums to one.
    const std::vector<double>& Posterior() const { return posterior_; }
    // Each candidate's expected entropy after its answer, lowest level first.
    std::vector<double> ExpectedEntropies() const;

    static double Larger(double x, double pse, double sigma);

  private:
    double MarginalQuantile(double probability) const;

    int lowest_;
    std::vector<double> pses_;
    std::vector<double> sigmas_;
    std::vector<double> posterior_;
    // Larger() for each candidate (rows) and grid point (columns).
    std::vector<double> larger_;
};

} // namespace session
