#pragma once
// PTalvik's own data folder: where a program keeps what it must not lose and
// was told no place for, such as the rows a record file refused.
#include <string>

// QStandardPaths' folder of the application's local data, for the
// organisation PTalvik and the program `program` (named so here unless the
// program named itself first), in the system's own form, as UTF-8. Empty
// where the system names none.
std::string DataFolder(const char* program);
