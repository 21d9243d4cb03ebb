#pragma once
// The texts people read, in the language chosen at start-up. Plain C++, so
// that the libraries without Qt mark their texts the way Qt Linguist's lupdate
// finds them: translate("context", "source text").
#include <string>
#include <vector>

namespace text {

// `source` in the chosen language; `source` itself where the language has no
// translation of it, or where no language was chosen (the tests that run the
// window in-process, for one).
std::string translate(const char* context, const char* source);

// `pattern` with %1, %2, ... replaced by `values`, in the order a
// translation puts them: a translator may move a number within the sentence.
std::string Fill(const std::string& pattern, const std::vector<std::string>& values);

// Where translate() looks texts up: set once, by the language's start-up.
using Lookup = std::string (*)(const char* context, const char* source);
void SetLookup(Lookup lookup);

} // namespace text
