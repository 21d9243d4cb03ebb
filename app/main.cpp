// PTalvik: the size-contrast illusion of circles. Match the left central
// circle to the right one with N and M, then ask for both true sizes.
#include "forms/Application.h"
#include "forms/Exceptions.h"
#include "startup/FontConfigPreload.h"
#include "window/MissingGlyphs.h"
#include "window/UTalvik.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    FontConfigPreload fonts;
    TApplication application(argc, argv);
    try {
        Application->Initialize();
        fonts.Wait(); // the window's texts are measured from here on
        Application->CreateForm(Form1);
        WarnOfTextsNotShown(Form1->Canvas->Font.Name);
        Application->Run();
    } catch (const std::exception& error) {
        // A faulty window definition: nothing to run.
        std::fprintf(stderr, "%s\n", error.what());
        ShowException(error);
        return 1;
    }
    return 0;
}
