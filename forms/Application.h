#pragma once
// The application object: starts the toolkit in device pixels, creates the
// forms (the first becomes the main form) and runs the event loop until the
// main form closes.
#include "Form.h"
#include "definition/FormReader.h"

#include <QApplication>

#include <memory>
#include <vector>

class TApplication {
  public:
    TApplication(int& argc, char** argv);
    ~TApplication();

    void Initialize();
    // Builds a T from its window definition and stores it in `reference`;
    // throws, leaving `reference` alone, when the definition is faulty.
    template <class T> void CreateForm(T*& reference) {
        auto form = std::make_unique<T>();
        ReadDefinition(*form);
        reference = form.get();
        forms_.push_back(std::move(form));
    }
    // Shows the main form and runs the loop until it closes.
    void Run();

  private:
    int& argc_;
    char** argv_;
    std::unique_ptr<QApplication> toolkit_;
    std::vector<std::unique_ptr<TForm>> forms_;
};

extern TApplication* Application;
