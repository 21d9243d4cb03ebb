// Stands in for ptalvik-results: writes the arguments it was given, one a
// line, into the file PTALVIK_STUB_OUT names.
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    const char* out = std::getenv("PTALVIK_STUB_OUT");
    if (!out)
        return 1;
    std::FILE* file = std::fopen(out, "wb");
    if (!file)
        return 1;
    for (int i = 1; i < argc; ++i)
        std::fprintf(file, "%s\n", argv[i]);
    return std::fclose(file) == 0 ? 0 : 1;
}
