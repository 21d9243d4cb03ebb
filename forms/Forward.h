#pragma once
// The forms library's classes by name, for headers that only pass them around.
class TApplication;
class TButton;
class TControl;
class TForm;
class TFormReader;
class TLabel;
class TPersistent;
