#pragma once
// The program's texts are UTF-8; Windows' own calls take and give UTF-16.
#include <optional>
#include <string>

namespace session::windows {

// Empty where `text` is not valid UTF-8.
std::optional<std::wstring> Widen(const std::string& text);
std::string Narrow(const std::wstring& text);

// The system's own words for an error code (GetLastError), without the
// line end and full stop it ends them with.
std::string SystemMessage(unsigned long error);

} // namespace session::windows
