#pragma once
// What the forms library and the programs ask of the system they run on.
// Each system answers in a file of its own here, which platform/CMakeLists.txt
// picks; the system's own code lives in its folder (x11/, windows/).
#include "forms/Presenter.h"

#include <memory>
#include <string>

class QWidget;

namespace platform {

// The presenter for `window`, whose native window exists: the system's own
// where it has a faster one that serves this window, else `backingStore`.
// PTALVIK_PRESENTER=backingstore in the environment asks for `backingStore`.
std::unique_ptr<Presenter> NewPresenter(QWidget& window, std::unique_ptr<Presenter> backingStore);

// Returns once the window system has drawn what the toolkit has sent it,
// as far as the system tells a program (X11: the server has executed it;
// Windows: GDI has executed the calls it batched).
void AwaitDrawn();

// Whether someone will answer the window's requests to be maximized.
bool HasWindowManager();

// Reads the system's font configuration, as the toolkit would on its first
// font; safe on any thread.
void ReadFontConfiguration();

// The toolkit's platform for a program that draws only into files: one that
// needs no display where a session may have none (X11: offscreen), and the
// system's own where only it reads the system's fonts (Windows, where Qt's
// offscreen platform takes fonts from one folder and draws text as boxes).
const char* FileDrawingPlatform();

// Before the program reads or prints anything: its texts reach the console
// it was started from, in UTF-8, and its standard streams carry bytes as
// they are.
void UseConsole();

// After `message`, a refusal of the command line, has gone to stderr: shows
// it in a box as well where stderr reaches no one, as for a Windows program
// started from the Start menu, a shortcut or Explorer. Creates the
// application object for the box where there is none yet.
void ShowWhereUnseen(const std::string& message);

} // namespace platform
