#pragma once
// How many columns of a terminal a UTF-8 text takes: the table's cells are
// padded by it, and a Japanese heading or participant takes two a character.
#include <string>

namespace report {

std::size_t TerminalWidth(const std::string& text);

} // namespace report
