#pragma once
// The psi method as a procedure: each next level the one of least expected
// entropy over every whole pixel from the lowest level given to the
// highest, for a set number of trials; after each answer the posterior's
// PSE and its 95 % interval. It draws nothing at random.
#include "Procedure.h"
#include "Psi.h"

namespace session {

class PsiProcedure : public Procedure {
  public:
    PsiProcedure(int lowest, int highest, int trials) : psi_(lowest, highest), trials_(trials) {}

    const char* Name() const override { return "psi"; }
    bool Finished() const override { return taken_ >= trials_; }
    Offer Next() override {
        level_ = psi_.NextLevel();
        return {level_, {}};
    }
    Outcome Take(bool adjustableLarger) override {
        psi_.Add(level_, adjustableLarger);
        ++taken_;
        return {false, PseEstimate{psi_.Pse(), psi_.PseLow(), psi_.PseHigh()}};
    }

  private:
    Psi psi_;
    int trials_ = 0;
    int taken_ = 0;
    int level_ = 0;
};

} // namespace session
