#pragma once
// What becomes of an error that escapes an event handler: its message is
// shown in an error box and the event loop goes on. EAbort shows nothing.
#include "raster/String.h"

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

class EAbort : public std::exception {
  public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

// An error whose box also holds `details`, shown on request beneath the
// message for the user to copy (a line of data the program could not save).
class EDetailed : public std::runtime_error {
  public:
    EDetailed(const std::string& message, std::string details)
        : std::runtime_error(message), details_(std::move(details)) {}
    const std::string& Details() const { return details_; }

  private:
    std::string details_;
};

// Runs `handler`, showing any error that escapes it.
void CallHandler(const std::function<void()>& handler);

// The error box: the message (with a full stop added when its last character
// sorts after '.'), an OK button, the error icon, the application's title;
// an EDetailed's details beneath. Its text can be selected and copied.
void ShowException(const std::exception& error);

// The executable's file name up to its first full stop, every character
// after the first in lower case.
String TitleFromFileName(const String& fileName);
String ApplicationTitle();
