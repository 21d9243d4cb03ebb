#pragma once
// The procedure the options ask for, its levels and steps made whole
// pixels beside a reference of `baseRadius`, once the screen is known.
#include "ChoiceOptions.h"
#include "Procedure.h"

#include <memory>
#include <string>
#include <variant>

namespace session {

// `kind` is options.Kind, or a design condition's own. A staircase starts
// from the lowest level and the highest; psi chooses between them. A level
// that would leave the adjustable circle less than one pixel of
// radius, or a step that rounds to no pixel, is refused: the message (one
// line) says which and why.
std::variant<std::unique_ptr<Procedure>, std::string> MakeProcedure(const ChoiceOptions& options,
                                                                    ProcedureKind kind,
                                                                    std::int32_t baseRadius,
                                                                    std::uint32_t seed);

} // namespace session
