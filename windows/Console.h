#pragma once
// The console a Windows program prints into.

// A GUI program has no console: started from cmd or PowerShell it prints into
// theirs, where streams that were redirected to a file or a pipe stay where
// they are.
void AttachParentConsole();

// Texts are UTF-8 bytes with "\n" line ends, as on Linux: the console is
// told so for as long as the program runs, and the C streams pass the bytes
// through untranslated, read and written (a "\r" read is the reader's to
// refuse, as on Linux).
void UseUtf8Output();

// Whether what the program writes to stderr goes anywhere: a console, a
// file, a pipe (or NUL, asked for). A program started from the Start menu
// or Explorer has none, nor one started with `start` where it finds no
// console to attach to.
bool ErrorsReachSomeone();
